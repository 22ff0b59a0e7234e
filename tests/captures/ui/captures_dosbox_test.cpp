#include "captures/ui/screenshots_page.h"
#include "captures/ui/videos_page.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/support/ui/widgets.h"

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

// A virtual X server for one test; Display() is empty when none could be started.
class VirtualScreen
{
public:
    VirtualScreen()
    {
        // Xvfb picks a free display itself and writes its number to the descriptor named.
        m_server.start("Xvfb",
                       {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(5000))
            return;
        QDeadlineTimer deadline(10000);
        while (!m_server.canReadLine() && !deadline.hasExpired())
            m_server.waitForReadyRead(100);
        const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
        if (!number.isEmpty())
            m_display = ":" + number;
    }
    ~VirtualScreen()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }
    QString Display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// A COM program that sets VGA mode 13h, fills the screen with a pattern of all 256 colours and
// waits in a loop until DOSBox is ended.
QByteArray PatternProgram()
{
    const unsigned char code[] = {
        0xB8, 0x13, 0x00, 0xCD, 0x10, // mov ax, 13h; int 10h
        0xB8, 0x00, 0xA0, 0x8E, 0xC0, // mov ax, A000h; mov es, ax
        0x31, 0xFF,                   // xor di, di
        0xB9, 0x00, 0xFA,             // mov cx, 64000
        0x89, 0xF8,                   // fill: mov ax, di
        0xAA,                         // stosb
        0xE2, 0xFB,                   // loop fill
        0xEB, 0xFE,                   // jmp $
    };
    return QByteArray(reinterpret_cast<const char*>(code), sizeof code);
}

class CapturesDosBoxTest : public capturetest::PagesTest
{
protected:
    bool Key(const QString& display, const QString& keys)
    {
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", {"key", "--clearmodifiers", keys});
        return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
    }

    // The window of the DOSBox started as dosbox, focused; empty when none came up before it ended
    // or within 20 seconds.
    QString DosBoxWindow(const QString& display, const QProcess& dosbox)
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && dosbox.state() != QProcess::NotRunning)
        {
            QProcess search;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DISPLAY", display);
            search.setProcessEnvironment(env);
            search.start("xdotool", {"search", "--name", "DOSBox"});
            search.waitForFinished(5000);
            const QString window =
                QString::fromLatin1(search.readAllStandardOutput()).split('\n').first().trimmed();
            if (!window.isEmpty())
            {
                QProcess focus;
                focus.setProcessEnvironment(env);
                focus.start("xdotool", {"windowfocus", "--sync", window});
                focus.waitForFinished(5000);
                return window;
            }
            QThread::msleep(200);
        }
        return {};
    }

    // Waits for a file that DOSBox writes to stop growing.
    static bool WaitForSettledFile(const QString& path)
    {
        QDeadlineTimer deadline(15000);
        qint64 last = -1;
        while (!deadline.hasExpired())
        {
            const qint64 size = QFileInfo(path).size();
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
    VirtualScreen screen;
    if (screen.Display().isEmpty())
        GTEST_SKIP() << "no X server could be started with Xvfb";

    pack.Dir().Write("dosgame\\ALPHA.COM", PatternProgram());
    pack.Dir().MakeDir("launcher\\capture\\alpha");
    pack.Dir().WriteLines("test.conf", {"[sdl]", "fullscreen=false", "output=surface", "[dosbox]",
                                        "machine=svga_s3", "captures=" + Capture("alpha"),
                                        "[mixer]", "nosound=true", "[autoexec]",
                                        "mount c " + pack.Native("dosgame"), "c:", "alpha.com"});
    QProcess dosbox;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", screen.Display());
    env.insert("HOME", pack.Native("home"));
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.remove("SDL_VIDEODRIVER");
    QDir().mkpath(pack.Native("home"));
    dosbox.setProcessEnvironment(env);
    dosbox.setProcessChannelMode(QProcess::MergedChannels);
    // On a busy machine a new X server may turn the first connection away; DOSBox then ends at
    // once ("Couldn't open X11 display") and gets another try.
    QString window;
    QString output;
    for (int attempt = 0; attempt < 3 && window.isEmpty(); ++attempt)
    {
        dosbox.start("dosbox", {"-conf", pack.Native("test.conf")});
        ASSERT_TRUE(dosbox.waitForStarted(10000));
        window = DosBoxWindow(screen.Display(), dosbox);
        if (window.isEmpty())
        {
            dosbox.kill();
            dosbox.waitForFinished(5000);
            output += QString::fromLocal8Bit(dosbox.readAll());
        }
    }
    ASSERT_FALSE(window.isEmpty()) << "no DOSBox window: " << output.toStdString();
    QThread::msleep(1500); // the program draws its pattern

    // DOSBox's own keys: Ctrl+F5 saves a screenshot, Ctrl+Alt+F5 starts and stops a video. The X
    // server's keymap turns Ctrl+Alt+F5 into a switch of virtual terminals, which the server
    // takes for itself; with Shift held as well the key reaches DOSBox, whose binding still
    // matches.
    ASSERT_TRUE(Key(screen.Display(), "ctrl+F5"));
    ASSERT_TRUE(testsupport::WaitForFile(Capture("alpha", "alpha_000.png")));
    ASSERT_TRUE(Key(screen.Display(), "ctrl+F5"));
    ASSERT_TRUE(testsupport::WaitForFile(Capture("alpha", "alpha_001.png")));
    ASSERT_TRUE(Key(screen.Display(), "ctrl+alt+shift+F5"));
    ASSERT_TRUE(testsupport::WaitForFile(Capture("alpha", "alpha_000.avi")));
    QThread::msleep(1500);
    ASSERT_TRUE(Key(screen.Display(), "ctrl+alt+shift+F5"));
    EXPECT_TRUE(WaitForSettledFile(Capture("alpha", "alpha_000.avi")));
    dosbox.terminate();
    if (!dosbox.waitForFinished(10000))
        dosbox.kill();
    output = QString::fromLocal8Bit(dosbox.readAll());
    EXPECT_TRUE(output.contains("Stopped capturing video.")) << output.toStdString();

    // What DOSBox wrote: <program>_<number>.png, 320 x 200 with a palette, and a ZMBV AVI.
    const QStringList written = QDir(Capture("alpha")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, QStringList({"alpha_000.avi", "alpha_000.png", "alpha_001.png"}));
    QImageReader reader(Capture("alpha", "alpha_000.png"));
    const QImage shot = reader.read();
    EXPECT_EQ(shot.size(), QSize(320, 200));
    EXPECT_EQ(shot.format(), QImage::Format_Indexed8);
    QFile avi(Capture("alpha", "alpha_000.avi"));
    ASSERT_TRUE(avi.open(QIODevice::ReadOnly));
    const QByteArray head = avi.read(256);
    EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "AVI ");
    EXPECT_TRUE(head.contains("ZMBV"));
    avi.close();

    // The S'Shots page lists, previews and deletes them.
    captures::ScreenshotsPage shots(state::shared(), main_window);
    shots.cmbName2->addItems({"Alpha", "Beta", "Gamma"});
    shots.cmbName2->setCurrentIndex(0);
    shots.btnSelect2Click();
    QStringList rows = testsupport::Rows(shots.fileList);
    rows.sort();
    EXPECT_EQ(rows, QStringList({"alpha_000.png", "alpha_001.png"}));
    EXPECT_FALSE(shots.imgView->pixmap().isNull());
    EXPECT_TRUE(shots.fileList->toolTip().contains(" -- "))
        << shots.fileList->toolTip().toStdString();
    platform::dialogs::ScriptedDialogsScope dialogs;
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
    dialogs->input_answers = {QString("first fight")};
    videos.btnVideoRename->click();
    EXPECT_EQ(testsupport::Rows(videos.fileVideo), QStringList({"first fight.avi"}));
    videos.btnVideoDelete->click();
    EXPECT_EQ(testsupport::RowCount(videos.fileVideo), 0);
    EXPECT_TRUE(QDir(Capture("alpha")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

} // namespace
