#include "captures/ui/frm_album_color.h"
#include "captures/ui/frm_browser.h"
#include "captures/ui/frm_gag.h"
#include "captures/ui/frm_open_project.h"
#include "captures/ui/replays_page.h"
#include "captures/ui/screenshots_page.h"
#include "captures/ui/videos_page.h"
#include "state/shared_state.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/support/ui/widgets.h"

#include <memory>

namespace {

// Every window of the captures pages and the album shows its texts whole at the default font,
// within the sizes it is given: the longest drop-down item too.
class CutTextsTest : public capturetest::PagesTest
{
protected:
    CutTextsTest() : capturetest::PagesTest("One Must Fall 2097 Test") {}

    static void ExpectNothingCut(QWidget& window)
    {
        window.show();
        EXPECT_EQ(testsupport::CutTexts(&window), QStringList())
            << window.metaObject()->className();
    }
};

TEST_F(CutTextsTest, TheAlbumWindows)
{
    state::shared().GameIndex = 0;
    captures::TfrmAlbumColor settings;
    ExpectNothingCut(settings);
    captures::TfrmGag editor;
    ExpectNothingCut(editor);
    captures::TfrmOpenProject open;
    ExpectNothingCut(open);
    captures::TfrmBrowser browser;
    ExpectNothingCut(browser);
}

TEST_F(CutTextsTest, TheCapturePages)
{
    std::vector<std::unique_ptr<QWidget>> pages;
    pages.push_back(std::make_unique<captures::ScreenshotsPage>(state::shared(), main_window));
    pages.push_back(std::make_unique<captures::ReplaysPage>(state::shared(), main_window));
    pages.push_back(std::make_unique<captures::VideosPage>(state::shared()));
    for (const std::unique_ptr<QWidget>& page : pages)
    {
        page->resize(369, 441); // as the main window's page host gives it
        ExpectNothingCut(*page);
    }
}

} // namespace
