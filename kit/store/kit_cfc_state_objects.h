#pragma once

#include "kit/core/kit_collection.h"
#include "kit/store/kit_control_state.h"

#include <QPointer>

class KitStrings;
class TKitCFCSettingObjects;
class TKitCFCStateObjects;

// One state of a face controller: a state pattern (Kind) and the names of the settings that
// apply in it, each with its setting object attached once resolved. Only objects of the
// collection's own setting objects are ever attached.
//
// In a form the pattern is the list property "Kind" of seven integers, Focused first; a pattern
// that is no state-table entry reads back as "Normal".
class TKitCFCStateObject : public KitCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(KitStrings* Settings READ Settings WRITE SetSettings)

public:
    explicit TKitCFCStateObject(KitCollection* collection = nullptr);
    ~TKitCFCStateObject() override;

    KitStrings* Settings() const { return m_settings; }
    // Takes the names of settings; each gets the object of that name among the collection's
    // setting objects, or none.
    void SetSettings(KitStrings* settings);
    const TKitControlState& Kind() const { return m_kind; }
    void SetKind(const TKitControlState& kind);
    int Extra() const { return m_extra; }
    void SetExtra(int value) { m_extra = value; }

    TKitCFCStateObjects* States() const;
    // From the last line to the first: a name of the collection's setting objects gets that
    // object, an unknown name is deleted.
    void ResolveSettings();
    // Each line gets the object of its name among the collection's setting objects, or none;
    // no line is deleted.
    void AttachSettings();
    // Deletes the lines that hold object.
    void DropSetting(const QObject* object);

    // The lines and the pattern of another state, then ResolveSettings.
    void Assign(const QObject* source) override;
    // The state table's name of the pattern.
    QString DisplayName() const override;
    void DefineProperties(KitFiler& filer) override;

private:
    KitStrings* m_settings;
    TKitControlState m_kind;
    int m_extra = -1;
};

// The states of a face controller. It refers to the controller's setting objects, whose
// removals it follows.
class TKitCFCStateObjects : public KitCollection
{
    Q_OBJECT

public:
    TKitCFCStateObjects(QObject* owner, TKitCFCSettingObjects* settings);
    ~TKitCFCStateObjects() override;

    TKitCFCSettingObjects* SettingObjects() const { return m_setting_objects; }
    void SetSettingObjects(TKitCFCSettingObjects* settings);
    TKitCFCStateObject* State(int index) const;
    TKitCFCStateObject* AddState();
    void ResolveAll();

private:
    void SettingRemoved(QObject* object);

    QPointer<TKitCFCSettingObjects> m_setting_objects;
    QMetaObject::Connection m_removed;
};

// The first line of state whose object is of setting kind (1-9, see kit_setting_objects.h) or a
// class derived from it; -1 for kind 0, for none, or without state.
int FindSettingOfClass(const TKitCFCStateObject* state, int kind);
// The setting object FindSettingOfClass finds, or nullptr.
QObject* SettingOfClass(const TKitCFCStateObject* state, int kind);
// The index of the first state whose Kind is pattern, -1 when none.
int FindStateByPattern(const TKitCFCStateObjects* states, const TKitControlState& pattern);
