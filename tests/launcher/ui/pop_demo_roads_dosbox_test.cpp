#include "tests/launcher/ui/pop_demo_fixture.h"

#include "platform/text_file.h"
#include "tests/support/dosbox_runner.h"

#include <gtest/gtest.h>

namespace {

// The demo's second engine ("Second engine (PoP2 engine)", the third environment) with Debian's
// dosbox, headless: the converter stand-in hands the chosen game's levels to "pop2\prince.dat",
// and DOSBox runs the second engine's configuration ("pop2.conf", C: the pop2 folder).
TEST(PopDemoRoads, TheSecondEngineGetsTheLevelsAndRunsInDosBox)
{
    popdemo::StartedOnPopDemo demo;
    ASSERT_TRUE(demo.started) << demo.dialogs->Messages().join('|').toStdString();
    const testsupport::HeadlessDosBox headless(demo.dir.Native("home"));
    // After the game the demo waits for a key, so that the player sees the stand-in's line; here
    // it leaves a mark instead.
    QStringList conf = platform::ReadTextLines(demo.dir.Native("launcher/pop2.conf"));
    const qsizetype pause = conf.indexOf("pause");
    ASSERT_GT(pause, 0);
    conf[pause] = "echo ran> MARKER.TXT";
    platform::WriteTextLines(demo.dir.Native("launcher/pop2.conf"), conf);

    demo.Play(0, 2);
    EXPECT_EQ(demo.modals_shown, QStringList({"frmVEZEOption", "frmPrinceColor"}));
    EXPECT_TRUE(demo.dialogs->Messages().isEmpty())
        << demo.dialogs->Messages().join('|').toStdString();
    const QStringList args =
        platform::ReadTextLines(demo.dir.Native("launcher/pr12/last_conversion.txt"));
    ASSERT_EQ(args.size(), 9);
    EXPECT_EQ(args[0], demo.dir.Native("run/p01_demo/levels.dat"));
    EXPECT_EQ(args[1], demo.dir.Native("pop2/prince.dat"));
    EXPECT_EQ(demo.dir.Read("pop2/prince.dat"), demo.dir.Read("run/p01_demo/levels.dat"));
    EXPECT_EQ(demo.dir.Read("launcher/run_game.conf"), demo.dir.Read("launcher/pop2.conf"));
    EXPECT_EQ(demo.dir.Read("pop2/MARKER.TXT"), "ran\r\n");
    EXPECT_EQ(demo.dir.Read("launcher/stat/p01_demo.run"), "5\r\n");
}

} // namespace
