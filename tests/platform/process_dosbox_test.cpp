#include "tests/platform/qt_printers.h"

#include "platform/fs.h"
#include "platform/process.h"
#include "platform/text_file.h"

#include "tests/support/dosbox_runner.h"
#include "tests/support/temp_dir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using testsupport::CurrentDirGuard;
using testsupport::HeadlessDosBox;
using testsupport::TempDir;
namespace process = platform::process;

// Debian's dosbox started as a pack starts it: "dosbox\dosbox.exe" resolves to the native
// "dosbox" script beside it, the design's argument string is split, and the run is waited for.
TEST(RunAndWaitDosbox, RunsHeadlessAndEndsOnExit)
{
    if (!QFileInfo::exists("/usr/bin/dosbox"))
        GTEST_SKIP() << "Debian's dosbox is not installed";
    TempDir pack;
    pack.WriteScript("DOSBox/dosbox", "exec /usr/bin/dosbox \"$@\"");
    pack.MakeDir("Run/Game 1");
    pack.MakeDir("Launcher");
    platform::WriteTextLines(pack.Path() + "\\launcher\\run_game.conf",
                             {"[sdl]", "fullscreen=false", "[mixer]", "nosound=true", "[autoexec]",
                              "mount c \"" + pack.Native("Run/Game 1") + "\"",
                              "c:", "echo played> RESULT.TXT",
                              "config -get cpu cycles > CYCLES.TXT", "exit"});
    HeadlessDosBox headless(pack.Native("home"));
    CurrentDirGuard in(pack.Path());

    // Relative names are taken from the current folder (the pack root), the configuration from
    // the working folder.
    const process::RunResult result = process::RunAndWait(
        "dosbox\\dosbox.exe", process::SplitArgs(" -conf run_game.conf -noconsole"),
        pack.Path() + "\\LAUNCHER\\", pack.Native("dosbox.log"));
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.crashed);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(platform::ReadTextLines(pack.Path() + "\\run\\game 1\\result.txt"),
              QStringList{"played"});
    EXPECT_EQ(platform::ReadTextLines(pack.Path() + "\\run\\game 1\\cycles.txt"),
              QStringList{"auto"});
    EXPECT_TRUE(pack.Read("dosbox.log").contains("Redirect output to RESULT.TXT"))
        << "dosbox's output goes to the log";
}
