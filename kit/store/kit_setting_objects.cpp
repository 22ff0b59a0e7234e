/*
 * Maps the nine setting kinds of a face controller to their classes, and implements three of them:
 * a colour, the Transparent/CtlXP pair and a style name. The kKinds table is the single source: a
 * kind number is its index plus one. Each entry gives the meta-object used for lookups by object
 * or by class name, and the factory used by CreateSettingObject and by the class registry. Each of
 * the three objects copies only from its own class in Assign, passing anything else to
 * TKitObject::Assign. Each writes through SetProperty and reports its property as stored only when
 * it differs from the default.
 */
#include "kit/store/kit_setting_objects.h"

#include "kit/core/kit_class_registry.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_font.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_bevel.h"
#include "kit/paint/kit_fill_object.h"
#include "kit/store/kit_bitmap_effect_object.h"

#include <QMetaObject>

namespace {

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

template <typename T> QObject* Create(QObject* owner)
{
    return new T(owner);
}

struct SettingKind
{
    const QMetaObject* meta;
    QObject* (*create)(QObject*);
};

// Entry i is kind i+1, in the order the header lists them, so reordering these entries changes
// which class every kind number selects.
const SettingKind kKinds[kKitSettingKindCount] = {
    {&KitFont::staticMetaObject, &Create<KitFont>},
    {&TKit3DCaption::staticMetaObject, &Create<TKit3DCaption>},
    {&TKitFxCaption::staticMetaObject, &Create<TKitFxCaption>},
    {&TKitFillObject::staticMetaObject, &Create<TKitFillObject>},
    {&TKitBitmapEffectObject::staticMetaObject, &Create<TKitBitmapEffectObject>},
    {&TKitBevel::staticMetaObject, &Create<TKitBevel>},
    {&TKitColorObject::staticMetaObject, &Create<TKitColorObject>},
    {&TKitCtlSettings::staticMetaObject, &Create<TKitCtlSettings>},
    {&TKitStyleObject::staticMetaObject, &Create<TKitStyleObject>},
};

} // namespace

TKitColorObject::TKitColorObject(QObject* owner) : TKitObject(owner) {}

void TKitColorObject::Assign(const QObject* source)
{
    if (const auto* other = qobject_cast<const TKitColorObject*>(source))
    {
        SetColor(other->m_color);
        return;
    }
    TKitObject::Assign(source);
}

QString TKitColorObject::SummaryText() const
{
    return ColorToString(m_color);
}

bool TKitColorObject::stored(const char* property_name) const
{
    // Only Color depends on its value: it is stored unless it equals kDefaultColor. Every other
    // property name is reported as stored.
    return QLatin1String(property_name) != QLatin1String("Color") || m_color != kDefaultColor;
}

TKitCtlSettings::TKitCtlSettings(QObject* owner) : TKitObject(owner) {}

void TKitCtlSettings::SetFlag(int index, bool value)
{
    // Any index other than 0 selects CtlXP, so SetFlag(5, v) sets CtlXP and the array is never
    // indexed out of range.
    SetProperty(m_flags[index == 0 ? 0 : 1], value);
}

void TKitCtlSettings::Assign(const QObject* source)
{
    if (const auto* other = qobject_cast<const TKitCtlSettings*>(source))
    {
        // Both values go through SetFlag and SetProperty, like any other write to these flags.
        SetTransparent(other->Transparent());
        SetCtlXP(other->CtlXP());
        return;
    }
    TKitObject::Assign(source);
}

QString TKitCtlSettings::SummaryText() const
{
    return QStringLiteral("Transp.: %1, CtlXP: %2").arg(BoolText(Transparent()), BoolText(CtlXP()));
}

bool TKitCtlSettings::stored(const char* property_name) const
{
    const QLatin1String name(property_name);
    // Each flag is stored only when it differs from its default: Transparent when true, CtlXP when
    // false, since the defaults are false and true.
    if (name == QLatin1String("Transparent"))
        return Transparent();
    if (name == QLatin1String("CtlXP"))
        return !CtlXP();
    return true;
}

TKitStyleObject::TKitStyleObject(QObject* owner) : TKitObject(owner) {}

void TKitStyleObject::Assign(const QObject* source)
{
    if (const auto* other = qobject_cast<const TKitStyleObject*>(source))
    {
        SetStyleName(other->m_style_name);
        return;
    }
    TKitObject::Assign(source);
}

QString TKitStyleObject::SummaryText() const
{
    return m_style_name;
}

bool TKitStyleObject::stored(const char* property_name) const
{
    // StyleName is stored only when it is not empty; other names are always stored.
    return QLatin1String(property_name) != QLatin1String("StyleName") || !m_style_name.isEmpty();
}

const QMetaObject* SettingKindClass(int kind)
{
    // Kinds outside 1 to kKitSettingKindCount, including 0, the value for no kind, give nullptr.
    if (kind < 1 || kind > kKitSettingKindCount)
        return nullptr;
    return kKinds[kind - 1].meta;
}

int SettingKindOf(const QObject* object)
{
    if (!object)
        return 0;
    for (int kind = 1; kind <= kKitSettingKindCount; ++kind)
    {
        // This compares meta-objects for an exact match, so a subclass of a listed class gives 0,
        // not its base class's kind.
        if (object->metaObject() == kKinds[kind - 1].meta)
            return kind;
    }
    return 0;
}

int SettingKindOfClassName(const QString& class_name)
{
    for (int kind = 1; kind <= kKitSettingKindCount; ++kind)
    {
        // Compared with each class's own name, ignoring letter case; for example, "tkitbevel"
        // gives 6.
        if (class_name.compare(QLatin1String(kKinds[kind - 1].meta->className()),
                               Qt::CaseInsensitive) == 0)
            return kind;
    }
    return 0;
}

QObject* CreateSettingObject(int kind, QObject* owner)
{
    if (kind < 1 || kind > kKitSettingKindCount)
        return nullptr;
    return kKinds[kind - 1].create(owner);
}

void RegisterSettingClasses()
{
    // A function-local static is initialised only once, and thread-safely since C++11, so the
    // table is registered only on the first call.
    static const bool s_registered = [] {
        for (const SettingKind& kind : kKinds)
            RegisterClass(*kind.meta, kind.create);
        return true;
    }();
    Q_UNUSED(s_registered);
}
