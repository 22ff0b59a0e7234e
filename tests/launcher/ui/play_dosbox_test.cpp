#include "tests/launcher/ui/play_fixture.h"

#include "tests/launcher/ui/main_controls_fixture.h"

#include "launcher/ui/frm_veze_option.h"
#include "state/shared_state.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/ui/modal_answers.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

// Play end to end with Debian's dosbox, headless: the game's configuration runs the demo pack's
// DOS program and leaves a marker file in the game folder before DOSBox exits.

using playtest::AnswerOk;
using playtest::PlayPack;
using testsupport::ModalAnswers;

namespace {

const QString kDemo = QUORVID_BINARY_DIR "/packs/demo";

class PlayDosBoxTest : public ::testing::Test
{
protected:
    // A pack whose game folder holds the demo program, with the autoexec commands that follow the
    // lines the configuration writer fills.
    void Prepare(testsupport::FixturePackOptions options, const QStringList& after_writer)
    {
        m_pack = std::make_unique<PlayPack>(std::move(options));
        const testsupport::FixtureGame game = m_pack->pack.Options().games.front();
        m_game = "run/" + game.folder + "/";
        QFile::remove(m_pack->Native(m_game + "sws.exe"));
        ASSERT_TRUE(QFile::copy(kDemo + "/run/alpha/SWS.EXE", m_pack->Native(m_game + "sws.exe")))
            << "build the demo pack first";
        QStringList autoexec = {"rem", "rem", "rem", "rem", "rem", "rem"}; // lines 77 to 82
        m_pack->Dir().WriteLines("launcher/" + game.folder + ".conf",
                                 testsupport::FixtureDosBoxConf(autoexec + after_writer));
        m_dosbox = std::make_unique<testsupport::HeadlessDosBox>(m_pack->Native("home"));
        ASSERT_TRUE(m_pack->Start()) << m_pack->dialogs->Messages().join('|').toStdString();
        mainwindowtest::Controls(m_pack->form).cmbSSize->setCurrentIndex(1);
        m_pack->visibility->probe = [this] {
            return QString(m_pack->Dir().Exists(m_game + "MARKER.TXT") ? "ran" : "not run");
        };
    }

    QString StatText(const QString& name) const
    {
        return QString::fromLatin1(m_pack->Dir().Read("launcher/stat/" + name)).trimmed();
    }

    std::unique_ptr<testsupport::HeadlessDosBox> m_dosbox;
    std::unique_ptr<PlayPack> m_pack;
    QString m_game;
    ModalAnswers m_modals;
};

TEST_F(PlayDosBoxTest, VezeGameRunsInDosBoxAndItsFolderIsCopiedBack)
{
    Prepare({}, {"SWS.EXE /f > GAME.TXT", "echo ran> MARKER.TXT", "exit"});
    m_pack->WriteVezeOptions(1, 0, 0);
    m_modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    m_pack->PressPlay();

    EXPECT_EQ(m_modals.shown, QStringList({"frmVEZEOption"}));
    EXPECT_TRUE(m_pack->dialogs->Messages().isEmpty())
        << m_pack->dialogs->Messages().join('|').toStdString();
    // DOSBox found "run_game.conf" beside the launcher and ran the game's autoexec.
    EXPECT_EQ(m_pack->Dir().Read("launcher/run_game.conf"),
              m_pack->Dir().Read("launcher/alpha.conf"));
    EXPECT_EQ(m_pack->Dir().Read(m_game + "MARKER.TXT"), "ran\r\n");
    EXPECT_TRUE(m_pack->Dir().Read(m_game + "GAME.TXT").startsWith("VEZE demo program of team"));
    EXPECT_EQ(m_pack->visibility->events, QStringList({"hide:not run", "restore:ran"}));
    EXPECT_TRUE(m_pack->visibility->hidden_after_hide);
    EXPECT_TRUE(m_pack->form->isVisible());

    // The sets went in, the game-made files came back into team set 02.
    EXPECT_EQ(m_pack->Dir().Read(m_game + "LEAGUE.CFG"), "league 2");
    EXPECT_EQ(m_pack->Dir().Read(m_game + "hard/SPEECH.RAW"), "speech 1");
    EXPECT_EQ(m_pack->Dir().Read("launcher/TEAM_SETS/02/exe/MARKER.TXT"), "ran\r\n");
    EXPECT_EQ(m_pack->Dir().Read("launcher/TEAM_SETS/02/exe/GAME.TXT"),
              m_pack->Dir().Read(m_game + "GAME.TXT"));
    // A VEZE pack books no run.
    EXPECT_FALSE(m_pack->Dir().Exists("launcher/stat/alpha.run"));
}

TEST_F(PlayDosBoxTest, PrinceOfPersiaRunsAreBookedEveryTime)
{
    testsupport::FixturePackOptions options;
    options.version = "PoP1 Test";
    options.games = {{"Arabian Nights", "p09_ara"}, {"Custom", "pxx_custom"}};
    Prepare(options, {"echo ran> C:\\MARKER.TXT", "exit"});
    m_pack->WriteVezeOptions(0, 0, 0);
    for (int run = 1; run <= 2; ++run)
    {
        // The game folder travels back into the team set after each run, the marker with it.
        QFile::remove(m_pack->Native(m_game + "MARKER.TXT"));
        QFile::remove(m_pack->Native("launcher/TEAM_SETS/01/exe/MARKER.TXT"));
        m_pack->visibility->events.clear();
        m_modals.Add([](QDialog* dialog) {
            qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click();
        });
        m_modals.Add(AnswerOk); // the Prince of Persia options window
        const qint64 time_before = StatText("p09_ara.tim").toLongLong();
        m_pack->PressPlay();

        EXPECT_EQ(m_pack->Dir().Read(m_game + "MARKER.TXT"), "ran\r\n") << "run " << run;
        EXPECT_EQ(m_pack->visibility->events, QStringList({"hide:not run", "restore:ran"}))
            << "run " << run;
        EXPECT_EQ(StatText("p09_ara.run"), QString::number(run));
        bool ok = false;
        const qint64 time_after = StatText("p09_ara.tim").toLongLong(&ok);
        EXPECT_TRUE(ok) << "run " << run;
        EXPECT_GE(time_after, time_before) << "run " << run;
    }
    EXPECT_TRUE(m_pack->form->isVisible());
}

} // namespace
