/*
 * Reads one picture from a pack path, resolved through fs::Resolve, with QImageReader.
 */
#include "platform/picture.h"

#include "platform/fs.h"

#include <QImageReader>

namespace platform::picture {

QImage Read(const QString& path, const QByteArray& format)
{
    QImageReader reader(fs::Resolve(path), format);
    return reader.read();
}

} // namespace platform::picture
