#pragma once

#include "kit/core/kit_custom_component.h"
#include "kit/core/kit_types.h"
#include "kit/store/kit_base_controller.h"
#include "kit/store/kit_cfc_setting_objects.h"
#include "kit/store/kit_cfc_state_objects.h"
#include "kit/store/kit_control_state.h"
#include "kit/store/kit_style_manager.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class KitFont;
class TKit3DCaption;
class TKitBevel;
class TKitBitmapEffectObject;
class TKitFillObject;

// Gives a group of client controls a look that depends on each one's state (focused, hot,
// pressed, modified, read-only, wrong data, disabled): it owns named setting objects and the
// states that select some of them, hands a client the settings of its current state, or applies
// a style to it through a style manager.
//
// References never dangle: clients and the style manager are weak references (a destroyed client
// leaves the list, a destroyed style manager leaves StyleManager nil), and clients hold the
// controller as a QPointer.
//
// After building one in code, call loaded() (or beginLoading() ... loaded() around reading a
// form), so that every state resolves its settings.
class TKitFaceController : public TKitCustomComponent
{
    Q_OBJECT
    Q_PROPERTY(TKitCFCStateObjects* States READ States)
    Q_PROPERTY(TKitStyleManager* StyleManager READ StyleManager WRITE SetStyleManager STORED false)
    Q_PROPERTY(QString StyleName READ StyleName WRITE SetStyleName)

public:
    using SetFaceControllerEvent = std::function<void(TKitFaceController* sender, QObject* client)>;
    using Flags = std::array<bool, TKitControlState::kFlagCount>;

    Q_INVOKABLE explicit TKitFaceController(QObject* owner = nullptr);
    ~TKitFaceController() override;

    TKitCFCStateObjects* States() const { return m_states; }
    TKitCFCSettingObjects* SettingObjects() const { return m_settings; }
    TKitStyleManager* StyleManager() const { return m_style_manager; }
    // Moves the change link to the new manager, then applies the style.
    void SetStyleManager(TKitStyleManager* manager);
    QString StyleName() const { return m_style_name; }
    void SetStyleName(const QString& name);
    bool Applying() const { return m_applying; }

    // Called when a client is added.
    SetFaceControllerEvent OnSetFaceController;

    // Appends client (once); not owned.
    void AddClient(QObject* client);
    // Not while the controller is being destroyed.
    void RemoveClient(QObject* client);
    // The clients that still exist, in the order they came.
    std::vector<QObject*> Clients() const;

    // Applies StyleName through the style manager to every client that is neither being built
    // nor destroyed.
    void ApplyStyle();
    // With a style manager: the "Normal" state, or a state this controller has no state object
    // for, applies StyleName alone; another state with a style setting applies StyleName with
    // that style as the state style; a state without one changes nothing.
    void FaceControllerApplyToControl(QObject* client);

    // Focused, MouseAbove, Down, Modified, ReadOnly, WrongData, Disabled (= not Enabled).
    static Flags ClientFlags(const QObject* client);
    // The state-table entry of the client's flags.
    static const TKitStateEntry& ResolveClientState(const QObject* client);
    // The first state whose pattern is the client's entry; nullptr when there is none.
    TKitCFCStateObject* ClientState(const QObject* client) const;

    // The settings of the client's current state; nullptr when the state has none.
    KitFont* FaceFont(const QObject* client) const;
    TKit3DCaption* FaceCaption(const QObject* client) const;
    TKitFillObject* FaceFill(const QObject* client) const;
    TKitBitmapEffectObject* FaceEffects(const QObject* client) const;
    TKitBevel* FaceBevel(const QObject* client) const;
    // The state's colour or control settings, else the client's own.
    KitColor FaceColor(const QObject* client) const;
    bool FaceTransparent(const QObject* client) const;
    bool FaceCtlXP(const QObject* client) const;

    // The setting objects and the states of another face controller.
    void Assign(const QObject* source) override;
    // "Settings": the setting objects with their own "Settings" list, when there is one.
    void DefineProperties(KitFiler& filer) override;

protected:
    void Loaded() override;

private:
    void StyleManagerChanged();
    bool ClientReady(const QObject* client) const;
    QObject* StateSetting(const QObject* client, int kind) const;

    TKitChangeLink m_link;
    QPointer<TKitStyleManager> m_style_manager;
    QMetaObject::Connection m_manager_destroyed;
    QString m_style_name;
    bool m_applying = false;
    TKitCFCSettingObjects* m_settings;
    std::vector<QPointer<QObject>> m_clients;
    TKitCFCStateObjects* m_states;
};
