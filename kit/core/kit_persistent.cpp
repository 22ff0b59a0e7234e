/*
 * Implements the shared copy protocol of the kit's persistent objects, with failure messages
 * naming both classes. Assign on the target hands over to AssignTo on the source, so either side
 * can know how to copy. When neither side handles the pair, the base AssignTo raises
 * EConvertError.
 */
#include "kit/core/kit_persistent.h"

#include "kit/core/kit_exception.h"

#include <QObject>

namespace {

std::string ClassNameOf(const QObject* object)
{
    // A null object is named "nil" in the error text.
    return object ? object->metaObject()->className() : "nil";
}

} // namespace

const QObject* KitPersistent::Self() const
{
    // A cross-cast through the most derived object: it gives null when the object is not also a
    // QObject.
    return dynamic_cast<const QObject*>(this);
}

QObject* KitPersistent::Self()
{
    return dynamic_cast<QObject*>(this);
}

void KitPersistent::Assign(const QObject* source)
{
    // Null or non-kit sources fail the cast and fall through to the error.
    if (const auto* persistent = dynamic_cast<const KitPersistent*>(source))
    {
        persistent->AssignTo(Self());
        return;
    }
    throw EConvertError("Cannot assign a " + ClassNameOf(source) + " to a " + ClassNameOf(Self()));
}

void KitPersistent::AssignTo(QObject* dest) const
{
    throw EConvertError("Cannot assign a " + ClassNameOf(Self()) + " to a " + ClassNameOf(dest));
}

void KitPersistent::DefineProperties(KitFiler&) {}

bool KitPersistent::stored(const char*) const
{
    return true;
}
