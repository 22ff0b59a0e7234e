#include "captures/ui/screenshots_page.h"

namespace captures {

void ScreenshotsPage::btnRunAlbumClick()
{
    // The album generator opens here for the game of cmbName2 once it is built.
}

} // namespace captures
