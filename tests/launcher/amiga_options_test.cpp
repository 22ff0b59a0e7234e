/*
 * Tests the launcher's Amiga files and emulator command line. It covers the nine-value option
 * file, the rewrite of two lines in the emulator's configuration, installing the tactics file,
 * copying team and graphics sets into the game image, and turning options into emulator arguments.
 * The AmigaFiles fixture points the shared root, launcher and pack folders at a temporary
 * directory and resets the global AmigaOptions and AmigaConfirmed before each test. One test
 * checks the argument keys against an installed fs-uae program and skips when there is none.
 */
#include "launcher/amiga_options.h"

#include "platform/errors.h"
#include "platform/notices.h"
#include "state/shared_state.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

using testsupport::TempDir;

namespace {

class AmigaFiles : public ::testing::Test
{
protected:
    // Shared state is reset before the folders are set, so each test starts from the same globals
    // no matter what earlier tests changed. The folder paths end in a backslash, the form the
    // launcher code expects to append names to.
    void SetUp() override
    {
        state::ResetSharedState();
        state::shared().RootDir = dir.WithBackslash();
        state::shared().LauncherDir = dir.WithBackslash() + "launcher\\";
        state::shared().PackDir = dir.WithBackslash();
        dir.MakeDir("launcher");
        launcher::AmigaOptions = {};
        launcher::AmigaConfirmed = 0;
    }

    // The emulator folder inside the temporary root, with a trailing backslash like the other
    // shared paths.
    QString Winuae() const { return dir.WithBackslash() + "winuae\\"; }

    // Builds lines of the form "option_N=value N" for N from 1 up. Each line is unique, so a moved
    // or altered line shows up in the comparisons.
    QStringList NumberedLines(int count) const
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QString("option_%1=value %1").arg(i));
        return lines;
    }

    TempDir dir;
};

} // namespace

TEST_F(AmigaFiles, MissingOptionFileGetsTheDefaultsWritten)
{
    // Filter is set to a non-default value first, so the check below proves the defaults were
    // actually loaded.
    launcher::AmigaOptions.Filter = 5;
    launcher::LoadAmigaOptions();
    EXPECT_EQ(launcher::AmigaOptions.Filter, 0);
    // The default file holds nine zeros, each on its own CR LF line.
    EXPECT_EQ(dir.Read("launcher/amiga_option.ini"), QByteArray("0\r\n").repeated(9));
}

TEST_F(AmigaFiles, OptionsRoundTripInTableOrder)
{
    // Values are given in field order. The file keeps that order, with NetplayMode first, GfxSet
    // third and Sound ninth, as the checks after the reload show.
    launcher::AmigaOptions = {2, 1, 3, 1, 2, 6, 1, 4, 9};
    launcher::SaveAmigaOptions();
    EXPECT_EQ(dir.Read("launcher/amiga_option.ini"),
              "2\r\n1\r\n3\r\n1\r\n2\r\n6\r\n1\r\n4\r\n9\r\n");
    launcher::AmigaOptions = {};
    launcher::LoadAmigaOptions();
    EXPECT_EQ(launcher::AmigaOptions.NetplayMode, 2);
    EXPECT_EQ(launcher::AmigaOptions.GfxSet, 3);
    EXPECT_EQ(launcher::AmigaOptions.Sound, 9);
}

TEST_F(AmigaFiles, ShortOrGarbledOptionFileIsKeptAsideForTheDefaults)
{
    struct Case
    {
        QByteArray content;
        const char* kept;
    };
    // The first file has too few lines and the second has a non-number. Both tests run in the same
    // folder, so the second backup gets the suffix "-2" because ".damaged" already exists.
    for (const Case& c :
         {Case{"1\r\n2\r\n3\r\n", "amiga_option.ini.damaged"},
          Case{"1\r\nx\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", "amiga_option.ini.damaged-2"}})
    {
        dir.Write("launcher/amiga_option.ini", c.content);
        // TeamSet starts at 4, so resetting it to 0 proves the defaults replaced both the file and
        // the in-memory options.
        launcher::AmigaOptions = {0, 4, 0, 0, 0, 0, 0, 0, 0};
        launcher::LoadAmigaOptions();
        EXPECT_EQ(launcher::AmigaOptions.TeamSet, 0) << c.kept;
        EXPECT_EQ(dir.Read("launcher/amiga_option.ini"), QByteArray("0\r\n").repeated(9));
        EXPECT_EQ(dir.Read(QString("launcher/") + c.kept), c.content);
        // Exactly one notice is expected, and it names the native path of the backup.
        const QStringList notices = platform::notices::Take();
        ASSERT_EQ(notices.size(), 1) << c.kept;
        EXPECT_TRUE(notices[0].contains(dir.Native(QString("launcher/") + c.kept))) << c.kept;
    }
}

TEST_F(AmigaFiles, ConfigurationRewriteChangesExactlyLines232And233)
{
    struct Case
    {
        int lines;
        QList<int> changed; // 1-based
    };
    const Case cases[] = {{300, {232, 233}}, {233, {232, 233}}, {232, {232}}, {231, {}}, {0, {}}};
    for (const Case& c : cases)
    {
        const QStringList original = NumberedLines(c.lines);
        // Written with LF ends: the rewrite reads any line end and writes CR LF.
        dir.Write("winuae/Configurations/VEZE_HDF_file.uae",
                  (original.join('\n') + (original.isEmpty() ? "" : "\n")).toLatin1());
        launcher::RewriteUaeConfig(Winuae());
        const QByteArray written = dir.Read("winuae/Configurations/VEZE_HDF_file.uae");
        // Every written line ends in CR LF, so splitting leaves one empty last element. That
        // element is removed before the line count is checked. An empty input gives just that
        // empty element.
        QStringList lines = QString::fromLatin1(written).split("\r\n");
        ASSERT_EQ(lines.takeLast(), "") << "rows: " << c.lines;
        ASSERT_EQ(lines.size(), c.lines);
        for (int i = 1; i <= c.lines; ++i)
        {
            if (!c.changed.contains(i))
            {
                EXPECT_EQ(lines[i - 1], original[i - 1]) << "rows: " << c.lines << " line " << i;
            }
        }
        if (c.changed.contains(232))
        {
            EXPECT_EQ(lines[231], "filesystem2=rw,DH0:#GAME_IMAGE:.\\CUSTOM\\#GAME_IMAGE,0");
        }
        if (c.changed.contains(233))
        {
            EXPECT_EQ(lines[232], "uaehf0=dir,rw,DH0:#GAME_IMAGE:.\\CUSTOM\\#GAME_IMAGE,0");
        }
    }
}

TEST_F(AmigaFiles, DiffShowsOnlyLines232And233Changed)
{
    // Written with CR LF as the pack ships it, so diff sees every other line byte for byte.
    struct Case
    {
        int lines;
        QByteArray diff; // what "diff original rewritten" prints
    };
    const Case cases[] = {
        {300, "232,233c232,233\n"
              "< option_232=value 232\r\n"
              "< option_233=value 233\r\n"
              "---\n"
              "> filesystem2=rw,DH0:#GAME_IMAGE:.\\CUSTOM\\#GAME_IMAGE,0\r\n"
              "> uaehf0=dir,rw,DH0:#GAME_IMAGE:.\\CUSTOM\\#GAME_IMAGE,0\r\n"},
        {231, ""},
    };
    for (const Case& c : cases)
    {
        // Both copies start identical. For the 231-line case the rewrite must change nothing, so
        // diff prints nothing and exits with 0. For 300 lines it exits with 1.
        dir.WriteLines("original.uae", NumberedLines(c.lines));
        dir.WriteLines("winuae/Configurations/VEZE_HDF_file.uae", NumberedLines(c.lines));
        launcher::RewriteUaeConfig(Winuae());
        QProcess diff;
        diff.start("diff", {dir.Native("original.uae"),
                            dir.Native("winuae/Configurations/VEZE_HDF_file.uae")});
        ASSERT_TRUE(diff.waitForFinished(10000)) << "diff did not run";
        EXPECT_EQ(diff.readAllStandardOutput(), c.diff) << "rows: " << c.lines;
        EXPECT_EQ(diff.exitCode(), c.diff.isEmpty() ? 0 : 1) << "rows: " << c.lines;
    }
}

TEST_F(AmigaFiles, MissingConfigurationRaisesBeforeAnythingIsWritten)
{
    EXPECT_THROW(launcher::RewriteUaeConfig(Winuae()), platform::EInOutError);
    // The missing configuration must raise the error before the temporary file is created, so a
    // failed rewrite leaves no stray file behind.
    EXPECT_FALSE(dir.Exists("winuae/Configurations/VEZE_HDF_file.tmp"));
}

TEST_F(AmigaFiles, TacticsFileIsChosenByTeamSetAndTactics)
{
    struct Case
    {
        int team_set;
        int tactics;
        const char* file;
    };
    // The file name takes S1 only for team set 1 and T1 only for tactics 1. Any other value, such
    // as 2 or -1, falls back to 0. For example, team set 2 with tactics 2 picks
    // VEZE2-S0-T0.PACKED.
    const Case cases[] = {{0, 0, "VEZE2-S0-T0.PACKED"}, {1, 0, "VEZE2-S1-T0.PACKED"},
                          {0, 1, "VEZE2-S0-T1.PACKED"}, {1, 1, "VEZE2-S1-T1.PACKED"},
                          {2, 2, "VEZE2-S0-T0.PACKED"}, {-1, 1, "VEZE2-S0-T1.PACKED"}};
    dir.MakeDir("winuae/CUSTOM/#GAME_IMAGE");
    for (const Case& c : cases)
    {
        launcher::TAmigaOptions options;
        options.TeamSet = c.team_set;
        options.Tactics = c.tactics;
        // Each tactics file holds its own name, so the check below shows which source was copied.
        dir.Write(QString("launcher/TACTICS/") + c.file, QByteArray("tactics ") + c.file);
        ASSERT_TRUE(launcher::InstallAmigaTactics(options, state::shared().LauncherDir, Winuae()))
            << c.file;
        EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), QByteArray("tactics ") + c.file);
        // Hidden files are listed too, so that an installer's temporary or dotted leftover would
        // make this check fail.
        EXPECT_EQ(
            QDir(dir.Native("winuae/CUSTOM/#GAME_IMAGE")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"VEZE2"})
            << "no stray \"VEZE2.\" or temporary file";
    }
}

TEST_F(AmigaFiles, MissingTacticsFileKeepsTheOldProgramFile)
{
    dir.Write("winuae/CUSTOM/#GAME_IMAGE/VEZE2", "the game's own program");
    launcher::TAmigaOptions options;
    options.Tactics = 1;
    // When the chosen tactics file is absent, InstallAmigaTactics returns false and the program
    // file already in the image stays as it was.
    EXPECT_FALSE(launcher::InstallAmigaTactics(options, state::shared().LauncherDir, Winuae()));
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE2"), "the game's own program");
}

TEST_F(AmigaFiles, SetsAreCopiedIntoTheGameImage)
{
    dir.Write("winuae/CUSTOM/TEAM_SETS/02/teams.dat", "team set 2");
    dir.Write("winuae/CUSTOM/TEAM_SETS/02/exe/VEZE1", "team exe 2");
    dir.Write("winuae/CUSTOM/TEAM_SETS/01/teams.dat", "team set 1");
    dir.Write("winuae/CUSTOM/GFX_SETS/04/ball.iff", "gfx set 4");
    dir.Write("winuae/CUSTOM/#GAME_IMAGE/data/keep.dat", "stays");
    dir.MakeDir("winuae/CUSTOM/#GAME_IMAGE/grafs");
    launcher::TAmigaOptions options;
    // Set numbers are zero-based while folders are numbered from 01. TeamSet 1 reads TEAM_SETS/02
    // and GfxSet 3 reads GFX_SETS/04.
    options.TeamSet = 1;
    options.GfxSet = 3;
    launcher::SyncAmigaSets(options, Winuae());
    // A team set's teams.dat goes into the image's data folder and the contents of its exe folder
    // go into the image root. The graphics set fills grafs, and files already in the image stay.
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/data/teams.dat"), "team set 2");
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/VEZE1"), "team exe 2");
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/grafs/ball.iff"), "gfx set 4");
    EXPECT_EQ(dir.Read("winuae/CUSTOM/#GAME_IMAGE/data/keep.dat"), "stays");
}

TEST(AmigaArguments, FollowTheOptions)
{
    struct Case
    {
        int resolution, filter, status_bar, cache, sound;
        const char* expected;
    };
    // Every argument line ends with these fixed settings, whatever the options are.
    const char* tail = " -s gfx_api=directdraw -s sound_filter_type=enhanced"
                       " -s collision_level=playfields -s floppy_speed=800"
                       " -s use_gui=no -s finegrain_cpu_speed=512";
    // Resolution 0, 1 and 2 or 3 give 640x480, 672x544 and 800x600. Filters 0 to 6 are named, and
    // 7 or -1 leave out both filter settings. Status bar 0 is normal and 1 is none. Cache 0 gives
    // 8192 and anything else gives 0, and sound 0 is exact while others are none. The rows with
    // resolution 4 and -1 also leave out size and status bar.
    const Case cases[] = {
        {0, 0, 0, 0, 0,
         " -f .\\configurations\\veze_hdf_file.uae -s gfx_width=640 -s gfx_height=480"
         " -s gfx_filter=null -s gfx_filter_mode=1x -s win32.statusbar=normal"
         " -s cachesize=8192 -s sound_output=exact"},
        {1, 1, 1, 1, 1,
         " -f .\\configurations\\veze_hdf_file.uae -s gfx_width=672 -s gfx_height=544"
         " -s gfx_filter=scale2x -s gfx_filter_mode=1x -s win32.statusbar=none"
         " -s cachesize=0 -s sound_output=none"},
        {2, 2, 0, 0, 7,
         " -f .\\configurations\\veze_hdf_file.uae -s gfx_width=800 -s gfx_height=600"
         " -s gfx_filter=hq2x -s gfx_filter_mode=1x -s win32.statusbar=normal"
         " -s cachesize=8192 -s sound_output=none"},
        {3, 3, 0, -1, 0,
         " -f .\\configurations\\veze_hdf_file.uae -s gfx_width=800 -s gfx_height=600"
         " -s gfx_filter=supereagle -s gfx_filter_mode=1x -s win32.statusbar=normal"
         " -s cachesize=0 -s sound_output=exact"},
        {4, 4, 2, 0, 0,
         " -f .\\configurations\\veze_hdf_file.uae"
         " -s gfx_filter=super2xsai -s gfx_filter_mode=1x"
         " -s cachesize=8192 -s sound_output=exact"},
        {-1, 5, -1, 0, 0,
         " -f .\\configurations\\veze_hdf_file.uae"
         " -s gfx_filter=2xsai -s gfx_filter_mode=1x"
         " -s cachesize=8192 -s sound_output=exact"},
        {0, 6, 1, 0, 0,
         " -f .\\configurations\\veze_hdf_file.uae -s gfx_width=640 -s gfx_height=480"
         " -s gfx_filter=pal -s gfx_filter_mode=1x -s win32.statusbar=none"
         " -s cachesize=8192 -s sound_output=exact"},
        {0, 7, 1, 0, 0,
         " -f .\\configurations\\veze_hdf_file.uae -s gfx_width=640 -s gfx_height=480"
         " -s win32.statusbar=none -s cachesize=8192 -s sound_output=exact"},
        {0, -1, 1, 0, 0,
         " -f .\\configurations\\veze_hdf_file.uae -s gfx_width=640 -s gfx_height=480"
         " -s win32.statusbar=none -s cachesize=8192 -s sound_output=exact"},
    };
    for (const Case& c : cases)
    {
        launcher::TAmigaOptions options;
        options.NetplayMode = 0;
        options.Resolution = c.resolution;
        options.Filter = c.filter;
        options.StatusBar = c.status_bar;
        options.Cache = c.cache;
        options.Sound = c.sound;
        EXPECT_EQ(launcher::AmigaArgumentText(options), QString(c.expected) + tail)
            << "row: " << c.resolution << "/" << c.filter << "/" << c.status_bar << "/" << c.cache
            << "/" << c.sound;
    }
    // AmigaArguments gives the same text split into separate program arguments, with each "-s" and
    // its setting as two entries.
    const QStringList args = launcher::AmigaArguments(launcher::TAmigaOptions{});
    ASSERT_GE(args.size(), 4);
    EXPECT_EQ(args[0], "-f");
    EXPECT_EQ(args[1], ".\\configurations\\veze_hdf_file.uae");
    EXPECT_EQ(args[2], "-s");
    EXPECT_EQ(args.last(), "finegrain_cpu_speed=512");
}

// The option names the emulator is given are the UAE core's configuration keys. Debian's fs-uae
// carries that core: its program holds each key as a string of its own. The Windows-only status
// bar option and the Windows build's filter names are not in it. Runs where fs-uae is installed,
// or with QUORVID_FS_UAE naming its program (for example one unpacked by "dpkg-deb -x").
TEST(AmigaArguments, OptionNamesAreTheUaeCoresKeys)
{
    QString program = qEnvironmentVariable("QUORVID_FS_UAE");
    if (program.isEmpty())
        program = "/usr/bin/fs-uae";
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no fs-uae program at " << program.toStdString();
    // The printable runs between NUL bytes, as "strings" lists them.
    QSet<QByteArray> strings;
    // Splitting the whole program on NUL bytes and keeping runs of four or more bytes gives the
    // set of embedded strings to search.
    for (const QByteArray& run : file.readAll().split('\0'))
    {
        if (run.size() >= 4)
            strings.insert(run);
    }

    // The set starts with the keys of the two rewritten configuration lines. The numbered
    // hard-file key is searched for in its %d pattern spelling, not as uaehf0.
    QSet<QByteArray> keys = {"filesystem2", "uaehf%d"}; // the two rewritten configuration lines
    for (int variant = 0; variant < 2; ++variant)
    {
        launcher::TAmigaOptions options;
        // Variants 0 and 1 together produce every key that the argument builder emits, including
        // the resolution and filter keys.
        options.Resolution = options.Filter = options.StatusBar = options.Cache = options.Sound =
            variant;
        const QStringList args = launcher::AmigaArguments(options);
        for (int i = 0; i + 1 < args.size(); ++i)
        {
            if (args[i] != "-s")
                continue;
            const QStringList pair = args[i + 1].split('=');
            ASSERT_EQ(pair.size(), 2) << args[i + 1].toStdString();
            if (pair[0] != "win32.statusbar")
                keys.insert(pair[0].toLatin1());
        }
    }
    // The 14 keys are the two seeded ones plus the twelve "-s" keys other than the status bar. A
    // new or renamed argument key changes this count.
    EXPECT_EQ(keys.size(), 14);
    for (const QByteArray& key : keys)
        EXPECT_TRUE(strings.contains(key)) << key.toStdString();
    // These fixed values must also appear among the program's strings. The filter names are not
    // checked, since the test's own comment says the Windows build's names are absent.
    for (const char* value : {"directdraw", "enhanced", "null", "playfields"})
        EXPECT_TRUE(strings.contains(QByteArray(value))) << value;
}
