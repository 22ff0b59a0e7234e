#include "launcher/play_sequence.h"

#include "launcher/play_windows.h"
#include "platform/errors.h"
#include "state/shared_state.h"
#include "tests/support/fixture_pack.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
    }
    void RefreshCapturePages() override
    {
        m_log << "RefreshCapturePages";
        if (refresh_throws)
            throw platform::EInOutError("a capture folder could not be read");
    }

    // Tells, at hiding and restoring, whether DOSBox has run.
    std::function<QString()> probe = [] { return QString(); };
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
    void CopyVezeCustomSets() override { m_log << "CopyVezeCustomSets"; }
    void CopyBackTeamSet() override { m_log << "CopyBackTeamSet"; }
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
        window.refresh_throws = false;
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
        if (c.fixed_screen)
            m_pack->Dir().WriteLines("launcher/fixed_screen.ini", {"Orsolya"});
        EXPECT_EQ(Play({.environment = c.environment}), "") << row;
        const QStringList writers = log.filter("Write");
        EXPECT_EQ(writers, c.writer.isEmpty() ? QStringList() : QStringList{c.writer}) << row;
        EXPECT_EQ(state::shared().Settings.EnvironmentIndex, c.environment) << row;
        EXPECT_EQ(RunConfiguration(), m_pack->Dir().Read("launcher/" + c.run_configuration)) << row;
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
    };
    const Case cases[] = {
        {"no run configuration",
         [](PlaySequence& t) { QFile::remove(t.m_pack->Native("launcher/alpha.conf")); },
         "CopyRunConfiguration", "launcher/alpha.conf not found."},
        // A DOSBox that cannot be started, with or without wine: its interpreter does not exist.
        {"DOSBox cannot start",
         [](PlaySequence& t) {
             t.m_pack->Dir().Write("dosbox/dosbox", "#!/nonexistent/quorvid-shell\n");
             QFile::setPermissions(t.m_pack->Native("dosbox/dosbox"),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         "CloseDescriber", "DOSBox could not be started: "},
    };
    for (const Case& c : cases)
    {
        Enter();
        c.arrange(*this);
        EXPECT_EQ(Play({}), c.ended_at) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.messages[0].contains(c.message))
            << c.name << ": " << dialogs.messages[0].toStdString();
        // Back before the message, with the hint blinking; nothing after the run is done.
        ASSERT_GE(log.size(), 3) << c.name;
        EXPECT_EQ(log.mid(log.size() - 3),
                  QStringList({"HintTimer on", "Restore:not run", "Message"}))
            << c.name;
        EXPECT_FALSE(log.contains("RefreshCapturePages")) << c.name;
        EXPECT_FALSE(log.contains("CopyBackTeamSet")) << c.name;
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

TEST_F(PlaySequence, CheatModeKeepsACopyOfTheHallOfFame)
{
    for (const int cheat_mode : {1, 0})
    {
        Enter();
        m_pack->Dir().Write("run/alpha/prince.hof", "hall of fame");
        state::shared().CheatModeActive = cheat_mode;
        state::shared().HallOfFamePath = m_pack->Native("run/alpha/prince.hof");
        EXPECT_EQ(Play({}), "") << cheat_mode;
        EXPECT_EQ(m_pack->Dir().Exists("run/alpha/prince.foh"), cheat_mode == 1) << cheat_mode;
        if (cheat_mode == 1)
        {
            EXPECT_EQ(m_pack->Dir().Read("run/alpha/prince.foh"), "hall of fame");
        }
    }
}

} // namespace
