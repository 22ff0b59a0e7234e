#include "levels/game_statistics.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_screen.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A DOS program that waits for a key and ends (INT 16h, then INT 21h function 4Ch): the game is
// running while the screenshots and the video are taken, so DOSBox names them after it.
const QByteArray kWaitForKey("\xb4\x00\xcd\x16\xb8\x00\x4c\xcd\x21", 9);

// Debian's dosbox on an X server of its own takes two screenshots with its screenshot key (Ctrl+F5)
// and records a short video while the game runs; the key presses come from xdotool. The video key
// moves from Ctrl+Alt+F5 to Ctrl+F7 through a mapper file, as the X server keeps Ctrl+Alt+F5 for
// switching consoles (a mapper file holds only the keys it names: the space bar that ends the game
// is named too). The count's masks must find exactly what DOSBox wrote.
TEST(CaptureNames, TheCountsFindWhatDosBoxWrites)
{
    for (const char* tool : {"dosbox", "Xvfb", "xdotool"})
    {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    }
    testsupport::VirtualScreen screen;
    ASSERT_FALSE(screen.Display().isEmpty()) << "Xvfb did not start";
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

    QProcess dosbox;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", pack.Native("work"));
    env.insert("SDL_AUDIODRIVER", "dummy");
    dosbox.setProcessEnvironment(env);
    dosbox.setWorkingDirectory(pack.Native("work"));
    dosbox.setProcessChannelMode(QProcess::MergedChannels);
    const QString window =
        screen.StartWithWindow(dosbox, "dosbox", {"-conf", "run.conf", "-noconsole"}, "DOSBox");
    ASSERT_FALSE(window.isEmpty()) << "no DOSBox window: " << dosbox.readAll().constData();
    QThread::msleep(1000); // the game waits for its key
    const auto press = [&screen](const char* keys, const QString& written) {
        return screen.Key(keys) && testsupport::WaitForFile(written);
    };
    EXPECT_TRUE(press("ctrl+F5", capture + "/prince_000.png"));
    EXPECT_TRUE(press("ctrl+F5", capture + "/prince_001.png"));
    EXPECT_TRUE(press("ctrl+F7", capture + "/prince_000.avi"));
    QThread::msleep(1000);
    EXPECT_TRUE(screen.Key("ctrl+F7"));
    QThread::msleep(500);
    EXPECT_TRUE(screen.Key("space"));
    if (!dosbox.waitForFinished(30000))
    {
        dosbox.kill();
        dosbox.waitForFinished(5000);
        ADD_FAILURE() << "DOSBox did not end: " << dosbox.readAll().constData();
    }

    // The names DOSBox wrote, as the folder holds them.
    const QStringList written = QDir(capture).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, QStringList({"prince_000.avi", "prince_000.png", "prince_001.png"}));
    EXPECT_EQ(levels::ScreenshotFiles(0), QStringList({"prince_000.png", "prince_001.png"}));
    EXPECT_EQ(levels::CountScreenshots(0), 2);
    EXPECT_EQ(levels::CountVideos(0), 1);
}

} // namespace
