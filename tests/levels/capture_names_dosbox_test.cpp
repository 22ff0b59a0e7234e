#include "levels/game_statistics.h"
#include "tests/levels/pop_pack_fixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A DOS program that waits for a key and ends (INT 16h, then INT 21h function 4Ch): the game is
// running while the screenshots and the video are taken, so DOSBox names them after it.
const QByteArray kWaitForKey("\xb4\x00\xcd\x16\xb8\x00\x4c\xcd\x21", 9);

// Debian's dosbox on an X server of its own (xvfb-run) takes two screenshots with its screenshot
// key (Ctrl+F5) and records a short video while the game runs; the key presses come from xdotool.
// The video key moves from Ctrl+Alt+F5 to Ctrl+F7 through a mapper file, as the X server keeps
// Ctrl+Alt+F5 for switching consoles (a mapper file holds only the keys it names: the space bar
// that ends the game is named too). The count's masks must find exactly what DOSBox wrote.
TEST(CaptureNames, TheCountsFindWhatDosBoxWrites)
{
    for (const char* tool : {"dosbox", "xvfb-run", "Xvfb", "xdotool", "timeout"})
    {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    }
    poptest::PopPack pack;
    pack.Write("run\\p01_first\\prince.exe", kWaitForKey);
    pack.Dir().MakeDir("launcher\\capture\\p01_first");
    const QString capture = pack.Native("launcher/capture/p01_first");
    pack.Dir().WriteLines("work\\mapper.txt",
                          {"mod_1 \"key 306\" ", "hand_scrshot \"key 286 mod1\" ",
                           "hand_video \"key 288 mod1\" ", "key_space \"key 32\" "});
    pack.Dir().WriteLines("work\\run.conf",
                          {"[sdl]", "fullscreen=false", "output=surface", "usescancodes=false",
                           "mapperfile=" + pack.Native("work/mapper.txt"), "[dosbox]",
                           "captures=" + capture, "[autoexec]",
                           "mount c \"" + pack.Native("run/p01_first") + "\"", "c:", "prince.exe",
                           "exit"});
    pack.Dir().WriteScript(
        "work\\capture.sh",
        "cd \"$(dirname \"$0\")\"\n"
        "timeout 60 dosbox -conf run.conf -noconsole > dosbox.log 2>&1 &\n"
        "dosbox=$!\n"
        "wait_for() { for i in $(seq 100); do [ -e \"$1\" ] && return 0; sleep 0.1; done; "
        "return 1; }\n"
        "for i in $(seq 100); do\n"
        "    window=$(xdotool search --name DOSBox 2>/dev/null | head -1)\n"
        "    [ -n \"$window\" ] && break\n"
        "    sleep 0.1\n"
        "done\n"
        "xdotool windowfocus \"$window\"\n"
        "sleep 1\n"
        "xdotool key ctrl+F5 && wait_for \"$1/prince_000.png\"\n"
        "xdotool key ctrl+F5 && wait_for \"$1/prince_001.png\"\n"
        "xdotool key ctrl+F7 && wait_for \"$1/prince_000.avi\"\n"
        "sleep 1\n"
        "xdotool key ctrl+F7\n"
        "sleep 0.5\n"
        "xdotool key space\n"
        "wait $dosbox\n");

    QProcess xvfb;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", pack.Native("work"));
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.remove("SDL_VIDEODRIVER");
    xvfb.setProcessEnvironment(env);
    xvfb.setProcessChannelMode(QProcess::MergedChannels);
    xvfb.start("xvfb-run",
               {"-a", "-s", "-screen 0 800x600x24", pack.Native("work/capture.sh"), capture});
    ASSERT_TRUE(xvfb.waitForFinished(90000)) << "xvfb-run did not end";
    ASSERT_EQ(xvfb.exitCode(), 0) << xvfb.readAll().constData()
                                  << pack.Read("work\\dosbox.log").constData();

    // The names DOSBox wrote, as the folder holds them.
    const QStringList written = QDir(capture).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, QStringList({"prince_000.avi", "prince_000.png", "prince_001.png"}));
    EXPECT_EQ(levels::ScreenshotFiles(0), QStringList({"prince_000.png", "prince_001.png"}));
    EXPECT_EQ(levels::CountScreenshots(0), 2);
    EXPECT_EQ(levels::CountVideos(0), 1);
}

} // namespace
