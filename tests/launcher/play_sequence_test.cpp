#include "launcher/play_sequence.h"

#include "launcher/play_windows.h"
#include "launcher/veze_preparation.h"
#include "levels/demo_levels.h"
#include "levels/history_queue.h"
#include "platform/errors.h"
#include "state/shared_state.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/fixture_pack.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

// Play driven with fakes of the windows it needs, on a fixture pack whose DOSBox is a stand-in
// script. The window and the dialogs write one log, so the order of what Play asks of them shows.

namespace {

using launcher::PlaySetup;
using launcher::TPlay;

class FakePlayWindow : public launcher::PlayWindow
{
public:
    explicit FakePlayWindow(QStringList& log) : m_log(log) {}

    void ReadSetupControls() override { m_log << "ReadSetupControls"; }
    void SaveLauncherSettings() override { m_log << "SaveLauncherSettings"; }
    void WriteDosBoxConfig() override { m_log << "WriteDosBoxConfig"; }
    void WritePop2DosBoxConfig() override { m_log << "WritePop2DosBoxConfig"; }
    void WriteCdGameDosBoxConfig() override { m_log << "WriteCdGameDosBoxConfig"; }
    void HideApplicationWindow() override { m_log << "Hide:" + probe(); }
    void RestoreApplicationWindow() override { m_log << "Restore:" + probe(); }
    void SetUserBarTimer(bool enabled) override
    {
        m_log << QString("UserBarTimer ") + (enabled ? "on" : "off");
    }
    void SetHintTimer(bool enabled) override
    {
        m_log << QString("HintTimer ") + (enabled ? "on" : "off");
        if (enabled && after_run)
            after_run();
    }
    void RefreshCapturePages() override
    {
        m_log << "RefreshCapturePages";
        if (refresh_throws)
            throw platform::EInOutError("a capture folder could not be read");
    }

    // Tells, at hiding and restoring, whether DOSBox has run.
    std::function<QString()> probe = [] { return QString(); };
    // Runs when the hint blinks again: first right after the game's run.
    std::function<void()> after_run;
    bool refresh_throws = false;

private:
    QStringList& m_log;
};

class FakePlayDialogs : public launcher::PlayDialogs
{
public:
    explicit FakePlayDialogs(QStringList& log) : m_log(log) {}

    void ShowMessage(const QString& text) override
    {
        m_log << "Message";
        messages << text;
    }
    void RunAmigaRoad() override { m_log << "AmigaRoad"; }
    bool RunOmfPreparation() override
    {
        m_log << "OmfPreparation";
        return omf_goes_on;
    }
    bool ShowVezeOptions() override
    {
        m_log << "VezeOptions";
        return veze_ok;
    }
    // The copies themselves, without their progress and wait windows.
    platform::Result CopyVezeCustomSets() override
    {
        m_log << "CopyVezeCustomSets";
        return launcher::CopyChosenVezeSets(state::shared(), {}, {});
    }
    platform::Result CopyBackTeamSet() override
    {
        m_log << "CopyBackTeamSet";
        return launcher::SyncCopyBackPair(launcher::CopyBackPair());
    }
    bool PreparePrinceOfPersiaRun() override
    {
        m_log << "PrinceOfPersia";
        return prince_goes_on;
    }

    QStringList messages;
    bool omf_goes_on = true;
    bool veze_ok = true;
    bool prince_goes_on = true;

private:
    QStringList& m_log;
};

// A fixture pack in the shared state, its DOSBox a script that notes it ran (and with which
// configuration) in the pack root; the screen set to full screen, so no describer starts.
class PlaySequence : public ::testing::Test
{
public: // the table rows arrange the fixture through a reference to it
    void Enter(testsupport::FixturePackOptions options = {})
    {
        m_cwd.reset();
        m_pack = std::make_unique<testsupport::FixturePack>(std::move(options));
        m_cwd = std::make_unique<testsupport::CurrentDirGuard>(m_pack->Root());
        m_pack->LoadIntoSharedState();
        state::shared().Settings.ScreenSize = 0;
        state::shared().Settings.Status = 1;
        m_pack->Dir().WriteScript(
            "dosbox\\dosbox",
            ("cat run_game.conf > '" + m_pack->Native("dosbox_ran.conf") + "'").toLocal8Bit());
        window.probe = [this] { return QString(DosBoxRan() ? "ran" : "not run"); };
        levels::HistoryQueue() = {};
        window.refresh_throws = false;
        window.after_run = {};
        dialogs.omf_goes_on = true;
        dialogs.veze_ok = true;
        dialogs.prince_goes_on = true;
    }

    QString Play(const PlaySetup& setup)
    {
        log.clear();
        dialogs.messages.clear();
        return TPlay(state::shared(), setup, window, dialogs).Run();
    }

    bool DosBoxRan() const { return m_pack->Dir().Exists("dosbox_ran.conf"); }

    // The second engine's converter: a stand-in that notes its arguments in "converted.txt" in the
    // pack root.
    void WriteConverter() const
    {
        m_pack->Dir().WriteScript(
            "launcher\\pr12\\Pr12convP",
            ("printf '%s\\n' \"$@\" > '" + m_pack->Native("converted.txt") + "'").toLocal8Bit());
    }
    bool Converted() const { return m_pack->Dir().Exists("converted.txt"); }

    // The Mac road's disk image (room for the levels, nothing else) and level file of game alpha,
    // and a stand-in emulator that notes the folder it ran in, in "mac_ran.txt" in the pack root.
    void WriteMacRoad() const
    {
        m_pack->Dir().Write("basilisk\\Starterdisk.hfv", QByteArray(8740705 + 16 * 2308, '\0'));
        m_pack->Dir().Write("run\\alpha\\levels.dat", levels::MakeDemoLevelSet().Bytes());
        m_pack->Dir().WriteScript("basilisk\\start_with_cd",
                                  ("pwd > '" + m_pack->Native("mac_ran.txt") + "'").toLocal8Bit());
    }
    bool MacRan() const { return m_pack->Dir().Exists("mac_ran.txt"); }
    QByteArray RunConfiguration() const { return m_pack->Dir().Read("dosbox_ran.conf"); }

    QStringList log;
    FakePlayWindow window{log};
    FakePlayDialogs dialogs{log};
    std::unique_ptr<testsupport::FixturePack> m_pack;
    std::unique_ptr<testsupport::CurrentDirGuard> m_cwd;
};

TEST_F(PlaySequence, AVezeRunTakesItsStepsInOrderAndBringsTheLauncherBack)
{
    Enter();
    EXPECT_EQ(Play({.game = 1, .environment = 0}), "");
    EXPECT_EQ(log, QStringList({"OmfPreparation", "VezeOptions", "CopyVezeCustomSets",
                                "PrinceOfPersia", "ReadSetupControls", "SaveLauncherSettings",
                                "WriteCdGameDosBoxConfig", "Hide:not run", "UserBarTimer off",
                                "HintTimer off", "HintTimer on", "RefreshCapturePages",
                                "CopyBackTeamSet", "HintTimer on", "Restore:ran"}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_EQ(state::shared().GameIndex, 1);
    EXPECT_EQ(state::shared().Settings.EnvironmentIndex, 0);
    EXPECT_EQ(RunConfiguration(), m_pack->Dir().Read("launcher/beta.conf"));
}

TEST_F(PlaySequence, AnEarlyEndLeavesTheLauncherInPlaceAndRunsNothing)
{
    struct Case
    {
        const char* name;
        PlaySetup setup;
        std::function<void(PlaySequence&)> arrange;
        QString ended_at;
        QStringList log;
        QStringList messages;
    };
    const Case cases[] = {
        {"the Amiga road", {.environment = 1}, {}, "TakeAmigaRoad", {"AmigaRoad"}, {}},
        {"no DOSBox",
         {},
         [](PlaySequence& t) { QFile::remove(t.m_pack->Native("dosbox/dosbox.exe")); },
         "CheckDosBoxInstalled",
         {"Message"},
         {"DOSBox NOT installed."}},
        {"One Must Fall dialog cancelled",
         {},
         [](PlaySequence& t) { t.dialogs.omf_goes_on = false; },
         "PrepareOneMustFall",
         {"OmfPreparation"},
         {}},
        {"VEZE dialog cancelled",
         {},
         [](PlaySequence& t) { t.dialogs.veze_ok = false; },
         "PrepareVeze",
         {"OmfPreparation", "VezeOptions"},
         {}},
        {"Prince of Persia preparation ended",
         {},
         [](PlaySequence& t) { t.dialogs.prince_goes_on = false; },
         "PreparePrinceOfPersia",
         {"OmfPreparation", "VezeOptions", "CopyVezeCustomSets", "PrinceOfPersia"},
         {}},
        {"a game the pack does not have", {.game = 3}, {}, "ChooseGame", {}, {}},
    };
    for (const Case& c : cases)
    {
        Enter();
        if (c.arrange)
            c.arrange(*this);
        EXPECT_EQ(Play(c.setup), c.ended_at) << c.name;
        EXPECT_EQ(log, c.log) << c.name;
        EXPECT_EQ(dialogs.messages, c.messages) << c.name;
        EXPECT_FALSE(DosBoxRan()) << c.name;
        EXPECT_FALSE(m_pack->Dir().Exists("launcher/run_game.conf")) << c.name;
    }
}

// What the user chose but the pack lacks ends Play with the folder named, before anything is
// copied and before the launcher hides.
TEST_F(PlaySequence, AMissingGameOrSetFolderEndsPlayBeforeAnythingChanges)
{
    struct Case
    {
        const char* name;
        PlaySetup setup;
        std::function<void(PlaySequence&)> arrange;
        QString ended_at;
        QStringList log;
        QString missing; // the folder the message names, in the pack
        QString set;     // the set the message names; empty for the game folder
    };
    const auto team_sets = [](PlaySequence& t, std::initializer_list<const char*> folders) {
        for (const char* folder : folders)
            t.m_pack->Dir().MakeDir(QString("launcher/TEAM_SETS/") + folder);
    };
    const QStringList veze_road = {"OmfPreparation", "VezeOptions", "Message"};
    const Case cases[] = {
        {"the game folder",
         {.game = 1},
         [](PlaySequence& t) { QDir(t.m_pack->Native("run/beta")).removeRecursively(); },
         "CheckGameFolder",
         {"Message"},
         "run/beta",
         ""},
        {"the chosen team set",
         {},
         [&](PlaySequence& t) {
             team_sets(t, {"01/data", "01/exe"});
             state::shared().VezeOptions.TeamSet = 4;
         },
         "PrepareVeze",
         veze_road,
         "launcher/TEAM_SETS/05",
         "team database set 05"},
        {"the VEZE++ program folder of the chosen team set",
         {},
         [&](PlaySequence& t) {
             team_sets(t, {"02/data", "02/exe"});
             state::shared().VezeOptions.TeamSet = 1;
             state::shared().VezeOptions.PlusPlus = 1;
         },
         "PrepareVeze",
         veze_road,
         "launcher/TEAM_SETS/02/exe++",
         "team database set 02"},
        {"the chosen graphics set",
         {},
         [&](PlaySequence& t) {
             team_sets(t, {"01/data", "01/exe"});
             t.m_pack->Dir().MakeDir("launcher/GFX_SETS/01");
             state::shared().VezeOptions.GfxSet = 6;
         },
         "PrepareVeze",
         veze_road,
         "launcher/GFX_SETS/07",
         "graphics set 07"},
        {"the chosen sound set",
         {},
         [&](PlaySequence& t) {
             t.m_pack->Dir().MakeDir("launcher/SOUND_SETS/01/hard");
             state::shared().VezeOptions.SoundSet = 9;
         },
         "PrepareVeze",
         veze_road,
         "launcher/SOUND_SETS/10",
         "sound set 10"},
    };
    for (const Case& c : cases)
    {
        Enter();
        c.arrange(*this);
        EXPECT_EQ(Play(c.setup), c.ended_at) << c.name;
        EXPECT_EQ(log, c.log) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        const QString expected =
            (QString(c.set).isEmpty() ? "The game \"Beta\"" : "The " + QString(c.set)) +
            " is missing from this pack: there is no folder \"" + m_pack->Native(c.missing) +
            "\". The game was not started.";
        EXPECT_EQ(dialogs.messages[0], expected) << c.name;
        EXPECT_FALSE(DosBoxRan()) << c.name;
        EXPECT_FALSE(m_pack->Dir().Exists("launcher/run_game.conf")) << c.name;
    }
}

// A pack that has no sets of a kind (a Prince of Persia pack has no team sets) copies nothing of
// that kind, and a sound set may leave out folders of its own; the game runs.
TEST_F(PlaySequence, SetsAPackDoesNotOfferAreNotAskedFor)
{
    for (const bool sound_sets : {false, true})
    {
        Enter();
        state::shared().VezeOptions = {3, 2, 1, 1, 0};
        if (sound_sets)
            m_pack->Dir().MakeDir("launcher/SOUND_SETS/02/hard");
        EXPECT_EQ(Play({}), "") << sound_sets;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        EXPECT_TRUE(log.contains("CopyVezeCustomSets")) << sound_sets;
        EXPECT_TRUE(DosBoxRan()) << sound_sets;
    }
}

// A file of a chosen set that cannot be copied into the game (a full disk; here a file-size limit,
// under which a write fails as on a full disk) ends Play before the launcher hides, whichever of
// the sets' folders it is in: the message names the set, the file and why, the game's own copy
// stays as it was, and DOSBox does not start with half a set.
TEST_F(PlaySequence, ASetFileThatCannotBeCopiedEndsPlayWithTheFileAndTheReason)
{
    struct Case
    {
        const char* set_file; // too large to be copied
        const char* game_file;
        const char* set;
    };
    const Case cases[] = {
        {"launcher/TEAM_SETS/02/data/TEAMS.DAT", "run/alpha/data/TEAMS.DAT",
         "team database set 02"},
        {"launcher/TEAM_SETS/02/exe/LEAGUE.CFG", "run/alpha/LEAGUE.CFG", "team database set 02"},
        {"launcher/GFX_SETS/03/GFXSET.TXT", "run/alpha/GFXSET.TXT", "graphics set 03"},
        {"launcher/SOUND_SETS/01/hard/SOUNDSET.TXT", "run/alpha/hard/SOUNDSET.TXT", "sound set 01"},
        {"launcher/SOUND_SETS/01/sfx/fx/KICK.RAW", "run/alpha/sfx/fx/KICK.RAW", "sound set 01"},
        {"launcher/SOUND_SETS/01/sfx/merrow/GOAL.RAW", "run/alpha/sfx/merrow/GOAL.RAW",
         "sound set 01"},
    };
    for (const Case& c : cases)
    {
        Enter();
        const testsupport::TempDir& pack = m_pack->Dir();
        for (const char* folder :
             {"launcher/TEAM_SETS/02/data", "launcher/TEAM_SETS/02/exe", "launcher/GFX_SETS/03",
              "launcher/SOUND_SETS/01/hard", "launcher/SOUND_SETS/01/sfx/fx",
              "launcher/SOUND_SETS/01/sfx/merrow"})
        {
            pack.Write(QString(folder) + "/small.dat", "fits");
        }
        for (const char* folder :
             {"run/alpha/data", "run/alpha/hard", "run/alpha/sfx/fx", "run/alpha/sfx/merrow"})
            pack.MakeDir(folder);
        pack.Write(c.set_file, QByteArray(64 * 1024, 'x'));
        pack.Write(c.game_file, "the game's copy");
        testsupport::Touch(m_pack->Native(c.game_file), "2001-01-01 00:00:00");
        state::shared().VezeOptions = {1, 2, 0, 0, 0};

        QString ended_at;
        {
            const testsupport::FileSizeLimit full(16 * 1024);
            ended_at = Play({});
        }

        EXPECT_EQ(ended_at, "PrepareVeze") << c.set_file;
        EXPECT_EQ(log,
                  QStringList({"OmfPreparation", "VezeOptions", "CopyVezeCustomSets", "Message"}))
            << c.set_file;
        EXPECT_EQ(dialogs.messages,
                  QStringList({"The " + QString(c.set) + " could not be copied into the game. \"" +
                               m_pack->Native(c.game_file) + "\" could not be written: " +
                               std::strerror(EFBIG) + ". The game was not started."}))
            << c.set_file;
        EXPECT_EQ(pack.Read(c.game_file), "the game's copy") << c.set_file;
        EXPECT_FALSE(DosBoxRan()) << c.set_file;
        EXPECT_FALSE(pack.Exists("launcher/run_game.conf")) << c.set_file;
    }
}

// After the run the game folder goes back into the team set; what cannot be saved there is told
// once the launcher is back (the game has run; Play ends as it would).
TEST_F(PlaySequence, GameplayDataThatCannotBeSavedBackIsToldWithTheLauncherBack)
{
    Enter();
    const testsupport::TempDir& pack = m_pack->Dir();
    pack.Write("launcher/TEAM_SETS/01/data/TEAMS.DAT", "teams");
    pack.Write("launcher/TEAM_SETS/01/exe/LEAGUE.CFG", "league");
    pack.MakeDir("run/alpha/data");
    pack.Write("run/alpha/CAREER.SAV", QByteArray(64 * 1024, 'c')); // as the game left it

    QString ended_at;
    {
        const testsupport::FileSizeLimit full(16 * 1024);
        ended_at = Play({});
    }

    EXPECT_EQ(ended_at, "");
    EXPECT_TRUE(DosBoxRan());
    EXPECT_EQ(dialogs.messages,
              QStringList({"The gameplay data could not all be saved into the team set's folder "
                           "\"" +
                           m_pack->Native("launcher/TEAM_SETS/01/exe") + "\". \"" +
                           m_pack->Native("launcher/TEAM_SETS/01/exe/CAREER.SAV") +
                           "\" could not be written: " + std::strerror(EFBIG) +
                           ".\rThe game folder \"" + m_pack->Native("run/alpha") +
                           "\" still holds it until the team set is next copied into it."}));
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log.mid(log.size() - 4),
              QStringList({"CopyBackTeamSet", "HintTimer on", "Restore:ran", "Message"}));
    EXPECT_FALSE(pack.Exists("launcher/TEAM_SETS/01/exe/CAREER.SAV"));
    EXPECT_EQ(pack.Read("run/alpha/CAREER.SAV").size(), 64 * 1024);
}

TEST_F(PlaySequence, TheConfigurationFollowsThePackAndTheEnvironment)
{
    struct Case
    {
        const char* version;
        bool fixed_screen;
        int environment;
        QString writer; // empty: none
        QString run_configuration;
    };
    const Case cases[] = {
        {"Test 1.0", false, 0, "WriteCdGameDosBoxConfig", "alpha.conf"},
        {"Test 1.0", false, 2, "WriteCdGameDosBoxConfig", "pop2.conf"},
        {"PoP1 Test", false, 0, "WriteDosBoxConfig", "alpha.conf"},
        {"PoP1 Test", false, 2, "WritePop2DosBoxConfig", "pop2.conf"},
        {"PoP1 Test", false, 3, "", "alpha.conf"},
        {"Orsolya Test", true, 0, "", "alpha.conf"},
    };
    for (const Case& c : cases)
    {
        const std::string row =
            std::string(c.version) + " environment " + std::to_string(c.environment);
        Enter({.version = c.version});
        m_pack->Dir().WriteLines("launcher/pop2.conf", {"[second engine]"});
        WriteConverter();
        if (c.fixed_screen)
            m_pack->Dir().WriteLines("launcher/fixed_screen.ini", {"Orsolya"});
        EXPECT_EQ(Play({.environment = c.environment}), "") << row;
        const QStringList writers = log.filter("Write");
        EXPECT_EQ(writers, c.writer.isEmpty() ? QStringList() : QStringList{c.writer}) << row;
        EXPECT_EQ(state::shared().Settings.EnvironmentIndex, c.environment) << row;
        EXPECT_EQ(RunConfiguration(), m_pack->Dir().Read("launcher/" + c.run_configuration)) << row;
        // Every environment but DOSBox's own is the second engine, whose levels come first.
        EXPECT_EQ(Converted(), c.environment != 0) << row;
        // The user bar of a "PoP1" pack cycles again once the launcher is back.
        EXPECT_EQ(log.contains("UserBarTimer on"), QString(c.version).contains("PoP1")) << row;
    }
}

TEST_F(PlaySequence, NoticesComeBeforeTheLauncherHides)
{
    Enter({.games = {{"Special", "p62_special"}}});
    EXPECT_EQ(Play({.full_screen = true}), "");
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Please press Enter or Space bar"));
    EXPECT_TRUE(dialogs.messages[1].contains("Prince of Persia - Special edition"));
    EXPECT_EQ(log.indexOf("Message"), 0);
    EXPECT_LT(log.lastIndexOf("Message"), log.indexOf("Hide:not run"));
}

TEST_F(PlaySequence, FailuresAfterHidingBringTheLauncherBackBeforeTheyAreTold)
{
    struct Case
    {
        const char* name;
        std::function<void(PlaySequence&)> arrange;
        QString ended_at;
        QString message;
        QString detail; // what the message's second line tells (empty: one line)
        PlaySetup setup = {};
    };
    const Case cases[] = {
        {"no run configuration",
         [](PlaySequence& t) { QFile::remove(t.m_pack->Native("launcher/alpha.conf")); },
         "CopyRunConfiguration", "launcher/alpha.conf not found.", ""},
        // The configuration is there but cannot be copied (a full disk, a folder in its place).
        {"run configuration that cannot be written",
         [](PlaySequence& t) { t.m_pack->Dir().MakeDir("launcher/run_game.conf/in_the_way"); },
         "CopyRunConfiguration",
         QString("launcher/run_game.conf\": ") + std::strerror(EISDIR) + ".", ""},
        // A DOSBox that cannot be started, with or without wine: its interpreter does not exist.
        {"DOSBox cannot start",
         [](PlaySequence& t) {
             t.m_pack->Dir().Write("dosbox/dosbox", "#!/nonexistent/quorvid-shell\n");
             QFile::setPermissions(t.m_pack->Native("dosbox/dosbox"),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         "CloseDescriber", "DOSBox could not be started: ", "dosbox/dosbox"},
        // The pack's start script is there, the program it starts is not: the pack's
        // "dosbox.exe" exists, so the second line must say what is missing.
        {"DOSBox's program is missing",
         [](PlaySequence& t) {
             t.m_pack->Dir().WriteScript("dosbox/dosbox",
                                         "echo 'exec: /usr/bin/dosbox: not found' >&2\nexit 127");
         },
         "CloseDescriber", "DOSBox could not be started: ", "/usr/bin/dosbox: not found"},
    };
    for (const Case& c : cases)
    {
        Enter();
        c.arrange(*this);
        EXPECT_EQ(Play(c.setup), c.ended_at) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        const QStringList lines = dialogs.messages[0].split('\r');
        EXPECT_TRUE(lines[0].contains(c.message)) << c.name << ": " << lines[0].toStdString();
        EXPECT_EQ(lines.size(), c.detail.isEmpty() ? 1 : 2) << c.name;
        EXPECT_TRUE(lines.value(1).contains(c.detail))
            << c.name << ": " << dialogs.messages[0].toStdString();
        // Back before the message, with the hint blinking; nothing after the run is done.
        ASSERT_GE(log.size(), 3) << c.name;
        EXPECT_EQ(log.mid(log.size() - 3),
                  QStringList({"HintTimer on", "Restore:not run", "Message"}))
            << c.name;
        EXPECT_FALSE(log.contains("RefreshCapturePages")) << c.name;
        EXPECT_FALSE(log.contains("CopyBackTeamSet")) << c.name;
        EXPECT_FALSE(DosBoxRan()) << c.name;
    }
}

// The converter's result is not waited on: a second engine whose converter is missing or fails
// still runs. One that cannot start is told (the launcher stays hidden), one that fails is not.
TEST_F(PlaySequence, AConverterThatFailsNeverEndsPlay)
{
    const struct
    {
        const char* name;
        QByteArray converter; // empty: none
        QString notice;       // empty: none
    } cases[] = {
        {"no converter", "", "Pr12convP.exe\" could not be started: "},
        {"a failing converter", "exit 3", ""},
        {"a crashing converter", "kill -SEGV $$", ""},
    };
    for (const auto& c : cases)
    {
        Enter({.version = "PoP1 Test"});
        m_pack->Dir().WriteLines("launcher/pop2.conf", {"[pop2]"});
        if (!c.converter.isEmpty())
            m_pack->Dir().WriteScript("launcher\\pr12\\Pr12convP", c.converter);
        EXPECT_EQ(Play({.environment = 2}), "") << c.name;
        EXPECT_TRUE(DosBoxRan()) << c.name;
        EXPECT_EQ(m_pack->Dir().Read("launcher/stat/alpha.run"), "1\r\n") << c.name;
        if (c.notice.isEmpty())
        {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.messages[0].contains(c.notice)) << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].endsWith(
            "\rThe second engine starts with the levels it already has."));
        EXPECT_LT(log.indexOf("Hide:not run"), log.indexOf("Message")) << c.name;
        EXPECT_LT(log.indexOf("Message"), log.indexOf("Restore:ran")) << c.name;
    }
}

// After each run of a "PoP1" pack the game joins the history of played level sets, written to the
// launcher folder; other packs keep none.
TEST_F(PlaySequence, Pop1RunsKeepTheHistoryOfPlayedLevelSets)
{
    Enter({.version = "PoP1 Test"});
    for (const int game : {2, 0, 2})
        EXPECT_EQ(Play({.game = game}), "") << game;
    EXPECT_EQ(m_pack->Dir().Read("launcher/hist_queue.dat"), "2\r\n0\r\n");
    EXPECT_EQ(m_pack->Dir().Read("launcher/stat/gamma.run"), "2\r\n");

    Enter();
    EXPECT_EQ(Play({.game = 1}), "");
    EXPECT_FALSE(m_pack->Dir().Exists("launcher/hist_queue.dat"));
}

// The Mac road of a "PoP1" pack (an environment naming "Mac", at any index, even the Amiga road's):
// the levels go into the disk image and the Mac emulator runs in DOSBox's place, with nothing of
// DOSBox's (not even DOSBox itself) needed; the run is booked as a DOSBox run is.
TEST_F(PlaySequence, TheMacRoadRunsTheMacEmulatorInDosBoxsPlace)
{
    for (const int index : {3, 1})
    {
        Enter(
            {.version = "PoP1 Test",
             .operating_environments = {"DOSBox", "WinUAE (Amiga)", "PoP2", "Mac (Basilisk II)"}});
        WriteMacRoad();
        WriteConverter();
        QFile::remove(m_pack->Native("dosbox/dosbox.exe"));
        QFile::remove(m_pack->Native("launcher/alpha.conf"));
        EXPECT_EQ(Play({.environment = index, .environment_text = "Mac (Basilisk II)"}), "")
            << index << ": " << dialogs.messages.join('|').toStdString();
        // Every title holds "VEZE-Zelvatine", so the VEZE steps take part as in every run.
        EXPECT_EQ(log.join(", "), "OmfPreparation, VezeOptions, CopyVezeCustomSets, "
                                  "PrinceOfPersia, ReadSetupControls, SaveLauncherSettings, "
                                  "Hide:not run, UserBarTimer off, HintTimer off, HintTimer on, "
                                  "RefreshCapturePages, CopyBackTeamSet, HintTimer on, "
                                  "UserBarTimer on, Restore:not run")
            << index;
        EXPECT_EQ(m_pack->Dir().Read("mac_ran.txt").trimmed(),
                  m_pack->Native("basilisk").toLocal8Bit());
        EXPECT_EQ(m_pack->Dir().Read("basilisk/Starterdisk.hfv").mid(8740705, 720),
                  m_pack->Dir().Read("run/alpha/levels.dat").mid(7, 720));
        EXPECT_FALSE(DosBoxRan());
        EXPECT_FALSE(Converted());
        EXPECT_FALSE(m_pack->Dir().Exists("launcher/run_game.conf"));
        EXPECT_EQ(state::shared().Settings.EnvironmentIndex, index);
        EXPECT_EQ(m_pack->Dir().Read("launcher/stat/alpha.run"), "1\r\n");
        EXPECT_EQ(m_pack->Dir().Read("launcher/hist_queue.dat"), "0\r\n");
    }
}

// A Mac road that fails (no disk image, no emulator) brings the launcher back, tells why and
// books nothing.
TEST_F(PlaySequence, AFailedMacRoadBooksNothing)
{
    struct Case
    {
        const char* name;
        std::function<void(PlaySequence&)> arrange;
        QString message;
    };
    const Case cases[] = {
        {"no disk image",
         [](PlaySequence& t) { QFile::remove(t.m_pack->Native("basilisk/Starterdisk.hfv")); },
         "Starterdisk.hfv"},
        {"a disk image too small",
         [](PlaySequence& t) { t.m_pack->Dir().Write("basilisk/Starterdisk.hfv", "HFS"); },
         "too small"},
        {"no emulator",
         [](PlaySequence& t) { QFile::remove(t.m_pack->Native("basilisk/start_with_cd")); },
         "start_with_cd.bat\" could not be started: "},
    };
    for (const Case& c : cases)
    {
        Enter({.version = "PoP1 Test"});
        WriteMacRoad();
        c.arrange(*this);
        EXPECT_EQ(Play({.environment = 2, .environment_text = "mac"}), "CloseDescriber") << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.messages[0].contains(c.message))
            << c.name << ": " << dialogs.messages[0].toStdString();
        ASSERT_GE(log.size(), 3) << c.name;
        EXPECT_EQ(log.mid(log.size() - 3),
                  QStringList({"UserBarTimer on", "Restore:not run", "Message"}))
            << c.name;
        EXPECT_FALSE(MacRan()) << c.name;
        EXPECT_FALSE(m_pack->Dir().Exists("launcher/stat/alpha.run")) << c.name;
        EXPECT_FALSE(m_pack->Dir().Exists("launcher/hist_queue.dat")) << c.name;
    }
}

TEST_F(PlaySequence, AnErrorAfterTheRunStillBringsTheLauncherBack)
{
    Enter();
    window.refresh_throws = true;
    EXPECT_THROW(Play({}), platform::EInOutError);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last(), "Restore:ran");
    EXPECT_FALSE(log.contains("CopyBackTeamSet"));
}

// In cheat mode the game's hall of fame ("prince.hof" in its folder) is kept as "prince.foh"
// before the run, when the file the options window named (HallOfFamePath) exists. For the custom
// slot that path is still the last normal game's: the condition and the copy differ there.
TEST_F(PlaySequence, CheatModeKeepsACopyOfTheHallOfFame)
{
    struct Case
    {
        const char* name;
        int cheat_mode;
        const char* hall_of_fame_path; // in the pack
        QByteArray kept;               // "prince.foh" afterwards; empty: none
    };
    const Case cases[] = {
        {"cheat mode", 1, "run/alpha/prince.hof", "alpha's hall"},
        {"no cheat mode", 0, "run/alpha/prince.hof", ""},
        {"the named file is another game's", 1, "run/beta/prince.hof", "alpha's hall"},
        {"the named file is missing", 1, "run/gamma/prince.hof", ""},
    };
    for (const Case& c : cases)
    {
        Enter();
        m_pack->Dir().Write("run/alpha/prince.hof", "alpha's hall");
        m_pack->Dir().Write("run/beta/prince.hof", "beta's hall");
        state::shared().CheatModeActive = c.cheat_mode;
        state::shared().HallOfFamePath = m_pack->Native(c.hall_of_fame_path);
        EXPECT_EQ(Play({}), "") << c.name;
        EXPECT_EQ(m_pack->Dir().Exists("run/alpha/prince.foh"), !c.kept.isEmpty()) << c.name;
        if (!c.kept.isEmpty())
        {
            EXPECT_EQ(m_pack->Dir().Read("run/alpha/prince.foh"), c.kept) << c.name;
        }
        EXPECT_EQ(m_pack->Dir().Read("run/alpha/prince.hof"), "alpha's hall") << c.name;
        EXPECT_FALSE(m_pack->Dir().Exists("run/beta/prince.foh")) << c.name;
    }

    // A backup from an earlier run is replaced.
    Enter();
    m_pack->Dir().Write("run/alpha/prince.hof", "today's hall");
    m_pack->Dir().Write("run/alpha/prince.foh", "yesterday's hall");
    state::shared().CheatModeActive = 1;
    state::shared().HallOfFamePath = m_pack->Native("run/alpha/prince.hof");
    EXPECT_EQ(Play({}), "");
    EXPECT_EQ(m_pack->Dir().Read("run/alpha/prince.foh"), "today's hall");
}

// A copy of the hall of fame that cannot be made (a full disk) ends Play before the game runs in
// cheat mode, told with the launcher back; the backup of an earlier run stays as it was.
TEST_F(PlaySequence, AHallOfFameThatCannotBeKeptEndsPlayBeforeTheRun)
{
    Enter();
    m_pack->Dir().Write("run/alpha/prince.hof", QByteArray(64 * 1024, 'h'));
    m_pack->Dir().Write("run/alpha/prince.foh", "yesterday's hall");
    state::shared().CheatModeActive = 1;
    state::shared().HallOfFamePath = m_pack->Native("run/alpha/prince.hof");
    QString ended_at;
    {
        const testsupport::FileSizeLimit full(16 * 1024);
        ended_at = Play({});
    }
    EXPECT_EQ(ended_at, "BackUpHallOfFame");
    EXPECT_EQ(dialogs.messages,
              QStringList({"The hall of fame could not be backed up. \"" +
                           m_pack->Native("run/alpha/prince.hof") + "\" could not be copied to \"" +
                           m_pack->Native("run/alpha/prince.foh") + "\": " + std::strerror(EFBIG) +
                           ". The game was not started."}));
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log.mid(log.size() - 3), QStringList({"HintTimer on", "Restore:not run", "Message"}));
    EXPECT_FALSE(DosBoxRan());
    EXPECT_EQ(m_pack->Dir().Read("run/alpha/prince.foh"), "yesterday's hall");
}

// XCOM's switches (the first game's menu sound and intro movie) that cannot be applied (a full
// disk) end Play before the launcher hides: the game would run with what the user switched off,
// or without what was switched on again. The message says which and why; the files stay.
TEST_F(PlaySequence, AnXcomSwitchThatCannotBeAppliedEndsPlay)
{
    struct Case
    {
        int sound_off, intro_off;
        const char* from; // too large to be copied
        const char* to;
        QString not_done;
    };
    const Case cases[] = {
        {1, 0, "run/xcom_1/sound/SAMPLE.CAT", "launcher/TEMP_XCOM_1_SAMPLE.CAT",
         "The menu sound could not be turned off."},
        {0, 0, "launcher/TEMP_XCOM_1_UFOINT.FLI", "run/xcom_1/ufointro/UFOINT.FLI",
         "The intro movie could not be turned on again."},
    };
    for (const Case& c : cases)
    {
        Enter({.version = "XCOM-Zelvatine Test",
               .games = {{"UFO Defense", "xcom_1"}, {"Terror from the Deep", "xcom_2"}}});
        m_pack->Dir().MakeDir("run/xcom_1/ufointro");
        m_pack->Dir().Write(c.from, QByteArray(64 * 1024, 'x'));
        state::shared().Settings.DSound = c.sound_off;
        state::shared().Settings.DIntro = c.intro_off;
        QString ended_at;
        {
            const testsupport::FileSizeLimit full(16 * 1024);
            ended_at = Play({});
        }
        EXPECT_EQ(ended_at, "PrepareXcom") << c.from;
        EXPECT_EQ(dialogs.messages,
                  QStringList({c.not_done + " \"" + m_pack->Native(c.from) +
                               "\" could not be copied to \"" + m_pack->Native(c.to) +
                               "\": " + std::strerror(EFBIG) + ". The game was not started."}))
            << c.from;
        EXPECT_FALSE(log.contains("Hide:not run")) << c.from;
        EXPECT_FALSE(DosBoxRan()) << c.from;
        EXPECT_EQ(m_pack->Dir().Read(c.from).size(), 64 * 1024) << c.from;
        EXPECT_FALSE(m_pack->Dir().Exists(c.to)) << c.from;
    }
}

// A disk that filled while the game ran: each booking that cannot be written is told once the
// launcher is back, saying what was not done, and the files keep what they held; Play goes on to
// the captures pages.
TEST_F(PlaySequence, ABookingThatCannotBeWrittenSaysWhatWasNotDone)
{
    Enter({.version = "PoP1 Test"});
    m_pack->Dir().Write("launcher/stat/alpha.run", "4\r\n");
    m_pack->Dir().Write("launcher/stat/alpha.tim", "600\r\n");
    std::optional<testsupport::FileSizeLimit> full;
    window.after_run = [&full] {
        if (!full)
            full.emplace(0);
    };
    const QString ended_at = Play({});
    full.reset();

    EXPECT_EQ(ended_at, "");
    EXPECT_TRUE(DosBoxRan());
    ASSERT_EQ(dialogs.messages.size(), 2) << dialogs.messages.join('|').toStdString();
    const QString too_large = QString(": ") + std::strerror(EFBIG) + ".";
    const QStringList booking = dialogs.messages[0].split('\r');
    ASSERT_EQ(booking.size(), 2) << dialogs.messages[0].toStdString();
    EXPECT_EQ(booking[0], "Cannot write \"" + m_pack->Native("launcher/stat/alpha.run") + "\"" +
                              too_large + " This run was not counted.");
    EXPECT_TRUE(booking[1].startsWith("Cannot write \"" +
                                      m_pack->Native("launcher/stat/alpha.tim") + "\"" + too_large +
                                      " This run's playing time (00d 00h "))
        << booking[1].toStdString();
    EXPECT_TRUE(booking[1].endsWith(") was not added.")) << booking[1].toStdString();
    EXPECT_EQ(dialogs.messages[1], "Cannot write \"" + m_pack->Native("launcher/hist_queue.dat") +
                                       "\"" + too_large +
                                       " The level-set history was not written.");
    EXPECT_EQ(log.indexOf("Message"), log.indexOf("Restore:ran") + 1);
    EXPECT_TRUE(log.contains("RefreshCapturePages"));
    EXPECT_EQ(m_pack->Dir().Read("launcher/stat/alpha.run"), "4\r\n");
    EXPECT_EQ(m_pack->Dir().Read("launcher/stat/alpha.tim"), "600\r\n");
    EXPECT_FALSE(m_pack->Dir().Exists("launcher/hist_queue.dat"));
}

} // namespace
