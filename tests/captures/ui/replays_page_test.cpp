/*
 * Exercises the replays page on game "beta", whose run\beta folder the fixture fills with four
 * replays before listing them. The page splits them between fileMovie on the Automatic sub-page
 * and fileMovie2 on Custom, with upper-cased rows and size and date panels beside each list. Play
 * is counted through the fake main window's recorded calls. Every box is recorded by a
 * ScriptedDialogsScope, which hands out the queued answers in order.
 */
#include "captures/ui/replays_page.h"
#include "platform/ui/dialogs.h"
#include "state/formatting.h"
#include "state/shared_state.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/support/ui/widgets.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

using platform::dialogs::Answer;

// Each test starts from the same four replays of beta, listed once, with nothing chosen in either
// list.
class ReplaysPageTest : public capturetest::PagesTest
{
protected:
    ReplaysPageTest()
        : capturetest::PagesTest("One Must Fall 2097 Test"), page(state::shared(), main_window)
    {
        page.resize(369, 441);
        // The pack's Write treats "\" as a folder separator, so these land as run/beta/<name> with
        // content "replay <name>"; "replay omf1.rec" is 15 bytes.
        for (const char* name : {"last.rec", "omf1.rec", "mine.rec", "Duel.REC"})
            pack.Dir().Write(QString("run\\beta\\") + name, QByteArray("replay ") + name);
        // Index 1 is "beta", the second of the pack's games, so ListReplays reads run\beta.
        state::shared().GameIndex = 1;
        page.ListReplays();
    }

    // Sorted by name with case kept, as on disk: "Duel.REC" sorts before "last.rec" because
    // capitals come first.
    QStringList Files() const { return QDir(Run("beta")).entryList(QDir::Files, QDir::Name); }

    // How often the page started the main window's Play.
    int Plays() const { return int(main_window.calls.count("btnRunClick")); }

    captures::ReplaysPage page;
};

TEST_F(ReplaysPageTest, ListsTheGameOfGameIndexInTwoLists)
{
    EXPECT_EQ(page.ReplayFolder(), state::shared().PackDir + "run\\beta\\");
    // LAST.REC and OMF1.REC fall in Automatic and DUEL.REC and MINE.REC in Custom, each row the
    // upper-cased file name.
    EXPECT_EQ(testsupport::Rows(page.fileMovie), QStringList({"LAST.REC", "OMF1.REC"}));
    EXPECT_EQ(testsupport::Rows(page.fileMovie2), QStringList({"DUEL.REC", "MINE.REC"}));

    testsupport::SelectRow(page.fileMovie, 1);
    // The 15-byte omf1.rec shows as "1 kByte"; the Custom size panel stays blank, nothing being
    // chosen there.
    EXPECT_EQ(page.panAutoSize->text(), "1 kByte");
    EXPECT_EQ(page.panAutoDate->text(), state::FileDateText(Run("beta", "omf1.rec")));
    EXPECT_TRUE(page.panCusSize->text().isEmpty());
}

// The lists read anew (after a run) choose no row: no size or date of a replay stays beside them,
// as none shows beside a list with nothing chosen.
TEST_F(ReplaysPageTest, ListsReadAnewShowNoSizeOrDate)
{
    testsupport::SelectRow(page.fileMovie, 0);
    testsupport::SelectRow(page.fileMovie2, 1);
    ASSERT_FALSE(page.panAutoSize->text().isEmpty());
    ASSERT_FALSE(page.panCusDate->text().isEmpty());
    // Rewriting last.rec changes its size and date, so panels kept from before would no longer
    // match the file.
    pack.Dir().Write("run\\beta\\last.rec", QByteArray(4096, 'r')); // a run wrote it anew
    page.Reload();
    for (const QLabel* panel :
         {page.panAutoSize, page.panAutoDate, page.panCusSize, page.panCusDate})
        EXPECT_EQ(panel->text(), "") << panel->objectName().toStdString();
    EXPECT_EQ(page.fileMovie->currentRow(), -1);
    EXPECT_EQ(page.fileMovie2->currentRow(), -1);
}

TEST_F(ReplaysPageTest, TheTabSetsReplayModeAndCopyFollowsTheSubPage)
{
    state::shared().ReplayMode = 0;
    page.tabMovieShow();
    EXPECT_EQ(state::shared().ReplayMode, 1);
    // Copy (btnRename) is on only while Automatic is the visible sub-page.
    EXPECT_TRUE(page.btnRename->isEnabled());
    page.pagMovie->setCurrentWidget(page.tabMovieCus);
    EXPECT_FALSE(page.btnRename->isEnabled());
    page.pagMovie->setCurrentWidget(page.tabMovieAuto);
    EXPECT_TRUE(page.btnRename->isEnabled());
}

TEST_F(ReplaysPageTest, PlayNeedsARowOfTheVisibleList)
{
    state::shared().ReplayMode = 0;
    page.btnMovieView->click();
    EXPECT_EQ(Plays(), 0);
    testsupport::SelectRow(page.fileMovie2, 0); // a row, but of the hidden sub-page
    page.btnMovieView->click();
    EXPECT_EQ(Plays(), 0);
    // A refused Play leaves ReplayMode alone; a started one sets it to 1, as the next click shows.
    EXPECT_EQ(state::shared().ReplayMode, 0);
    testsupport::SelectRow(page.fileMovie, 0);
    page.btnMovieView->click();
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(state::shared().ReplayMode, 1);
    state::shared().ReplayMode = 0;
    page.pagMovie->setCurrentWidget(page.tabMovieCus);
    // A double-click on a row of the visible Custom list plays too, without btnMovieView.
    testsupport::DoubleClickRow(page.fileMovie2, 1);
    EXPECT_EQ(Plays(), 2);
    EXPECT_EQ(state::shared().ReplayMode, 1);
}

TEST_F(ReplaysPageTest, DeleteAsksWithTheNameAndRemovesTheFile)
{
    page.pagMovie->setCurrentWidget(page.tabMovieCus);
    testsupport::SelectRow(page.fileMovie2, 1);
    ASSERT_FALSE(page.panCusSize->text().isEmpty());
    platform::dialogs::ScriptedDialogsScope dialogs;
    // The first click takes No and must leave all four files; the second takes Yes.
    dialogs->yes_no_answers = {Answer::No, Answer::Yes};
    page.btnMovieDelete->click();
    EXPECT_EQ(Files().size(), 4);
    page.btnMovieDelete->click();
    ASSERT_EQ(dialogs->shown.size(), 2u);
    // The question names the upper-cased row and the game's display name, not its folder name
    // "beta".
    EXPECT_EQ(dialogs->shown[1].text, "Are you sure to delete MINE.REC of Beta?");
    EXPECT_EQ(testsupport::Rows(page.fileMovie2), QStringList({"DUEL.REC"}));
    // Row MINE.REC removed mine.rec on disk, so the row reaches the file whatever its case.
    EXPECT_EQ(Files(), QStringList({"Duel.REC", "last.rec", "omf1.rec"}));
    EXPECT_TRUE(page.panCusSize->text().isEmpty());
    EXPECT_TRUE(page.panCusDate->text().isEmpty());
}

TEST_F(ReplaysPageTest, AFailedDeletionIsReportedAndTheRowStays)
{
    testsupport::SelectRow(page.fileMovie, 0);
    capturetest::ReadOnlyFolder read_only(pack.Root(), Run("beta"));
    // Holds() false means the folder stayed writable, so no deletion can fail and the test is
    // skipped.
    if (!read_only.Holds())
        GTEST_SKIP() << "this file system lets the folder be changed";
    platform::dialogs::ScriptedDialogsScope dialogs;
    dialogs->yes_no_answers = {Answer::Yes};
    page.btnMovieDelete->click();
    EXPECT_EQ(testsupport::Rows(page.fileMovie), QStringList({"LAST.REC", "OMF1.REC"}));
    // The message carries the path in its on-disk case, "last.rec", not the upper-cased row.
    EXPECT_EQ(dialogs->Messages(), QStringList({"Could not delete:\r" + Run("beta", "last.rec")}));
}

// Copy of LAST.REC under the typed answer: what is shown, what is on disk, what is selected.
TEST_F(ReplaysPageTest, CopyUnderANewName)
{
    struct Case
    {
        const char* label;
        // std::nullopt cancels the input box; a string is typed into it.
        std::optional<QString> answer;
        std::deque<Answer> yes_no;
        QStringList shown;     // kind: text
        QStringList new_files; // besides the four replays
        QString custom_row;    // selected on the Custom page afterwards ("" stays Automatic)
        QByteArray mine;       // mine.rec afterwards
    };
    const QByteArray old_mine = "replay mine.rec";
    const QByteArray last = "replay last.rec";
    // Worked lengths: "ABCDEFGH" plus ".REC" is 12 characters and is copied, "ABCDEFGHI" plus
    // ".REC" is 13 and is refused. An answer without an extension gets ".REC" ("Final" becomes
    // Final.REC, listed as FINAL.REC), while "my_last.rec" keeps its own. "myomf" makes no file
    // and shows no message.
    const Case cases[] = {
        {"cancelled", std::nullopt, {}, {"input: Enter new video name."}, {}, "", old_mine},
        {"new",
         "Final",
         {},
         {"input: Enter new video name."},
         {"Final.REC"},
         "FINAL.REC",
         old_mine},
        {"12 characters",
         "ABCDEFGH",
         {},
         {"input: Enter new video name."},
         {"ABCDEFGH.REC"},
         "ABCDEFGH.REC",
         old_mine},
        {"13 characters",
         "ABCDEFGHI",
         {},
         {"input: Enter new video name.",
          "message: Length of filename should be less than 12 characters."},
         {},
         "",
         old_mine},
        {"itself in lower case",
         "last.rec",
         {},
         {"input: Enter new video name.", "message: Renaming is fail."},
         {},
         "",
         old_mine},
        {"outside the folder",
         "..\\x",
         {},
         {"input: Enter new video name.", "message: Filename is invalid."},
         {},
         "",
         old_mine},
        {"omf name", "myomf", {}, {"input: Enter new video name."}, {}, "", old_mine},
        {"onto a custom replay, No",
         "MINE",
         {Answer::No},
         {"input: Enter new video name.", "yesno: Are you sure to overwrite MINE.REC?"},
         {},
         "",
         old_mine},
        {"onto a custom replay, Yes",
         "MINE",
         {Answer::Yes},
         {"input: Enter new video name.", "yesno: Are you sure to overwrite MINE.REC?"},
         {},
         "MINE.REC",
         last},
        {"lands in Automatic",
         "my_last.rec",
         {},
         {"input: Enter new video name."},
         {"my_last.rec"},
         "",
         old_mine},
    };
    // Each case starts alike: files made by earlier cases removed, mine.rec restored after the
    // overwrite case, lists re-read, Automatic shown and LAST.REC (row 0) chosen.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        for (const QString& file : Files())
        {
            if (!QStringList({"Duel.REC", "last.rec", "mine.rec", "omf1.rec"}).contains(file))
                QFile::remove(Run("beta", file));
        }
        pack.Dir().Write("run\\beta\\mine.rec", old_mine);
        page.ListReplays();
        page.pagMovie->setCurrentWidget(page.tabMovieAuto);
        testsupport::SelectRow(page.fileMovie, 0);

        platform::dialogs::ScriptedDialogsScope dialogs;
        dialogs->input_answers = {c.answer};
        dialogs->yes_no_answers = c.yes_no;
        page.btnRename->click();

        // Each box as "kind: text", the form the cases' shown lists are written in.
        QStringList shown;
        for (const auto& box : dialogs->shown)
            shown << box.kind + ": " + box.text;
        EXPECT_EQ(shown, c.shown);
        QStringList expected =
            QStringList({"Duel.REC", "last.rec", "mine.rec", "omf1.rec"}) + c.new_files;
        expected.sort();
        EXPECT_EQ(Files(), expected);
        // No case changes the source replay.
        EXPECT_EQ(pack.Dir().Read("run/beta/last.rec"), last);
        EXPECT_EQ(pack.Dir().Read("run/beta/mine.rec"), c.mine);
        // An empty custom_row means the copy left the page on Automatic; otherwise Custom is shown
        // with the new or overwritten row chosen.
        if (c.custom_row.isEmpty())
        {
            EXPECT_EQ(page.pagMovie->currentWidget(), page.tabMovieAuto);
        }
        else
        {
            EXPECT_EQ(page.pagMovie->currentWidget(), page.tabMovieCus);
            EXPECT_EQ(testsupport::SelectedText(page.fileMovie2), c.custom_row);
        }
        // Every new file is a byte-for-byte copy of last.rec.
        for (const QString& file : c.new_files)
            EXPECT_EQ(pack.Dir().Read("run/beta/" + file), last) << file.toStdString();
    }
}

} // namespace

namespace {

// A replay is deleted by the name it was chosen by, also when its list is read anew while the
// question is up; its upper-cased row reaches the file whatever its case and its "\".
TEST_F(ReplaysPageTest, DeleteKeepsTheChosenNameAcrossTheQuestion)
{
    // Where "\" is an ordinary file name character these are two files: a/b.rec in a sub-folder,
    // written by the pack, and one literally named a\b.rec, written by QFile.
    pack.Dir().Write("run\\beta\\a\\b.rec", "in a sub-folder");
    QFile literal(Run("beta") + "/a\\b.rec");
    ASSERT_TRUE(literal.open(QIODevice::WriteOnly));
    literal.write("listed");
    literal.close();
    page.ListReplays();
    page.pagMovie->setCurrentWidget(page.tabMovieCus);
    // The literal name is listed as A\B.REC and sorts first; the sub-folder's file is not a row.
    ASSERT_EQ(testsupport::Rows(page.fileMovie2),
              QStringList({"A\\B.REC", "DUEL.REC", "MINE.REC"}));
    testsupport::SelectRow(page.fileMovie2, 0);

    platform::dialogs::ScriptedDialogsScope dialogs;
    dialogs->yes_no_answers = {Answer::Yes};
    QStringList selected_while_asked;
    // Runs while the yes/no box is up: records the chosen row, then rebuilds both lists, so the
    // deletion cannot rely on the rows chosen before the question.
    dialogs->while_shown = [this, &selected_while_asked](const auto&) {
        selected_while_asked << testsupport::SelectedText(page.fileMovie2);
        page.ListReplays(); // the lists read anew, their rows made again
    };
    page.btnMovieDelete->click();
    EXPECT_EQ(dialogs->shown.at(0).text, "Are you sure to delete A\\B.REC of Beta?");
    EXPECT_EQ(selected_while_asked, QStringList({"A\\B.REC"}));
    // Only the literal file went; the sub-folder's file, which the name would reach as a path,
    // keeps its content.
    EXPECT_FALSE(QFile::exists(Run("beta") + "/a\\b.rec"));
    EXPECT_EQ(pack.Dir().Read("run\\beta\\a\\b.rec"), "in a sub-folder");
    EXPECT_EQ(testsupport::Rows(page.fileMovie2), QStringList({"DUEL.REC", "MINE.REC"}));
}

} // namespace
