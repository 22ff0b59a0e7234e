/*
 * Maps class names to a QMetaObject and a factory in one process-wide hash. Every key is
 * lower-cased, so lookups ignore letter case. GetClass returns an empty TKitClass for unknown
 * names, and FindClass throws EClassNotFound instead.
 */
#include "kit/core/kit_class_registry.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_exception.h"

#include <QHash>
#include <QMetaObject>

namespace {

QHash<QString, TKitClass>& Registry()
{
    // Built on first use, so registration from static initialisers in other files finds it ready.
    static QHash<QString, TKitClass> s_registry;
    return s_registry;
}

QString Key(const QString& name)
{
    return name.toLower();
}

} // namespace

QString TKitClass::Name() const
{
    return meta ? QString::fromLatin1(meta->className()) : QString();
}

void RegisterClass(const QMetaObject& meta, std::function<QObject*(QObject* owner)> create)
{
    // Insert replaces any earlier entry with the same lower-cased name, so "TKitFoo" and "tkitfoo"
    // share one slot.
    Registry().insert(Key(QString::fromLatin1(meta.className())),
                      TKitClass{&meta, std::move(create)});
}

void UnRegisterClass(const QString& name)
{
    Registry().remove(Key(name));
}

TKitClass GetClass(const QString& name)
{
    // Unknown names give a default TKitClass whose null meta makes it test false.
    return Registry().value(Key(name));
}

TKitClass FindClass(const QString& name)
{
    TKitClass found = GetClass(name);
    if (!found)
        throw EClassNotFound("Class " + KitQStringToAnsi(name) + " not found");
    return found;
}
