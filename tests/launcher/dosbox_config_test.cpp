/*
 * Checks the configuration writers at two levels. The Patch functions map the lines of a file to
 * patched lines by fixed 1-based line number. Most cases run all three through the kWriters table,
 * and a file of marker lines shows exactly which lines each one replaces. DosBoxConfigFileTest
 * builds a pack in a temporary folder and checks DosBoxConfigInputFromShared together with the
 * Write functions. Those tests cover the bytes written to disk, the folders created, the current
 * folder left behind and the I/O error raised on bad input.
 */
#include "launcher/dosbox_config.h"

#include "platform/errors.h"
#include "platform/fs.h"
#include "state/shared_state.h"
#include "tests/launcher/dosbox_config_fixture.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using testsupport::ShippedDosBoxConfigLines;

// A Prince of Persia pack's input with the Setup page's defaults.
launcher::DosBoxConfigInput PrinceInput()
{
    // Folder fields follow DosBoxConfigInputFromShared: the launcher folder keeps the state's
    // trailing backslash, while mount folders are host paths ending in "/". Expected lines such as
    // "mount C \"/packs/zel/run/p01_orig/\"" copy them verbatim.
    launcher::DosBoxConfigInput input;
    input.Settings.ScreenSize = 2;
    input.Settings.WideScreen = 1;
    input.Settings.Effect = 3;
    input.Settings.Cycles = 6;
    input.EffectText = "advinterp3x";
    input.CycleText = "7000";
    input.PrinceSection = true;
    input.GameFolder = "p01_orig";
    input.LauncherDir = "/packs/zel/launcher\\";
    input.GameMountFolder = "/packs/zel/run/p01_orig/";
    input.Pop2MountFolder = "/packs/zel/pop2/";
    input.CaptureFolder = "/packs/zel/launcher/capture/p01_orig";
    return input;
}

using Patch = std::function<QStringList(QStringList, const launcher::DosBoxConfigInput&)>;

struct Writer
{
    const char* name;
    Patch patch;
};

// Tests select writers by comparing these names as strings, so a renamed entry silently drops out
// of the marker test.
const Writer kWriters[] = {
    {"generic", launcher::PatchDosBoxConfig},
    {"second engine", launcher::PatchPop2DosBoxConfig},
    {"cd", launcher::PatchCdGameDosBoxConfig},
};

QString Line(const QStringList& lines, int number)
{
    // Takes a 1-based number. Past the end it returns "<missing>", so a shortened output fails the
    // comparison instead of reading out of range.
    return lines.value(number - 1, "<missing>");
}

// Line numbers whose text differs between two files of equal length.
std::set<int> ChangedLines(const QStringList& before, const QStringList& after)
{
    // Compares only the common length and reports 1-based numbers. A change of length does not
    // show here and is checked separately through size().
    std::set<int> changed;
    for (int i = 0; i < before.size() && i < after.size(); ++i)
    {
        if (before[i] != after[i])
            changed.insert(i + 1);
    }
    return changed;
}

// Size 0 is full screen: fullscreen=true and fullresolution=0x0. Sizes 2 to 9 write a window size,
// and size 1 writes "original".
TEST(DosBoxConfigPatch, ScreenSizeSetsFullscreenAndResolutionLines)
{
    struct Case
    {
        int screen_size;
        const char* line2;
        const char* line4;
        const char* line5;
    };
    const Case cases[] = {
        {0, "fullscreen=true", "fullresolution=0x0", "windowresolution=original"},
        {1, "fullscreen=false", "fullresolution=original", "windowresolution=original"},
        {2, "fullscreen=false", "fullresolution=original", "windowresolution=320x240"},
        {3, "fullscreen=false", "fullresolution=original", "windowresolution=400x300"},
        {4, "fullscreen=false", "fullresolution=original", "windowresolution=500x375"},
        {5, "fullscreen=false", "fullresolution=original", "windowresolution=640x480"},
        {6, "fullscreen=false", "fullresolution=original", "windowresolution=720x540"},
        {7, "fullscreen=false", "fullresolution=original", "windowresolution=800x600"},
        {8, "fullscreen=false", "fullresolution=original", "windowresolution=900x675"},
        {9, "fullscreen=false", "fullresolution=original", "windowresolution=1024x768"},
    };
    QStringList shipped = ShippedDosBoxConfigLines();
    shipped[4] = "windowresolution=1280x960"; // full screen must leave line 5 as it is
    for (const Case& c : cases)
    {
        launcher::DosBoxConfigInput input = PrinceInput();
        input.Settings.ScreenSize = c.screen_size;
        const char* expected5 = c.screen_size == 0 ? "windowresolution=1280x960" : c.line5;
        for (const Writer& w : kWriters)
        {
            const QStringList out = w.patch(shipped, input);
            const QString row = QString("%1 writer, size %2").arg(w.name).arg(c.screen_size);
            EXPECT_EQ(Line(out, 2), c.line2) << row.toStdString();
            EXPECT_EQ(Line(out, 5), expected5) << row.toStdString();
            // The second engine's file keeps its own full-screen resolution.
            const QString line4 = QString(w.name) == "second engine" ? Line(shipped, 4) : c.line4;
            EXPECT_EQ(Line(out, 4), line4) << row.toStdString();
        }
    }
}

TEST(DosBoxConfigPatch, AspectFrameskipCyclesAndSound)
{
    struct Case
    {
        int wide_screen;
        int card;
        int frame_skip;
        const char* cycles;
        int sound;
        const char* line21;
        const char* line22;
        const char* line27;
        const char* line32;
    };
    // Aspect is true when wide_screen is 0 or the card is 3, as in the last two rows. Cycles are
    // copied from CycleText unchanged, and nosound mirrors sound.
    const Case cases[] = {
        {0, 0, 0, "7000", 0, "frameskip=0", "aspect=true", "cycles=7000", "nosound=false"},
        {1, 0, 3, "max", 1, "frameskip=3", "aspect=false", "cycles=max", "nosound=true"},
        {1, 2, 5, "1000", 0, "frameskip=5", "aspect=false", "cycles=1000", "nosound=false"},
        {1, 3, 0, "20000", 1, "frameskip=0", "aspect=true", "cycles=20000", "nosound=true"},
        {0, 3, 1, "12000", 0, "frameskip=1", "aspect=true", "cycles=12000", "nosound=false"},
    };
    for (const Case& c : cases)
    {
        launcher::DosBoxConfigInput input = PrinceInput();
        input.Settings.WideScreen = c.wide_screen;
        input.Settings.GraphicsCard = static_cast<std::uint8_t>(c.card);
        input.Settings.FrameSkip = c.frame_skip;
        input.CycleText = c.cycles;
        input.Settings.Sound = c.sound;
        for (const Writer& w : kWriters)
        {
            const QStringList out = w.patch(ShippedDosBoxConfigLines(), input);
            const std::string row = QString("%1 writer, wide %2 card %3")
                                        .arg(w.name)
                                        .arg(c.wide_screen)
                                        .arg(c.card)
                                        .toStdString();
            EXPECT_EQ(Line(out, 21), c.line21) << row;
            EXPECT_EQ(Line(out, 22), c.line22) << row;
            EXPECT_EQ(Line(out, 27), c.line27) << row;
            EXPECT_EQ(Line(out, 32), c.line32) << row;
        }
    }
}

// The generic writer copies the item text as given, so "HQ3x" keeps its case, while the CD writer
// lowercases it. The second engine ignores the text and maps Effect through its own table, where 6
// and 7 both give hq3x.
TEST(DosBoxConfigPatch, ScalerLinePerWriter)
{
    // The second engine maps the index by its own table; the others write the item text.
    const char* const pop2[] = {"none",      "super2xsai", "supereagle", "advmame2x",
                                "advmame3x", "hq2x",       "hq3x",       "hq3x"};
    const char* const items[] = {"none",      "2xsai",     "advinterp2x", "advinterp3x",
                                 "advmame2x", "advmame3x", "normal2x",    "HQ3x"};
    for (int effect = 0; effect < 8; ++effect)
    {
        launcher::DosBoxConfigInput input = PrinceInput();
        input.Settings.Effect = effect;
        input.EffectText = items[effect];
        const std::string row = "effect " + std::to_string(effect);
        EXPECT_EQ(Line(launcher::PatchDosBoxConfig(ShippedDosBoxConfigLines(), input), 23),
                  QString("scaler=") + items[effect])
            << row;
        EXPECT_EQ(Line(launcher::PatchCdGameDosBoxConfig(ShippedDosBoxConfigLines(), input), 23),
                  QString("scaler=") + QString(items[effect]).toLower())
            << row;
        EXPECT_EQ(Line(launcher::PatchPop2DosBoxConfig(ShippedDosBoxConfigLines(), input), 23),
                  QString("scaler=") + pop2[effect])
            << row;
    }
}

TEST(DosBoxConfigPatch, CoreLineFollowsTheCheatFlagInTheGenericWriterOnly)
{
    for (int active : {0, 1})
    {
        for (int enabled : {0, 1})
        {
            launcher::DosBoxConfigInput input = PrinceInput();
            input.CheatModeActive = active;
            input.CheatSettings.Enabled = static_cast<std::uint8_t>(enabled);
            const std::string row =
                "active " + std::to_string(active) + " enabled " + std::to_string(enabled);
            EXPECT_EQ(Line(launcher::PatchDosBoxConfig(ShippedDosBoxConfigLines(), input), 26),
                      enabled ? "core=dynamic" : "core=normal")
                << row;
            EXPECT_EQ(Line(launcher::PatchPop2DosBoxConfig(ShippedDosBoxConfigLines(), input), 26),
                      "core=auto")
                << row;
            EXPECT_EQ(
                Line(launcher::PatchCdGameDosBoxConfig(ShippedDosBoxConfigLines(), input), 26),
                "core=auto")
                << row;
        }
    }
}

TEST(DosBoxConfigPatch, GenericPrinceGameCommand)
{
    struct Case
    {
        const char* game;
        int card;
        int active;
        int enabled;
        int level;
        const char* command;
    };
    const Case cases[] = {
        {"p01_orig", 0, 0, 0, 0, "prince.exe sblast VGA"},
        {"p01_orig", 1, 0, 1, 4, "prince.exe sblast EGA"},
        {"p01_orig", 2, 1, 0, 4, "prince.exe sblast CGA"},
        {"p01_orig", 3, 0, 0, 0, "prince.exe sblast "},
        {"p05_tourna", 0, 1, 1, 3, "prince.exe stdsnd VGA quiltan 3"},
        {"p05_tourna", 0, 1, 1, 0, "prince.exe stdsnd VGA quiltan"},
        {"p01_orig", 0, 1, 1, 0, "prince.exe sblast VGA vornask"},
        {"p07_rev", 2, 1, 1, 12, "prince.exe sblast CGA pelmar! 12"},
        {"p08_ara", 0, 1, 1, 0, "prince.exe sblast VGA tabrinek"},
        {"p09_host", 0, 1, 1, 2, "prince.exe sblast VGA dravosk 2"},
        // Later tests win: a "_tourna" folder that is also "_host" gets the "_host" keyword.
        {"p10_tourna_host", 0, 1, 1, 0, "prince.exe stdsnd VGA dravosk"},
        {"p11_rev_ara", 0, 1, 1, 0, "prince.exe sblast VGA tabrinek"},
    };
    for (const Case& c : cases)
    {
        launcher::DosBoxConfigInput input = PrinceInput();
        input.GameFolder = c.game;
        input.Settings.GraphicsCard = static_cast<std::uint8_t>(c.card);
        input.CheatModeActive = c.active;
        input.CheatSettings.Enabled = static_cast<std::uint8_t>(c.enabled);
        input.CheatSettings.Level = c.level;
        const QStringList out = launcher::PatchDosBoxConfig(ShippedDosBoxConfigLines(), input);
        EXPECT_EQ(Line(out, 81), c.command)
            << c.game << " card " << c.card << " active " << c.active << " enabled " << c.enabled;
    }
}

TEST(DosBoxConfigPatch, MachineLineOfEachCard)
{
    const char* const machines[] = {"machine=VGA", "machine=EGA", "machine=CGA",
                                    "machine=hercules"};
    for (int card = 0; card < 4; ++card)
    {
        launcher::DosBoxConfigInput input = PrinceInput();
        input.Settings.GraphicsCard = static_cast<std::uint8_t>(card);
        for (const Writer& w : kWriters)
            EXPECT_EQ(Line(w.patch(ShippedDosBoxConfigLines(), input), 16), machines[card])
                << w.name << " card " << card;
    }
}

TEST(DosBoxConfigPatch, GenericPrinceSectionMountsTheGameFolder)
{
    const QStringList out = launcher::PatchDosBoxConfig(ShippedDosBoxConfigLines(), PrinceInput());
    EXPECT_EQ(Line(out, 17), "captures=/packs/zel/launcher/capture/p01_orig");
    EXPECT_EQ(Line(out, 74), "joysticktype=auto");
    EXPECT_EQ(Line(out, 77), "mount C \"/packs/zel/run/p01_orig/\"");
    EXPECT_EQ(Line(out, 78), "C:");
    EXPECT_EQ(Line(out, 79), "cd \\");
    EXPECT_EQ(Line(out, 80), "cd \\");
    EXPECT_EQ(Line(out, 82), "");
    EXPECT_EQ(Line(out, 83), "exit");
    EXPECT_EQ(out.size(), 83);
}

TEST(DosBoxConfigPatch, EachWriterTouchesOnlyItsLines)
{
    // A file whose every line is a marker shows exactly which lines a writer replaced.
    QStringList markers;
    for (int i = 1; i <= 90; ++i)
        markers << QString("marker %1").arg(i);
    struct Case
    {
        const char* writer;
        bool prince;
        int screen_size;
        std::set<int> lines;
    };
    const Case cases[] = {
        {"generic", false, 0, {2, 4, 21, 22, 23, 26, 27, 32}},
        {"generic", false, 4, {2, 4, 5, 21, 22, 23, 26, 27, 32}},
        {"generic", true, 4, {2, 4, 5, 16, 17, 21, 22, 23, 26, 27, 32, 74, 77, 78, 79, 80, 81}},
        {"second engine", false, 4, {2, 5, 21, 22, 23, 27, 32}},
        {"second engine", true, 0, {2, 16, 17, 21, 22, 23, 27, 32, 74, 77, 78, 79, 80, 81}},
        {"cd", false, 4, {2, 4, 5, 16, 17, 21, 22, 23, 27, 32, 77, 78, 79, 80, 81, 82}},
        {"cd", true, 0, {2, 4, 16, 17, 21, 22, 23, 27, 32, 77, 78, 79, 80, 81, 82}},
    };
    for (const Case& c : cases)
    {
        launcher::DosBoxConfigInput input = PrinceInput();
        input.PrinceSection = c.prince;
        input.Settings.ScreenSize = c.screen_size;
        for (const Writer& w : kWriters)
        {
            if (QString(w.name) != c.writer)
                continue;
            const QStringList out = w.patch(markers, input);
            EXPECT_EQ(out.size(), markers.size());
            EXPECT_EQ(ChangedLines(markers, out), c.lines)
                << c.writer << " prince " << c.prince << " size " << c.screen_size;
        }
    }
}

TEST(DosBoxConfigPatch, SecondEngineSection)
{
    struct Case
    {
        int active;
        int enabled;
        int level;
        const char* command;
    };
    // Only CheatModeActive exactly 1 together with Enabled adds the keyword, so active 2 gives the
    // plain command. The keyword follows two blanks, and "Level" plus the number is added only for
    // a nonzero level.
    const Case cases[] = {
        {0, 0, 0, "prince.exe"},
        {0, 1, 5, "prince.exe"},
        {2, 1, 5, "prince.exe"},
        {1, 1, 0, "prince.exe  GLORBEMATIX"},
        {1, 1, 7, "prince.exe  GLORBEMATIX Level7"},
        // Cheat mode on with the flag off: the plain command, never the file's line extended.
        {1, 0, 7, "prince.exe"},
    };
    for (const Case& c : cases)
    {
        launcher::DosBoxConfigInput input = PrinceInput();
        input.CheatModeActive = c.active;
        input.CheatSettings.Enabled = static_cast<std::uint8_t>(c.enabled);
        input.CheatSettings.Level = c.level;
        QStringList lines = ShippedDosBoxConfigLines();
        lines[80] = "prince.exe VGA VGA";
        for (int run = 1; run <= 3; ++run)
        {
            lines = launcher::PatchPop2DosBoxConfig(lines, input);
            EXPECT_EQ(Line(lines, 81), c.command)
                << "active " << c.active << " enabled " << c.enabled << " run " << run;
        }
    }
    const QStringList out =
        launcher::PatchPop2DosBoxConfig(ShippedDosBoxConfigLines(), PrinceInput());
    EXPECT_EQ(Line(out, 17), "captures=/packs/zel/launcher/capture/p01_orig");
    EXPECT_EQ(Line(out, 74), "joysticktype=auto");
    // The second engine always mounts Pop2MountFolder, not the game folder.
    EXPECT_EQ(Line(out, 77), "mount C \"/packs/zel/pop2/\"");
    EXPECT_EQ(Line(out, 78), "C:");
    EXPECT_EQ(Line(out, 79), "cd \\");
    EXPECT_EQ(Line(out, 80), "cd \\");
}

TEST(DosBoxConfigPatch, CdGameSectionWhateverThePackTitle)
{
    for (bool prince : {false, true})
    {
        launcher::DosBoxConfigInput input = PrinceInput();
        input.PrinceSection = prince;
        input.GameFolder = "x01_ufo";
        input.GameMountFolder = "/packs/my games/run/x01_ufo/";
        const QStringList out =
            launcher::PatchCdGameDosBoxConfig(ShippedDosBoxConfigLines(), input);
        EXPECT_EQ(Line(out, 17), "captures=/packs/zel/launcher/capture/p01_orig") << prince;
        EXPECT_EQ(Line(out, 74), "joysticktype=none") << prince;
        // A folder containing a blank works because the writer quotes it.
        EXPECT_EQ(Line(out, 77), "mount C \"/packs/my games/run/x01_ufo/\"") << prince;
        EXPECT_EQ(Line(out, 78), "mount D \"/packs/my games/run/x01_ufo/\" -t cdrom") << prince;
        EXPECT_EQ(Line(out, 79), "C:") << prince;
        EXPECT_EQ(Line(out, 80), "") << prince;
        EXPECT_EQ(Line(out, 81), "") << prince;
        EXPECT_EQ(Line(out, 82), "sws.exe /f") << prince;
        EXPECT_EQ(Line(out, 83), "exit") << prince;
    }
}

// No writer adds or removes lines. A 20-line file keeps 20 lines, with the patches for later lines
// dropped, a 2500-line file keeps its whole tail, and an empty file stays empty.
TEST(DosBoxConfigPatch, KeepsTheFileLengthShortOrLong)
{
    // A short file gets only the lines it has; a long one keeps every line after the last patched.
    QStringList shorter = ShippedDosBoxConfigLines().mid(0, 20);
    QStringList longer = ShippedDosBoxConfigLines();
    for (int i = longer.size(); i < 2500; ++i)
        longer << QString("rem line %1").arg(i + 1);
    for (const Writer& w : kWriters)
    {
        const QStringList short_out = w.patch(shorter, PrinceInput());
        EXPECT_EQ(short_out.size(), 20) << w.name;
        EXPECT_EQ(Line(short_out, 2), "fullscreen=false") << w.name;
        EXPECT_EQ(Line(short_out, 17), "captures=/packs/zel/launcher/capture/p01_orig") << w.name;
        const QStringList long_out = w.patch(longer, PrinceInput());
        ASSERT_EQ(long_out.size(), 2500) << w.name;
        EXPECT_EQ(Line(long_out, 1001), "rem line 1001") << w.name;
        EXPECT_EQ(Line(long_out, 2500), "rem line 2500") << w.name;
        EXPECT_TRUE(w.patch({}, PrinceInput()).isEmpty()) << w.name;
    }
}

class DosBoxConfigFileTest : public ::testing::Test
{
protected:
    // Only p05_tourna.conf and pop2.conf exist, so GameIndex 0 (p01_orig) has no configuration,
    // which the failure test relies on.
    void SetUp() override
    {
        state::ResetSharedState();
        state::SharedState& st = state::shared();
        st.RootDir = m_pack.WithBackslash();
        st.PackDir = st.RootDir;
        st.LauncherDir = st.RootDir + "launcher\\";
        st.LIni.PackTitle = "PC VEZE-Zelvatine PoP1-Demo 1.0";
        st.LIni.GameFolder = {"p01_orig", "p05_tourna"};
        st.LIni.GameName = {"Original", "Tournament"};
        st.LIni.GameCount = 2;
        st.GameIndex = 1;
        // Size 5 is written as windowresolution=640x480, and cycles index 20 goes with the "max"
        // text the tests pass.
        st.Settings.ScreenSize = 5;
        st.Settings.Cycles = 20;
        m_pack.MakeDir("run/p05_tourna");
        m_pack.MakeDir("pop2");
        m_pack.WriteLines("launcher/p05_tourna.conf", ShippedDosBoxConfigLines());
        m_pack.WriteLines("launcher/pop2.conf", ShippedDosBoxConfigLines());
    }

    testsupport::TempDir m_pack;
    testsupport::CurrentDirGuard m_cwd{QDir::currentPath()};
};

// An index past the game list (GameIndex 2 with two games) makes the input builder raise
// EInOutError.
TEST_F(DosBoxConfigFileTest, InputComesFromTheSharedStateWithNativeFolders)
{
    const launcher::DosBoxConfigInput input = launcher::DosBoxConfigInputFromShared("hq2x", "max");
    EXPECT_EQ(input.GameFolder, "p05_tourna");
    EXPECT_TRUE(input.PrinceSection);
    EXPECT_EQ(input.Settings.ScreenSize, 5);
    EXPECT_EQ(input.EffectText, "hq2x");
    EXPECT_EQ(input.CycleText, "max");
    EXPECT_EQ(input.GameMountFolder, m_pack.Path() + "/run/p05_tourna/");
    EXPECT_EQ(input.Pop2MountFolder, m_pack.Path() + "/pop2/");
    EXPECT_EQ(input.CaptureFolder, m_pack.Path() + "/launcher/capture/p05_tourna");

    state::shared().LIni.PackTitle = "PC VEZE-Zelvatine XCOM-Zelvatine";
    // PrinceSection depends on the pack title alone.
    EXPECT_FALSE(launcher::DosBoxConfigInputFromShared("hq2x", "max").PrinceSection);
    state::shared().GameIndex = 2;
    EXPECT_THROW(launcher::DosBoxConfigInputFromShared("hq2x", "max"), platform::EInOutError);
}

TEST_F(DosBoxConfigFileTest, WritesTheGameFileWholeAndLeavesTheLauncherFolderCurrent)
{
    launcher::WriteDosBoxConfigFile(launcher::DosBoxConfigInputFromShared("hq2x", "max"));

    // The writer leaves the launcher folder as the current folder.
    EXPECT_EQ(QDir::currentPath(), m_pack.Path() + "/launcher");
    const QByteArray bytes = m_pack.Read("launcher/p05_tourna.conf");
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting on '\n' leaves an empty piece after the last CR LF, so 83 lines give 84 pieces,
    // each of the first 83 ending in '\r'.
    ASSERT_EQ(lines.size(), 84) << "83 lines, each ending in CR LF";
    EXPECT_EQ(lines[4], "windowresolution=640x480\r");
    EXPECT_EQ(lines[22], "scaler=hq2x\r");
    EXPECT_EQ(lines[26], "cycles=max\r");
    EXPECT_EQ(lines[76], "mount C \"" + (m_pack.Path() + "/run/p05_tourna/").toUtf8() + "\"\r");
    // Game p05_tourna with card 0 and no cheat mode gives the stdsnd form with no keyword.
    EXPECT_EQ(lines[80], "prince.exe stdsnd VGA\r");
    EXPECT_EQ(lines[82], "exit\r");
    // DOSBox saves nothing into a missing capture folder, so the writer makes it.
    EXPECT_TRUE(QFileInfo(m_pack.Native("launcher/capture/p05_tourna")).isDir());
}

TEST_F(DosBoxConfigFileTest, SecondEngineAndCdWritersUseTheirFiles)
{
    launcher::WritePop2DosBoxConfigFile(launcher::DosBoxConfigInputFromShared("hq2x", "max"));
    const QList<QByteArray> pop2 = m_pack.Read("launcher/pop2.conf").split('\n');
    ASSERT_EQ(pop2.size(), 84);
    EXPECT_EQ(pop2[76], "mount C \"" + (m_pack.Path() + "/pop2/").toUtf8() + "\"\r");
    // No cheat mode, so the second-engine command is the bare "prince.exe".
    EXPECT_EQ(pop2[80], "prince.exe\r");

    state::shared().LIni.PackTitle = "PC VEZE-Zelvatine XCOM-Zelvatine";
    // "HQ2x" comes out as "scaler=hq2x" because the CD writer lowercases it.
    launcher::WriteCdGameDosBoxConfigFile(launcher::DosBoxConfigInputFromShared("HQ2x", "max"));
    const QList<QByteArray> cd = m_pack.Read("launcher/p05_tourna.conf").split('\n');
    ASSERT_EQ(cd.size(), 84);
    EXPECT_EQ(cd[22], "scaler=hq2x\r");
    EXPECT_EQ(cd[81], "sws.exe /f\r");
    EXPECT_TRUE(QFileInfo(m_pack.Native("launcher/capture/p05_tourna")).isDir());
}

TEST_F(DosBoxConfigFileTest, HostFoldersAreWrittenInTheFileSystemsEncoding)
{
    // A pack in a folder with a non-ASCII name: the host folders must reach DOSBox as the bytes
    // of their real names (UTF-8), while the pack's own lines keep their code page.
    const QString pack = m_pack.Path() + "/Jeux vidéo/";
    state::SharedState& st = state::shared();
    st.RootDir = pack;
    st.PackDir = pack;
    st.LauncherDir = pack + "launcher\\";
    QStringList shipped = ShippedDosBoxConfigLines();
    shipped[19] = "# réglages";
    for (const char* name : {"p05_tourna.conf", "pop2.conf"})
        m_pack.WriteLines(QString("Jeux vidéo/launcher/") + name, shipped);
    m_pack.MakeDir("Jeux vidéo/run/p05_tourna");
    m_pack.MakeDir("Jeux vidéo/pop2");
    const QByteArray pack_bytes = pack.toUtf8();
    const QByteArray comment = "# r\xE9glages\r"; // CP1252, as the pack shipped it

    struct Case
    {
        const char* writer;
        const char* file;
        QList<QByteArray> native; // lines 17, 77 and 78 as bytes
    };
    const Case cases[] = {
        {"generic",
         "p05_tourna.conf",
         {"captures=" + pack_bytes + "launcher/capture/p05_tourna\r",
          "mount C \"" + pack_bytes + "run/p05_tourna/\"\r", "C:\r"}},
        {"second engine",
         "pop2.conf",
         {"captures=" + pack_bytes + "launcher/capture/p05_tourna\r",
          "mount C \"" + pack_bytes + "pop2/\"\r", "C:\r"}},
        {"cd",
         "p05_tourna.conf",
         {"captures=" + pack_bytes + "launcher/capture/p05_tourna\r",
          "mount C \"" + pack_bytes + "run/p05_tourna/\"\r",
          "mount D \"" + pack_bytes + "run/p05_tourna/\" -t cdrom\r"}},
    };
    for (const Case& c : cases)
    {
        const launcher::DosBoxConfigInput input =
            launcher::DosBoxConfigInputFromShared("hq2x", "max");
        const QString writer = c.writer;
        if (writer == "generic")
            launcher::WriteDosBoxConfigFile(input);
        else if (writer == "second engine")
            launcher::WritePop2DosBoxConfigFile(input);
        else
            launcher::WriteCdGameDosBoxConfigFile(input);
        const QList<QByteArray> lines =
            m_pack.Read(QString("Jeux vidéo/launcher/") + c.file).split('\n');
        ASSERT_EQ(lines.size(), 84) << c.writer;
        EXPECT_EQ(lines[16], c.native[0]) << c.writer;
        EXPECT_EQ(lines[76], c.native[1]) << c.writer;
        EXPECT_EQ(lines[77], c.native[2]) << c.writer;
        EXPECT_EQ(lines[19], comment) << c.writer;
        EXPECT_TRUE(QFileInfo(pack + "launcher/capture/p05_tourna").isDir()) << c.writer;
    }

    // Without the Prince of Persia section lines 17 and 77 are the pack's own: its code page.
    st.LIni.PackTitle = "PC VEZE-Zelvatine Demo 1.0";
    shipped[16] = "captures=capturé";
    shipped[76] = "mount C \"démo\"";
    m_pack.WriteLines("Jeux vidéo/launcher/p05_tourna.conf", shipped);
    launcher::WriteDosBoxConfigFile(launcher::DosBoxConfigInputFromShared("hq2x", "max"));
    const QList<QByteArray> lines = m_pack.Read("Jeux vidéo/launcher/p05_tourna.conf").split('\n');
    EXPECT_EQ(lines[16], "captures=captur\xE9\r");
    EXPECT_EQ(lines[76], "mount C \"d\xE9mo\"\r");
}

TEST_F(DosBoxConfigFileTest, FailuresRaiseTheIoErrorAndChangeNothing)
{
    // A missing configuration file.
    state::shared().GameIndex = 0;
    // No configuration exists for p01_orig. The writer throws and creates no file.
    EXPECT_THROW(
        launcher::WriteDosBoxConfigFile(launcher::DosBoxConfigInputFromShared("hq2x", "max")),
        platform::EInOutError);
    EXPECT_FALSE(m_pack.Exists("launcher/p01_orig.conf"));

    // A game folder whose name would end the quoted mount folder.
    state::shared().GameIndex = 1;
    const QByteArray before = m_pack.Read("launcher/p05_tourna.conf");
    launcher::DosBoxConfigInput input = launcher::DosBoxConfigInputFromShared("hq2x", "max");
    // The quote would close the quoted mount argument, so both writers that use the game folder
    // throw, and the file keeps its earlier bytes.
    input.GameMountFolder = m_pack.Path() + "/run/a\" -t cdrom\"/";
    EXPECT_THROW(launcher::WriteDosBoxConfigFile(input), platform::EInOutError);
    EXPECT_THROW(launcher::WriteCdGameDosBoxConfigFile(input), platform::EInOutError);
    EXPECT_EQ(m_pack.Read("launcher/p05_tourna.conf"), before);

    // A launcher folder that does not exist.
    input = launcher::DosBoxConfigInputFromShared("hq2x", "max");
    // A launcher folder that does not exist also ends in EInOutError.
    input.LauncherDir = m_pack.WithBackslash() + "nowhere\\";
    EXPECT_THROW(launcher::WriteDosBoxConfigFile(input), platform::EInOutError);
}

} // namespace
