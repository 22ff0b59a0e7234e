/*
 * Tests the reading and writing of launcher files in a fixture pack loaded into shared state. The
 * files are the twelve-line settings file, four small option files, the environment and language
 * lists, the per-game run count and play time files, and the eight-byte save record. Writes go
 * through the state functions and are compared byte for byte, with CR LF line ends. A damaged
 * settings or option file is renamed with a ".damaged" suffix, numbered when that name is taken,
 * and a notice is queued. Statistics out of range throw EInOutError and leave both the file and
 * the state as they were.
 */
#include "platform/errors.h"
#include "platform/notices.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "tests/support/fixture_pack.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

using testsupport::CurrentDirGuard;
using testsupport::FixturePack;

// m_pack is declared before m_cwd, so the pack exists before the guard takes its root. The
// constructor body then loads the pack with that root as the current directory.
class SettingsFilesTest : public ::testing::Test
{
protected:
    SettingsFilesTest() : m_cwd(m_pack.Root()) { m_pack.LoadIntoSharedState(); }

    // Paths are relative to the pack root, with backslashes as the pack names them.
    QByteArray Read(const QString& rel) const { return m_pack.Dir().Read(rel); }

    FixturePack m_pack;
    CurrentDirGuard m_cwd;
};

TEST_F(SettingsFilesTest, DefaultsWrittenAsTwelveCrLfLines)
{
    // The fixture pack has no settings file, so the read returns false.
    EXPECT_FALSE(state::ReadLauncherSettingsFile());
    state::shared().Settings.Status = 1; // kept by the defaults
    state::SetDefaultSettings();
    state::WriteLauncherSettingsFile();
    EXPECT_EQ(Read("launcher\\launcher_p.dat"),
              "0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n");
}

TEST_F(SettingsFilesTest, FileOrderPutsSoundLast)
{
    state::SharedState& s = state::shared();
    s.GameIndex = 1;
    s.Settings = {.ScreenSize = 2,
                  .WideScreen = 3,
                  .Effect = 4,
                  .Cycles = 5,
                  .FrameSkip = 6,
                  .DSound = 7,
                  .Sound = 12,
                  .DIntro = 8,
                  .Status = 9,
                  .EnvironmentIndex = 10,
                  .GraphicsCard = 2};
    state::WriteLauncherSettingsFile();
    EXPECT_EQ(Read("launcher\\launcher_p.dat"),
              "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n2\r\n12\r\n");

    // The fields are cleared and then read back, so every value after the read comes from the
    // file.
    s.Settings = {};
    s.GameIndex = 0;
    ASSERT_TRUE(state::ReadLauncherSettingsFile());
    EXPECT_EQ(s.GameIndex, 1);
    EXPECT_EQ(s.Settings.DIntro, 8);
    EXPECT_EQ(s.Settings.EnvironmentIndex, 10);
    EXPECT_EQ(s.Settings.GraphicsCard, 2);
    EXPECT_EQ(s.Settings.Sound, 12);
}

// Lines 10 and 11 are read as integers: a byte would make 257 or -255 the second entry. The
// environment is kept for its window to check against "os.ini"; a graphics card outside the four
// is the first one, VGA.
TEST_F(SettingsFilesTest, EnvironmentAndGraphicsCardAreReadWhole)
{
    const struct
    {
        const char* environment;
        const char* card;
        int environment_read;
        int card_read;
    } cases[] = {
        {"2", "3", 2, 3},
        {"257", "257", 257, 0},
        {"-255", "-255", -255, 0},
        {"256", "4", 256, 0},
        {"2147483647", "-1", 2147483647, 0},
    };
    for (const auto& c : cases)
    {
        m_pack.Dir().Write("launcher\\launcher_p.dat",
                           QByteArray("0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n") +
                               c.environment + "\r\n" + c.card + "\r\n0\r\n");
        ASSERT_TRUE(state::ReadLauncherSettingsFile());
        EXPECT_EQ(state::shared().Settings.EnvironmentIndex, c.environment_read) << c.environment;
        EXPECT_EQ(state::shared().Settings.GraphicsCard, c.card_read) << c.card;
    }
}

TEST_F(SettingsFilesTest, ShortOrGarbledSettingsAreKeptAsideAndTheDefaultsUsed)
{
    struct Case
    {
        QByteArray bytes;
        const char* kept;
        QString reason;
    };
    // Messages quote the native form of the path, so the expected texts are built from it.
    const QString file = m_pack.Native("launcher/launcher_p.dat");
    const Case cases[] = {
        {"0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", "launcher_p.dat.damaged",
         "\"" + file + "\" ends after line 11, but line 12 must hold a number."},
        {"0\r\n2\r\n1\r\nx\r\n6\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", "launcher_p.dat.damaged-2",
         "Line 4 of \"" + file + "\" must hold a number, not \"x\"."},
        {"", "launcher_p.dat.damaged-3",
         "\"" + file + "\" ends after line 0, but line 1 must hold a number."},
    };
    for (const Case& c : cases)
    {
        m_pack.Dir().Write("launcher\\launcher_p.dat", c.bytes);
        // A value no read would produce, so a failed read can be seen to store nothing.
        state::shared().Settings.ScreenSize = 42;
        EXPECT_FALSE(state::ReadLauncherSettingsFile()) << c.kept;
        EXPECT_EQ(state::shared().Settings.ScreenSize, 42) << c.kept << ": nothing half read";
        // The file is moved, not copied: it is gone from its path, and its exact bytes are under
        // the kept name.
        EXPECT_FALSE(m_pack.Dir().Exists("launcher\\launcher_p.dat")) << c.kept;
        EXPECT_EQ(Read(QString("launcher\\") + c.kept), c.bytes) << c.kept;
        // The notice is the reason, a CR, then the kept path and a note on defaults. Each pass
        // expects exactly one notice, so Take must empty the queue.
        EXPECT_EQ(platform::notices::Take(),
                  QStringList{c.reason + "\rThe damaged file was kept as \"" +
                              m_pack.Native(QString("launcher/") + c.kept) +
                              "\"; the launcher starts with the default settings."})
            << c.kept;
    }
}

TEST_F(SettingsFilesTest, OptionFilesGetDefaultsWhenMissing)
{
    // Each case pairs a file's load and save functions with a lambda that reads its fields back
    // from shared state.
    struct Case
    {
        const char* file;
        std::function<void()> load;
        std::function<void()> save;
        std::function<QList<int>()> values;
        QByteArray defaults;
    };
    state::SharedState& s = state::shared();
    // The defaults are mirror 1, 1, 1; omf 0, 0, 1; veze five zeros; random 1, 1.
    const Case cases[] = {
        {"mirror.ini", state::LoadMirrorOptions, state::SaveMirrorOptions,
         [&s] {
             return QList<int>{s.MirrorOptions.Level4, s.MirrorOptions.Level8,
                               s.MirrorOptions.Level12};
         },
         "1\r\n1\r\n1\r\n"},
        {"omf_option.ini", state::LoadOmfOptions, state::SaveOmfOptions,
         [&s] {
             return QList<int>{s.OmfOptions.TurnOffIntro, s.OmfOptions.NewMusic,
                               s.OmfOptions.AdvancedMenu};
         },
         "0\r\n0\r\n1\r\n"},
        {"veze_option_2.ini", state::LoadVezeOptions, state::SaveVezeOptions,
         [&s] {
             const state::TVezeOptions& o = s.VezeOptions;
             return QList<int>{o.TeamSet, o.GfxSet, o.SoundSet, o.PlusPlus, o.Tactics};
         },
         "0\r\n0\r\n0\r\n0\r\n0\r\n"},
        {"random.ini", state::LoadRandomOptions, state::SaveRandomOptions,
         [&s] {
             return QList<int>{s.RandomOptions.Randomize, s.RandomOptions.Seed};
         },
         "1\r\n1\r\n"},
    };
    for (const Case& c : cases)
    {
        const QString rel = QString("launcher\\") + c.file;
        // The fixture pack has none of these files, so the first load writes the defaults.
        c.load();
        EXPECT_EQ(Read(rel), c.defaults) << c.file << ": written when missing";

        // An existing file is read as it stands: write 7, 8, 9, ... and load them.
        QList<int> expected;
        QByteArray bytes;
        // The number of fields sets the number of lines: for mirror.ini, three lines holding 7, 8
        // and 9.
        for (int i = 0; i < c.values().size(); ++i)
        {
            expected << 7 + i;
            bytes += QByteArray::number(7 + i) + "\r\n";
        }
        // A line after the fields is ignored on load. Save writes only the fields, so that line is
        // gone afterwards.
        m_pack.Dir().Write(rel, bytes + "trailing text is ignored\r\n");
        c.load();
        EXPECT_EQ(c.values(), expected) << c.file;
        c.save();
        EXPECT_EQ(Read(rel), bytes) << c.file;

        // A garbled file is kept aside, and the defaults take its place.
        m_pack.Dir().Write(rel, "garbage\r\n");
        c.load();
        EXPECT_EQ(Read(rel), c.defaults) << c.file;
        EXPECT_EQ(Read(rel + ".damaged"), "garbage\r\n") << c.file;
        // Only one notice is expected for each file, so the loop's earlier files must have left
        // none behind.
        const QStringList notices = platform::notices::Take();
        ASSERT_EQ(notices.size(), 1) << c.file;
        EXPECT_TRUE(notices[0].endsWith("\rThe damaged file was kept as \"" +
                                        m_pack.Native(rel + ".damaged") +
                                        "\"; its default values are used in its place."))
            << notices[0].toStdString();
        // Saving after the garbled load writes the defaults, so they were loaded into shared state
        // and not only written to disk.
        c.save();
        EXPECT_EQ(Read(rel), c.defaults) << c.file << ": the defaults were loaded";
    }
}

TEST_F(SettingsFilesTest, OperatingEnvironmentsAndLanguage)
{
    // The fixture's os.ini lists two environments.
    EXPECT_EQ(state::ReadOperatingEnvironments(), (QStringList{"DOSBox", "WinUAE (Amiga)"}));
    // The count says 3 but only two names follow, so the read throws rather than return a short
    // list.
    m_pack.Dir().WriteLines("launcher\\os.ini", {"3", "A", "B"});
    EXPECT_THROW(state::ReadOperatingEnvironments(), platform::EInOutError) << "a short os.ini";
    // A count of 0 with no names is valid and gives an empty list.
    m_pack.Dir().WriteLines("launcher\\os.ini", {"0"});
    EXPECT_TRUE(state::ReadOperatingEnvironments().isEmpty());

    // The language name is returned and also stored in shared state.
    EXPECT_EQ(state::LoadLanguageNameFile(), "English");
    EXPECT_EQ(state::shared().LanguageName, "English");
    QFile::remove(m_pack.Native("launcher\\oe.ini"));
    EXPECT_THROW(state::LoadLanguageNameFile(), platform::EInOutError);
}

// A run count is 0..int's largest value and a playing time 0..qint64's; anything else is the
// file's error, never cut to fit (4294967296 was booked as 1 and 2222222222 as a negative count).
TEST_F(SettingsFilesTest, StatisticsOutsideTheirRangeAreTheFilesError)
{
    const struct
    {
        const char* file;
        QByteArray text;
        bool valid;
        qint64 value;
    } cases[] = {
        {"alpha.run", "0", true, 0},
        {"alpha.run", "2147483647", true, 2147483647},
        {"alpha.run", "2147483648", false, 0},
        {"alpha.run", "4294967296", false, 0},
        {"alpha.run", "2222222222", false, 0},
        {"alpha.run", "-1", false, 0},
        {"alpha.tim", "9223372036854775807", true, 9223372036854775807},
        {"alpha.tim", "9223372036854775808", false, 0},
        {"alpha.tim", "-5", false, 0},
    };
    state::SharedState& state = state::shared();
    // Game 0 is the fixture's "alpha" folder, so LoadRunCount(0) reads alpha.run and
    // LoadPlayTime(0) reads alpha.tim.
    for (const auto& c : cases)
    {
        const QString rel = QString("launcher\\stat\\") + c.file;
        m_pack.Dir().Write(rel, c.text + "\r\n");
        const bool run_file = QString(c.file).endsWith(".run");
        // Both counters start at 42, so a failed load can be seen to keep its old value instead of
        // setting 0.
        state.RunCount = 42;
        state.PlayTimeSeconds = 42;
        const auto load = [&] { run_file ? state::LoadRunCount(0) : state::LoadPlayTime(0); };
        if (!c.valid)
        {
            EXPECT_THROW(load(), platform::EInOutError) << c.file << " " << c.text.constData();
            EXPECT_EQ(run_file ? state.RunCount : state.PlayTimeSeconds, 42) << c.text.constData();
            // A value out of range is not rewritten or reset: the file keeps its text.
            EXPECT_EQ(Read(rel), c.text + "\r\n") << "the file stays as it is";
            continue;
        }
        load();
        EXPECT_EQ(run_file ? state.RunCount : state.PlayTimeSeconds, c.value) << c.text.constData();
    }
}

TEST_F(SettingsFilesTest, StatisticsStartAtZeroInANewFolder)
{
    ASSERT_FALSE(m_pack.Dir().Exists("launcher\\stat"));
    state::shared().RunCount = 99;
    // Game 1 is "beta". Loading creates launcher\stat and beta.run holding 0, and sets the count
    // to 0.
    state::LoadRunCount(1);
    EXPECT_EQ(state::shared().RunCount, 0);
    EXPECT_EQ(Read("launcher\\stat\\beta.run"), "0\r\n");

    state::shared().RunCount = 5;
    state::SaveRunCount(1);
    EXPECT_EQ(Read("launcher\\stat\\beta.run"), "5\r\n");
    state::shared().RunCount = 0;
    state::LoadRunCount(1);
    EXPECT_EQ(state::shared().RunCount, 5);

    state::LoadPlayTime(2);
    EXPECT_EQ(state::shared().PlayTimeSeconds, 0);
    EXPECT_EQ(Read("launcher\\stat\\gamma.tim"), "0\r\n");
    // 90061 seconds is 1 day, 1 hour, 1 minute and 1 second (86400 + 3600 + 60 + 1). It is stored
    // as plain seconds.
    state::shared().PlayTimeSeconds = 90061;
    state::SavePlayTime(2);
    EXPECT_EQ(Read("launcher\\stat\\gamma.tim"), "90061\r\n");

    // A file that exists but isn't a number throws; unlike a missing file, it is not replaced by
    // 0.
    m_pack.Dir().Write("launcher\\stat\\alpha.tim", "soon\r\n");
    EXPECT_THROW(state::LoadPlayTime(0), platform::EInOutError);
    // The fixture has three games, indexes 0..2, so index 3 throws.
    EXPECT_THROW(state::LoadRunCount(3), platform::EInOutError) << "no game 3";
}

TEST_F(SettingsFilesTest, SaveRecordIsFourLittleEndianWords)
{
    state::shared().SaveFilePath = m_pack.Native("run\\alpha\\PRINCE.SAV");
    // Each word is two bytes, low byte first: 3c00 is 60, d002 is 0x02d0 = 720, 0100 is 1, 0300 is
    // 3.
    m_pack.Dir().Write("run\\alpha\\PRINCE.SAV", QByteArray::fromHex("3c00d00201000300"));
    state::LoadSaveRecord();
    EXPECT_EQ(state::shared().SaveFileFound, 1);
    EXPECT_EQ(state::shared().SaveRecord.RemainingMinutes, 60);
    EXPECT_EQ(state::shared().SaveRecord.RemainingTicks, 720);
    EXPECT_EQ(state::shared().SaveRecord.Level, 1);
    EXPECT_EQ(state::shared().SaveRecord.Energy, 3);

    // Written the same way: 0x1234 as 34 12, 12 as 0c00, 14 as 0e00 and 0xFFFF as ffff.
    state::shared().SaveRecord = {
        .RemainingMinutes = 0x1234, .RemainingTicks = 12, .Level = 14, .Energy = 0xFFFF};
    state::StoreSaveRecord();
    EXPECT_EQ(Read("run\\alpha\\PRINCE.SAV"), QByteArray::fromHex("34120c000e00ffff"));
}

TEST_F(SettingsFilesTest, ShortSaveIsNoSave)
{
    state::shared().SaveFilePath = m_pack.Native("run\\alpha\\prince.sav");
    // The record and the found flag start at non-zero values, so the test shows that a short or
    // missing file clears them.
    state::shared().SaveRecord = {
        .RemainingMinutes = 9, .RemainingTicks = 9, .Level = 9, .Energy = 9};
    state::shared().SaveFileFound = 1;
    // Five bytes are fewer than the eight a record needs, so it counts as no save and the record
    // is zeroed.
    m_pack.Dir().Write("run\\alpha\\prince.sav", QByteArray::fromHex("3c00d00201"));
    state::LoadSaveRecord();
    EXPECT_EQ(state::shared().SaveFileFound, 0);
    EXPECT_EQ(state::shared().SaveRecord.RemainingMinutes, 0);
    EXPECT_EQ(state::shared().SaveRecord.Energy, 0);

    state::shared().SaveFileFound = 1;
    state::shared().SaveFilePath = m_pack.Native("run\\alpha\\missing.sav");
    state::LoadSaveRecord();
    EXPECT_EQ(state::shared().SaveFileFound, 0);
}

TEST_F(SettingsFilesTest, CustomLevelSaveCopiedOnlyForTheLastGame)
{
    // The custom file holds minutes 5, ticks 0, level 7 and energy 2; gamma's save holds level 1.
    m_pack.Dir().Write("run\\pxx_custom\\prince.sav", QByteArray::fromHex("0500000007000200"));
    m_pack.Dir().Write("run\\gamma\\prince.sav", QByteArray::fromHex("3c00d00201000300"));
    state::shared().SaveFilePath = m_pack.Native("run\\gamma\\prince.sav");

    state::shared().GameIndex = 0;
    state::CopyCustomLevelSave();
    EXPECT_EQ(state::shared().SaveRecord.Level, 1) << "not the custom slot: the save stays";

    // Index 2 is the last of the three games. The custom save is copied over gamma's, and the
    // record is read from the copy.
    state::shared().GameIndex = 2;
    EXPECT_TRUE(state::CopyCustomLevelSave().Ok);
    EXPECT_EQ(state::shared().SaveFileFound, 1);
    EXPECT_EQ(state::shared().SaveRecord.Level, 7);
    EXPECT_EQ(Read("run\\gamma\\prince.sav"), QByteArray::fromHex("0500000007000200"));

    // A copy that fails is told: the file, where it was to go, and why.
    m_pack.Dir().Write("run\\pxx_custom\\prince.sav", QByteArray::fromHex("0600000008000200"));
    // A folder at the target path makes the copy fail. The message then gives the source, the
    // target and the system error text for EISDIR.
    m_pack.Dir().MakeDir("run\\gamma\\taken.sav");
    state::shared().SaveFilePath = m_pack.Native("run\\gamma\\taken.sav");
    const platform::Result copied = state::CopyCustomLevelSave();
    EXPECT_EQ(copied.Message,
              "\"" + m_pack.Native("run/pxx_custom/prince.sav") + "\" could not be copied to \"" +
                  m_pack.Native("run/gamma/taken.sav") + "\": " + std::strerror(EISDIR) + ".");
}

} // namespace
