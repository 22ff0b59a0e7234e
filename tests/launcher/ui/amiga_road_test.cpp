/*
 * Tests the launcher's Amiga road: the TfrmAmiga options dialog, RunAmigaRoad, which shows it and
 * on Okay starts the game, and RunAmigaEmulator. RunAmigaEmulator copies the chosen team, graphics
 * and tactics sets into the game image, rewrites a line of the WinUAE configuration and starts the
 * emulator hidden behind the launcher. The AmigaRoad fixture builds a pack in a temporary folder
 * and puts a shell stub in the emulator's place. Scripted dialogs answer and record message boxes,
 * and a fake main window records the calls made on it. AmigaFromTheMainWindow starts the real
 * program windows on a fixture pack and drives Play and Quit instead.
 */
#include "launcher/ui/amiga_road.h"

#include "app/program_windows.h"
#include "launcher/amiga_options.h"
#include "launcher/ui/frm_amiga.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/frm_tactics.h"
#include "platform/ui/dialogs.h"
#include "state/main_window.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/opened_urls.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/fake_main_window.h"
#include "tests/support/ui/keyboard_focus.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

using platform::dialogs::ScriptedDialogsScope;
using testsupport::OnNextModal;
using testsupport::TempDir;

namespace {

// Stands in for WinUAE: records its arguments and working folder, one line each.
const QByteArray kStubEmulator = "#!/bin/sh\n"
                                 "printf '%s\\n' \"$@\" > \"$0.args\"\n"
                                 "pwd > \"$0.pwd\"\n";

class AmigaRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Shared state, the message table and the global Amiga options are reset first, since
        // every test and case reads and writes them as globals.
        state::ResetSharedState();
        state::LoadMessageTable();
        state::shared().RootDir = dir.WithBackslash();
        state::shared().PackDir = dir.WithBackslash();
        state::shared().LauncherDir = dir.WithBackslash() + "launcher\\";
        launcher::AmigaOptions = {};
        launcher::AmigaConfirmed = 0;

        QStringList uae;
        // A 240-line configuration, so the line at index 231, which the Okay test expects
        // rewritten, exists and the lines after it can be checked as untouched.
        for (int i = 1; i <= 240; ++i)
            uae << QString("line%1=%1").arg(i);
        dir.WriteLines("winuae/Configurations/VEZE_HDF_file.uae", uae);
        // Team sets 01 and 03 carry a teams.dat, while 02 to 17 exist empty. A stored TeamSet n
        // maps to folder n+1, so TeamSet 2 brings in "teams 3" and TeamSet 17 asks for the absent
        // folder 18.
        dir.Write("winuae/CUSTOM/TEAM_SETS/01/teams.dat", "teams 1");
        dir.Write("winuae/CUSTOM/TEAM_SETS/03/teams.dat", "teams 3");
        for (int set = 2; set <= 17; ++set)
            dir.MakeDir(QString("winuae/CUSTOM/TEAM_SETS/%1").arg(set, 2, 10, QChar('0')));
        dir.MakeDir("winuae/CUSTOM/#GAME_IMAGE/data");
        dir.MakeDir("winuae/CUSTOM/#GAME_IMAGE/grafs");
        // One packed tactics file for each S and T pair. The tests expect S0-T1 for TeamSet 2 with
        // Tactics 1, and S1-T0 or S1-T1 for TeamSet 1 with Tactics 0 or 1.
        for (const char* tactics : {"S0-T0", "S0-T1", "S1-T0", "S1-T1"})
            dir.Write(QString("launcher/TACTICS/VEZE2-%1.PACKED").arg(tactics), tactics);
        // The Windows executables are placeholders only; InstallStub puts a runnable native script
        // beside them.
        dir.Write("winuae/winuae.exe", "MZ placeholder");
        dir.Write("winuae/WinUAEXP-Kaillera.exe", "MZ placeholder");
        windows.CreateOtherWindows();
    }

    // The dialog comes from the registry that CreateOtherWindows filled, so it lives as long as
    // the fixture's windows.
    launcher::TfrmAmiga& Dialog() const { return *windows.Registry().frmAmiga; }

    // Writes the stub under the given name and makes it executable by its owner. When run, the
    // stub leaves name.args and name.pwd beside itself.
    void InstallStub(const QString& name)
    {
        dir.Write("winuae/" + name, kStubEmulator);
        QFile::setPermissions(dir.Native("winuae/" + name),
                              QFile::permissions(dir.Native("winuae/" + name)) | QFile::ExeOwner);
    }

    // Reads the stub's argument file, one argument per line. Blank lines are dropped, so a run
    // without arguments gives an empty list.
    QStringList Recorded(const QString& name) const
    {
        return QString::fromUtf8(dir.Read("winuae/" + name + ".args"))
            .split('\n', Qt::SkipEmptyParts);
    }

    TempDir dir;
    // Answers modal boxes from scripts and records every message shown while the fixture lives.
    ScriptedDialogsScope dialogs;
    testsupport::FakeMainWindow main; // the Amiga road reads the Setup page and hides the launcher
    app::ProgramWindows windows;
};

} // namespace

TEST_F(AmigaRoad, DialogLoadsItsValuesOnceEachTimeItIsShown)
{
    launcher::AmigaOptions.NetplayMode = 0;
    launcher::AmigaOptions.TeamSet = 2;
    launcher::AmigaOptions.GfxSet = 1;
    launcher::AmigaOptions.Tactics = 1;
    // Presets for showing: single play, team row 2, graphics row 1 and tactics row 1. Showing the
    // dialog loads them into the controls.
    launcher::TfrmAmiga& dialog = Dialog();
    dialog.show();
    EXPECT_EQ(dialog.cmbGameType->currentIndex(), 0);
    EXPECT_EQ(testsupport::SelectedRow(dialog.lstTeam), 2);
    EXPECT_EQ(testsupport::SelectedRow(dialog.lstGfx), 1);
    EXPECT_EQ(testsupport::SelectedRow(dialog.lstTactics), 1);
    // The Sound page stays hidden in the tab bar while the team page is shown.
    EXPECT_FALSE(dialog.PageControl1->isTabVisible(dialog.PageControl1->indexOf(dialog.tabSound)));
    EXPECT_TRUE(dialog.PageControl1->isTabVisible(dialog.PageControl1->indexOf(dialog.tabTeam)));

    // A choice made before a nested window (the tactics viewer) opens and closes stays.
    testsupport::SelectRow(dialog.lstTeam, 4);
    {
        // A nested window opening and closing reactivates the dialog; that reactivation must not
        // reload the stored options over row 4.
        QDialog nested(&dialog);
        nested.show();
        QApplication::processEvents();
        nested.close();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    EXPECT_EQ(testsupport::SelectedRow(dialog.lstTeam), 4);

    // Shown again, the stored values come back.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(testsupport::SelectedRow(dialog.lstTeam), 2);
}

// Play's dialog opens with the focus drawn on the shown page's list of choices, or on the game
// type when multi play turns the lists off: never on a button, where a key would start the
// emulator, nor on a control that does not draw it.
TEST_F(AmigaRoad, OpensWithTheFocusDrawnOnTheShownChoices)
{
    struct Case
    {
        int netplay_mode;
        const char* page;
        const char* focused;
    };
    const Case cases[] = {
        {0, "tabTeam", "lstTeam"},
        {0, "tabTactics", "lstTactics"},
        {2, "tabGfx", "cmbGameType"},
    };
    for (const Case& c : cases)
    {
        // The options file starts with the netplay mode. Mode 2 turns the lists off, so the focus
        // must fall on the game type.
        dir.WriteLines("launcher/amiga_option.ini",
                       {QString::number(c.netplay_mode), "0", "0", "0", "0", "0", "0", "0", "0"});
        launcher::TfrmAmiga& dialog = Dialog();
        // The controls are built before the page is chosen, so the named page can be made current
        // before the road shows the dialog.
        dialog.EnsureControls();
        dialog.PageControl1->setCurrentWidget(testsupport::Named<QWidget>(&dialog, c.page));
        QString focused;
        bool drawn = false;
        // Runs while the road's modal dialog is up. It notes the focused widget's name and whether
        // that widget draws its focus, then leaves with btnDefault, which confirms nothing.
        OnNextModal<launcher::TfrmAmiga>([&](launcher::TfrmAmiga* shown) {
            ASSERT_TRUE(testsupport::WaitUntilActive(shown));
            focused =
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            drawn = testsupport::DrawsKeyboardFocus(QApplication::focusWidget());
            shown->btnDefault->click();
        });
        launcher::RunAmigaRoad();
        EXPECT_EQ(focused, c.focused) << c.page;
        EXPECT_TRUE(drawn) << c.page;
        EXPECT_EQ(launcher::AmigaConfirmed, 0) << c.page;
    }
}

// The page keys go round the pages the dialog shows: never to the hidden "Sound" page, which
// would show empty with no tab marked.
TEST_F(AmigaRoad, ThePageKeysPassOverTheHiddenSoundPage)
{
    launcher::TfrmAmiga& dialog = Dialog();
    dialog.show();
    ASSERT_TRUE(testsupport::WaitUntilActive(&dialog));
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        QStringList pages;
    } ways[] = {
        {Qt::ControlModifier, {"tabGfx", "tabTactics", "tabTeam"}},
        {Qt::ControlModifier | Qt::ShiftModifier, {"tabTactics", "tabGfx", "tabTeam"}},
    };
    for (const auto& way : ways)
    {
        // Each way starts on the team page with its list focused. Three presses must go round the
        // three shown pages, in opposite orders for the two ways, and come back to the team page;
        // a stop at tabSound would break the sequence.
        dialog.PageControl1->setCurrentWidget(dialog.tabTeam);
        dialog.lstTeam->setFocus();
        QStringList pages;
        for (int i = 0; i < 3; ++i)
        {
            // The key goes to whichever widget has the focus now, since a page turn can move it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, way.modifiers);
            pages << dialog.PageControl1->currentWidget()->objectName();
        }
        EXPECT_EQ(pages, way.pages);
    }
}

// Okay stores the row each list highlights: a key or a Ctrl+click never leaves a list's current
// row without its highlight (Ctrl+Space took it away, and Okay stored a row shown as not chosen);
// the page keys turn the page without moving a list, and the wheel over the game type while a
// list has the focus leaves single play.
TEST_F(AmigaRoad, OkayStoresTheRowsTheListsHighlight)
{
    launcher::TfrmAmiga& dialog = Dialog();
    QList<int> highlighted;
    OnNextModal<launcher::TfrmAmiga>([&highlighted](launcher::TfrmAmiga* shown) {
        ASSERT_TRUE(testsupport::WaitUntilActive(shown));
        // For each list: the highlight must stay with the current row under keys and Ctrl+clicks,
        // then the wheel and Ctrl+PageDown are tried.
        for (QListWidget* list : {shown->lstTeam, shown->lstGfx, shown->lstTactics})
        {
            SCOPED_TRACE(list->objectName().toStdString());
            shown->PageControl1->setCurrentWidget(list->parentWidget());
            testsupport::ExpectTheCurrentRowToStayHighlighted(list);
            // One wheel notch up over the game type while the list keeps the focus must leave
            // single play (index 0) and the list enabled.
            testsupport::TurnWheel(shown->cmbGameType, shown->cmbGameType->rect().center(), -1);
            EXPECT_EQ(shown->cmbGameType->currentIndex(), 0);
            EXPECT_TRUE(list->isEnabled());
            // Ctrl+PageDown must turn the page and leave the list's current row at 1.
            QTest::keyClick(list, Qt::Key_PageDown, Qt::ControlModifier);
            EXPECT_NE(shown->PageControl1->currentWidget(), list->parentWidget());
            EXPECT_EQ(list->currentRow(), 1);
            highlighted << testsupport::SelectedRow(list);
        }
        shown->btnRun->click();
    });
    dialog.exec();
    // All three lists end on row 1, and Run stores exactly those rows and confirms.
    EXPECT_EQ(highlighted, (QList<int>{1, 1, 1}));
    EXPECT_EQ((QList<int>{launcher::AmigaOptions.TeamSet, launcher::AmigaOptions.GfxSet,
                          launcher::AmigaOptions.Tactics}),
              highlighted);
    EXPECT_EQ(launcher::AmigaConfirmed, 1);
}

TEST_F(AmigaRoad, MultiPlayDisablesTheListsButKeepsTheirValues)
{
    launcher::AmigaOptions.TeamSet = 3;
    launcher::TfrmAmiga& dialog = Dialog();
    dialog.show();
    // Game type 1 with its change handler run disables the lists and the page control. Run still
    // stores mode 1 with the earlier TeamSet 3.
    dialog.cmbGameType->setCurrentIndex(1);
    dialog.cmbGameTypeChange();
    EXPECT_FALSE(dialog.lstTeam->isEnabled());
    EXPECT_FALSE(dialog.PageControl1->isEnabled());
    dialog.btnRun->click();
    EXPECT_EQ(launcher::AmigaOptions.NetplayMode, 1);
    EXPECT_EQ(launcher::AmigaOptions.TeamSet, 3);
    EXPECT_EQ(launcher::AmigaConfirmed, 1);
}

TEST_F(AmigaRoad, CancelStoresNothingButTheFileIsStillWritten)
{
    launcher::AmigaOptions.TeamSet = 1;
    // The file is written with TeamSet 1 beforehand; that value must survive in memory and in the
    // file after the cancel.
    launcher::SaveAmigaOptions();
    OnNextModal<QDialog>([](QDialog* dialog) {
        auto* amiga = qobject_cast<launcher::TfrmAmiga*>(dialog);
        testsupport::SelectRow(amiga->lstTeam, 4);
        amiga->btnDefault->click();
    });
    launcher::RunAmigaRoad();
    EXPECT_EQ(launcher::AmigaConfirmed, 0);
    EXPECT_EQ(launcher::AmigaOptions.TeamSet, 1);
    // The road rewrites the options file even when cancelled: nine CRLF lines, the second being
    // TeamSet 1, not the row 4 chosen in the dialog.
    EXPECT_EQ(dir.Read("launcher/amiga_option.ini"),
              "0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    // A cancelled road neither reads the Setup page nor hides the main window.
    EXPECT_TRUE(main.calls.isEmpty());
}

TEST_F(AmigaRoad, OkayPreparesTheImageAndRunsTheEmulatorHidden)
{
    InstallStub("winuae");
    // The stored values in file order. The dialog then changes team to row 2 and tactics to row 1
    // before Run.
    dir.WriteLines("launcher/amiga_option.ini", {"0", "0", "0", "0", "1", "2", "1", "1", "0"});
    OnNextModal<QDialog>([](QDialog* dialog) {
        auto* amiga = qobject_cast<launcher::TfrmAmiga*>(dialog);
        testsupport::SelectRow(amiga->lstTeam, 2);
        testsupport::SelectRow(amiga->lstTactics, 1);
        amiga->btnRun->click();
    });
    launcher::RunAmigaRoad();
    // Okay reads the Setup page, hides the launcher while the emulator runs, and restores it, in
    // that order.
    EXPECT_EQ(main.calls, (QStringList{"ReadSetupControls", "Hide", "Restore"}));
    // The stub's recorded arguments must equal AmigaArguments for the stored options, one per
    // line. These options also lead to a gfx_filter=hq2x argument.
    EXPECT_EQ(Recorded("winuae"), launcher::AmigaArguments(launcher::AmigaOptions));
    EXPECT_TRUE(Recorded("winuae").contains("gfx_filter=hq2x"));
    // The emulator runs with the winuae folder as its working folder.
    EXPECT_EQ(QString::fromUtf8(dir.Read("winuae/winuae.pwd")).trimmed(), dir.Path() + "/winuae");
    // TeamSet 2 brings in folder 03's teams.dat. TeamSet 2 with tactics row 1 brings in
    // VEZE2-S0-T1 as the image's VEZE2 file.
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/data/teams.dat"), "teams 3");
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "S0-T1");
    // The configuration is read back as Latin-1 and split on CRLF. The line at index 231 now
    // mounts the game image folder, and the one at 233 keeps its original text.
    const QStringList uae =
        QString::fromLatin1(dir.Read("winuae/Configurations/VEZE_HDF_file.uae")).split("\r\n");
    EXPECT_EQ(uae[231], "filesystem2=rw,DH0:#GAME_IMAGE:.\\CUSTOM\\#GAME_IMAGE,0");
    EXPECT_EQ(uae[233], "line234=234");
    // The dialog's choices are written back: TeamSet 2 on the second line and Tactics 1 on the
    // fourth.
    EXPECT_EQ(dir.Read("launcher/amiga_option.ini"),
              "0\r\n2\r\n0\r\n1\r\n1\r\n2\r\n1\r\n1\r\n0\r\n");
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(AmigaRoad, EmulatorArgumentsFollowTheStoredOptions)
{
    InstallStub("winuae");
    // Each row is a full TAmigaOptions in field order; the last sets the fifth to ninth fields to
    // 9.
    const launcher::TAmigaOptions cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 0, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 3, 6, 0, 0, 1},
        {0, 0, 0, 0, 9, 9, 9, 9, 9},
    };
    for (const launcher::TAmigaOptions& options : cases)
    {
        launcher::AmigaOptions = options;
        // The emulator is run directly, without the dialog. Each run overwrites the stub's
        // argument file, so Recorded sees only this case's arguments.
        launcher::RunAmigaEmulator();
        EXPECT_EQ(Recorded("winuae"), launcher::AmigaArguments(options))
            << "resolution " << options.Resolution << " filter " << options.Filter;
    }
}

// A set the pack lacks is told before the image changes, and the emulator does not start.
TEST_F(AmigaRoad, AChosenSetThePackLacksIsToldAndNothingRuns)
{
    InstallStub("winuae");
    // A stale VEZE2 and a copy of the configuration are kept so that the test can show neither
    // changes when a set is missing.
    dir.Write("winuae/CUSTOM/#GAME_IMAGE/VEZE2", "old tactics");
    dir.Write("winuae/CUSTOM/GFX_SETS/01/pitch.gfx", "pitch 1");
    const QByteArray uae = dir.Read("winuae/Configurations/VEZE_HDF_file.uae");
    struct Case
    {
        int team_set;
        int gfx_set;
        QString missing; // in the pack
        QString set;
    };
    // TeamSet 17 names folder 18 and GfxSet 3 names folder 04, one above the stored index. Neither
    // exists, while team set 03 and graphics set 01 do.
    const Case cases[] = {
        {17, 0, "winuae/CUSTOM/TEAM_SETS/18", "team database set 18"},
        {2, 3, "winuae/CUSTOM/GFX_SETS/04", "graphics set 04"},
    };
    for (const Case& c : cases)
    {
        // The recorders are cleared each time, so each case must produce its one message on its
        // own.
        dialogs->shown.clear();
        main.calls.clear();
        launcher::AmigaOptions.TeamSet = c.team_set;
        launcher::AmigaOptions.GfxSet = c.gfx_set;
        launcher::RunAmigaEmulator();
        EXPECT_EQ(
            dialogs->Messages(),
            QStringList({"The " + c.set + " is missing from this pack: there is no folder \"" +
                         dir.Native(c.missing) + "\". The game was not started."}));
        EXPECT_FALSE(main.calls.contains("Hide")) << c.set.toStdString();
        EXPECT_FALSE(dir.Exists("winuae/winuae.args")) << c.set.toStdString();
        EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "old tactics");
        EXPECT_EQ(dir.Read("winuae/Configurations/VEZE_HDF_file.uae"), uae);
        // In the second case team set 03 exists, yet its teams.dat never reached the image: the
        // missing graphics set stops everything before any copy.
        EXPECT_FALSE(dir.Exists("winuae/CUSTOM/#GAME_IMAGE/data/teams.dat"));
    }
}

// A set file that cannot be copied into the game image (a full disk; here a file-size limit, under
// which a write fails as on a full disk) is told by its set, file and reason, whichever of the
// three copies it is in, and the emulator does not start with half a set.
TEST_F(AmigaRoad, ASetFileThatCannotBeCopiedIsToldAndNothingRuns)
{
    InstallStub("winuae");
    dir.Write("winuae/CUSTOM/#GAME_IMAGE/VEZE2", "old tactics");
    dir.Write("winuae/CUSTOM/GFX_SETS/01/pitch.gfx", "pitch 1");
    // A team set file in an exe subfolder, whose copy goes to the image root rather than to its
    // data folder.
    dir.Write("winuae/CUSTOM/TEAM_SETS/01/exe/veze.exe", "program 1");
    const QByteArray uae = dir.Read("winuae/Configurations/VEZE_HDF_file.uae");
    struct Case
    {
        QString set_file; // too large to be copied
        QString image_file;
        QString set;
    };
    const Case cases[] = {
        {"winuae/CUSTOM/TEAM_SETS/01/league.cfg", "winuae/CUSTOM/#GAME_IMAGE/data/league.cfg",
         "team database set 01"},
        {"winuae/CUSTOM/TEAM_SETS/01/exe/veze.exe", "winuae/CUSTOM/#GAME_IMAGE/veze.exe",
         "team database set 01"},
        {"winuae/CUSTOM/GFX_SETS/01/pitch.gfx", "winuae/CUSTOM/#GAME_IMAGE/grafs/pitch.gfx",
         "graphics set 01"},
    };
    for (const Case& c : cases)
    {
        dialogs->shown.clear();
        main.calls.clear();
        // A 64 KiB set file, four times the 16 KiB limit set below, so its copy fails with EFBIG.
        dir.Write(c.set_file, QByteArray(64 * 1024, 'x'));
        dir.Write(c.image_file, "the image's copy");
        // The image's own copy gets a past date before the run; after the failure it must still
        // hold its old contents.
        testsupport::Touch(dir.Native(c.image_file), "2001-01-01 00:00:00");
        {
            // The limit holds only inside this scope, so the checks and the next case can write
            // freely again.
            const testsupport::FileSizeLimit full(16 * 1024);
            launcher::RunAmigaEmulator();
        }
        EXPECT_EQ(dialogs->Messages(),
                  QStringList({"The " + c.set + " could not be copied into the game. \"" +
                               dir.Native(c.image_file) + "\" could not be written: " +
                               std::strerror(EFBIG) + ". The game was not started."}));
        // The failed copy leaves the image's earlier file whole rather than cut short at the
        // limit.
        EXPECT_EQ(dir.Read(c.image_file), "the image's copy") << c.set_file.toStdString();
        EXPECT_FALSE(main.calls.contains("Hide")) << c.set_file.toStdString();
        EXPECT_FALSE(dir.Exists("winuae/winuae.args")) << c.set_file.toStdString();
        EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "old tactics");
        EXPECT_EQ(dir.Read("winuae/Configurations/VEZE_HDF_file.uae"), uae);
        // The set file is shrunk again so that it does not fail the following cases.
        dir.Write(c.set_file, "fits");
    }
}

TEST_F(AmigaRoad, NetplayCopiesTheModesLibraryAndRunsTheNetplayBuild)
{
    InstallStub("WinUAEXP-Kaillera");
    dir.Write("winuae/kailleraclient_server.dll", "server library");
    dir.Write("winuae/kailleraclient_p2p.dll", "p2p library");
    dir.Write("winuae/CUSTOM/#GAME_IMAGE/VEZE2", "untouched");
    // Mode 1 must make kailleraclient.dll the server library and mode 2 the p2p one. The netplay
    // build gets no arguments, and the game image is left alone.
    for (int mode : {1, 2})
    {
        launcher::AmigaOptions.NetplayMode = mode;
        launcher::RunAmigaEmulator();
        EXPECT_EQ(dir.Read("winuae/kailleraclient.dll"),
                  mode == 1 ? "server library" : "p2p library");
        EXPECT_TRUE(Recorded("WinUAEXP-Kaillera").isEmpty());
    }
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "untouched");
    // Netplay mode 3 must not hide the launcher.
    launcher::AmigaOptions.NetplayMode = 3;
    main.calls.clear();
    launcher::RunAmigaEmulator();
    EXPECT_FALSE(main.calls.contains("Hide"));

    // A library that cannot take the active one's place (a full disk) is told, and the netplay
    // build does not start with the other mode's library.
    dir.Write("winuae/kailleraclient_server.dll", QByteArray(64 * 1024, 's'));
    // The earlier run's argument file is removed, so its absence afterwards proves the build did
    // not start.
    QFile::remove(dir.Native("winuae/WinUAEXP-Kaillera.args"));
    launcher::AmigaOptions.NetplayMode = 1;
    {
        const testsupport::FileSizeLimit full(16 * 1024);
        launcher::RunAmigaEmulator();
    }
    EXPECT_EQ(
        dialogs->Messages(),
        QStringList({"\"" + dir.Native("winuae/kailleraclient_server.dll") +
                     "\" could not be copied to \"" + dir.Native("winuae/kailleraclient.dll") +
                     "\": " + std::strerror(EFBIG) + ". The emulator was not started."}));
    // The active library still holds mode 2's p2p copy; the failed copy did not replace it.
    EXPECT_EQ(dir.Read("winuae/kailleraclient.dll"), "p2p library");
    EXPECT_FALSE(dir.Exists("winuae/WinUAEXP-Kaillera.args"));
    EXPECT_FALSE(main.calls.contains("Hide"));
}

TEST_F(AmigaRoad, MissingTacticsOrEmulatorIsReportedAndNothingRuns)
{
    InstallStub("winuae");
    dir.Write("winuae/CUSTOM/#GAME_IMAGE/VEZE2", "old tactics");
    // TeamSet 1 with Tactics 1 needs VEZE2-S1-T1, which is removed here.
    QFile::remove(dir.Native("launcher/TACTICS/VEZE2-S1-T1.PACKED"));
    launcher::AmigaOptions.TeamSet = 1;
    launcher::AmigaOptions.Tactics = 1;
    launcher::RunAmigaEmulator();
    ASSERT_EQ(dialogs->Messages().size(), 1);
    // The message's sentences are separated by a carriage return, and its path has the forward
    // slashes of dir.Path.
    EXPECT_EQ(dialogs->Messages()[0],
              "The tactics file \"" + dir.Path() +
                  "/launcher/TACTICS/VEZE2-S1-T1.PACKED\" was "
                  "not found.\rThe game image keeps its tactics; the emulator was not started.");
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "old tactics");
    EXPECT_FALSE(dir.Exists("winuae/winuae.args"));
    EXPECT_FALSE(main.calls.contains("Hide"));

    // A tactics file that is there but cannot be put into the image is not called missing.
    dialogs->shown.clear();
    launcher::AmigaOptions.Tactics = 0;
    QFile::remove(dir.Native("winuae/CUSTOM/#GAME_IMAGE/VEZE2"));
    // A folder in VEZE2's place makes the copy fail with EISDIR although the source exists, so the
    // message must speak of the copy, not a missing file.
    dir.MakeDir("winuae/CUSTOM/#GAME_IMAGE/VEZE2"); // a folder in the file's place
    launcher::RunAmigaEmulator();
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_TRUE(dialogs->Messages()[0].contains(
        QString("VEZE2-S1-T0.PACKED\" could not be copied into the game image: ") +
        std::strerror(EISDIR) + ".\r"))
        << dialogs->Messages()[0].toStdString();
    EXPECT_FALSE(dir.Exists("winuae/winuae.args"));
    // The folder is removed so that the next failure comes only from the missing emulator.
    QDir(dir.Native("winuae/CUSTOM/#GAME_IMAGE/VEZE2")).removeRecursively();

    // No native or Wine-runnable emulator: said so, the window never hidden.
    dialogs->shown.clear();
    // The native stub and winuae.exe are both removed, leaving nothing to start.
    QFile::remove(dir.Native("winuae/winuae"));
    QFile::remove(dir.Native("winuae/winuae.exe"));
    launcher::AmigaOptions.Tactics = 0;
    launcher::RunAmigaEmulator();
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_EQ(dialogs->Messages()[0],
              "\"" + dir.Path() +
                  "/winuae/winuae.exe\" could not be started: there is no such file, and there "
                  "is no native program \"winuae\" beside it.");
    EXPECT_FALSE(main.calls.contains("Hide"));
}

TEST_F(AmigaRoad, ViewTacticsKeepsTheChoicesMadeBeforeIt)
{
    launcher::AmigaOptions.TeamSet = 2;
    launcher::AmigaOptions.Tactics = 0;
    launcher::TfrmAmiga& dialog = Dialog();
    dialog.show();
    testsupport::SelectRow(dialog.lstTeam, 4);
    testsupport::SelectRow(dialog.lstTactics, 1);
    bool viewer_shown = false;
    // The viewer must be a TfrmTactics. It is closed at once, which returns to the dialog.
    OnNextModal<QDialog>([&viewer_shown](QDialog* viewer) {
        viewer_shown = qobject_cast<launcher::TfrmTactics*>(viewer) != nullptr;
        viewer->close();
    });
    dialog.btnViewTactics->click();
    QApplication::processEvents();
    EXPECT_TRUE(viewer_shown);
    EXPECT_EQ(testsupport::SelectedRow(dialog.lstTeam), 4);
    EXPECT_EQ(testsupport::SelectedRow(dialog.lstTactics), 1);
    // Run after the viewer stores the rows chosen before it, 4 and 1.
    dialog.btnRun->click();
    EXPECT_EQ(launcher::AmigaOptions.TeamSet, 4);
    EXPECT_EQ(launcher::AmigaOptions.Tactics, 1);
}

TEST_F(AmigaRoad, DirectXNoticeOpensItsWebPageOnlyAfterYes)
{
    dir.Write("launcher/Download details DirectX End-User Runtime Web Installer.url",
              "[InternetShortcut]\r\nURL=https://directx.example.org/runtime\r\n"
              "IconIndex=0\r\n");
    // The title is set so that the question's caption can be checked against it.
    platform::dialogs::ApplicationTitle() = "PC VEZE-Zelvatine 2.5";
    OpenedUrls opened;
    launcher::TfrmAmiga& dialog = Dialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Panel3 is clicked twice. The first question is answered No and must open nothing; the second
    // is answered Yes and opens the URL from the shortcut file.
    for (const auto answer : {platform::dialogs::Answer::No, platform::dialogs::Answer::Yes})
    {
        dialogs->yes_no_answers.push_back(answer);
        QTest::mouseClick(dialog.Panel3, Qt::LeftButton);
    }
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].kind, "yesno");
    EXPECT_EQ(dialogs->shown[0].caption, "PC VEZE-Zelvatine 2.5");
    EXPECT_EQ(dialogs->shown[0].text,
              "Are you sure to open a web page for DirectX runtime installation?");
    // Both questions were recorded, yet only the one page from the Yes was opened.
    EXPECT_EQ(opened.urls(), QList<QUrl>{QUrl("https://directx.example.org/runtime")});
}

// Play and Quit of the real main window with the environment list at the Amiga emulator.
class AmigaFromTheMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture pack supplies the rest. Only the Amiga files are added: a 233-line
        // configuration, team set 02, tactics S1-T0, and a native stub beside winuae.exe.
        const testsupport::TempDir& dir = pack.Dir();
        QStringList uae;
        for (int i = 1; i <= 233; ++i)
            uae << QString("line%1=%1").arg(i);
        dir.WriteLines("winuae/Configurations/VEZE_HDF_file.uae", uae);
        dir.Write("winuae/CUSTOM/TEAM_SETS/02/teams.dat", "teams 2");
        dir.MakeDir("winuae/CUSTOM/#GAME_IMAGE/data");
        dir.Write("launcher/TACTICS/VEZE2-S1-T0.PACKED", "S1-T0");
        dir.Write("winuae/winuae.exe", "MZ placeholder");
        dir.WriteScript("winuae/winuae", kStubEmulator);
        state::ResetSharedState();
        state::LoadMessageTable();
        launcher::AmigaOptions = {};
        launcher::AmigaConfirmed = 0;
        // The real windows must start; on failure the recorded messages are printed.
        ASSERT_TRUE(windows.Start({})) << dialogs->Messages().join("|").toStdString();
        window = windows.Registry().frmMain;
        // Row 1 of the environment list points Play at the Amiga emulator.
        mainwindowtest::Controls(window).cmbOS->setCurrentIndex(1);
    }

    testsupport::FixturePack pack;
    // Declared after pack, so the current folder is switched once the pack exists and restored
    // before the pack is destroyed.
    testsupport::CurrentDirGuard cwd{pack.Root()};
    ScriptedDialogsScope dialogs;
    app::ProgramWindows windows;
    launcher::TfrmMain* window = nullptr;
};

TEST_F(AmigaFromTheMainWindow, PlayRunsTheEmulatorAndQuitKeepsTheChoice)
{
    OnNextModal<QDialog>([](QDialog* dialog) {
        auto* amiga = qobject_cast<launcher::TfrmAmiga*>(dialog);
        ASSERT_NE(amiga, nullptr);
        // Team row 1 with the default tactics 0 brings in set 02's teams.dat and VEZE2-S1-T0.
        testsupport::SelectRow(amiga->lstTeam, 1);
        amiga->btnRun->click();
    });
    mainwindowtest::Controls(window).btnRun->click();
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << dialogs->Messages().join("|").toStdString();
    EXPECT_TRUE(pack.Dir().Exists("winuae/winuae.args"));
    EXPECT_EQ(pack.Dir().Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "S1-T0");
    EXPECT_EQ(pack.Dir().Read("winuae/CUSTOM/#GAME_IMAGE/data/teams.dat"), "teams 2");

    // The options are in memory until Quit writes them; the second Quit button leaves them out.
    launcher::AmigaOptions.Filter = 4;
    window->btnQuit1Click();
    // After btnQuit1Click the file still holds what the road wrote, with TeamSet 1 and a sixth
    // line of 0. Only btnQuit writes the in-memory Filter 4.
    EXPECT_EQ(pack.Dir().Read("launcher/amiga_option.ini"),
              "0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    mainwindowtest::Controls(window).btnQuit->click();
    EXPECT_EQ(pack.Dir().Read("launcher/amiga_option.ini"),
              "0\r\n1\r\n0\r\n0\r\n0\r\n4\r\n0\r\n0\r\n0\r\n");
}
