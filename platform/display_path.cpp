#include "platform/display_path.h"

#include "platform/fs.h"

#include <QDir>

namespace platform::fs {

QString DisplayPath(const QString& path)
{
    return QDir::toNativeSeparators(Resolve(path));
}

QString CopyFailedText(const QString& from, const QString& to)
{
    // Taken before anything else can set it anew.
    const QString reason = LastError();
    return WithReason("\"" + DisplayPath(from) + "\" could not be copied to \"" + DisplayPath(to) +
                          "\".",
                      reason);
}

} // namespace platform::fs
