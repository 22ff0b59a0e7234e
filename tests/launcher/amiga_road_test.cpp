/*
 * Drives the whole Amiga launch path. It covers the Amiga options dialog, RunAmigaRoad from dialog
 * to launch, and RunAmigaEmulator on its own. The fixture builds a temporary pack with a 240-line
 * emulator configuration, team sets, all four tactics files and placeholder executables. It sets a
 * RecordingMainWindow as the main window, whose calls list shows when the launcher reads setup
 * controls, hides and restores. Dialogs are scripted through ScriptedDialogsScope and read back
 * through its Messages(). Real emulators are replaced by a shell stub that records its arguments
 * and working folder.
 */
#include "launcher/amiga_road.h"

#include "launcher/amiga_options.h"
#include "launcher/frm_amiga.h"
#include "launcher/state/main_window.h"
#include "launcher/state/messages.h"
#include "launcher/state/shared_state.h"
#include "platform/dialogs.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using platform::dialogs::ScriptedDialogsScope;
using testsupport::TempDir;

namespace {

// Stands in for WinUAE: records its arguments and working folder, one line each.
const QByteArray kStubEmulator = "#!/bin/sh\n"
                                 "printf '%s\\n' \"$@\" > \"$0.args\"\n"
                                 "pwd > \"$0.pwd\"\n";

// The main window as the Amiga road sees it: it records hiding and restoring.
class RecordingMainWindow : public MainWindow
{
public:
    QWidget* Widget() override { return &widget; }
    void ReadSetupControls() override { calls << "ReadSetupControls"; }
    void ApplySettingsToControls() override {}
    void ResetTabSelections() override {}
    void HideApplicationWindow() override { calls << "Hide"; }
    void RestoreApplicationWindow() override { calls << "Restore"; }
    void LoadPngIntoImage(const QString&, QLabel*) override {}

    QWidget widget;
    QStringList calls;
};

// Runs action on the next modal dialog once it is shown.
void OnModal(std::function<void(QDialog*)> action)
{
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(dialog);
    });
}

class AmigaRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shared state and message table are reset before the folders are set. The main window
        // is registered so that the road's hide and restore calls reach the recorder.
        ResetSharedState();
        LoadMessageTable();
        shared().RootDir = dir.WithBackslash();
        shared().PackDir = dir.WithBackslash();
        shared().LauncherDir = dir.WithBackslash() + "launcher\\";
        AmigaOptions = {};
        AmigaConfirmed = 0;
        SetMainWindow(&main);

        QStringList uae;
        for (int i = 1; i <= 240; ++i)
            uae << QString("line%1=%1").arg(i);
        dir.WriteLines("winuae/Configurations/VEZE_HDF_file.uae", uae);
        dir.Write("winuae/CUSTOM/TEAM_SETS/01/teams.dat", "teams 1");
        dir.Write("winuae/CUSTOM/TEAM_SETS/03/teams.dat", "teams 3");
        dir.MakeDir("winuae/CUSTOM/#GAME_IMAGE/data");
        dir.MakeDir("winuae/CUSTOM/#GAME_IMAGE/grafs");
        for (const char* tactics : {"S0-T0", "S0-T1", "S1-T0", "S1-T1"})
            dir.Write(QString("launcher/TACTICS/VEZE2-%1.PACKED").arg(tactics), tactics);
        dir.Write("winuae/winuae.exe", "MZ placeholder");
        dir.Write("winuae/WinUAEXP-Kaillera.exe", "MZ placeholder");
    }

    void TearDown() override { SetMainWindow(nullptr); }

    // Writes the stub under the name without .exe and adds owner execute permission, so the
    // launcher can start it as a native program.
    void InstallStub(const QString& name)
    {
        dir.Write("winuae/" + name, kStubEmulator);
        QFile::setPermissions(dir.Native("winuae/" + name),
                              QFile::permissions(dir.Native("winuae/" + name)) | QFile::ExeOwner);
    }

    QStringList Recorded(const QString& name) const
    {
        // The stub writes one argument per line, and empty parts are skipped. A run with no
        // arguments therefore gives an empty list, not a list holding one empty string.
        return QString::fromUtf8(dir.Read("winuae/" + name + ".args"))
            .split('\n', Qt::SkipEmptyParts);
    }

    TempDir dir;
    ScriptedDialogsScope dialogs;
    RecordingMainWindow main;
};

} // namespace

TEST_F(AmigaRoad, DialogLoadsItsValuesOnceEachTimeItIsShown)
{
    AmigaOptions.NetplayMode = 0;
    AmigaOptions.TeamSet = 2;
    AmigaOptions.GfxSet = 1;
    AmigaOptions.Tactics = 1;
    TfrmAmiga dialog;
    dialog.show();
    EXPECT_EQ(dialog.cmbGameType->currentIndex(), 0);
    // Each list row matches the stored zero-based value, for example TeamSet 2 selects row 2.
    EXPECT_EQ(dialog.lstTeam->currentRow(), 2);
    EXPECT_EQ(dialog.lstGfx->currentRow(), 1);
    EXPECT_EQ(dialog.lstTactics->currentRow(), 1);
    // With NetplayMode 0 the sound tab is hidden and the team tab is shown.
    EXPECT_FALSE(dialog.PageControl1->isTabVisible(dialog.PageControl1->indexOf(dialog.tabSound)));
    EXPECT_TRUE(dialog.PageControl1->isTabVisible(dialog.PageControl1->indexOf(dialog.tabTeam)));

    // A choice made before a nested window (the tactics viewer) opens and closes stays.
    dialog.lstTeam->setCurrentRow(4);
    {
        QDialog nested(&dialog);
        nested.show();
        QApplication::processEvents();
        nested.close();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    // Opening and closing a child window and reactivating the dialog must not reload the stored
    // values over the user's unsaved choice.
    EXPECT_EQ(dialog.lstTeam->currentRow(), 4);

    // Shown again, the stored values come back.
    dialog.hide();
    dialog.show();
    // Showing the dialog again reloads AmigaOptions, so the unsaved row 4 is replaced by the
    // stored 2.
    EXPECT_EQ(dialog.lstTeam->currentRow(), 2);
}

TEST_F(AmigaRoad, MultiPlayDisablesTheListsButKeepsTheirValues)
{
    AmigaOptions.TeamSet = 3;
    TfrmAmiga dialog;
    dialog.show();
    // The change handler is called directly after setting the index, so the test does not depend
    // on whether the combo box emits its signal.
    dialog.cmbGameType->setCurrentIndex(1);
    dialog.cmbGameTypeChange();
    EXPECT_FALSE(dialog.lstTeam->isEnabled());
    EXPECT_FALSE(dialog.PageControl1->isEnabled());
    dialog.btnRun->click();
    // Running in multiplayer stores the netplay mode but leaves the disabled team set at its old
    // value, and marks the dialog as confirmed.
    EXPECT_EQ(AmigaOptions.NetplayMode, 1);
    EXPECT_EQ(AmigaOptions.TeamSet, 3);
    EXPECT_EQ(AmigaConfirmed, 1);
}

TEST_F(AmigaRoad, CancelStoresNothingButTheFileIsStillWritten)
{
    AmigaOptions.TeamSet = 1;
    SaveAmigaOptions();
    OnModal([](QDialog* dialog) {
        auto* amiga = qobject_cast<TfrmAmiga*>(dialog);
        amiga->lstTeam->setCurrentRow(4);
        // The dialog is closed through btnDefault, which the test treats as cancelling. The row
        // change made just before it must not reach AmigaOptions.
        amiga->btnDefault->click();
    });
    RunAmigaRoad();
    EXPECT_EQ(AmigaConfirmed, 0);
    EXPECT_EQ(AmigaOptions.TeamSet, 1);
    // The option file still holds the values saved before, with TeamSet 1 on the second line. It
    // is written again without the dialog's change.
    EXPECT_EQ(dir.Read("launcher/amiga_option.ini"),
              "0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_TRUE(main.calls.isEmpty());
}

TEST_F(AmigaRoad, OkayPreparesTheImageAndRunsTheEmulatorHidden)
{
    InstallStub("winuae");
    // The road loads this file first. The dialog then picks team row 2 and tactics row 1, which
    // the rewritten file on the checks below records.
    dir.WriteLines("launcher/amiga_option.ini", {"0", "0", "0", "0", "1", "2", "1", "1", "0"});
    OnModal([](QDialog* dialog) {
        auto* amiga = qobject_cast<TfrmAmiga*>(dialog);
        amiga->lstTeam->setCurrentRow(2);
        amiga->lstTactics->setCurrentRow(1);
        amiga->btnRun->click();
    });
    RunAmigaRoad();
    EXPECT_EQ(main.calls, (QStringList{"ReadSetupControls", "Hide", "Restore"}));
    EXPECT_EQ(Recorded("winuae"), AmigaArguments(AmigaOptions));
    EXPECT_TRUE(Recorded("winuae").contains("gfx_filter=hq2x"));
    // The stub's working folder must be the emulator's folder, so the relative configuration path
    // in its arguments resolves there.
    EXPECT_EQ(QString::fromUtf8(dir.Read("winuae/winuae.pwd")).trimmed(), dir.Path() + "/winuae");
    // TeamSet 2 selects TEAM_SETS/03. With team set 2 and tactics 1 the tactics file is
    // VEZE2-S0-T1.PACKED, whose content is "S0-T1".
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/data/teams.dat"), "teams 3");
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "S0-T1");
    const QStringList uae =
        QString::fromLatin1(dir.Read("winuae/Configurations/VEZE_HDF_file.uae")).split("\r\n");
    EXPECT_EQ(uae[231], "filesystem2=rw,DH0:#GAME_IMAGE:.\\CUSTOM\\#GAME_IMAGE,0");
    EXPECT_EQ(uae[233], "line234=234");
    EXPECT_EQ(dir.Read("launcher/amiga_option.ini"),
              "0\r\n2\r\n0\r\n1\r\n1\r\n2\r\n1\r\n1\r\n0\r\n");
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(AmigaRoad, EmulatorArgumentsFollowTheStoredOptions)
{
    InstallStub("winuae");
    // The last row uses out-of-range values. Whatever the values, the stub must receive exactly
    // what AmigaArguments builds from them.
    const TAmigaOptions cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 0, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 3, 6, 0, 0, 1},
        {0, 0, 0, 0, 9, 9, 9, 9, 9},
    };
    for (const TAmigaOptions& options : cases)
    {
        AmigaOptions = options;
        RunAmigaEmulator();
        EXPECT_EQ(Recorded("winuae"), AmigaArguments(options))
            << "resolution " << options.Resolution << " filter " << options.Filter;
    }
}

TEST_F(AmigaRoad, NetplayCopiesTheModesLibraryAndRunsTheNetplayBuild)
{
    InstallStub("WinUAEXP-Kaillera");
    dir.Write("winuae/kailleraclient_server.dll", "server library");
    dir.Write("winuae/kailleraclient_p2p.dll", "p2p library");
    dir.Write("winuae/CUSTOM/#GAME_IMAGE/VEZE2", "untouched");
    // Mode 1 copies the server library and mode 2 the p2p library into the netplay build's folder
    // under the name it loads. That build is started with no arguments.
    for (int mode : {1, 2})
    {
        AmigaOptions.NetplayMode = mode;
        RunAmigaEmulator();
        EXPECT_EQ(dir.Read("winuae/kailleraclient.dll"),
                  mode == 1 ? "server library" : "p2p library");
        EXPECT_TRUE(Recorded("WinUAEXP-Kaillera").isEmpty());
    }
    // Netplay runs leave the image's tactics program untouched.
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "untouched");
    AmigaOptions.NetplayMode = 3;
    main.calls.clear();
    RunAmigaEmulator();
    // Mode 3 is neither netplay mode, and the window is not hidden for it.
    EXPECT_FALSE(main.calls.contains("Hide"));
}

TEST_F(AmigaRoad, MissingTacticsOrEmulatorIsReportedAndNothingRuns)
{
    InstallStub("winuae");
    dir.Write("winuae/CUSTOM/#GAME_IMAGE/VEZE2", "old tactics");
    // With team set 1 and tactics 1 the launcher needs VEZE2-S1-T1.PACKED. Removing it must
    // produce one message naming it, keep the old program, start nothing and leave the window
    // shown.
    QFile::remove(dir.Native("launcher/TACTICS/VEZE2-S1-T1.PACKED"));
    AmigaOptions.TeamSet = 1;
    AmigaOptions.Tactics = 1;
    RunAmigaEmulator();
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_TRUE(dialogs->Messages()[0].contains("VEZE2-S1-T1.PACKED"))
        << dialogs->Messages()[0].toStdString();
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "old tactics");
    EXPECT_FALSE(dir.Exists("winuae/winuae.args"));
    EXPECT_FALSE(main.calls.contains("Hide"));

    // No native or Wine-runnable emulator: said so, the window never hidden.
    dialogs->shown.clear();
    QFile::remove(dir.Native("winuae/winuae"));
    QFile::remove(dir.Native("winuae/winuae.exe"));
    AmigaOptions.Tactics = 0;
    RunAmigaEmulator();
    ASSERT_EQ(dialogs->Messages().size(), 1);
    // With both the stub and the .exe removed, the message names the .exe path under the emulator
    // folder.
    EXPECT_EQ(dialogs->Messages()[0],
              "\"" + dir.Path() + "/winuae/winuae.exe\" could not be started.");
    EXPECT_FALSE(main.calls.contains("Hide"));
}
