#include "launcher/dosbox_config.h"

#include "state/shared_state.h"
#include "tests/launcher/dosbox_config_fixture.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

// Debian's dosbox reads the configurations our writers produce: each test writes a game's file
// through the real writer, appends probes that make DOSBox report the values it applied, runs it
// headless and compares.
namespace {

// Fixed host path: SetUp skips every test in the fixture when it is absent, so a machine without
// the package reports skips, not failures.
const char* const kDosBox = "/usr/bin/dosbox";

// Indexed by row % 16 in the generic test. Each entry is passed as the effect text and expected
// back unchanged from the "render scaler" probe, so every entry must already be the lower-case
// name DOSBox reports.
const char* const kScalers[] = {
    "none", "2xsai", "advinterp2x", "advinterp3x", "advmame2x", "advmame3x", "normal2x", "normal3x",
    "hq2x", "hq3x",  "super2xsai",  "supereagle",  "scan2x",    "scan3x",    "tv2x",     "tv3x"};
// Indexed by ScreenSize. Entry 0 is empty because size 0 means full screen, and the test then does
// not check the window resolution.
const char* const kWindowResolutions[] = {"",        "original", "320x240", "400x300", "500x375",
                                          "640x480", "720x540",  "800x600", "900x675", "1024x768"};
// 0.74 knows no "vga" machine and falls back to its default, svga_s3.
const char* const kMachines[] = {"svga_s3", "ega", "cga", "hercules"};

// Turns a cycles index into the text both given to the writer and expected from the probe: 20
// gives "max", any other index i gives (i + 1) * 1000, so 0 gives "1000" and 9 gives "10000".
QString CycleText(int index)
{
    return index == 20 ? QString("max") : QString::number((index + 1) * 1000);
}

// What DOSBox reported about one run.
struct Applied
{
    std::map<QString, QString> probes; // probe name -> value, trimmed
    QString args;                      // the command tail the game was started with
    QString dir;                       // "dir" of C:
    // Only the CD test looks at this listing.
    QString dir_d;                     // "dir" of D: (only the CD writer mounts one)
    QString console;                   // DOSBox's own output
};

// Each test gets a fresh temporary pack and freshly reset shared state, so rows and tests do not
// see one another's files or settings.
class DosBoxConfigDosBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(kDosBox))
            GTEST_SKIP() << "Debian's dosbox is not installed";
        // A blank and a non-ASCII letter in the pack folder and a long game folder name: all must
        // survive the mount.
        m_root = m_temp.Path() + "/Mes jeux vidéo";
        QDir().mkpath(m_root);
        // The shared state is global, so it is reset before the folders and titles are filled in.
        state::ResetSharedState();
        state::SharedState& st = state::shared();
        // The state keeps folders ending in a backslash. DosBoxConfigInputFromShared turns them
        // into host paths with forward slashes, as the file tests in the unit-test file check.
        st.RootDir = m_root + "\\";
        st.PackDir = st.RootDir;
        st.LauncherDir = st.RootDir + "launcher\\";
        st.LIni.PackTitle = "PC VEZE-Zelvatine PoP1-Demo 1.0";
        // GameIndex selects from this list: 0 is p01_original_levels and 1 is p05_tourna. The
        // second-engine test uses index 1, so its capture folder is p05_tourna even though it
        // mounts pop2.
        st.LIni.GameFolder = {"p01_original_levels", "p05_tourna"};
        st.LIni.GameCount = 2;
        // Every mountable folder gets the recorder under both names, because the generic and
        // second-engine writers start prince.exe and the CD writer starts sws.exe. README.TXT lets
        // a test confirm that the directory listing came from the intended host folder.
        for (const QString& folder :
             {QString("run/p01_original_levels"), QString("run/p05_tourna"), QString("pop2")})
        {
            Write(folder + "/PRINCE.EXE", testsupport::ArgsRecorderExe());
            Write(folder + "/SWS.EXE", testsupport::ArgsRecorderExe());
            Write(folder + "/README.TXT", "our own test folder\r\n");
        }
        // One shipped template for each game plus pop2.conf, placed in the launcher folder from
        // which the writers read and to which they write back.
        for (const QString& file : {QString("p01_original_levels.conf"), QString("p05_tourna.conf"),
                                    QString("pop2.conf")})
            WriteLines("launcher/" + file, testsupport::ShippedDosBoxConfigLines());
    }

    // A failed ASSERT_TRUE here returns only from this helper, not from the test that called it.
    void Write(const QString& rel, const QByteArray& bytes)
    {
        const QString path = m_root + "/" + rel;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    void WriteLines(const QString& rel, const QStringList& lines)
    {
        // Every line, the last included, ends in CR LF, and the text is stored as Latin-1 bytes.
        Write(rel, (lines.join("\r\n") + "\r\n").toLatin1());
    }

    QStringList ReadLines(const QString& rel)
    {
        QFile f(m_root + "/" + rel);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The final CR LF leaves an empty last piece after the split, and removeLast drops it, so
        // an 83-line file gives exactly 83 entries. A file that is missing yields an empty list.
        QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
        lines.removeLast();
        return lines;
    }

    // Copies the written configuration, puts the probes before its closing "exit" and runs DOSBox
    // on the copy. dos_folder is the host folder DOSBox mounts as C:.
    Applied Run(const QString& conf_name, const QString& dos_folder)
    {
        QStringList lines = ReadLines("launcher/" + conf_name);
        EXPECT_EQ(lines.value(82), "exit");
        lines = lines.mid(0, 82);
        // Short probe names keep the output files within DOS 8.3 names.
        const std::map<QString, QString> probes = {
            {"P1", "render scaler"},        {"P2", "cpu cycles"},      {"P3", "dosbox machine"},
            {"P4", "sdl windowresolution"}, {"P5", "mixer nosound"},   {"P6", "render aspect"},
            {"P7", "sdl fullscreen"},       {"P8", "dosbox captures"}, {"P9", "sdl fullresolution"},
            {"PA", "render frameskip"},     {"PB", "cpu core"},
        };
        for (const auto& [name, property] : probes)
            lines << "config -get " + property + " > C:\\" + name + ".TXT";
        lines << "dir > C:\\DIR.TXT"
              << "dir D:\\ > C:\\DIRD.TXT"
              << "exit";
        WriteLines("launcher/probe.conf", lines);
        for (const auto& [name, property] : probes)
            QFile::remove(dos_folder + "/" + name + ".TXT");
        QFile::remove(dos_folder + "/ARGS.TXT");

        Applied applied;
        // The working folder is the launcher folder, so the relative "-conf probe.conf" argument
        // resolves to the file written just above.
        applied.console = testsupport::RunHeadlessDosBox(kDosBox, {"-conf", "probe.conf"},
                                                         m_root + "/launcher", m_temp.Path());
        // Contents are read as UTF-8 and trimmed, so the newline DOS appends and any leading or
        // trailing blanks of the command tail do not count.
        const auto read = [&](const QString& name) {
            QFile f(dos_folder + "/" + name);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed()
                                               : QString("<none>");
        };
        for (const auto& [name, property] : probes)
            applied.probes[property] = read(name + ".TXT");
        applied.args = read("ARGS.TXT");
        applied.dir = read("DIR.TXT");
        applied.dir_d = read("DIRD.TXT");
        return applied;
    }

    // Invalid-value warnings other than the expected one for "machine=VGA".
    static QStringList Warnings(const QString& console)
    {
        QStringList warnings;
        // The console is split on '\n' and each matching line is trimmed. Only lines not quoting
        // "vga" are kept, because the writers put machine=VGA, which this DOSBox rejects and
        // replaces with svga_s3.
        for (const QString& line : console.split('\n'))
        {
            if (line.contains("not a valid value") && !line.contains("\"vga\""))
                warnings << line.trimmed();
        }
        return warnings;
    }

    testsupport::TempDir m_temp;
    // Declared after m_temp, so it is destroyed before the temporary folder is.
    testsupport::CurrentDirGuard m_cwd{QDir::currentPath()};
    QString m_root;
};

TEST_F(DosBoxConfigDosBoxTest, GenericWriterSettingsAreAppliedByDosBox)
{
    // Every scaler, every cycles item, every screen size, the four cards and sound on and off.
    const QString game_folder = m_root + "/run/p01_original_levels";
    // Twenty-one rows cover cycle indices 0 to 20 (20 is "max"). The moduli cycle every scaler
    // (16), screen size (10), frameskip (6), card (4), wide-screen pattern (3) and sound setting
    // (2).
    for (int row = 0; row < 21; ++row)
    {
        state::SharedState& st = state::shared();
        st.GameIndex = 0;
        st.Settings.ScreenSize = row % 10;
        st.Settings.WideScreen = row % 3 == 0 ? 0 : 1;
        st.Settings.Effect = row % 16;
        st.Settings.Cycles = row;
        st.Settings.FrameSkip = row % 6;
        st.Settings.Sound = row % 2;
        st.Settings.GraphicsCard = static_cast<std::uint8_t>(row % 4);
        // Cheat mode with level 4 is on in rows 0, 5, 10, 15 and 20.
        st.CheatModeActive = row % 5 == 0 ? 1 : 0;
        st.CheatSettings.Enabled = row % 5 == 0 ? 1 : 0;
        st.CheatSettings.Level = row % 5 == 0 ? 4 : 0;
        launcher::WriteDosBoxConfigFile(
            launcher::DosBoxConfigInputFromShared(kScalers[row % 16], CycleText(row)));

        const Applied a = Run("p01_original_levels.conf", game_folder);
        const std::string name = "row " + std::to_string(row);
        const auto probe = [&](const char* property) { return a.probes.at(property); };
        EXPECT_EQ(probe("render scaler"), kScalers[row % 16]) << name;
        EXPECT_EQ(probe("cpu cycles"), CycleText(row)) << name;
        // Card 0 is written as machine=VGA but applied as svga_s3, which is why kMachines differs
        // from the written text.
        EXPECT_EQ(probe("dosbox machine"), kMachines[row % 4]) << name;
        EXPECT_EQ(probe("sdl fullscreen"), row % 10 == 0 ? "true" : "false") << name;
        // Full screen uses the desktop size "0x0", while window sizes leave fullresolution at
        // "original".
        EXPECT_EQ(probe("sdl fullresolution"), row % 10 == 0 ? "0x0" : "original") << name;
        if (row % 10 != 0)
        {
            EXPECT_EQ(probe("sdl windowresolution"), kWindowResolutions[row % 10]) << name;
        }
        EXPECT_EQ(probe("mixer nosound"), row % 2 == 0 ? "false" : "true") << name;
        // Aspect correction is on when WideScreen is 0 or the card is 3. For example, row 7 (7 % 4
        // == 3) expects true and row 4 expects false.
        const bool aspect = row % 3 == 0 || row % 4 == 3;
        EXPECT_EQ(probe("render aspect"), aspect ? "true" : "false") << name;
        EXPECT_EQ(probe("render frameskip"), QString::number(row % 6)) << name;
        EXPECT_EQ(probe("cpu core"), row % 5 == 0 ? "dynamic" : "normal") << name;
        EXPECT_EQ(probe("dosbox captures"), m_root + "/launcher/capture/p01_original_levels")
            << name;
        EXPECT_TRUE(Warnings(a.console).isEmpty())
            << name << ": " << Warnings(a.console).join("; ").toStdString();

        // C: is the game's own folder, and the game was started with the pack's arguments.
        EXPECT_TRUE(a.dir.contains("README")) << name << ": " << a.dir.toStdString();
        EXPECT_TRUE(a.dir.contains("PRINCE")) << name;
        // Card 3 adds no card word. Row 0 expects "sblast VGA vornask 4", and row 3's "sblast " is
        // trimmed to "sblast" to match the trimmed ARGS.TXT.
        const QString card[] = {"VGA", "EGA", "CGA", ""};
        QString expected_args = "sblast " + card[row % 4];
        if (row % 5 == 0)
            expected_args += " vornask 4";
        EXPECT_EQ(a.args, expected_args.trimmed()) << name;
    }
    // The writer created the capture folder on the host; DOSBox did not.
    EXPECT_TRUE(QFileInfo(m_root + "/launcher/capture/p01_original_levels").isDir());
}

// The effect index is mapped through the second engine's own table (5 gives hq2x), and the
// "advmame3x" text is ignored. The command tail carries the keyword and "Level3" because cheat
// mode is active and enabled with level 3.
TEST_F(DosBoxConfigDosBoxTest, SecondEngineWriterRunsThePop2Folder)
{
    state::SharedState& st = state::shared();
    st.GameIndex = 1;
    st.Settings.ScreenSize = 3;
    st.Settings.Effect = 5; // the engine's own table: hq2x
    st.Settings.Cycles = 20;
    st.CheatModeActive = 1;
    st.CheatSettings.Enabled = 1;
    st.CheatSettings.Level = 3;
    launcher::WritePop2DosBoxConfigFile(launcher::DosBoxConfigInputFromShared("advmame3x", "max"));

    // The second-engine writer mounts the pop2 folder as C:, so the probes and ARGS.TXT land
    // there.
    const Applied a = Run("pop2.conf", m_root + "/pop2");
    EXPECT_EQ(a.probes.at("render scaler"), "hq2x");
    EXPECT_EQ(a.probes.at("cpu cycles"), "max");
    EXPECT_EQ(a.probes.at("sdl windowresolution"), "400x300");
    EXPECT_EQ(a.probes.at("dosbox captures"), m_root + "/launcher/capture/p05_tourna");
    EXPECT_EQ(a.args, "GLORBEMATIX Level3");
    EXPECT_TRUE(a.dir.contains("README"));
    EXPECT_TRUE(Warnings(a.console).isEmpty()) << Warnings(a.console).join("; ").toStdString();
}

TEST_F(DosBoxConfigDosBoxTest, CdWriterMountsTheGameFolderAsCAndD)
{
    state::SharedState& st = state::shared();
    // With this title DosBoxConfigInputFromShared clears PrinceSection, as the unit test of the
    // input checks; the CD writer behaves the same either way.
    st.LIni.PackTitle = "PC VEZE-Zelvatine XCOM-Zelvatine";
    st.GameIndex = 1;
    st.Settings.ScreenSize = 9;
    st.Settings.Cycles = 9;
    st.Settings.Sound = 1;
    st.Settings.GraphicsCard = 2;
    launcher::WriteCdGameDosBoxConfigFile(
        launcher::DosBoxConfigInputFromShared("SuperEagle", CycleText(9)));

    const Applied a = Run("p05_tourna.conf", m_root + "/run/p05_tourna");
    // The CD writer lowercases the item text, so "SuperEagle" is applied as supereagle.
    EXPECT_EQ(a.probes.at("render scaler"), "supereagle");
    EXPECT_EQ(a.probes.at("cpu cycles"), "10000");
    EXPECT_EQ(a.probes.at("dosbox machine"), "cga");
    EXPECT_EQ(a.probes.at("sdl windowresolution"), "1024x768");
    EXPECT_EQ(a.probes.at("mixer nosound"), "true");
    EXPECT_EQ(a.args, "/f");
    EXPECT_TRUE(a.dir.contains("SWS"));
    // Card 2 writes machine=CGA, which DOSBox accepts, so here no invalid-value line at all is
    // expected, not even the "vga" one.
    EXPECT_FALSE(a.console.contains("not a valid value")) << a.console.toStdString();
    // D: is the same host folder mounted as a CD drive, so its listing shows the same program.
    EXPECT_TRUE(a.dir_d.contains("SWS")) << a.dir_d.toStdString();
}

} // namespace
