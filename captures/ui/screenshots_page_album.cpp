#include "captures/ui/screenshots_page.h"

#include "captures/ui/album_editor.h"

#include <QComboBox>

namespace captures {

void ScreenshotsPage::btnRunAlbumClick()
{
    if (cmbName2->currentIndex() < 0)
        return;
    OpenAlbumEditor(cmbName2->currentIndex());
    // The editor may have written descriptions; the list and preview show the folder again.
    btnSelect2Click();
}

} // namespace captures
