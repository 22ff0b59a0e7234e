#include "platform/picture.h"

#include "platform/fs.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace platform::picture {

QImage Read(const QString& path, const QByteArray& format)
{
    QImageReader reader(fs::Resolve(path), format);
    return reader.read();
}

void Show(QLabel* image, const QImage& picture)
{
    if (picture.isNull())
        image->clear();
    else
        image->setPixmap(QPixmap::fromImage(picture));
}

void ShowFile(QLabel* image, const QString& path)
{
    Show(image, Read(path));
}

} // namespace platform::picture
