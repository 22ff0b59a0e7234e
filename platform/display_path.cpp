#include "platform/display_path.h"

#include "platform/fs.h"

#include <QDir>

namespace platform::fs {

QString DisplayPath(const QString& path)
{
    return QDir::toNativeSeparators(Resolve(path));
}

} // namespace platform::fs
