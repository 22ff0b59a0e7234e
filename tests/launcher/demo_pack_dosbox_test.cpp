#include "launcher/dosbox_config.h"
#include "platform/fs.h"
#include "state/file_routines.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_screen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <optional>

#include <gtest/gtest.h>

namespace {

const QString kDemo = QUORVID_BINARY_DIR "/packs/demo";

// Runs Debian's dosbox headless on conf_lines; returns its console output.
QString RunDosBox(const testsupport::TempDir& dir, const QStringList& conf_lines)
{
    dir.WriteLines("test.conf", conf_lines);
    return testsupport::RunHeadlessDosBox("/usr/bin/dosbox", {"-conf", dir.Native("test.conf")},
                                          dir.Path(), dir.Native("home"));
}

TEST(DemoPackDosBox, GameProgramPrintsItsLine)
{
    testsupport::TempDir dir;
    dir.MakeDir("c");
    ASSERT_TRUE(QFile::copy(kDemo + "/run/beta/SWS.EXE", dir.Native("c/SWS.EXE")));
    const QStringList autoexec = {"mount C \"" + dir.Native("c") + "\"",
                                  "C:", "SWS.EXE /f > OUT.TXT", "exit"};
    RunDosBox(dir, testsupport::FixtureDosBoxConf(autoexec));
    EXPECT_EQ(dir.Read("c/OUT.TXT"), "VEZE demo program of team database 01: Original - 1997\r\n");
}

TEST(DemoPackDosBox, ConfigurationIsAcceptedAsItStands)
{
    testsupport::TempDir dir;
    dir.MakeDir("c");
    QFile conf(kDemo + "/launcher/alpha.conf");
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(conf.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 76);
    lines = lines.mid(0, 76);
    lines << "mount C \"" + dir.Native("c") + "\""
          << "C:"
          << "config -get render scaler > SCALER.TXT"
          << "config -get cpu cycles > CYCLES.TXT"
          << "exit";
    const QString output = RunDosBox(dir, lines);
    EXPECT_FALSE(output.contains("Unknown", Qt::CaseInsensitive)) << output.toStdString();
    EXPECT_FALSE(output.contains("not a valid", Qt::CaseInsensitive)) << output.toStdString();
    EXPECT_TRUE(dir.Read("c/SCALER.TXT").startsWith("normal2x"));
    EXPECT_TRUE(dir.Read("c/CYCLES.TXT").startsWith("3000"));
}

TEST(DemoPackDosBox, PackScriptRunsDebiansDosBox)
{
    // The launcher starts "dosbox\dosbox.exe"; the resolver runs the native script beside it.
    testsupport::TempDir dir;
    dir.MakeDir("c");
    dir.WriteLines("run_game.conf",
                   testsupport::FixtureDosBoxConf({"mount C \"" + dir.Native("c") + "\"",
                                                   "C:", "echo ran > RAN.TXT", "exit"}));
    testsupport::CurrentDirGuard cwd(dir.Path());
    testsupport::HeadlessDosBox headless(dir.Native("home"));
    const auto result =
        state::RunAndWait(kDemo + "/dosbox/dosbox.exe", " -conf run_game.conf -noconsole", 1);
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_TRUE(dir.Read("c/RAN.TXT").startsWith("ran"));
}

TEST(DemoPackDosBox, EveryGameConfigurationIsWrittenAndApplied)
{
    // Each demo pack laid out in a folder with a blank and a non-ASCII letter; every game's
    // configuration goes through the writer Play uses for the pack (the Prince of Persia pack:
    // the generic one; the other: the CD one) and DOSBox runs it: the settings it applied, and
    // the game that the written autoexec started from the mounted game folder.
    struct Pack
    {
        const char* folder;
        bool prince;
        int command_line; // the line that starts the game
    };
    for (const Pack& p : {Pack{"demo", false, 82}, Pack{"pop_demo", true, 81}})
    {
        const QString built = QUORVID_BINARY_DIR "/packs/" + QString(p.folder);
        ASSERT_TRUE(QFileInfo::exists(built)) << "build the demo packs first";
        testsupport::TempDir dir;
        const QString root = dir.Native("Mes jeux vidéo");
        QDir().mkpath(root);
        ASSERT_EQ(QProcess::execute("cp", {"-a", built + "/.", root}), 0);
        testsupport::CurrentDirGuard cwd(root);
        state::ResetSharedState();
        state::SetFolderRoots();
        ASSERT_TRUE(state::ReadPackDefinition().Ok) << p.folder;
        state::SharedState& st = state::shared();
        ASSERT_EQ(st.LIni.PackTitle.contains("PoP1"), p.prince) << p.folder;
        st.Settings.ScreenSize = 5;
        st.Settings.Effect = 8;
        st.Settings.Cycles = 11;
        st.Settings.Sound = 1;
        for (int game = 0; game < st.LIni.GameCount; ++game)
        {
            st.GameIndex = game;
            const QString folder = st.LIni.GameFolder[static_cast<size_t>(game)];
            const launcher::DosBoxConfigInput input =
                launcher::DosBoxConfigInputFromShared("hq2x", "12000");
            if (p.prince)
                launcher::WriteDosBoxConfigFile(input);
            else
                launcher::WriteCdGameDosBoxConfigFile(input);

            // A copy whose game line reports to a file and whose end holds the probes.
            QFile written(root + "/launcher/" + folder + ".conf");
            ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << folder.toStdString();
            QList<QByteArray> lines = written.readAll().split('\n');
            ASSERT_GE(lines.size(), p.command_line) << folder.toStdString();
            // After the game DOSBox shows every command it runs: only hidden ("@") commands,
            // the pause and the exit may follow it, no comment the pack left.
            for (const QByteArray& line : lines.mid(p.command_line))
            {
                const QByteArray text = line.trimmed();
                EXPECT_TRUE(text.isEmpty() || text.startsWith('@') || text == "pause" ||
                            text == "exit")
                    << p.folder << " " << folder.toStdString() << ": " << text.constData();
            }
            lines = lines.mid(0, p.command_line);
            lines.last() = lines.last().trimmed() + " > GAME.TXT\r";
            for (const char* probe :
                 {"render scaler > C:\\P1.TXT", "cpu cycles > C:\\P2.TXT",
                  "sdl windowresolution > C:\\P3.TXT", "mixer nosound > C:\\P4.TXT"})
                lines << "config -get " + QByteArray(probe) + "\r";
            lines << "exit\r";
            QFile probe(root + "/launcher/probe.conf");
            ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
            probe.write(lines.join('\n') + '\n');
            probe.close();
            testsupport::RunHeadlessDosBox("/usr/bin/dosbox", {"-conf", "probe.conf"},
                                           root + "/launcher", dir.Native("home"));

            const QString game_dir = root + "/run/" + folder + "/";
            const auto read = [&game_dir](const char* name) {
                QFile f(game_dir + name);
                return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed()
                                                   : QString("<none>");
            };
            const std::string row = QString("%1 %2").arg(p.folder, folder).toStdString();
            EXPECT_EQ(read("P1.TXT"), "hq2x") << row;
            EXPECT_EQ(read("P2.TXT"), "12000") << row;
            EXPECT_EQ(read("P3.TXT"), "640x480") << row;
            EXPECT_EQ(read("P4.TXT"), "true") << row;
            // Each game's stand-in program says what it is and ends: a Prince of Persia game
            // names its game, a VEZE game the team set whose program it holds (as installed, the
            // first).
            const QString said = read("GAME.TXT");
            if (p.prince)
            {
                const QString name = st.LIni.GameName[static_cast<size_t>(game)].section(' ', 0, 0);
                EXPECT_TRUE(said.startsWith(name) && said.endsWith("It ends here."))
                    << row << ": " << said.toStdString();
            }
            else
            {
                EXPECT_EQ(said, "VEZE demo program of team database 01: Original - 1997") << row;
            }
            EXPECT_TRUE(QFileInfo(root + "/launcher/capture/" + folder).isDir()) << row;
        }
    }
    state::ResetSharedState();
}

// The size of the first window whose title holds name, as xdotool reports it ("800x500"); empty
// when there is none.
QString WindowSize(const testsupport::VirtualScreen& screen, const QString& name)
{
    const std::optional<QString> said =
        screen.XdoTool({"search", "--name", name, "getwindowgeometry"});
    for (const QString& line : said.value_or(QString()).split('\n'))
    {
        if (line.trimmed().startsWith("Geometry:"))
            return line.trimmed().mid(QString("Geometry:").size()).trimmed();
    }
    return {};
}

// The demo pack laid out in a temporary folder, the first game's configuration written as Play
// writes it, and Debian's dosbox started on it on an X server of its own.
class DemoDosBoxOnScreen : public ::testing::Test
{
protected:
    // game: the first game's program in place of the demo's (empty: the demo's).
    void Start(int screen_size, int wide_screen, const QByteArray& game = {})
    {
        ASSERT_EQ(QProcess::execute("cp", {"-a", kDemo + "/.", dir.Path()}), 0);
        if (!game.isEmpty())
            dir.Write("run/alpha/SWS.EXE", game);
        cwd.emplace(dir.Path());
        state::ResetSharedState();
        state::SetFolderRoots();
        ASSERT_TRUE(state::ReadPackDefinition().Ok);
        state::SharedState& st = state::shared();
        st.GameIndex = 0;
        st.Settings.ScreenSize = screen_size;
        st.Settings.WideScreen = wide_screen;
        launcher::WriteCdGameDosBoxConfigFile(
            launcher::DosBoxConfigInputFromShared("normal2x", "3000"));

        ASSERT_FALSE(screen.Display().isEmpty()) << "Xvfb did not start";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("HOME", dir.Native("home"));
        QDir().mkpath(dir.Native("home"));
        dosbox.setProcessEnvironment(environment);
        dosbox.setWorkingDirectory(dir.Native("launcher"));
        dosbox.setStandardOutputFile(dir.Native("dosbox.log"));
        // The written configuration as Play hands it over. DOSBox opens its window at the game's
        // size and makes it anew for its output a moment later.
        ASSERT_FALSE(
            screen.StartWithWindow(dosbox, "/usr/bin/dosbox", {"-conf", "alpha.conf"}, "DOSBox")
                .isEmpty())
            << Log();
        QThread::msleep(2000);
    }

    std::string Log() const { return dir.Read("dosbox.log").toStdString(); }

    void TearDown() override
    {
        dosbox.kill();
        dosbox.waitForFinished(5000);
        state::ResetSharedState();
    }

    testsupport::TempDir dir;
    std::optional<testsupport::CurrentDirGuard> cwd;
    testsupport::VirtualScreen screen;
    QProcess dosbox;
};

TEST_F(DemoDosBoxOnScreen, TheWindowTakesTheSizeChosenInSetup)
{
    // Debian's DOSBox keeps its window at the game's own size with "output=surface"; the demo
    // configurations use an output that honours "windowresolution", as the Size list means it.
    // "Window 800 x 600", the game's own aspect; the demo's "pause" keeps the window open.
    ASSERT_NO_FATAL_FAILURE(Start(7, 1));
    // 800 x 600 fitted to the game's 16:10 picture.
    EXPECT_EQ(WindowSize(screen, "DOSBox"), "800x500") << Log();
}

// The files of the capture folder, by name.
QStringList CaptureFiles(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// Waits up to ten seconds for a file of the pattern that before did not hold.
bool WaitForNewFile(const QString& folder, const QString& pattern, const QStringList& before)
{
    for (int i = 0; i < 100; ++i)
    {
        if (CaptureFiles(folder, pattern).size() > before.size())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The Setup page and the hotkey list show Alt+F5 for a screenshot and Alt+F6 for a video. Every
// demo pack ships a mapper file (Debian's dosbox's own defaults with those two keys moved) that
// its configurations name; with it, Debian's dosbox takes the screenshot and the video on exactly
// those keys, and no longer on its default Ctrl+F5.
TEST_F(DemoDosBoxOnScreen, TheHotkeysShownAreTheKeysThatWork)
{
    const QString mapper = QString::fromLatin1(
        platform::fs::ReadFile(kDemo + "/launcher/mapper.txt").value_or("<missing>"));
    EXPECT_TRUE(mapper.contains("hand_scrshot \"key 286 mod2\" \n")) << mapper.toStdString();
    EXPECT_TRUE(mapper.contains("hand_video \"key 287 mod2\" \n"));
    // Every other binding stays: the keyboard, the other handlers, the modifier keys.
    EXPECT_TRUE(mapper.contains("hand_recwave \"key 287 mod1\" \n"));
    EXPECT_TRUE(mapper.contains("key_f5 \"key 286\" \n"));
    EXPECT_TRUE(mapper.contains("mod_2 \"key 308\" \"key 307\" \n"));
    EXPECT_EQ(mapper.count('\n'), 145);
    for (const char* pack : {"demo", "pop_demo", "omf_demo"})
    {
        const QString launcher = QUORVID_BINARY_DIR "/packs/" + QString(pack) + "/launcher/";
        EXPECT_EQ(platform::fs::ReadFile(launcher + "mapper.txt").value_or(QByteArray()),
                  mapper.toLatin1())
            << pack;
        const QStringList confs = QDir(launcher).entryList({"*.conf"}, QDir::Files);
        EXPECT_FALSE(confs.isEmpty()) << pack;
        for (const QString& conf : confs)
        {
            const QByteArray text = platform::fs::ReadFile(launcher + conf).value_or(QByteArray());
            EXPECT_TRUE(text.contains("\r\nmapperfile=mapper.txt\r\n"))
                << pack << " " << conf.toStdString();
            EXPECT_TRUE(text.contains("\r\nusescancodes=true\r\n"))
                << pack << " " << conf.toStdString();
        }
    }

    // The first game is one that keeps running, as a real game does while it is played: a key
    // that reaches DOS does not end it.
    ASSERT_NO_FATAL_FAILURE(Start(1, 1, testsupport::EndlessPatternProgram()));
    ASSERT_FALSE(screen.FocusWindow("DOSBox").isEmpty()) << Log();
    const QString capture = dir.Native("launcher/capture/alpha");

    const QStringList shots = CaptureFiles(capture, "*.png");
    ASSERT_TRUE(screen.Key("alt+F5"));
    EXPECT_TRUE(WaitForNewFile(capture, "*.png", shots)) << "Alt+F5 saves a screenshot";
    const QStringList shots_after = CaptureFiles(capture, "*.png");
    ASSERT_TRUE(screen.Key("ctrl+F5"));
    QThread::msleep(1500);
    EXPECT_EQ(CaptureFiles(capture, "*.png"), shots_after) << "Ctrl+F5 is no screenshot key";

    // Alt+F6 starts a video, stops it, and starts the next one.
    const QStringList videos = CaptureFiles(capture, "*.avi");
    ASSERT_TRUE(screen.Key("alt+F6"));
    EXPECT_TRUE(WaitForNewFile(capture, "*.avi", videos)) << "Alt+F6 starts a video";
    QThread::msleep(1000);
    const QStringList first_video = CaptureFiles(capture, "*.avi");
    ASSERT_TRUE(screen.Key("alt+F6"));
    QThread::msleep(1000);
    ASSERT_TRUE(screen.Key("alt+F6"));
    EXPECT_TRUE(WaitForNewFile(capture, "*.avi", first_video)) << "Alt+F6 stopped the first";
}

} // namespace
