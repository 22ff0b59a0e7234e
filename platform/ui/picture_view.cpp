/*
 * Shows a pack picture in a label, clearing the label for a null image; a file is read first, then
 * shown the same way.
 */
#include "platform/ui/picture_view.h"

#include "platform/picture.h"

#include <QLabel>
#include <QPixmap>

namespace platform::picture {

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
