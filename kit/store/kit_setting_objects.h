#pragma once

#include "kit/core/kit_object.h"
#include "kit/core/kit_types.h"

#include <QString>

struct QMetaObject;

// A colour a face controller gives its clients in a state.
class TKitColorObject : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)

public:
    static constexpr KitColor kDefaultColor = static_cast<KitColor>(0xFF00000F); // clBtnFace

    Q_INVOKABLE explicit TKitColorObject(QObject* owner = nullptr);

    KitColor Color() const { return m_color; }
    void SetColor(KitColor color) { SetProperty(m_color, color); }

    void Assign(const QObject* source) override;
    // The colour's name ("clBtnFace", "$00FF0000").
    QString SummaryText() const override;
    bool stored(const char* property_name) const override;

private:
    KitColor m_color = kDefaultColor;
};

// Control settings a face controller gives its clients in a state: transparency and the themed
// look.
class TKitCtlSettings : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool CtlXP READ CtlXP WRITE SetCtlXP)

public:
    Q_INVOKABLE explicit TKitCtlSettings(QObject* owner = nullptr);

    // Index 0 Transparent, 1 CtlXP.
    bool Flag(int index) const { return m_flags[index == 0 ? 0 : 1]; }
    void SetFlag(int index, bool value);
    bool Transparent() const { return m_flags[0]; }
    void SetTransparent(bool value) { SetFlag(0, value); }
    bool CtlXP() const { return m_flags[1]; }
    void SetCtlXP(bool value) { SetFlag(1, value); }

    void Assign(const QObject* source) override;
    // "Transp.: False, CtlXP: True".
    QString SummaryText() const override;
    bool stored(const char* property_name) const override;

private:
    bool m_flags[2] = {false, true};
};

// The name of a style a face controller applies through its style manager in a state.
class TKitStyleObject : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(QString StyleName READ StyleName WRITE SetStyleName)

public:
    Q_INVOKABLE explicit TKitStyleObject(QObject* owner = nullptr);

    QString StyleName() const { return m_style_name; }
    void SetStyleName(const QString& name) { SetProperty(m_style_name, name); }

    void Assign(const QObject* source) override;
    QString SummaryText() const override;
    bool stored(const char* property_name) const override;

private:
    QString m_style_name;
};

// The kinds of setting a face controller holds, by number: 1 font (KitFont), 2 TKit3DCaption,
// 3 TKitFxCaption, 4 TKitFillObject, 5 TKitBitmapEffectObject, 6 TKitBevel, 7 TKitColorObject,
// 8 TKitCtlSettings, 9 TKitStyleObject. Any other number has no class.
constexpr int kKitSettingKindCount = 9;
const QMetaObject* SettingKindClass(int kind);
// The kind whose class is exactly object's class, 0 for any other object.
int SettingKindOf(const QObject* object);
// The kind whose class is named class_name (letter case ignored), 0 for any other name.
int SettingKindOfClassName(const QString& class_name);
// A new setting object of kind for owner; nullptr for a number without class.
QObject* CreateSettingObject(int kind, QObject* owner);
// Registers the nine setting classes with the kit's class registry (once; later calls do
// nothing).
void RegisterSettingClasses();
