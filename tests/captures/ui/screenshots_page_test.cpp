/*
 * Exercises the screenshots page against the pack's launcher\capture\<game> folders, the game
 * being the one chosen in the page's own cmbName2, not GameIndex. A reload (btnSelect2) lists a
 * game's PNG screenshots oldest first by file time, chooses the newest, previews the chosen one in
 * imgView and puts its size and date in the list's tooltip. Delete removes the chosen screenshots
 * with their companion files after a yes/no question. Browse, Open folder and Album hand the
 * game's screenshots on to the browser, the desktop opener and the editor.
 */
#include "captures/ui/frm_browser.h"
#include "captures/ui/frm_gag.h"
#include "captures/ui/screenshots_page.h"
#include "platform/ui/dialogs.h"
#include "state/formatting.h"
#include "state/shared_state.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using capturetest::WriteScreenshot;
using platform::dialogs::Answer;

class ScreenshotsPageTest : public capturetest::PagesTest
{
protected:
    ScreenshotsPageTest() : page(state::shared(), main_window)
    {
        page.resize(369, 441);
        // The combo is filled by hand with the pack's three display names, Alpha first, so each
        // test starts on alpha.
        page.cmbName2->addItems({"Alpha", "Beta", "Gamma"});
        page.cmbName2->setCurrentIndex(0);
    }

    // alpha: three screenshots, written out of order, with a thumbnail and a description.
    void WriteAlphaShots()
    {
        // The last argument is the file time the list orders by, two seconds apart here; writing
        // 001 before 000 shows the order follows time, not writing.
        WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\alpha_001.png", 1,
                        "2021-05-01 10:00:02");
        WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\alpha_000.png", 0,
                        "2021-05-01 10:00:00");
        WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\alpha_002.png", 2,
                        "2021-05-01 10:00:04");
        // A thumbnail (_small.png) and a description (.txt) are companions of alpha_000.png, not
        // rows of their own.
        WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\alpha_000_small.png", 3);
        pack.Dir().Write("launcher\\capture\\alpha\\alpha_000.txt", "The first room\r\n");
    }

    bool PreviewShown() const { return !page.imgView->pixmap().isNull(); }

    captures::ScreenshotsPage page;
};

TEST_F(ScreenshotsPageTest, ReloadListsOldestFirstAndPreviewsTheNewest)
{
    WriteAlphaShots();
    page.btnSelect2->click();
    EXPECT_EQ(testsupport::Rows(page.fileList),
              QStringList({"alpha_000.png", "alpha_001.png", "alpha_002.png"}));
    // The reload chooses the newest, the last row.
    EXPECT_EQ(testsupport::SelectedRow(page.fileList), 2);
    EXPECT_TRUE(PreviewShown());
    const QString newest = Capture("alpha", "alpha_002.png");
    // The tooltip is the size, " -- " and the date of the chosen file; the date text puts the
    // weekday between the day and the time.
    EXPECT_EQ(page.fileList->toolTip(),
              state::FileSizeText(newest, 1) + " -- " + state::FileDateText(newest));
    EXPECT_TRUE(page.fileList->toolTip().endsWith("2021-05-01 Sat 10:00:04"));

    // A row the user picks is previewed with its own size and date.
    testsupport::SelectRow(page.fileList, 0);
    const QString oldest = Capture("alpha", "alpha_000.png");
    EXPECT_EQ(page.fileList->toolTip(),
              state::FileSizeText(oldest, 1) + " -- " + state::FileDateText(oldest));
}

TEST_F(ScreenshotsPageTest, AnEmptyOrMissingFolderListsNothing)
{
    WriteAlphaShots();
    page.btnSelect2->click();
    ASSERT_TRUE(PreviewShown());
    // Another game without a capture folder: the list and the preview empty.
    page.cmbName2->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it to run the page's reload.
    emit page.cmbName2->activated(1);
    EXPECT_EQ(testsupport::RowCount(page.fileList), 0);
    EXPECT_EQ(testsupport::SelectedRow(page.fileList), -1);
    EXPECT_FALSE(PreviewShown());
    // The page's choice is its own: the game Play runs stays.
    EXPECT_EQ(state::shared().GameIndex, 0);

    // An existing but empty folder also lists nothing.
    pack.Dir().MakeDir("launcher\\capture\\gamma");
    page.cmbName2->setCurrentIndex(2);
    emit page.cmbName2->activated(2);
    EXPECT_EQ(testsupport::RowCount(page.fileList), 0);
}

TEST_F(ScreenshotsPageTest, NamesDifferingInCaseAreTwoRows)
{
    // On a case-sensitive file system these are two files; the list keeps both, ordered by time.
    WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\Shot.png", 1, "2021-01-01 10:00:00");
    WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\shot.png", 2, "2021-01-01 10:00:10");
    page.btnSelect2Click();
    EXPECT_EQ(testsupport::Rows(page.fileList), QStringList({"Shot.png", "shot.png"}));
}

TEST_F(ScreenshotsPageTest, AFileGoneOrGarbledLeavesThePreviewBlank)
{
    WriteAlphaShots();
    page.btnSelect2Click();
    // The row stays but its file is gone, so choosing it cannot preview.
    QFile::remove(Capture("alpha", "alpha_000.png"));
    platform::dialogs::ScriptedDialogsScope dialogs;
    testsupport::SelectRow(page.fileList, 0);
    EXPECT_FALSE(PreviewShown());
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_EQ(dialogs->Messages()[0], "Cannot show " + Capture("alpha", "alpha_000.png") +
                                          ": the file is gone or is not a PNG picture.");

    // The newest screenshot cut short: the reload previews nothing and asks nothing, since it
    // runs with every activation of the main window.
    const QByteArray png = capturetest::ScreenshotPng(9);
    // Half of a valid PNG, touched later than alpha_002 so the reload takes it as the newest.
    pack.Dir().Write("launcher\\capture\\alpha\\alpha_003.png", png.left(png.size() / 2));
    testsupport::Touch(Capture("alpha", "alpha_003.png"), "2021-05-01 10:00:06");
    page.btnSelect2Click();
    EXPECT_EQ(testsupport::SelectedText(page.fileList), "alpha_003.png");
    EXPECT_FALSE(PreviewShown());
    EXPECT_TRUE(page.fileList->toolTip().startsWith("Cannot show "));
    // The count stays 1: the one message came from choosing a row, and the reload added none.
    EXPECT_EQ(dialogs->Messages().size(), 1);
}

// Screenshots named with "\" are files of the capture folder: the preview shows them and Delete
// removes them with their companions, never a file their name would lead to as a path; a name
// whose ".." pieces lead out of the folder is neither shown nor deleted.
TEST_F(ScreenshotsPageTest, NamesWithBackslashesAreFilesOfTheFolder)
{
    // victim.png and victim.txt lie in capture, one level above alpha, where x\..\..\victim.png
    // would lead if read as a path from alpha's sub-folder x.
    WriteScreenshot(pack.Dir(), "launcher\\capture\\victim.png", 5);
    pack.Dir().Write("launcher\\capture\\victim.txt", "victim's text");
    // The sub-folder's a/b.png is not a picture, so a shown preview can only come from the literal
    // a\b.png, which holds a PNG.
    pack.Dir().Write("launcher\\capture\\alpha\\a\\b.png", "no picture");
    pack.Dir().Write("launcher\\capture\\alpha\\a\\b.txt", "in a sub-folder");
    const QByteArray png = capturetest::ScreenshotPng(1);
    // Written with QFile, so each "\" stays part of one file name in alpha.
    for (const QString name : {"a\\b.png", "a\\b.txt", "x\\..\\..\\victim.png"})
    {
        QFile file(Capture("alpha") + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.endsWith(".png") ? png : QByteArray("listed"));
    }
    page.btnSelect2Click();
    // Two rows: a\b.png and the name that leads out; a\b.txt is a companion, not a row.
    ASSERT_EQ(testsupport::Rows(page.fileList).size(), 2);
    // Clears first so exactly one row is chosen for the Delete that follows.
    const auto select = [this](const QString& name) {
        page.fileList->clearSelection();
        testsupport::SelectRow(page.fileList, int(testsupport::Rows(page.fileList).indexOf(name)));
    };
    platform::dialogs::ScriptedDialogsScope dialogs;

    select("a\\b.png");
    EXPECT_TRUE(PreviewShown());
    select("x\\..\\..\\victim.png");
    EXPECT_FALSE(PreviewShown());
    dialogs->yes_no_answers = {Answer::Yes};
    page.btnDelete->click();
    // The failure message names the literal path under alpha.
    EXPECT_EQ(dialogs->Messages().last(),
              "Could not delete:\r" + Capture("alpha") + "/x\\..\\..\\victim.png");
    EXPECT_TRUE(pack.Dir().Exists("launcher\\capture\\victim.png"));
    EXPECT_TRUE(pack.Dir().Exists("launcher\\capture\\victim.txt"));

    select("a\\b.png");
    dialogs->yes_no_answers = {Answer::Yes};
    page.btnDelete->click();
    EXPECT_EQ(testsupport::Rows(page.fileList), QStringList({"x\\..\\..\\victim.png"}));
    EXPECT_FALSE(QFile::exists(Capture("alpha") + "/a\\b.png"));
    EXPECT_FALSE(QFile::exists(Capture("alpha") + "/a\\b.txt"));
    EXPECT_EQ(pack.Dir().Read("launcher\\capture\\alpha\\a\\b.txt"), "in a sub-folder");
    EXPECT_TRUE(pack.Dir().Exists("launcher\\capture\\alpha\\a\\b.png"));
}

TEST_F(ScreenshotsPageTest, DeleteRemovesTheChosenScreenshotsWithTheirCompanions)
{
    WriteAlphaShots();
    page.btnSelect2Click();
    // The reload already chose alpha_002 (the newest); this adds alpha_000, so two are chosen.
    page.fileList->item(0)->setSelected(true); // with the newest, selected by the reload

    platform::dialogs::ScriptedDialogsScope dialogs;
    dialogs->yes_no_answers = {Answer::No, Answer::Yes};
    // No leaves all three rows; the second click takes Yes.
    page.btnDelete->click();
    EXPECT_EQ(testsupport::RowCount(page.fileList), 3);
    page.btnDelete->click();
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[1].kind, "yesno");
    // Two names are joined with "and", in row order.
    EXPECT_EQ(dialogs->shown[1].text,
              "Are you sure to delete alpha_000.png and alpha_002.png of Alpha?");
    EXPECT_EQ(testsupport::Rows(page.fileList), QStringList({"alpha_001.png"}));
    // Only alpha_001.png remains on disk: alpha_000's thumbnail and description went with it.
    EXPECT_EQ(QDir(Capture("alpha")).entryList(QDir::Files), QStringList({"alpha_001.png"}));
    // The previewed alpha_002 is gone, so the preview is blank.
    EXPECT_FALSE(PreviewShown());

    // Nothing selected: nothing asked.
    page.fileList->clearSelection();
    page.btnDelete->click();
    EXPECT_EQ(dialogs->shown.size(), 2u);
}

// The box stands over the list: its question names the screenshots that go on Yes, the first few
// of many and how many more.
TEST_F(ScreenshotsPageTest, DeleteNamesTheScreenshotsThatGo)
{
    struct Case
    {
        const char* name;
        QList<int> rows;
        QString question;
    };
    // Worked: five chosen rows name the first three (sws_001, sws_002, sws_004) and count 5 - 3 =
    // 2 more.
    const Case cases[] = {
        {"one row", {2}, "Are you sure to delete sws_003.png of Alpha?"},
        {"several rows",
         {0, 1, 3, 4, 6},
         "Are you sure to delete sws_001.png, sws_002.png, sws_004.png and 2 more of Alpha?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QStringList shots;
        // Every case writes all seven again, bringing back what the previous case deleted; each is
        // two seconds later than the one before, so sws_001 to sws_007 take rows 0 to 6.
        for (int n = 1; n <= 7; ++n)
        {
            // %1 padded to three digits with '0', so 1 becomes "sws_001".
            const QString base = QString("sws_%1").arg(n, 3, 10, QChar('0'));
            WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\" + base + ".png", n,
                            QString("2021-05-01 10:00:%1").arg(2 * n, 2, 10, QChar('0')));
            pack.Dir().Write("launcher\\capture\\alpha\\" + base + ".txt", "text");
            shots << base + ".png";
        }
        page.btnSelect2Click();
        ASSERT_EQ(testsupport::Rows(page.fileList), shots);
        // Drops the reload's choice of the newest so only the case's rows are chosen.
        page.fileList->clearSelection();
        QStringList chosen;
        for (int row : c.rows)
        {
            page.fileList->item(row)->setSelected(true);
            chosen << shots[row];
        }

        platform::dialogs::ScriptedDialogsScope dialogs;
        dialogs->yes_no_answers = {Answer::Yes};
        page.btnDelete->click();
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].text, c.question);
        for (const QString& shot : shots)
        {
            const QString base = shot.chopped(4);
            // For every screenshot, its PNG, its .txt and its row exist exactly when it was not
            // chosen.
            EXPECT_EQ(QFile::exists(Capture("alpha", shot)), !chosen.contains(shot))
                << shot.toStdString();
            EXPECT_EQ(QFile::exists(Capture("alpha", base + ".txt")), !chosen.contains(shot))
                << shot.toStdString();
            EXPECT_EQ(testsupport::Rows(page.fileList).contains(shot), !chosen.contains(shot))
                << shot.toStdString();
        }
    }
}

TEST_F(ScreenshotsPageTest, SelectAllThenDeleteEmptiesTheGame)
{
    WriteAlphaShots();
    // x.png.png is older than x.png, so it takes row 3 and x.png row 4.
    WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\x.png.png", 4, "2021-05-01 10:00:06");
    WriteScreenshot(pack.Dir(), "launcher\\capture\\alpha\\x.png", 5, "2021-05-01 10:00:08");
    pack.Dir().Write("launcher\\capture\\alpha\\x.txt", "x's description\r\n");
    page.btnSelect2Click();
    // Five rows: the three alpha shots, x.png.png and x.png.
    page.btnSelectAll->click();
    EXPECT_EQ(page.fileList->selectedItems().size(), 5);
    page.btnUnselectall->click();
    EXPECT_TRUE(page.fileList->selectedItems().isEmpty());

    // Deleting x.png.png leaves x.png and its description alone.
    testsupport::SelectRow(page.fileList, 3);
    platform::dialogs::ScriptedDialogsScope dialogs;
    // The second Yes is taken by the Delete after Select all below.
    dialogs->yes_no_answers = {Answer::Yes, Answer::Yes};
    page.btnDelete->click();
    EXPECT_EQ(testsupport::Rows(page.fileList),
              QStringList({"alpha_000.png", "alpha_001.png", "alpha_002.png", "x.png"}));
    // x.txt survives, so the companion is not found by cutting x.png.png at its first dot.
    EXPECT_TRUE(QFileInfo::exists(Capture("alpha", "x.txt")));

    page.btnSelectAll->click();
    page.btnDelete->click();
    EXPECT_EQ(testsupport::RowCount(page.fileList), 0);
    // Every file of alpha went, the thumbnail and both descriptions included.
    EXPECT_TRUE(QDir(Capture("alpha")).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(PreviewShown());
}

TEST_F(ScreenshotsPageTest, AFailedDeletionIsReportedAndTheRowStays)
{
    WriteAlphaShots();
    page.btnSelect2Click();
    capturetest::ReadOnlyFolder read_only(pack.Root(), Capture("alpha"));
    // Skipped when the folder stays writable, as then no deletion fails.
    if (!read_only.Holds())
        GTEST_SKIP() << "this file system lets the folder be changed";
    platform::dialogs::ScriptedDialogsScope dialogs;
    dialogs->yes_no_answers = {Answer::Yes};
    page.btnDelete->click();
    EXPECT_EQ(testsupport::RowCount(page.fileList), 3);
    ASSERT_EQ(dialogs->Messages().size(), 1);
    // The reload's newest, alpha_002.png, was the one chosen and the one reported.
    EXPECT_EQ(dialogs->Messages()[0], "Could not delete:\r" + Capture("alpha", "alpha_002.png"));
}

TEST_F(ScreenshotsPageTest, BrowseOpensTheBrowserOnTheLastPage)
{
    platform::dialogs::ScriptedDialogsScope dialogs;
    // With no rows Browse opens nothing and says so.
    page.btbBlowser->click();
    EXPECT_EQ(dialogs->Messages(), QStringList({"Currently no screenshot."}));

    for (int i = 0; i < 10; ++i)
    {
        WriteScreenshot(pack.Dir(),
                        QString("launcher\\capture\\alpha\\a_%1.png").arg(i, 3, 10, QChar('0')), i,
                        QString("2021-05-01 10:00:%1").arg(i * 2, 2, 10, QChar('0')));
    }
    page.btnSelect2Click();
    bool opened = false;
    // OnNextModal runs the handler on the next TfrmBrowser shown modally; reject() closes it so
    // the click returns.
    testsupport::OnNextModal<captures::TfrmBrowser>([&](captures::TfrmBrowser* browser) {
        opened = true;
        EXPECT_EQ(browser->parentWidget(), main_window.Widget());
        // Ten screenshots make two pages and the browser opens on the second, whose first cell
        // holds a picture and whose second does not.
        EXPECT_EQ(browser->windowTitle(), "Screenshot Browser (2 of 2)");
        EXPECT_TRUE(browser->CellShowsPicture(0));
        EXPECT_FALSE(browser->CellShowsPicture(1));
        browser->reject();
    });
    page.btbBlowser->click();
    EXPECT_TRUE(opened);
}

TEST_F(ScreenshotsPageTest, OpenFolderHandsTheFolderToTheDesktop)
{
    // Created before any click, so its xdg-open script is first on PATH when the page hands the
    // folder out.
    capturetest::OpenedUrls opened;
    platform::dialogs::ScriptedDialogsScope dialogs;
    page.btnOpenSShotsFolder->click(); // no capture folder yet
    EXPECT_TRUE(opened.urls().isEmpty());
    ASSERT_EQ(dialogs->Messages().size(), 1);
    // A missing folder is reported, not handed to the desktop.
    EXPECT_TRUE(dialogs->Messages()[0].endsWith("there is no such file or folder."));

    pack.Dir().MakeDir("launcher\\capture\\alpha");
    page.btnOpenSShotsFolder->click();
    ASSERT_EQ(opened.urls().size(), 1);
    // The folder goes out as a file URL of its native path, with no second message.
    EXPECT_EQ(opened.urls()[0], QUrl::fromLocalFile(Capture("alpha")));
    EXPECT_EQ(dialogs->Messages().size(), 1);
}

TEST_F(ScreenshotsPageTest, NothingHappensBeforeWindows2000)
{
    WriteAlphaShots();
    // A major version of 4 is below Windows 2000, whose major version is 5; the reload then lists
    // nothing even with shots on disk.
    state::shared().WindowsMajorVersion = 4;
    page.btnSelect2Click();
    EXPECT_EQ(testsupport::RowCount(page.fileList), 0);
}

TEST_F(ScreenshotsPageTest, AlbumOpensTheEditorForThePagesGameAndLeavesGameIndex)
{
    platform::dialogs::ScriptedDialogsScope dialogs;
    // beta gets a screenshot while GameIndex points at alpha, so the editor can only find it
    // through the page's choice.
    WriteScreenshot(pack.Dir(), "launcher\\capture\\beta\\beta_000.png", 0, "2021-05-01 10:00:00");
    state::shared().GameIndex = 0;
    page.cmbName2->setCurrentIndex(1);
    bool opened = false;
    // The editor gets the folder name "beta", not the display name "Beta", and lists its
    // screenshot.
    testsupport::OnNextModal<captures::TfrmGag>([&opened](captures::TfrmGag* editor) {
        opened = true;
        EXPECT_EQ(editor->ScreenshotGameFolder, "beta");
        EXPECT_EQ(testsupport::Rows(editor->lstAll), QStringList{"beta_000.png"});
        editor->close();
    });
    page.btnRunAlbum->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(state::shared().GameIndex, 0) << "the game Play runs stays";
    // Opening the album shows no message or question.
    EXPECT_TRUE(dialogs->shown.empty());
}

} // namespace
