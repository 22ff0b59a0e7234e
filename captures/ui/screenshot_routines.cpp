#include "captures/ui/screenshot_routines.h"

#include "platform/picture.h"
#include "platform/ui/picture_view.h"

#include <QLabel>
#include <QListWidget>

namespace captures {

bool LoadPngIntoImage(const QString& path, QLabel* image)
{
    // Read as PNG whatever the name says, as the launcher's screenshots always were.
    const QImage picture = platform::picture::Read(path, "png");
    platform::picture::Show(image, picture);
    return !picture.isNull();
}

void SetAllListItemsSelected(const QString& mode, QListWidget* list)
{
    if (mode == QLatin1String("SELECT"))
        list->selectAll();
    else
        list->clearSelection();
}

} // namespace captures
