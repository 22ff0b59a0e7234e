/*
 * Tests the screenshot browser, which shows a list of screenshots nine to a page in a 3 by 3 grid.
 * Top, Back, Forward and Bottom buttons turn the pages, and the title reports the page as "(n of
 * m)". The fixture writes numbered PNGs into alpha's capture folder and hands the folder and the
 * names to SetScreenshots before showing the window. Cells then reads back which of the nine cells
 * hold a picture. The tests cover paging at both ends, keyboard focus on the paging buttons,
 * unreadable or missing files, and the grid's geometry with the frame around a clicked picture.
 */
#include "captures/ui/frm_browser.h"
#include "state/shared_state.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/support/ui/keyboard_focus.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class BrowserTest : public capturetest::PagesTest
{
protected:
    // count screenshots shot_000.png ... in alpha's capture folder, handed to a browser.
    void Open(int count)
    {
        // names is cleared so that reopening in the same test hands over only the new count. Files
        // from an earlier, larger count stay on disk but are not listed.
        names.clear();
        for (int i = 0; i < count; ++i)
        {
            // The numbers are zero-padded to three digits: i = 7 gives shot_007.png.
            const QString name = QString("shot_%1.png").arg(i, 3, 10, QChar('0'));
            capturetest::WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\" + name, i);
            names << name;
        }
        // The folder is given in pack notation, with backslashes and a trailing separator, joined
        // onto PackDir.
        browser.SetScreenshots(state::shared().PackDir + "launcher\\capture\\alpha\\", names);
        browser.show();
    }

    // Which cells of the page shown hold a picture, as "x" and ".".
    QString Cells() const
    {
        QString cells;
        for (int cell = 0; cell < 9; ++cell)
            cells += browser.CellShowsPicture(cell) ? u'x' : u'.';
        return cells;
    }

    QStringList names;
    captures::TfrmBrowser browser;
};

TEST_F(BrowserTest, PagesThroughTheScreenshots)
{
    struct Step
    {
        QPushButton* captures::TfrmBrowser::*button; // nullptr: as opened
        QString caption;
        QString cells;
    };
    struct Case
    {
        int count;
        std::vector<Step> steps;
    };
    using B = captures::TfrmBrowser;
    // Each case opens count shots and then presses buttons in order. The browser opens on its last
    // page: 10 shots open on page 2 showing one picture. Paging stops at either end, so Back on
    // page 1 and Forward on the last page change nothing. With no shots the title reads 0 of 0,
    // Back shows 1 of 0, and Forward returns it to 0 of 0.
    const Case cases[] = {
        {0,
         {{nullptr, "Screenshot Browser (0 of 0)", "........."},
          {&B::btnBack, "Screenshot Browser (1 of 0)", "........."},
          {&B::btnForward, "Screenshot Browser (0 of 0)", "........."}}},
        {1,
         {{nullptr, "Screenshot Browser (1 of 1)", "x........"},
          {&B::btnForward, "Screenshot Browser (1 of 1)", "x........"}}},
        {9,
         {{nullptr, "Screenshot Browser (1 of 1)", "xxxxxxxxx"},
          {&B::btnForward, "Screenshot Browser (1 of 1)", "xxxxxxxxx"}}},
        {10,
         {{nullptr, "Screenshot Browser (2 of 2)", "x........"},
          {&B::btnBack, "Screenshot Browser (1 of 2)", "xxxxxxxxx"},
          {&B::btnBack, "Screenshot Browser (1 of 2)", "xxxxxxxxx"},
          {&B::btnForward, "Screenshot Browser (2 of 2)", "x........"}}},
        {23,
         {{nullptr, "Screenshot Browser (3 of 3)", "xxxxx...."},
          {&B::btnTop, "Screenshot Browser (1 of 3)", "xxxxxxxxx"},
          {&B::btnForward, "Screenshot Browser (2 of 3)", "xxxxxxxxx"},
          {&B::btnBottom, "Screenshot Browser (3 of 3)", "xxxxx...."},
          {&B::btnForward, "Screenshot Browser (3 of 3)", "xxxxx...."}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        Open(c.count);
        // Pages round up: 23 shots give (23 + 8) / 9 = 3, 9 shots give 1, and 0 shots give 0.
        EXPECT_EQ(browser.PageCount(), (c.count + 8) / 9);
        for (const Step& step : c.steps)
        {
            if (step.button)
                (browser.*step.button)->click();
            EXPECT_EQ(browser.windowTitle(), step.caption);
            EXPECT_EQ(Cells(), step.cells) << step.caption.toStdString();
        }
        // The browser is hidden between cases so that the next Open shows it again from its
        // starting page.
        browser.hide();
    }
}

// The browser opens with the focus drawn on its first paging button, its only controls: the next
// key turns the page the user sees it will.
TEST_F(BrowserTest, OpensWithTheFocusDrawnOnAPagingButton)
{
    Open(10);
    browser.activateWindow();
    ASSERT_TRUE(testsupport::WaitUntilActive(&browser));
    // Top is the first paging button, so Space on it goes from the last page to the first: with 10
    // shots, page 1 of 2.
    EXPECT_TRUE(testsupport::DrawsKeyboardFocus(browser.btnTop));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(browser.windowTitle(), "Screenshot Browser (1 of 2)");
}

// A paging button keeps the focus it was pressed with: Space on Bottom, then Space again, stays on
// the last page (the focus once went on to Top, whose Space turned back to the first).
TEST_F(BrowserTest, APagingButtonKeepsTheFocusItWasPressedWith)
{
    Open(19);
    browser.activateWindow();
    ASSERT_TRUE(testsupport::WaitUntilActive(&browser));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Top: the first page
    ASSERT_EQ(browser.windowTitle(), "Screenshot Browser (1 of 3)");
    // Tab focus reason, as a user tabbing to Bottom would give it.
    browser.btnBottom->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 2; ++press)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Bottom must keep the focus after each press, so the second Space lands on page 3 again.
        EXPECT_EQ(QApplication::focusWidget(), browser.btnBottom) << press;
        EXPECT_EQ(browser.windowTitle(), "Screenshot Browser (3 of 3)") << press;
    }
}

TEST_F(BrowserTest, AFileGoneOrGarbledIsABlankCell)
{
    Open(0);
    browser.hide();
    for (int i = 0; i < 4; ++i)
        capturetest::WriteScreenshot(pack.Dir(),
                                     QString("launcher\\capture\\alpha\\s%1.png").arg(i), i);
    // s1.png is overwritten with text so that it cannot be decoded, and s2.png is removed. Both
    // cells stay blank while s0 and s3 show, which gives "x..x.....".
    pack.Dir().Write("launcher\\capture\\alpha\\s1.png", "not a picture");
    QFile::remove(Capture("alpha", "s2.png"));
    browser.SetScreenshots(state::shared().PackDir + "launcher\\capture\\alpha\\",
                           {"s0.png", "s1.png", "s2.png", "s3.png"});
    browser.show();
    EXPECT_EQ(Cells(), "x..x.....");
}

TEST_F(BrowserTest, TheGridAndTheFrameAroundAClickedPicture)
{
    Open(9);
    // The window holds three 320 x 200 cells per row, with columns at x 10, 346 and 682 and rows
    // at y 9, 215 and 421. Cell 1 is the exception, one pixel higher at y 8.
    EXPECT_EQ(browser.size(), QSize(1015, 670));
    const QRect expected[9] = {{10, 9, 320, 200},   {346, 8, 320, 200},   {682, 9, 320, 200},
                               {10, 215, 320, 200}, {346, 215, 320, 200}, {682, 215, 320, 200},
                               {10, 421, 320, 200}, {346, 421, 320, 200}, {682, 421, 320, 200}};
    for (int cell = 0; cell < 9; ++cell)
        EXPECT_EQ(browser.Images[std::size_t(cell)]->geometry(), expected[cell]) << cell;

    EXPECT_FALSE(browser.Shape1->isVisible());
    QTest::mouseClick(browser.Images[4], Qt::LeftButton);
    EXPECT_TRUE(browser.Shape1->isVisible());
    // The frame reaches 4 pixels beyond the clicked cell on each side. Cell 4 at 346, 215 gives
    // 342, 211 and a size of 328 by 208; cell 1 at y 8 gives y 4.
    EXPECT_EQ(browser.Shape1->geometry(), QRect(342, 211, 328, 208));
    QTest::mouseClick(browser.Images[1], Qt::LeftButton);
    EXPECT_EQ(browser.Shape1->geometry(), QRect(342, 4, 328, 208));
}

} // namespace
