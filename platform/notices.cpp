/*
 * Keeps posted notices in one process-wide list: Post appends to it, and Take hands it over and
 * empties it.
 */
#include "platform/notices.h"

namespace platform::notices {

namespace {

QStringList& Pending()
{
    static QStringList s_pending;
    return s_pending;
}

} // namespace

void Post(const QString& text)
{
    Pending().append(text);
}

QStringList Take()
{
    QStringList taken;
    taken.swap(Pending());
    return taken;
}

} // namespace platform::notices
