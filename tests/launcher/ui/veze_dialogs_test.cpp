/*
 * Tests the VEZE options dialog, its tactics viewer, the tools it starts, the copying of custom
 * sets around a game and the DOSBox hotkey list, each against a temporary pack folder the shared
 * state points at. The options dialog reads five lines from launcher/veze_option_2.ini, turns any
 * index outside its list into row 0, and creates the file with zeros when it is missing. It writes
 * the choices back on Okay but not on Cancel, and rereads the file each time it is shown. Modal
 * windows are driven through OnNextModal callbacks, and the scripted dialogs scope collects boxes
 * so tests read what would have been shown.
 */
#include "app/program_windows.h"
#include "launcher/joystick_probe.h"
#include "launcher/ui/frm_dos_box_hotkey.h"
#include "launcher/ui/frm_tactics.h"
#include "launcher/ui/frm_veze_option.h"
#include "launcher/ui/frm_veze_process.h"
#include "launcher/ui/frm_wait.h"
#include "launcher/ui/play_dialogs.h"
#include "launcher/ui/veze_play_steps.h"
#include "launcher/veze_preparation.h"
#include "platform/fs.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/keyboard_rules.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/keyboard_focus.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::TempDir;

namespace {

// A pack folder with a launcher folder and one VEZE game; the shared state points at it.
class VezeDialogTest : public ::testing::Test
{
protected:
    // Every path ends in a backslash; the pack has one game, VEZE in folder veze, and DialogResult
    // starts as CANCEL so an Okay has to change it.
    void SetUp() override
    {
        state::ResetSharedState();
        state::LoadMessageTable();
        state::SharedState& state = state::shared();
        state.RootDir = m_dir.Path() + "\\";
        state.LauncherDir = state.RootDir + "launcher\\";
        state.LIni.PackDir = state.RootDir;
        state.PackDir = state.RootDir;
        state.LIni.PackTitle = "PC VEZE-Zelvatine 2.0";
        state.LIni.GameCount = 1;
        state.LIni.GameFolder = {"veze"};
        state.LIni.GameName = {"VEZE"};
        state.DialogResult = "CANCEL";
        m_dir.MakeDir("launcher");
        m_dir.MakeDir("run/veze");
        m_dir.MakeDir("joystick");
        // The joystick probe looks in an empty folder of the pack instead of /dev/input, so no
        // real device changes lblJoy; TearDown puts /dev/input back.
        launcher::TfrmVEZEOption::JoystickInputDir() = m_dir.Native("joystick");
    }

    void TearDown() override
    {
        launcher::TfrmVEZEOption::JoystickInputDir() = "/dev/input";
        state::ResetSharedState();
    }

    void WriteOptions(const QStringList& lines) const
    {
        m_dir.WriteLines("launcher/veze_option_2.ini", lines);
    }

    QStringList StoredOptions() const
    {
        // Lines are CRLF-separated, and SkipEmptyParts drops the empty piece after the last CRLF.
        QStringList lines = QString::fromLatin1(m_dir.Read("launcher/veze_option_2.ini"))
                                .split("\r\n", Qt::SkipEmptyParts);
        return lines;
    }

    TempDir m_dir;
    platform::dialogs::ScriptedDialogsScope m_dialogs;
};

TEST_F(VezeDialogTest, ShowsTheStoredChoices)
{
    WriteOptions({"4", "2", "5", "1", "1"});
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    // The full edition offers 17 team, 7 graphics, 10 sound and 2 tactics rows.
    EXPECT_EQ(testsupport::RowCount(dlg.lstTeam), 17);
    EXPECT_EQ(testsupport::RowCount(dlg.lstGfx), 7);
    EXPECT_EQ(testsupport::RowCount(dlg.lstSound), 10);
    EXPECT_EQ(testsupport::RowCount(dlg.lstTactics), 2);
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstTeam), 4);
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstGfx), 2);
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstSound), 5);
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstTactics), 1);
    EXPECT_TRUE(dlg.chkPlusPlus->isChecked());
    EXPECT_EQ(dlg.lblTeamInfo->text(), "Commentary Sound: NOT OK, Career Mode: OK");
    // No js device in the joystick folder, so the joystick note stays hidden.
    EXPECT_TRUE(dlg.lblJoy->isHidden());
}

TEST_F(VezeDialogTest, AMissingOptionFileGivesTheFirstRowsAndIsCreated)
{
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstTeam), 0);
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstTactics), 0);
    EXPECT_FALSE(dlg.chkPlusPlus->isChecked());
    // Showing with no file writes one holding five zeros.
    EXPECT_EQ(StoredOptions(), QStringList({"0", "0", "0", "0", "0"}));
}

TEST_F(VezeDialogTest, StoredIndexesOutsideTheirListsFallBackToTheFirstSet)
{
    // 17 is one past the team rows 0 to 16, -1 is negative, 99 is past the sound rows and 2 past
    // the tactics rows; every one falls back to row 0.
    WriteOptions({"17", "-1", "99", "0", "2"});
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstTeam), 0);
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstGfx), 0);
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstSound), 0);
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstTactics), 0);
    // Okay then stores the corrected rows, not the values that were read.
    dlg.btnRun->click();
    EXPECT_EQ(StoredOptions(), QStringList({"0", "0", "0", "0", "0"}));
}

TEST_F(VezeDialogTest, LightEditionOffersOnlyTheOriginalSets)
{
    // With this title the team, graphics and sound lists hold a single Original row.
    state::shared().LIni.PackTitle = "PC VEZE-Zelvatine Light Edition 1.0";
    WriteOptions({"3", "2", "1", "1", "1"});
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    for (const QWidget* list : {dlg.lstTeam, dlg.lstGfx, dlg.lstSound})
    {
        ASSERT_EQ(testsupport::RowCount(list), 1) << list->objectName().toStdString();
        EXPECT_EQ(testsupport::RowText(list, 0), "Original");
        EXPECT_EQ(testsupport::SelectedRow(list), 0) << list->objectName().toStdString();
    }
    dlg.btnRun->click();
    // The stored rows 3, 2 and 1 lie beyond the one-row lists and become 0; the patch flag and
    // tactics value 1 are kept.
    EXPECT_EQ(StoredOptions(), QStringList({"0", "0", "0", "1", "1"}));
}

TEST_F(VezeDialogTest, OkaySavesTheChoicesAndCancelSavesNothing)
{
    WriteOptions({"1", "1", "1", "0", "0"});
    {
        launcher::TfrmVEZEOption dlg;
        dlg.show();
        // The last row of each list: 16, 6, 9 and 1.
        testsupport::SelectRow(dlg.lstTeam, 16);
        testsupport::SelectRow(dlg.lstGfx, 6);
        testsupport::SelectRow(dlg.lstSound, 9);
        testsupport::SelectRow(dlg.lstTactics, 1);
        dlg.chkPlusPlus->setChecked(true);
        dlg.btnRun->click();
        EXPECT_EQ(state::shared().DialogResult, "OK");
        EXPECT_EQ(StoredOptions(), QStringList({"16", "6", "9", "1", "1"}));
        // Okay also copies the team row into the shared VezeOptions.
        EXPECT_EQ(state::shared().VezeOptions.TeamSet, 16);
    }
    const struct
    {
        const char* name;
        std::function<void(launcher::TfrmVEZEOption&)> close;
    } cancels[] = {
        {"Cancel button", [](launcher::TfrmVEZEOption& dlg) { dlg.btnDefault->click(); }},
        {"frame or Esc", [](launcher::TfrmVEZEOption& dlg) { dlg.reject(); }},
    };
    // Both ways of closing without Okay turn DialogResult from OK back to CANCEL and leave the
    // file as Okay wrote it.
    for (const auto& c : cancels)
    {
        launcher::TfrmVEZEOption dlg;
        dlg.show();
        testsupport::SelectRow(dlg.lstTeam, 3);
        state::shared().DialogResult = "OK";
        c.close(dlg);
        EXPECT_EQ(state::shared().DialogResult, "CANCEL") << c.name;
        EXPECT_FALSE(dlg.isVisible()) << c.name;
        EXPECT_EQ(StoredOptions(), QStringList({"16", "6", "9", "1", "1"})) << c.name;
    }
}

TEST_F(VezeDialogTest, TheTeamNoteFollowsTheTeamRow)
{
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    const state::SharedState& state = state::shared();
    // One expected note per team row: rows 2, 4 and 6 show message 22, row 3 message 23, row 5
    // message 24, and every other row nothing.
    const QString expected[] = {"",
                                "",
                                state.Msg[22],
                                state.Msg[23],
                                state.Msg[22],
                                state.Msg[24],
                                state.Msg[22],
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                ""};
    for (int row = 0; row < 17; ++row)
    {
        testsupport::SelectRow(dlg.lstTeam, row);
        EXPECT_EQ(dlg.lblTeamInfo->text(), expected[row]) << "row " << row;
    }
    EXPECT_EQ(state.Msg[24], "Commentary Sound: OK, Career Mode: ???");
}

TEST_F(VezeDialogTest, ChoicesSurviveTheTacticsViewerAndReloadOnTheNextShowing)
{
    WriteOptions({"1", "1", "1", "0", "0"});
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    testsupport::SelectRow(dlg.lstGfx, 5);
    dlg.chkPlusPlus->setChecked(true);

    // The viewer is modal: close it as soon as it is up.
    testsupport::OnNextModal([](QWidget* viewer) { viewer->close(); });
    // The viewer is modal, so this click returns only after the callback has closed it.
    dlg.btnViewTactics->click();
    // Reactivating the dialog after the viewer must not reload the stored choices over the unsaved
    // ones.
    dlg.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstGfx), 5);
    EXPECT_TRUE(dlg.chkPlusPlus->isChecked());

    // Hiding and showing again rereads the file, dropping the unsaved graphics row and patch tick.
    dlg.hide();
    dlg.show();
    EXPECT_EQ(testsupport::SelectedRow(dlg.lstGfx), 1);
    EXPECT_FALSE(dlg.chkPlusPlus->isChecked());
}

// Play's dialog opens with the focus drawn on the team list, where the next key moves among the
// teams (which only Okay stores), never with nothing focused; its tactics viewer opens the same
// way on its first list, whose keys move both pictures.
TEST_F(VezeDialogTest, OpensWithTheFocusDrawnOnTheTeamListAndTheViewerOnItsFirstList)
{
    // Team row 2 is stored, so one Down moves the selection to row 3.
    WriteOptions({"2", "0", "0", "0", "0"});
    bool shown = false;
    testsupport::OnNextModal<launcher::TfrmVEZEOption>([&shown](launcher::TfrmVEZEOption* dlg) {
        shown = true;
        ASSERT_TRUE(testsupport::WaitUntilActive(dlg));
        EXPECT_EQ(QApplication::focusWidget(), dlg->lstTeam);
        EXPECT_TRUE(testsupport::DrawsKeyboardFocus(dlg->lstTeam));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(testsupport::SelectedRow(dlg->lstTeam), 3);

        testsupport::OnNextModal<launcher::TfrmTactics>([](launcher::TfrmTactics* viewer) {
            ASSERT_TRUE(testsupport::WaitUntilActive(viewer));
            EXPECT_EQ(QApplication::focusWidget(), viewer->lstNormal);
            EXPECT_TRUE(testsupport::DrawsKeyboardFocus(viewer->lstNormal));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_EQ(testsupport::SelectedRow(viewer->lstNormal), 1);
            EXPECT_EQ(testsupport::SelectedRow(viewer->lstNew), 1);
            viewer->close();
        });
        dlg->btnViewTactics->click();
        dlg->btnDefault->click();
    });
    // ShowVezeOptions runs the dialog modally; the callback drives it and ends with btnDefault,
    // the Cancel button, so the call returns false.
    launcher::TPlayDialogs dialogs(nullptr);
    EXPECT_FALSE(dialogs.ShowVezeOptions());
    EXPECT_TRUE(shown);
    // Down moved the team to row 3, but Cancel stored nothing, so 2 remains.
    EXPECT_EQ(StoredOptions(), QStringList({"2", "0", "0", "0", "0"}));
}

// Okay stores the row each list highlights: a key or a Ctrl+click never leaves a list's current
// row without its highlight (Ctrl+Space took it away, and Okay stored a row shown as not chosen),
// and the page keys turn the page without moving a list. The tactics viewer's pictures keep to
// their highlighted rows the same way.
TEST_F(VezeDialogTest, OkayStoresTheRowsTheListsHighlight)
{
    const state::KeyboardRules rules;
    WriteOptions({"0", "0", "0", "0", "0"});
    QStringList highlighted;
    testsupport::OnNextModal<launcher::TfrmVEZEOption>([&highlighted](
                                                           launcher::TfrmVEZEOption* dlg) {
        ASSERT_TRUE(testsupport::WaitUntilActive(dlg));
        for (QListWidget* list : {dlg->lstTeam, dlg->lstGfx, dlg->lstSound, dlg->lstTactics})
        {
            SCOPED_TRACE(list->objectName().toStdString());
            // Each list sits on its own page, which is made current before its keys are tried.
            dlg->PageControl1->setCurrentWidget(list->parentWidget());
            testsupport::ExpectTheCurrentRowToStayHighlighted(list);
            // Ctrl+PageDown turns to another page while the list's current row stays at 1.
            QTest::keyClick(list, Qt::Key_PageDown, Qt::ControlModifier);
            EXPECT_NE(dlg->PageControl1->currentWidget(), list->parentWidget());
            EXPECT_EQ(list->currentRow(), 1);
        }

        testsupport::OnNextModal<launcher::TfrmTactics>([](launcher::TfrmTactics* viewer) {
            ASSERT_TRUE(testsupport::WaitUntilActive(viewer));
            // Down and then Ctrl+Space in the viewer; both lists must still highlight their
            // current rows afterwards.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
            for (const QListWidget* list : {viewer->lstNormal, viewer->lstNew})
            {
                EXPECT_EQ(testsupport::SelectedRow(list), list->currentRow())
                    << list->objectName().toStdString();
            }
            viewer->close();
        });
        dlg->btnViewTactics->click();

        // The highlighted rows are read just before Okay, to compare with what Okay stores.
        for (const QListWidget* list : {dlg->lstTeam, dlg->lstGfx, dlg->lstSound, dlg->lstTactics})
            highlighted << QString::number(testsupport::SelectedRow(list));
        dlg->btnRun->click();
    });
    launcher::TPlayDialogs dialogs(nullptr);
    EXPECT_TRUE(dialogs.ShowVezeOptions());
    EXPECT_EQ(highlighted, QStringList({"1", "1", "1", "1"}));
    // Team, graphics, sound, the VEZE++ patch, tactics.
    EXPECT_EQ(StoredOptions(), QStringList({"1", "1", "1", "0", "1"}));
}

TEST_F(VezeDialogTest, TheJoystickNoteShowsWhenAJoystickIsAttached)
{
    // An empty file named js0 is enough for the probe to see joystick 0.
    m_dir.Write("joystick/js0", "");
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    EXPECT_FALSE(dlg.lblJoy->isHidden());
}

TEST(JoystickProbe, FindsTheDeviceOrTheUdevLink)
{
    TempDir dir;
    // The by-id link makes joystick 0 present but not joystick 1; only js1 does that.
    EXPECT_FALSE(launcher::JoystickPresent(0, dir.Path()));
    dir.Write("by-id/usb-Maker_Pad-event-joystick", "");
    EXPECT_TRUE(launcher::JoystickPresent(0, dir.Path()));
    EXPECT_FALSE(launcher::JoystickPresent(1, dir.Path()));
    dir.Write("js1", "");
    EXPECT_TRUE(launcher::JoystickPresent(1, dir.Path()));
}

TEST_F(VezeDialogTest, SwpeRunsInTheGameFolderAndRestoresTheFolderThatWasCurrent)
{
    // The script writes the folder it ran in to ran_in.txt.
    m_dir.Write("run/veze/swpe", "#!/bin/sh\npwd > ran_in.txt\n");
    ASSERT_TRUE(QFile::setPermissions(m_dir.Native("run/veze/swpe"), QFileDevice::ReadOwner |
                                                                         QFileDevice::WriteOwner |
                                                                         QFileDevice::ExeOwner));
    m_dir.MakeDir("elsewhere");
    // Starting from another folder shows that SWPE's change of folder is undone afterwards.
    testsupport::CurrentDirGuard guard(m_dir.Native("elsewhere"));
    const QString before = platform::fs::CurrentDir();

    launcher::TfrmVEZEOption dlg;
    dlg.show();
    dlg.btnSWPE->click();

    // The F9 hint is shown as a box when SWPE starts.
    EXPECT_EQ(m_dialogs->Messages(),
              QStringList({"Press F9 to view highlights and replays when running SWPE."}));
    EXPECT_EQ(QString::fromLocal8Bit(m_dir.Read("run/veze/ran_in.txt")).trimmed(),
              m_dir.Native("run/veze"));
    EXPECT_EQ(platform::fs::CurrentDir(), before);
}

TEST_F(VezeDialogTest, DbFinderWithoutItsFolderSaysSoAndStaysPut)
{
    // Without the veze_db_finder folder the single message names it and the current folder does
    // not change.
    testsupport::CurrentDirGuard guard(m_dir.Path());
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    dlg.btnDBFinder->click();
    ASSERT_EQ(m_dialogs->Messages().size(), 1);
    EXPECT_TRUE(m_dialogs->Messages()[0].contains("veze_db_finder"));
    EXPECT_EQ(platform::fs::CurrentDir(), m_dir.Path());
}

TEST_F(VezeDialogTest, DbFinderLeavesTheLauncherFolderCurrent)
{
    m_dir.WriteScript("veze_db_finder/veze_db_finder", "pwd > ran_in.txt");
    testsupport::CurrentDirGuard guard(m_dir.Path());
    launcher::TfrmVEZEOption dlg;
    dlg.show();
    dlg.btnDBFinder->click();
    EXPECT_TRUE(m_dialogs->Messages().isEmpty());
    // After DB Finder starts, the launcher folder is current, unlike SWPE, which restores the
    // earlier folder.
    EXPECT_EQ(platform::fs::CurrentDir(), m_dir.Native("launcher"));
    // The finder runs as its own process, so the test waits for the file it writes.
    ASSERT_TRUE(testsupport::WaitForFile(m_dir.Native("veze_db_finder/ran_in.txt")));
}

TEST_F(VezeDialogTest, ToolsThatCannotStartSayWhatIsMissing)
{
    // Windows programs without a native program beside them and without Wine on the PATH.
    m_dir.Write("run/veze/SWPE.EXE", "MZ a Windows program");
    m_dir.Write("veze_db_finder/veze_db_finder.exe", "MZ a Windows program");
    // PATH is reduced to a folder of the pack, so no program that could run the Windows files is
    // found.
    testsupport::ScopedEnv no_wine("PATH", m_dir.Native("run").toLocal8Bit());
    testsupport::CurrentDirGuard guard(m_dir.Path());
    launcher::TfrmVEZEOption dlg;
    dlg.show();

    dlg.btnSWPE->click();
    // No F9 hint when SWPE cannot start at all.
    EXPECT_EQ(m_dialogs->Messages(),
              QStringList{"\"" + m_dir.Native("run/veze/SWPE.EXE") +
                          "\" could not be started: it is a Windows program, there is no native "
                          "program \"SWPE\" beside it, and Wine is not installed to run it."})
        << "no hint for a tool that does not run";

    m_dialogs->shown.clear();
    dlg.btnDBFinder->click();
    EXPECT_EQ(m_dialogs->Messages(),
              QStringList{"\"" + m_dir.Native("veze_db_finder/veze_db_finder.exe") +
                          "\" could not be started: it is a Windows program, there is no native "
                          "program \"veze_db_finder\" beside it, and Wine is not installed to "
                          "run it."});
    // Even a failed DB Finder start leaves the launcher folder current.
    EXPECT_EQ(platform::fs::CurrentDir(), m_dir.Native("launcher"));

    // A native SWPE whose script cannot find what it runs: the hint, then what went wrong.
    m_dialogs->shown.clear();
    // exec of a missing file makes the shell exit at once with 127, and the report quotes the
    // shell's complaint naming the path.
    m_dir.WriteScript("run/veze/swpe", "exec /nonexistent/swpe-engine \"$@\"");
    dlg.btnSWPE->click();
    ASSERT_EQ(m_dialogs->Messages().size(), 2);
    EXPECT_EQ(m_dialogs->Messages()[0],
              "Press F9 to view highlights and replays when running SWPE.");
    EXPECT_TRUE(m_dialogs->Messages()[1].startsWith(
        "\"" + m_dir.Native("run/veze/SWPE.EXE") + "\" could not be started: the program \"" +
        m_dir.Native("run/veze/swpe") + "\" run for it ended at once with exit code 127"))
        << m_dialogs->Messages()[1].toStdString();
    EXPECT_TRUE(m_dialogs->Messages()[1].contains("/nonexistent/swpe-engine"))
        << m_dialogs->Messages()[1].toStdString();
}

// Notes what a modeless form shows at the moment it appears: its label and the mouse cursor.
class ShowRecorder : public QObject
{
public:
    // Installs itself as an event filter on the form, so it must be built before the form is
    // shown.
    ShowRecorder(QWidget* form, QLabel* label) : m_label(label) { form->installEventFilter(this); }
    QStringList shows; // "<label text>|<wait cursor or not>"

protected:
    // On each Show, notes the label text and whether the application's override cursor is the wait
    // cursor, then passes the event on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
        {
            // overrideCursor returns null when no override cursor is set, which counts as no wait.
            const QCursor* cursor = QGuiApplication::overrideCursor();
            shows << m_label->text() + "|" +
                         (cursor && cursor->shape() == Qt::WaitCursor ? "wait" : "no wait");
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_label;
};

TEST_F(VezeDialogTest, CopyingTheSetsShowsProgressUnlessLightEditionAndTheWaitFormOnTheWayBack)
{
    // Files for team set 01 and sound set 01, including LEAGUE.CFG, which goes into the game
    // folder itself.
    m_dir.Write("launcher/TEAM_SETS/01/data/TEAMS.DAT", "team data 1");
    m_dir.Write("launcher/TEAM_SETS/01/exe/LEAGUE.CFG", "league 1");
    m_dir.Write("launcher/SOUND_SETS/01/sfx/merrow/GOAL.RAW", "goal 1");
    m_dir.MakeDir("run/veze/data");
    m_dir.MakeDir("run/veze/sfx/merrow");
    app::ProgramWindows windows;
    // CreateOtherWindows builds the progress and wait forms that the copy routines show.
    windows.CreateOtherWindows();
    launcher::TfrmVEZEProcess& progress = *windows.Registry().frmVEZEProcess;
    launcher::TfrmWait& wait = *windows.Registry().frmWait;
    const struct
    {
        const char* title;
        QStringList shows;
        bool data_copied;
    } cases[] = {
        {"PC VEZE-Zelvatine 2.0", {"|wait"}, true},
        {"PC VEZE-Zelvatine Light Edition 1.0", {}, false},
    };
    for (const auto& c : cases)
    {
        state::shared().LIni.PackTitle = c.title;
        // The copies from the previous case are removed, so each case starts without them.
        QFile::remove(m_dir.Native("run/veze/data/TEAMS.DAT"));
        QFile::remove(m_dir.Native("run/veze/LEAGUE.CFG"));
        QFile::remove(m_dir.Native("run/veze/sfx/merrow/GOAL.RAW"));
        QFile::remove(m_dir.Native("launcher/TEAM_SETS/01/exe/CAREER.SAV"));
        ShowRecorder recorder(&progress, progress.lblInfo);
        // The full edition shows the progress form once, with an empty label and the wait cursor;
        // the Light Edition shows nothing and copies only LEAGUE.CFG.
        launcher::CopyVezeCustomSets(nullptr);

        EXPECT_EQ(recorder.shows, c.shows) << c.title;
        EXPECT_FALSE(progress.isVisible()) << c.title;
        // Both cases end with the form hidden and the override cursor removed.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.title;
        EXPECT_EQ(m_dir.Read("run/veze/LEAGUE.CFG"), "league 1") << c.title;
        EXPECT_EQ(m_dir.Exists("run/veze/data/TEAMS.DAT"), c.data_copied) << c.title;
        EXPECT_EQ(m_dir.Exists("run/veze/sfx/merrow/GOAL.RAW"), c.data_copied) << c.title;
        if (c.data_copied)
        {
            // After the copy the bar stands at 100 and the label names the last step, the sound
            // files.
            EXPECT_EQ(progress.barProcess->value(), 100);
            EXPECT_EQ(progress.lblInfo->text(), "Copying custom SOUND files...");
        }

        // After the game: back into the team set under the wait form, which the update check may
        // have left with its own text.
        m_dir.Write("run/veze/CAREER.SAV", c.title);
        // Other text on the wait form shows that CopyBackTeamSet sets its own.
        wait.Label1->setText("Downloading the update...");
        ShowRecorder wait_recorder(&wait, wait.Label1);
        launcher::CopyBackTeamSet();
        // The wait form appears with the save text and without the wait cursor.
        EXPECT_EQ(wait_recorder.shows, QStringList({"Gameplay data is being saved...|no wait"}))
            << c.title;
        EXPECT_FALSE(wait.isVisible()) << c.title;
        // CAREER.SAV goes back into the team set's exe folder.
        EXPECT_EQ(m_dir.Read("launcher/TEAM_SETS/01/exe/CAREER.SAV"), c.title);
    }
}

// The viewer's pictures: a few JPEGs in the launcher folder, the others missing.
class TacticsViewerTest : public VezeDialogTest
{
protected:
    // Writes a 320x200 JPEG of one colour and creates its folder; a failed ASSERT here ends only
    // this helper, not the test.
    void WritePicture(const QString& rel, QColor colour) const
    {
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(colour);
        // section('/', 0, -2) keeps the folder part, e.g. launcher/tactics/screenshots/normal from
        // .../normal/11-Attack.jpg.
        m_dir.MakeDir(QString(rel).section('/', 0, -2));
        ASSERT_TRUE(picture.save(m_dir.Native(rel), "JPEG"));
    }
};

TEST_F(TacticsViewerTest, PictureNamesNumberTheRowsInTwoDigits)
{
    const struct
    {
        bool new_set;
        int row;
        const char* text;
        const char* ending;
    } cases[] = {
        {false, 0, "4-4-2", "tactics\\screenshots\\normal\\01-4-4-2.jpg"},
        {false, 8, "Sweep", "tactics\\screenshots\\normal\\09-Sweep.jpg"},
        {false, 9, "5-2-3", "tactics\\screenshots\\normal\\10-5-2-3.jpg"},
        {true, 11, "4-1-1-1", "tactics\\screenshots\\new\\12-4-1-1-1.jpg"},
    };
    // Rows count from 0 and file numbers from 1 in two digits: row 8 gives 09 and row 9 gives 10.
    for (const auto& c : cases)
        EXPECT_EQ(launcher::TfrmTactics::PicturePath(c.new_set, c.row, c.text),
                  state::shared().LauncherDir + c.ending)
            << c.ending;
}

TEST_F(TacticsViewerTest, AClickLoadsBothCounterpartsAndAMissingPictureShowsEmpty)
{
    WritePicture("launcher/tactics/screenshots/normal/11-Attack.jpg", Qt::red);
    WritePicture("launcher/tactics/screenshots/new/01-4-1-3-2.jpg", Qt::blue);
    launcher::TfrmTactics viewer;
    viewer.show();
    EXPECT_EQ(testsupport::SelectedRow(viewer.lstNormal), 0);
    EXPECT_EQ(testsupport::SelectedRow(viewer.lstNew), 0);
    EXPECT_TRUE(viewer.imgNormal->pixmap().isNull());
    EXPECT_TRUE(viewer.imgNew->pixmap().isNull());

    // Selecting a row in one list selects the same row in the other and loads both pictures; new
    // row 10 has no file, so it stays empty.
    testsupport::SelectRow(viewer.lstNormal, 10);
    EXPECT_EQ(testsupport::SelectedRow(viewer.lstNew), 10);
    ASSERT_FALSE(viewer.imgNormal->pixmap().isNull());
    // JPEG shifts colours a little, so the centre pixel is tested against ranges rather than exact
    // values.
    const QColor shown = viewer.imgNormal->pixmap().toImage().pixelColor(160, 100);
    EXPECT_GT(shown.red(), 200);
    EXPECT_LT(shown.blue(), 60);
    EXPECT_TRUE(viewer.imgNew->pixmap().isNull());

    // Normal row 0 has no picture here, so it goes empty while the new picture loads.
    testsupport::SelectRow(viewer.lstNew, 0);
    EXPECT_EQ(testsupport::SelectedRow(viewer.lstNormal), 0);
    EXPECT_TRUE(viewer.imgNormal->pixmap().isNull());
    ASSERT_FALSE(viewer.imgNew->pixmap().isNull());
    EXPECT_GT(viewer.imgNew->pixmap().toImage().pixelColor(160, 100).blue(), 200);
    // Missing pictures never raise a box.
    EXPECT_TRUE(m_dialogs->shown.empty());
}

TEST_F(TacticsViewerTest, AClickOnTheRowSelectedAtTheStartLoadsBothPictures)
{
    WritePicture("launcher/tactics/screenshots/normal/01-4-4-2.jpg", Qt::red);
    WritePicture("launcher/tactics/screenshots/new/01-4-1-3-2.jpg", Qt::blue);
    // Row 0 is selected at the start with no picture loaded; a click on that same row in either
    // list must load both.
    for (const bool on_new : {false, true})
    {
        launcher::TfrmTactics viewer;
        viewer.show();
        // Waits until the window is on screen so the click reaches the list.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        ASSERT_EQ(testsupport::SelectedRow(viewer.lstNormal), 0);
        ASSERT_TRUE(viewer.imgNormal->pixmap().isNull());

        testsupport::ClickRow(on_new ? viewer.lstNew : viewer.lstNormal, 0);
        EXPECT_EQ(testsupport::SelectedRow(viewer.lstNormal), 0) << on_new;
        EXPECT_EQ(testsupport::SelectedRow(viewer.lstNew), 0) << on_new;
        ASSERT_FALSE(viewer.imgNormal->pixmap().isNull()) << on_new;
        ASSERT_FALSE(viewer.imgNew->pixmap().isNull()) << on_new;
        EXPECT_GT(viewer.imgNormal->pixmap().toImage().pixelColor(160, 100).red(), 200);
        EXPECT_GT(viewer.imgNew->pixmap().toImage().pixelColor(160, 100).blue(), 200);
    }
    EXPECT_TRUE(m_dialogs->shown.empty());
}

TEST_F(TacticsViewerTest, AGarbledPictureShowsEmptyWithoutAMessage)
{
    // A file under a picture's name that is not a JPEG.
    m_dir.Write("launcher/tactics/screenshots/normal/02-5-4-1.jpg", "not a picture");
    launcher::TfrmTactics viewer;
    viewer.show();
    testsupport::SelectRow(viewer.lstNormal, 1);
    EXPECT_TRUE(viewer.imgNormal->pixmap().isNull());
    EXPECT_TRUE(m_dialogs->shown.empty());
}

TEST(DosBoxHotkeyDialog, ShowsTheHotkeysInTwoColumns)
{
    launcher::TfrmDOSBoxHotkey dlg;
    // Sixteen hotkeys; the column titles, widths and cell texts, leading space included, are
    // compared exactly as set.
    ASSERT_EQ(testsupport::RowCount(dlg.lstList), 16);
    EXPECT_EQ(testsupport::ColumnTitles(dlg.lstList), QStringList({"Hotkey", "Description"}));
    EXPECT_EQ(testsupport::ColumnWidth(dlg.lstList, 0), 85);
    EXPECT_EQ(testsupport::ColumnWidth(dlg.lstList, 1), 481);
    EXPECT_EQ(testsupport::RowText(dlg.lstList, 3, 0), " CTRL-F4");
    EXPECT_EQ(testsupport::RowText(dlg.lstList, 3, 1),
              " Change between mounted disk-images. Update directory cache for all drives!");
    dlg.show();
    // btnRun closes the dialog.
    dlg.btnRun->click();
    EXPECT_FALSE(dlg.isVisible());
}

TEST(DosBoxHotkeyDialog, TitleBarsStandAboveTheListAndTheNotes)
{
    launcher::TfrmDOSBoxHotkey dlg;
    dlg.show();
    EXPECT_EQ(dlg.panHotkeys->Caption(), "DOSBox Hotkey List");
    EXPECT_EQ(dlg.panInformation->Caption(), "Additional Information");
    // Each title bar ends above the content it heads.
    EXPECT_LT(dlg.panHotkeys->geometry().bottom(), dlg.lstList->geometry().top());
    EXPECT_LT(dlg.panInformation->geometry().bottom(), dlg.Memo1->geometry().top());
    // Every key shows without scrolling.
    EXPECT_EQ(dlg.lstList->List()->VisibleRows(), 16);
    const QImage bar = dlg.panHotkeys->grab().toImage();
    ASSERT_EQ(bar.height(), 17);
    // QImage::pixel gives an ARGB value, so the alpha byte is masked off before the top row's left
    // and right pixels are compared.
    EXPECT_EQ(bar.pixel(0, 0) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(bar.pixel(bar.width() - 1, 0) & 0xFFFFFF, 0x0000FFu);
}

} // namespace
