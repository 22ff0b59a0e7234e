/*
 * Runs a real DOSBox on an Xvfb virtual screen and has it save two screenshots and one video into
 * alpha's capture folder through its own hotkeys. It then checks the files that DOSBox wrote and
 * drives the S'Shots and Videos pages over that folder. The fixture supplies the pack directory
 * and the Capture paths. The pages read the shared state and ask their questions through scripted
 * dialogs, so no user is needed. The test is skipped when dosbox, Xvfb or xdotool is not
 * installed, or when no X server starts.
 */
#include "captures/ui/screenshots_page.h"
#include "captures/ui/videos_page.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/ui/widgets.h"
#include "tests/support/virtual_screen.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

class CapturesDosBoxTest : public capturetest::PagesTest
{
protected:
    // Waits for a file that DOSBox writes to stop growing.
    static bool WaitForSettledFile(const QString& path)
    {
        // Gives up after 15 seconds, sampling the size every 300 ms.
        QDeadlineTimer deadline(15000);
        qint64 last = -1;
        while (!deadline.hasExpired())
        {
            const qint64 size = QFileInfo(path).size();
            // A file counts as settled when two samples in a row show the same nonzero size. Since
            // last starts at -1, the first pass never succeeds, so the file must stay unchanged
            // across at least one 300 ms pause. A file that does not exist yet reports size 0 and
            // keeps the loop waiting.
            if (QFileInfo::exists(path) && size > 0 && size == last)
                return true;
            last = size;
            QThread::msleep(300);
        }
        return false;
    }
};

TEST_F(CapturesDosBoxTest, ThePagesListPreviewAndDeleteWhatDosBoxWrote)
{
    for (const char* tool : {"dosbox", "Xvfb", "xdotool"})
    {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
    }
    testsupport::VirtualScreen screen;
    if (screen.Display().isEmpty())
        GTEST_SKIP() << "no X server could be started with Xvfb";

    // The program that DOSBox runs is placed in the folder that the config mounts as C:.
    pack.Dir().Write("dosgame\\ALPHA.COM", testsupport::EndlessPatternProgram());
    pack.Dir().MakeDir("launcher\\capture\\alpha");
    // The config runs DOSBox in a window with surface output and no sound, and points captures at
    // alpha's capture folder. Its autoexec mounts the game folder as C: and starts alpha.com, so
    // DOSBox names its captures after alpha.
    pack.Dir().WriteLines("test.conf", {"[sdl]", "fullscreen=false", "output=surface", "[dosbox]",
                                        "machine=svga_s3", "captures=" + Capture("alpha"),
                                        "[mixer]", "nosound=true", "[autoexec]",
                                        "mount c " + pack.Native("dosgame"), "c:", "alpha.com"});
    QProcess dosbox;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME points into the pack, so whatever DOSBox writes under the home folder lands there. The
    // dummy SDL audio driver means no sound device is needed.
    env.insert("HOME", pack.Native("home"));
    env.insert("SDL_AUDIODRIVER", "dummy");
    QDir().mkpath(pack.Native("home"));
    dosbox.setProcessEnvironment(env);
    // With the channels merged, the single readAll after exit holds both the log and the errors.
    // The failure message and the "Stopped capturing video." check both read it.
    dosbox.setProcessChannelMode(QProcess::MergedChannels);
    const QString window =
        screen.StartWithWindow(dosbox, "dosbox", {"-conf", pack.Native("test.conf")}, "DOSBox");
    ASSERT_FALSE(window.isEmpty()) << "no DOSBox window: " << dosbox.readAll().constData();
    QThread::msleep(1500); // the program draws its pattern

    // DOSBox's own keys: Ctrl+F5 saves a screenshot, Ctrl+Alt+F5 starts and stops a video. The X
    // server's keymap turns Ctrl+Alt+F5 into a switch of virtual terminals, which the server
    // takes for itself; with Shift held as well the key reaches DOSBox, whose binding still
    // matches.
    ASSERT_TRUE(screen.Key("ctrl+F5"));
    // Captures are numbered per program from 000, so the second Ctrl+F5 must give alpha_001.png.
    // Waiting for each file before sending the next key keeps the numbering in step.
    ASSERT_TRUE(testsupport::WaitForFile(Capture("alpha", "alpha_000.png")));
    ASSERT_TRUE(screen.Key("ctrl+F5"));
    ASSERT_TRUE(testsupport::WaitForFile(Capture("alpha", "alpha_001.png")));
    ASSERT_TRUE(screen.Key("ctrl+alt+shift+F5"));
    ASSERT_TRUE(testsupport::WaitForFile(Capture("alpha", "alpha_000.avi")));
    // The video records for about 1.5 s before the second Ctrl+Alt+Shift+F5 stops it.
    QThread::msleep(1500);
    ASSERT_TRUE(screen.Key("ctrl+alt+shift+F5"));
    // The AVI is complete only once DOSBox finishes writing it. Waiting until its size stops
    // changing keeps terminate() from cutting it short.
    EXPECT_TRUE(WaitForSettledFile(Capture("alpha", "alpha_000.avi")));
    dosbox.terminate();
    if (!dosbox.waitForFinished(10000))
        dosbox.kill();
    // The output is read after the process has ended, so it holds everything DOSBox printed.
    const QString output = QString::fromLocal8Bit(dosbox.readAll());
    EXPECT_TRUE(output.contains("Stopped capturing video.")) << output.toStdString();

    // What DOSBox wrote: <program>_<number>.png, 320 x 200 with a palette, and a ZMBV AVI.
    const QStringList written = QDir(Capture("alpha")).entryList(QDir::Files, QDir::Name);
    // Listed by name, the folder must hold exactly these three files and nothing else.
    EXPECT_EQ(written, QStringList({"alpha_000.avi", "alpha_000.png", "alpha_001.png"}));
    QImageReader reader(Capture("alpha", "alpha_000.png"));
    const QImage shot = reader.read();
    EXPECT_EQ(shot.size(), QSize(320, 200));
    EXPECT_EQ(shot.format(), QImage::Format_Indexed8);
    QFile avi(Capture("alpha", "alpha_000.avi"));
    ASSERT_TRUE(avi.open(QIODevice::ReadOnly));
    const QByteArray head = avi.read(256);
    // An AVI is a RIFF file whose form type "AVI " sits at byte 8; the ZMBV codec tag is looked
    // for within the first 256 bytes.
    EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "AVI ");
    EXPECT_TRUE(head.contains("ZMBV"));
    avi.close();

    // The S'Shots page lists, previews and deletes them.
    captures::ScreenshotsPage shots(state::shared(), main_window);
    // Picking the first name and pressing Select must list alpha's folder, as the row check below
    // requires.
    shots.cmbName2->addItems({"Alpha", "Beta", "Gamma"});
    shots.cmbName2->setCurrentIndex(0);
    shots.btnSelect2Click();
    QStringList rows = testsupport::Rows(shots.fileList);
    // The rows are sorted so that the check does not depend on the order the page lists them in.
    rows.sort();
    EXPECT_EQ(rows, QStringList({"alpha_000.png", "alpha_001.png"}));
    EXPECT_FALSE(shots.imgView->pixmap().isNull());
    EXPECT_TRUE(shots.fileList->toolTip().contains(" -- "))
        << shots.fileList->toolTip().toStdString();
    platform::dialogs::ScriptedDialogsScope dialogs;
    // Two Yes answers are queued for whatever yes/no questions Delete asks about the selected
    // files.
    dialogs->yes_no_answers = {platform::dialogs::Answer::Yes, platform::dialogs::Answer::Yes};
    shots.btnSelectAll->click();
    shots.btnDelete->click();
    EXPECT_EQ(testsupport::RowCount(shots.fileList), 0);

    // The Videos page lists it with its size, renames it and deletes it.
    captures::VideosPage videos(state::shared());
    videos.cmbName4->addItems({"Alpha", "Beta", "Gamma"});
    videos.cmbName4->setCurrentIndex(0);
    videos.btnSelect4Click();
    EXPECT_EQ(testsupport::Rows(videos.fileVideo), QStringList({"alpha_000.avi"}));
    EXPECT_TRUE(videos.panFileSize->text().endsWith("kBytes"));
    // Rename asks for the new name through the input dialog. The scripted answer becomes the
    // file's base name and .avi is kept.
    dialogs->input_answers = {QString("first fight")};
    videos.btnVideoRename->click();
    EXPECT_EQ(testsupport::Rows(videos.fileVideo), QStringList({"first fight.avi"}));
    videos.btnVideoDelete->click();
    EXPECT_EQ(testsupport::RowCount(videos.fileVideo), 0);
    EXPECT_TRUE(QDir(Capture("alpha")).entryList(QDir::Files).isEmpty());
    // No message box may have been shown by either page.
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

} // namespace
