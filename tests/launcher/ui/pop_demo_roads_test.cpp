#include "tests/launcher/ui/pop_demo_fixture.h"

#include "levels/history_queue.h"
#include "platform/text_file.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The demo's Mac road ("Mac (Basilisk II)", the fourth environment): the chosen game's levels go
// into the demo's HFS disk image, the emulator stand-in runs in the basilisk folder in DOSBox's
// place, and the run is booked. hls (hfsutils) still reads the volume afterwards.
TEST(PopDemoRoads, TheMacRoadWritesTheDiskImageAndRunsTheEmulator)
{
    popdemo::StartedOnPopDemo demo;
    ASSERT_TRUE(demo.started) << demo.dialogs->Messages().join('|').toStdString();
    levels::HistoryQueue() = {};
    const QByteArray image = demo.dir.Read("basilisk/Starterdisk.hfv");
    demo.Play(1, 3);

    EXPECT_EQ(demo.modals_shown, QStringList({"frmVEZEOption", "frmPrinceColor"}));
    EXPECT_TRUE(demo.dialogs->Messages().isEmpty())
        << demo.dialogs->Messages().join('|').toStdString();
    const QStringList runs = platform::ReadTextLines(demo.dir.Native("basilisk/emulator_runs.txt"));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].startsWith("Mac emulator stand-in ran in " + demo.dir.Native("basilisk")))
        << runs[0].toStdString();
    const QByteArray after = demo.dir.Read("basilisk/Starterdisk.hfv");
    EXPECT_EQ(after.size(), image.size());
    // The 4D set's tweaked levels, as the game folder holds them after Play's preparation.
    EXPECT_EQ(after.mid(8740705, 720), demo.dir.Read("run/p02_4d/levels.dat").mid(7, 720));
    EXPECT_FALSE(demo.dir.Exists("launcher/run_game.conf"));
    EXPECT_EQ(demo.dir.Read("launcher/stat/p02_4d.run"), "2\r\n");
    EXPECT_EQ(demo.dir.Read("launcher/hist_queue.dat"), "1\r\n");

    if (QStandardPaths::findExecutable("hmount").isEmpty())
        return;
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", demo.dir.Path()); // hmount keeps its state there
    tool.setProcessEnvironment(env);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start("hmount", {demo.dir.Native("basilisk/Starterdisk.hfv")});
    tool.waitForFinished();
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAll().constData();
    tool.start("hls", {"-l"});
    tool.waitForFinished();
    EXPECT_TRUE(tool.readAll().contains("Read Me"));
    tool.start("humount", {});
    tool.waitForFinished();
}

} // namespace
