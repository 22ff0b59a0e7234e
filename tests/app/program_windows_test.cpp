#include "app/program_windows.h"

#include "captures/ui/frm_browser.h"
#include "captures/ui/frm_gag.h"
#include "captures/ui/frm_open_project.h"
#include "kit/core/kit_application.h"
#include "launcher/ui/frm_amiga.h"
#include "launcher/ui/frm_dos_box_hotkey.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/frm_omf_option.h"
#include "launcher/ui/frm_progress.h"
#include "launcher/ui/frm_tactics.h"
#include "launcher/ui/frm_veze_option.h"
#include "launcher/ui/frm_veze_process.h"
#include "launcher/ui/frm_wait.h"
#include "levels/ui/frm_certi.h"
#include "levels/ui/frm_copy_from.h"
#include "levels/ui/frm_custom_list.h"
#include "levels/ui/frm_options_for_level_mirroring.h"
#include "levels/ui/frm_prince_color.h"
#include "levels/ui/frm_randomness.h"
#include "levels/ui/frm_stat.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "state/ui/window_registry.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/fixture_pack.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using testsupport::FixturePack;

struct Slot
{
    const char* name;
    const void* address; // what the slot holds
    QWidget* window;     // the same as a window; nullptr for a window not built yet
};

template <typename Window> Slot Built(const char* name, Window* window)
{
    return {name, window, window};
}

template <typename Window> Slot NotBuiltYet(const char* name, Window* window)
{
    return {name, window, nullptr};
}

// The slots of the registry in the order of the struct, which is the order of creation.
std::vector<Slot> Slots(const state::WindowRegistry& r)
{
    return {
        Built("frmMain", r.frmMain),
        Built("frmBrowser", r.frmBrowser),
        Built("frmGag", r.frmGag),
        Built("frmOpenProject", r.frmOpenProject),
        // The album generator makes its settings dialog anew for each album.
        NotBuiltYet("frmAlbumColor", r.frmAlbumColor),
        Built("frmPrinceColor", r.frmPrinceColor),
        Built("frmStat", r.frmStat),
        Built("frmOptionsForLevelMirroring", r.frmOptionsForLevelMirroring),
        Built("frmCustomList", r.frmCustomList),
        Built("frmCopyFrom", r.frmCopyFrom),
        Built("frmDOSBoxHotkey", r.frmDOSBoxHotkey),
        NotBuiltYet("frmKara", r.frmKara),
        Built("frmRandomness", r.frmRandomness),
        Built("frmProgress", r.frmProgress),
        Built("frmCerti", r.frmCerti),
        Built("frmOMFOption", r.frmOMFOption),
        Built("frmVEZEOption", r.frmVEZEOption),
        Built("frmVEZEProcess", r.frmVEZEProcess),
        Built("frmAmiga", r.frmAmiga),
        Built("frmTactics", r.frmTactics),
        Built("frmWait", r.frmWait),
    };
}

class ProgramWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override { state::ResetSharedState(); }

    platform::dialogs::ScriptedDialogsScope dialogs;
};

TEST_F(ProgramWindowsTest, StartUpFillsEverySlotOfABuiltWindowInOrderAndEmptiesThemAtTheEnd)
{
    FixturePack pack;
    testsupport::CurrentDirGuard cwd(pack.Root());
    QStringList created;
    QStringList destroyed;
    {
        app::ProgramWindows windows;
        EXPECT_EQ(&state::windows(), &windows.Registry()) << "installed from the start";
        ASSERT_TRUE(windows.Start({"/resampler", "3"}))
            << dialogs->Messages().join('|').toStdString();
        EXPECT_EQ(state::shared().ResamplerIndex, 3) << "the arguments reached the start-up";
        EXPECT_EQ(platform::dialogs::ApplicationTitle(), "PC VEZE-Zelvatine Test 1.0");
        EXPECT_TRUE(dialogs->shown.empty());

        for (const Slot& slot : Slots(windows.Registry()))
        {
            // A window not built yet leaves its slot empty; every other slot holds the window
            // of its own name.
            EXPECT_EQ(slot.address != nullptr, slot.window != nullptr) << slot.name;
            if (!slot.window)
                continue;
            EXPECT_EQ(slot.window->objectName(), slot.name);
            created << slot.name;
            QObject::connect(slot.window, &QObject::destroyed,
                             [&destroyed, name = QString(slot.name)] { destroyed << name; });
        }
        EXPECT_EQ(state::mainWindow(), static_cast<state::MainWindow*>(windows.Registry().frmMain));
        EXPECT_FALSE(windows.Registry().frmMain->isVisible());
        windows.ShowMainWindow();
        EXPECT_TRUE(windows.Registry().frmMain->isVisible());
    }
    // Last created first, the main window last; the registry in use is empty again.
    std::reverse(created.begin(), created.end());
    EXPECT_EQ(destroyed, created);
    EXPECT_EQ(state::windows().frmMain, nullptr);
    EXPECT_EQ(state::windows().frmWait, nullptr);
    EXPECT_EQ(state::mainWindow(), nullptr);
}

TEST_F(ProgramWindowsTest, WindowsOpenedLaterMakeTheirControlsWhenFirstShown)
{
    // The kit's single-instance probe writes its lock into the runtime folder.
    testsupport::TempDir runtime;
    QFile::setPermissions(runtime.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const testsupport::ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime.Path().toLocal8Bit());
    KitShutdown(); // an application object an earlier test started

    FixturePack pack;
    testsupport::CurrentDirGuard cwd(pack.Root());
    app::ProgramWindows windows;
    ASSERT_TRUE(windows.Start({})) << dialogs->Messages().join('|').toStdString();
    const state::WindowRegistry& r = windows.Registry();
    const struct
    {
        const char* name;
        QWidget* window;
    } later[] = {
        {"frmBrowser", r.frmBrowser},
        {"frmGag", r.frmGag},
        {"frmOpenProject", r.frmOpenProject},
        {"frmPrinceColor", r.frmPrinceColor},
        {"frmStat", r.frmStat},
        {"frmOptionsForLevelMirroring", r.frmOptionsForLevelMirroring},
        {"frmCustomList", r.frmCustomList},
        {"frmCopyFrom", r.frmCopyFrom},
        {"frmRandomness", r.frmRandomness},
        {"frmCerti", r.frmCerti},
        {"frmVEZEOption", r.frmVEZEOption},
        {"frmTactics", r.frmTactics},
    };
    for (const auto& w : later)
        EXPECT_TRUE(w.window->findChildren<QWidget*>().isEmpty()) << w.name;
    // What the options window's creation reads and writes happened all the same: the files it
    // makes when they are missing hold their defaults.
    EXPECT_EQ(pack.Dir().Read("launcher\\tweak.ini"), "1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(pack.Dir().Read("launcher\\custom.ini"), "0\r\n");
    // The kit controls made at start-up did not start the kit's application object.
    EXPECT_TRUE(QDir(runtime.Path()).isEmpty());

    for (const auto& w : later)
    {
        w.window->show();
        EXPECT_FALSE(w.window->findChildren<QWidget*>().isEmpty()) << w.name;
        w.window->hide();
    }
}

TEST_F(ProgramWindowsTest, AFailedStartUpMakesNoOtherWindowAndEndsWithCodeOne)
{
    FixturePack pack({.with_definition = false});
    testsupport::CurrentDirGuard cwd(pack.Root());
    app::ProgramWindows windows;
    EXPECT_FALSE(windows.Start({}));
    EXPECT_EQ(windows.ExitCode(), 1);
    EXPECT_EQ(dialogs->Messages(), QStringList{"INI Not Found."});
    for (const Slot& slot : Slots(windows.Registry()))
        EXPECT_EQ(slot.address != nullptr, QString(slot.name) == "frmMain") << slot.name;
}

} // namespace
