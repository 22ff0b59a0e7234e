/*
 * Drives the videos page of the captures UI through its widgets, checking the list, the size and
 * date panels, Play, Open Folder, Rename and Delete against the files in the pack's capture
 * folder. The fixture writes two videos whose names differ in case plus a png into the "alpha"
 * folder, picks the first game and clicks Select. Every test therefore starts with the list filled
 * and its last row selected. Files() reads the folder back from disk so a test can compare it with
 * the list. ScriptedDialogsScope answers the page's dialogs in order and OpenedUrls records what
 * the page hands to the desktop.
 */
#include "captures/ui/videos_page.h"
#include "platform/ui/dialogs.h"
#include "state/formatting.h"
#include "state/shared_state.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

using platform::dialogs::Answer;

class VideosPageTest : public capturetest::PagesTest
{
protected:
    VideosPageTest() : page(state::shared())
    {
        page.resize(369, 441);
        page.cmbName4->addItems({"Alpha", "Beta", "Gamma"});
        page.cmbName4->setCurrentIndex(0);
        // The sizes are chosen so the size panel reads "3 kBytes" for this file and "1 kByte" for
        // the 10-byte one.
        pack.Dir().Write("launcher\\capture\\alpha\\alpha_001.avi", QByteArray(3000, 'v'));
        pack.Dir().Write("launcher\\capture\\alpha\\Alpha_000.AVI", QByteArray(10, 'v'));
        // A png in the same folder that must stay out of the video list.
        pack.Dir().Write("launcher\\capture\\alpha\\alpha_000.png", "not a video");
        // Select loads the list for the chosen game, so each test starts from a filled list.
        page.btnSelect4->click();
    }

    QStringList Files() const
    {
        // Reads the folder straight from disk, sorted by name, independently of the page's own
        // listing.
        return QDir(Capture("alpha")).entryList({"*.avi", "*.AVI"}, QDir::Files, QDir::Name);
    }

    captures::VideosPage page;
};

TEST_F(VideosPageTest, RefreshSelectsTheLastRowAndShowsItsSizeAndDate)
{
    EXPECT_EQ(testsupport::Rows(page.fileVideo), QStringList({"Alpha_000.AVI", "alpha_001.avi"}));
    EXPECT_EQ(testsupport::SelectedRow(page.fileVideo), 1);
    EXPECT_EQ(page.panFileSize->text(), "3 kBytes");
    // The date is compared with the shared formatter's text for the same file, so the test does
    // not depend on the date format.
    EXPECT_EQ(page.panFileDateTime->text(), state::FileDateText(Capture("alpha", "alpha_001.avi")));
    testsupport::SelectRow(page.fileVideo, 0);
    EXPECT_EQ(page.panFileSize->text(), "1 kByte");

    // A game without videos: an empty list and empty panels.
    page.cmbName4->setCurrentIndex(2);
    // Only activated makes the page reload; setCurrentIndex alone does not emit it, so the test
    // emits the signal by hand.
    emit page.cmbName4->activated(2);
    EXPECT_EQ(testsupport::RowCount(page.fileVideo), 0);
    EXPECT_TRUE(page.panFileSize->text().isEmpty());
    EXPECT_TRUE(page.panFileDateTime->text().isEmpty());
}

TEST_F(VideosPageTest, TheFolderButtonGetsItsIconWhenThePageIsFirstShown)
{
    // Looking the icon up reads the desktop's icon theme: not before the page shows.
    EXPECT_TRUE(page.SpeedButton1->icon().isNull());
    page.show();
    ASSERT_FALSE(page.SpeedButton1->icon().isNull());
    // Icons have no equality, so both are compared as 16-pixel images.
    const QIcon folder = page.style()->standardIcon(QStyle::SP_DirOpenIcon);
    EXPECT_EQ(page.SpeedButton1->icon().pixmap(16).toImage(), folder.pixmap(16).toImage());
}

TEST_F(VideosPageTest, PlayAndOpenFolderGoToTheDesktop)
{
    // The recorder is created before the clicks so it sees every URL the page opens.
    capturetest::OpenedUrls opened;
    page.btnVideoView->click();
    testsupport::DoubleClickRow(page.fileVideo, 0);
    page.btnOpenFolder->click();
    page.SpeedButton1->click();
    // The order follows the clicks: View opens the selected last row, a double-click opens row 0,
    // and both folder buttons open the folder itself.
    EXPECT_EQ(opened.urls(), QList<QUrl>({QUrl::fromLocalFile(Capture("alpha", "alpha_001.avi")),
                                          QUrl::fromLocalFile(Capture("alpha", "Alpha_000.AVI")),
                                          QUrl::fromLocalFile(Capture("alpha")),
                                          QUrl::fromLocalFile(Capture("alpha"))}));
}

TEST_F(VideosPageTest, RenameOutcomes)
{
    struct Case
    {
        const char* label;
        std::optional<QString> answer;
        // Only the message dialogs are compared; the input box is checked separately.
        QString message; // besides the input box; empty: none
        QStringList files;
    };
    // A cancelled box is reported like an invalid name, and a clash found in another case names
    // the existing file in its real case.
    const Case cases[] = {
        {"cancelled", std::nullopt, "Filename is invalid.", {"Alpha_000.AVI", "alpha_001.avi"}},
        {"the old name",
         "alpha_001.avi",
         "Filename is invalid.",
         {"Alpha_000.AVI", "alpha_001.avi"}},
        {"outside the folder",
         "..\\..\\x",
         "Filename is invalid.",
         {"Alpha_000.AVI", "alpha_001.avi"}},
        {"taken, in another case",
         "ALPHA_000.avi",
         Capture("alpha", "Alpha_000.AVI") + " is already exist.",
         {"Alpha_000.AVI", "alpha_001.avi"}},
        {"renamed", "final fight", "", {"Alpha_000.AVI", "final fight.avi"}},
        {"extension as typed", "Clip.AVI", "", {"Alpha_000.AVI", "Clip.AVI"}},
    };
    // Each case starts from the same two files, since an earlier case may have renamed one.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Removes whatever videos the previous case left behind.
        for (const QString& file : Files())
            QFile::remove(Capture("alpha", file));
        pack.Dir().Write("launcher\\capture\\alpha\\alpha_001.avi", "the video");
        pack.Dir().Write("launcher\\capture\\alpha\\Alpha_000.AVI", "another");
        // The refresh selects the last row, alpha_001.avi, so that is the file each case renames.
        page.RefreshVideoList();

        // A new scope per case keeps the shown dialogs and Messages() limited to this case.
        platform::dialogs::ScriptedDialogsScope dialogs;
        dialogs->input_answers = {c.answer};
        page.btnVideoRename->click();
        ASSERT_GE(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].kind, "input");
        EXPECT_EQ(dialogs->shown[0].text, "Enter new video name.");
        EXPECT_EQ(dialogs->Messages(),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // The disk and the list must agree after each outcome.
        EXPECT_EQ(Files(), c.files);
        EXPECT_EQ(testsupport::Rows(page.fileVideo), c.files);
        // The refresh selects the last row, not the renamed one.
        EXPECT_EQ(testsupport::SelectedRow(page.fileVideo), 1);
    }
}

TEST_F(VideosPageTest, AFailedRenameKeepsTheVideo)
{
    capturetest::ReadOnlyFolder read_only(pack.Root(), Capture("alpha"));
    // The rename can only be made to fail where the read-only folder really refuses changes.
    if (!read_only.Holds())
        GTEST_SKIP() << "this file system lets the folder be changed";
    platform::dialogs::ScriptedDialogsScope dialogs;
    dialogs->input_answers = {QString("renamed")};
    page.btnVideoRename->click();
    EXPECT_EQ(dialogs->Messages(), QStringList({"Renaming is fail."}));
    EXPECT_EQ(Files(), QStringList({"Alpha_000.AVI", "alpha_001.avi"}));
}

TEST_F(VideosPageTest, DeleteAsksAndReportsAFailure)
{
    platform::dialogs::ScriptedDialogsScope dialogs;
    // The answers are used in order: No for the first click, which keeps both files, then Yes for
    // the second.
    dialogs->yes_no_answers = {Answer::No, Answer::Yes};
    page.btnVideoDelete->click();
    EXPECT_EQ(Files().size(), 2);
    page.btnVideoDelete->click();
    // The second confirmation names the selected file and the game.
    EXPECT_EQ(dialogs->shown[1].text, "Are you sure to delete alpha_001.avi of Alpha?");
    EXPECT_EQ(Files(), QStringList({"Alpha_000.AVI"}));
    EXPECT_EQ(testsupport::Rows(page.fileVideo), QStringList({"Alpha_000.AVI"}));
    // After the delete the size panel stays empty until a row is selected again.
    EXPECT_TRUE(page.panFileSize->text().isEmpty());

    testsupport::SelectRow(page.fileVideo, 0);
    // From here the folder refuses changes, so deleting Alpha_000.AVI must fail.
    capturetest::ReadOnlyFolder read_only(pack.Root(), Capture("alpha"));
    if (!read_only.Holds())
        GTEST_SKIP() << "this file system lets the folder be changed";
    dialogs->yes_no_answers = {Answer::Yes};
    page.btnVideoDelete->click();
    EXPECT_EQ(testsupport::Rows(page.fileVideo), QStringList({"Alpha_000.AVI"}));
    EXPECT_EQ(dialogs->Messages(),
              QStringList({"Could not delete:\r" + Capture("alpha", "Alpha_000.AVI")}));
}

TEST_F(VideosPageTest, AVideoGoneSinceTheListingShowsNothingAndLeavesOnDelete)
{
    // The file disappears after the list was built, so the page still shows its row.
    QFile::remove(Capture("alpha", "Alpha_000.AVI"));
    testsupport::SelectRow(page.fileVideo, 0);
    EXPECT_TRUE(page.panFileSize->text().isEmpty());
    EXPECT_TRUE(page.panFileDateTime->text().isEmpty());
    platform::dialogs::ScriptedDialogsScope dialogs;
    dialogs->yes_no_answers = {Answer::Yes};
    page.btnVideoDelete->click();
    // Deleting a video that is already gone drops the row without any error message.
    EXPECT_EQ(testsupport::Rows(page.fileVideo), QStringList({"alpha_001.avi"}));
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

} // namespace

namespace {

// Videos whose names hold "\" are files of the capture folder: their size, Play, Rename and Delete
// reach them and never a file their name would lead to as a path; one that cannot be a file of the
// folder (its ".." pieces lead out) is not touched at all.
TEST_F(VideosPageTest, NamesWithBackslashesAreFilesOfTheFolder)
{
    // A real sub-folder file and a file outside the game folder, both of which must survive
    // everything below.
    pack.Dir().Write("launcher\\capture\\victim.avi", "victim");
    pack.Dir().Write("launcher\\capture\\alpha\\a\\b.avi", "in a sub-folder");
    // Writes 2048 bytes under each backslash name, so a listed one shows "2 kBytes".
    for (const QString name : {"a\\b.avi", "a\\..\\..\\victim.avi"})
    {
        QFile file(Capture("alpha") + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'l'));
    }
    // Reloads so both new names appear in the list.
    page.btnSelect4->click();
    const QStringList rows = testsupport::Rows(page.fileVideo);
    const int listed = int(rows.indexOf("a\\b.avi"));
    const int outside = int(rows.indexOf("a\\..\\..\\victim.avi"));
    ASSERT_GE(listed, 0);
    ASSERT_GE(outside, 0);
    platform::dialogs::ScriptedDialogsScope dialogs;

    testsupport::SelectRow(page.fileVideo, listed);
    EXPECT_EQ(page.panFileSize->text(), "2 kBytes");
    capturetest::OpenedUrls opened;
    page.btnVideoView->click();
    ASSERT_EQ(opened.urls().size(), 1);
    // Play opens the folder path joined with the literal name, not the sub-folder file a\b.avi.
    EXPECT_EQ(opened.urls()[0].toLocalFile(), Capture("alpha") + "/a\\b.avi");

    testsupport::SelectRow(page.fileVideo, outside);
    // The name that leads out of the folder gets no size.
    EXPECT_TRUE(page.panFileSize->text().isEmpty());
    dialogs->yes_no_answers = {Answer::Yes};
    page.btnVideoDelete->click();
    EXPECT_EQ(dialogs->Messages(),
              QStringList({"Could not delete:\r" + Capture("alpha") + "/a\\..\\..\\victim.avi"}));
    EXPECT_TRUE(testsupport::Rows(page.fileVideo).contains("a\\..\\..\\victim.avi"));
    // The failed delete left the file outside the game folder unchanged.
    EXPECT_EQ(pack.Dir().Read("launcher\\capture\\victim.avi"), "victim");

    // The row is found again by name rather than by its old index.
    testsupport::SelectRow(page.fileVideo,
                           int(testsupport::Rows(page.fileVideo).indexOf("a\\b.avi")));
    dialogs->input_answers = {QString("renamed.avi")};
    page.btnVideoRename->click();
    EXPECT_EQ(QFile(Capture("alpha") + "/renamed.avi").size(), 2048);
    // Rename moved the 2048-byte file and left the sub-folder file alone.
    EXPECT_EQ(pack.Dir().Read("launcher\\capture\\alpha\\a\\b.avi"), "in a sub-folder");

    // Puts the file back under its backslash name so Delete can be tried on it.
    QFile::rename(Capture("alpha") + "/renamed.avi", Capture("alpha") + "/a\\b.avi");
    page.btnSelect4->click();
    testsupport::SelectRow(page.fileVideo,
                           int(testsupport::Rows(page.fileVideo).indexOf("a\\b.avi")));
    dialogs->yes_no_answers = {Answer::Yes};
    page.btnVideoDelete->click();
    EXPECT_FALSE(QFile::exists(Capture("alpha") + "/a\\b.avi"));
    EXPECT_FALSE(testsupport::Rows(page.fileVideo).contains("a\\b.avi"));
    EXPECT_EQ(pack.Dir().Read("launcher\\capture\\alpha\\a\\b.avi"), "in a sub-folder");
    EXPECT_EQ(pack.Dir().Read("launcher\\capture\\victim.avi"), "victim");
}

} // namespace
