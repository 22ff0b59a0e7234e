/*
 * Drives the main window's Play button end to end against fixture packs, with a shell script in
 * place of DOSBox that records its folder, its arguments and one configuration line. PlayTest
 * starts a pack in SetUp and points the recorder's probe at DosBoxRan, so each hide or show event
 * states whether the emulator had already run. ModalAnswers supplies the answers for the option
 * dialogs as they open. Each test then checks what was copied into and out of the game folders,
 * which messages the scripted dialogs showed, and whether the window hid and came back. Tests that
 * need another pack layout build their own PlayPack.
 */
#include "tests/launcher/ui/play_fixture.h"

#include "tests/launcher/ui/main_controls_fixture.h"

#include "launcher/ui/frm_veze_option.h"
#include "launcher/veze_preparation.h"
#include "platform/fs.h"
#include "state/shared_state.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ui/modal_answers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using playtest::AnswerOk;
using playtest::PlayPack;
using testsupport::ModalAnswers;

namespace {

// The Setup page as the tests want it: the second game, a window of 320 x 240 (no full-screen
// notice), and the status window as given.
void ChooseGame(PlayPack& p, int game, bool status)
{
    // The index is the game's position in the pack's list. In the default fixture pack, 0 is
    // alpha, 1 is beta and 2 is gamma, as the paths the tests check show.
    mainwindowtest::Controls(p.form).cmbName->setCurrentIndex(game);
    mainwindowtest::Controls(p.form).cmbSSize->setCurrentIndex(2);
    mainwindowtest::Controls(p.form).chkStatus->setChecked(status);
}

class PlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs before each test, so every PlayTest gets a fresh pack and fresh windows. A
        // failed start stops the test and prints the dialog messages joined by '|'.
        ASSERT_TRUE(m_pack.Start()) << m_pack.dialogs->Messages().join('|').toStdString();
        // The probe runs at each hide and each show. A normal run therefore records "hide:not run"
        // followed by "restore:ran".
        m_pack.visibility->probe = [this] {
            return QString(m_pack.DosBoxRan() ? "ran" : "not run");
        };
    }

    PlayPack m_pack;
    ModalAnswers m_modals;
};

TEST_F(PlayTest, VezeRunStartsDosBoxInTheLauncherFolderAndCopiesTheSetsBothWays)
{
    // The expectations below show that team set 1 selects TEAM_SETS/02, and that tactics 1 selects
    // the PC_new_tactics block, which was written with salt 5.
    m_pack.WriteVezeOptions(1, 0, 1);
    // The game leaves a save behind in its folder.
    m_pack.UseRecordingDosBox("echo career > '" + m_pack.Native("run/beta/CAREER.SAV") + "'");
    ChooseGame(m_pack, 1, false);
    m_modals.Add(AnswerOk);
    m_modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    // shown is cleared after the answers are queued, so only the dialogs opened by this press of
    // Play are counted.
    m_modals.shown.clear();
    m_pack.PressPlay();

    EXPECT_EQ(m_modals.shown, QStringList({"frmVEZEOption"}));
    EXPECT_TRUE(m_pack.dialogs->Messages().isEmpty())
        << m_pack.dialogs->Messages().join('|').toStdString();
    EXPECT_EQ(m_pack.DosBoxRecord(),
              QStringList({m_pack.Native("launcher"), "arg:-conf", "arg:run_game.conf",
                           "arg:-noconsole", "sws.exe /f"}));
    // The chosen game's configuration became the run configuration.
    EXPECT_EQ(m_pack.Dir().Read("launcher/run_game.conf"), m_pack.Dir().Read("launcher/beta.conf"));

    EXPECT_EQ(m_pack.visibility->events, QStringList({"hide:not run", "restore:ran"}));
    EXPECT_TRUE(m_pack.visibility->hidden_after_hide);
    EXPECT_TRUE(m_pack.form->isVisible());

    // Team set 02, graphics and sound set 01 went into the chosen game's folder ...
    EXPECT_EQ(m_pack.Dir().Read("run/beta/data/TEAMS.DAT"), "team data 2");
    EXPECT_EQ(m_pack.Dir().Read("run/beta/LEAGUE.CFG"), "league 2");
    EXPECT_EQ(m_pack.Dir().Read("run/beta/PITCH.GFX"), "pitch 1");
    EXPECT_EQ(m_pack.Dir().Read("run/beta/sfx/merrow/GOAL.RAW"), "goal 1");
    // Only the chosen game's folder receives the sets; alpha stays without a LEAGUE.CFG.
    EXPECT_FALSE(m_pack.Dir().Exists("run/alpha/LEAGUE.CFG"));
    // ... the new tactics into its program ...
    EXPECT_EQ(m_pack.Dir()
                  .Read("run/beta/sws.exe")
                  .mid(launcher::TacticsOffset, launcher::TacticsBlockSize),
              playtest::Pattern(launcher::TacticsBlockSize, 5));
    // ... and the game's save back into the team set.
    EXPECT_EQ(m_pack.Dir().Read("launcher/TEAM_SETS/02/exe/CAREER.SAV"), "career\n");

    // A VEZE pack books no run.
    EXPECT_FALSE(m_pack.Dir().Exists("launcher/stat/beta.run"));
    EXPECT_FALSE(m_pack.Dir().Exists("launcher/stat/beta.tim"));
}

TEST_F(PlayTest, ASecondPlayCopiesNothing)
{
    // The options (1, 1, 0) select team set 02 with plus_plus, whose program comes from exe++, as
    // the check of TEAM_SETS/02/exe++/sws.exe below relies on.
    m_pack.WriteVezeOptions(1, 1, 0);
    m_pack.UseRecordingDosBox();
    ChooseGame(m_pack, 0, true);
    for (int run = 0; run < 2; ++run)
    {
        m_modals.Add([](QDialog* dialog) {
            qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click();
        });
        m_pack.PressPlay();
        ASSERT_TRUE(m_pack.DosBoxRan()) << "run " << run;
        // After the first run, three copied files get new content but keep their old date. A copy
        // decided by date then leaves them alone, while any actual copy would overwrite "touched".
        if (run == 0)
        {
            // Same dates, other content: only a copy could change these files again.
            for (const char* rel : {"run/alpha/LEAGUE.CFG", "run/alpha/sfx/fx/KICK.RAW",
                                    "launcher/TEAM_SETS/02/exe++/sws.exe"})
            {
                const auto time = platform::fs::ModificationTime(m_pack.Native(rel));
                ASSERT_TRUE(time) << rel;
                m_pack.Dir().Write(rel, "touched");
                // The date is put back after the write changed it. If that failed, the checks
                // below would prove nothing, so the test stops.
                ASSERT_TRUE(platform::fs::SetModificationTime(m_pack.Native(rel), *time)) << rel;
            }
            // Removing the record lets DosBoxRan and DosBoxRecord describe only the second run.
            QFile::remove(m_pack.Native("dosbox_record.txt"));
        }
    }
    EXPECT_EQ(m_pack.Dir().Read("run/alpha/LEAGUE.CFG"), "touched");
    EXPECT_EQ(m_pack.Dir().Read("run/alpha/sfx/fx/KICK.RAW"), "touched");
    // The patched program went back into the set once and is not copied again: its tactics
    // already stand in place, so the second patch leaves it and its date alone.
    EXPECT_EQ(m_pack.Dir().Read("launcher/TEAM_SETS/02/exe++/sws.exe"), "touched");
    EXPECT_EQ(m_pack.DosBoxRecord().value(1), "arg:-conf");
    EXPECT_EQ(m_pack.DosBoxRecord().size(), 4) << "the status window is wanted: no -noconsole";
}

TEST_F(PlayTest, WithoutDosBoxNothingIsPrepared)
{
    // With dosbox.exe removed, the launcher reports DOSBox missing even though the recording
    // script is there, and the VEZE dialog never opens.
    QFile::remove(m_pack.Native("dosbox/dosbox.exe"));
    m_pack.UseRecordingDosBox();
    ChooseGame(m_pack, 0, true);
    m_pack.PressPlay();
    EXPECT_EQ(m_pack.dialogs->Messages(), QStringList({"DOSBox NOT installed."}));
    EXPECT_TRUE(m_modals.shown.isEmpty());
    EXPECT_TRUE(m_pack.visibility->events.isEmpty());
    EXPECT_FALSE(m_pack.DosBoxRan());
    EXPECT_FALSE(m_pack.Dir().Exists("launcher/run_game.conf"));
}

TEST_F(PlayTest, FullScreenShowsTheNoticeFirst)
{
    m_pack.UseRecordingDosBox();
    ChooseGame(m_pack, 0, true);
    // Index 0 of the size list is full screen. The notice is the first message shown, and Play
    // still goes on to run DOSBox.
    mainwindowtest::Controls(m_pack.form).cmbSSize->setCurrentIndex(0);
    m_modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    m_pack.PressPlay();
    ASSERT_FALSE(m_pack.dialogs->Messages().isEmpty());
    EXPECT_EQ(m_pack.dialogs->Messages()[0],
              "Please press Enter or Space bar when the following message displayed.\n\n"
              "\"Warning: This Windows version is not supported\"");
    EXPECT_TRUE(m_pack.DosBoxRan());
}

TEST_F(PlayTest, CancelInTheVezeDialogEndsPlayBeforeAnythingChanges)
{
    m_pack.UseRecordingDosBox();
    ChooseGame(m_pack, 0, true);
    // btnDefault closes the VEZE dialog without OK, so Play ends with no copy, no hide and no run
    // configuration.
    m_modals.Add([](QDialog* dialog) {
        qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnDefault->click();
    });
    m_pack.PressPlay();
    EXPECT_EQ(m_modals.shown, QStringList({"frmVEZEOption"}));
    EXPECT_FALSE(m_pack.DosBoxRan());
    EXPECT_TRUE(m_pack.visibility->events.isEmpty());
    EXPECT_FALSE(m_pack.Dir().Exists("run/alpha/LEAGUE.CFG"));
    EXPECT_FALSE(m_pack.Dir().Exists("launcher/run_game.conf"));
}

TEST_F(PlayTest, PlayDoesNotStartAgainWhileItRuns)
{
    m_pack.UseRecordingDosBox();
    ChooseGame(m_pack, 0, true);
    // btnRunClick is called while the first Play still waits in its modal dialog. That second
    // entry must be ignored, so only one VEZE dialog and one hide/restore pair are recorded.
    m_modals.Add([this](QDialog* dialog) {
        // Enter on the main window while the dialog is up.
        m_pack.form->btnRunClick();
        qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click();
    });
    m_pack.PressPlay();
    EXPECT_EQ(m_modals.shown, QStringList({"frmVEZEOption"}));
    EXPECT_EQ(m_pack.visibility->events, QStringList({"hide:not run", "restore:ran"}));
}

TEST_F(PlayTest, ADosBoxThatCannotStartIsReportedAndBooksNothing)
{
    // With wine on the path, the placeholder dosbox.exe could really start, so this failure cannot
    // be forced and the test is skipped.
    if (!QStandardPaths::findExecutable("wine").isEmpty())
        GTEST_SKIP() << "wine would start the placeholder dosbox.exe";
    QFile::remove(m_pack.Native("dosbox/dosbox")); // only the Windows placeholder stays
    m_pack.Dir().Write("run/alpha/CAREER.SAV", "career");
    ChooseGame(m_pack, 0, true);
    m_modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    m_pack.PressPlay();

    ASSERT_EQ(m_pack.dialogs->Messages().size(), 1);
    // The pack's "dosbox.exe" is there: the second line says what is missing to run it.
    const QStringList lines = m_pack.dialogs->Messages()[0].split('\r');
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0].toStdString(),
              ("DOSBox could not be started: " + m_pack.Native("dosbox/dosbox.exe")).toStdString());
    EXPECT_TRUE(lines[1].contains("no native program \"dosbox\" beside it"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("Wine is not installed")) << lines[1].toStdString();
    // The window still hides and comes back, but the probe reads "not run" both times.
    EXPECT_EQ(m_pack.visibility->events, QStringList({"hide:not run", "restore:not run"}));
    EXPECT_TRUE(m_pack.form->isVisible());
    // No copy back.
    EXPECT_FALSE(m_pack.Dir().Exists("launcher/TEAM_SETS/01/exe/CAREER.SAV"));
}

TEST_F(PlayTest, AMissingRunConfigurationEndsTheRunWithTheWindowBack)
{
    m_pack.UseRecordingDosBox();
    ChooseGame(m_pack, 0, true);
    // A fixed-screen pack writes no configuration, so a missing one shows at the copy.
    m_pack.Dir().WriteLines("launcher/fixed_screen.ini", {"VEZE"});
    QFile::remove(m_pack.Native("launcher/alpha.conf"));
    // A run_game.conf from an earlier run is left in place, so the run must stop on the missing
    // alpha.conf rather than start DOSBox with this old file.
    m_pack.Dir().Write("launcher/run_game.conf", "an earlier run's configuration");
    m_modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    m_pack.PressPlay();
    EXPECT_EQ(m_pack.dialogs->Messages(),
              QStringList({m_pack.Native("launcher/alpha.conf") + " not found."}));
    EXPECT_FALSE(m_pack.DosBoxRan());
    EXPECT_EQ(m_pack.visibility->events, QStringList({"hide:not run", "restore:not run"}));
    EXPECT_TRUE(m_pack.form->isVisible());
}

TEST_F(PlayTest, ARefusedTacticsPatchIsReportedAndTheGameStillRuns)
{
    m_pack.UseRecordingDosBox();
    // "a shorter program" is 17 bytes long, too short for the tactics patch. The program stays as
    // written, the message names that size, and the game still runs.
    m_pack.Dir().Write("run/alpha/sws.exe", "a shorter program");
    ChooseGame(m_pack, 0, true);
    m_modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    m_pack.PressPlay();
    ASSERT_EQ(m_pack.dialogs->Messages().size(), 1);
    EXPECT_TRUE(m_pack.dialogs->Messages()[0].contains("17 bytes"))
        << m_pack.dialogs->Messages()[0].toStdString();
    EXPECT_EQ(m_pack.Dir().Read("run/alpha/sws.exe"), "a shorter program");
    EXPECT_TRUE(m_pack.DosBoxRan());
    EXPECT_EQ(m_pack.visibility->events, QStringList({"hide:not run", "restore:ran"}));
}

TEST_F(PlayTest, TheDescriberRunsBesideAWindowedGameAndEndsWithIt)
{
    // The describer notes its arguments and pid, then waits to be ended.
    const QString pid_file = m_pack.Native("describer.pid");
    // The script writes its pid and then execs sleep, so that same pid belongs to the sleeping
    // process the launcher has to end.
    m_pack.Dir().WriteScript("launcher/desc_p",
                             ("echo $$ > '" + pid_file +
                              "'\n"
                              "for a in \"$@\"; do echo \"$a\"; done > '" +
                              m_pack.Native("describer_args.txt") + "'\nexec sleep 60\n")
                                 .toLocal8Bit());
    // Without exec.ini the exec line is empty, and that must not produce a message.
    QFile::remove(m_pack.Native("launcher/exec.ini")); // an empty exec line, no error
    m_pack.UseRecordingDosBox();
    ChooseGame(m_pack, 2, true);
    m_modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    m_pack.PressPlay();

    EXPECT_TRUE(m_pack.dialogs->Messages().isEmpty())
        << m_pack.dialogs->Messages().join('|').toStdString();
    EXPECT_TRUE(m_pack.DosBoxRan());
    // The describer gets the pack folder and the game folder's name, gamma for game 2. The final
    // newline leaves a trailing empty entry.
    EXPECT_EQ(QString::fromLocal8Bit(m_pack.Dir().Read("describer_args.txt")).split('\n'),
              QStringList({state::shared().PackDir, "gamma", ""}));
    const QString pid = QString::fromLatin1(m_pack.Dir().Read("describer.pid")).trimmed();
    ASSERT_FALSE(pid.isEmpty());
    // Ended by its process id once DOSBox was gone (a zombie has no command line left).
    const QByteArray cmdline = [&] {
        QFile f("/proc/" + pid + "/cmdline");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(cmdline.contains("sleep")) << pid.toStdString();
}

} // namespace

namespace {

TEST_F(PlayTest, DosBoxMessagesGoToALogOnlyWhenTheStatusWindowIsWanted)
{
    // The script writes one line to stdout and one to stderr. When the status window is wanted,
    // both must land in the log in that order.
    m_pack.UseRecordingDosBox("echo DOSBox version 0.74\necho Exit to error: none >&2");
    for (const bool status : {true, false})
    {
        // The log is removed before each pass, so the pass without the status window proves that
        // no log was written, not merely that an old one was kept.
        QFile::remove(m_pack.Native("launcher/dosbox_status.log"));
        ChooseGame(m_pack, 0, status);
        m_modals.Add([](QDialog* dialog) {
            qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click();
        });
        m_pack.PressPlay();
        ASSERT_TRUE(m_pack.DosBoxRan()) << "status " << status;
        if (status)
            EXPECT_EQ(m_pack.Dir().Read("launcher/dosbox_status.log"),
                      "DOSBox version 0.74\nExit to error: none\n");
        else
            EXPECT_FALSE(m_pack.Dir().Exists("launcher/dosbox_status.log"));
    }
}

TEST(PlayStory, TheSpecialSetsTellTheirStoryBeforeTheLauncherHides)
{
    testsupport::FixturePackOptions options;
    options.games = {{"Special", "p62_special"}, {"Training", "p57_ptrain"}, {"Plain", "plain"}};
    PlayPack pack(options);
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    pack.UseRecordingDosBox();
    // The probe counts the dialog messages, so "hide:1" means the story was shown before the
    // window hid.
    pack.visibility->probe = [&pack] { return QString::number(pack.dialogs->Messages().size()); };
    ModalAnswers modals;

    const struct
    {
        int game;
        int blanks; // before the heading
        QString heading;
        QStringList lines; // some of the lines after the heading, in order
    } cases[] = {
        {0,
         25,
         "=== [Special Mod] Prince of Persia - Special edition ===",
         {"This levelset has \"ONE\" new level only inspired by Flash version of PoP1.",
          "And some more... Find it out yourself!"}},
        {1,
         33,
         "=== [Special Mod] Persian Training Grounds ===",
         {"This levelset has \"TWO\" new levels only.",
          "Story:", "as he thought they rusted in. So he went to a training area nearby. ",
          "that all those, who've been successfull, will be signed in, but it seemed,",
          "his training begun with a vision: A magician conjured an almost empty hourglass and "
          "left.",
          "He saw the other side of the door and went through. His training started..."}},
    };
    for (const auto& c : cases)
    {
        pack.dialogs->shown.clear();
        pack.visibility->events.clear();
        ChooseGame(pack, c.game, true);
        modals.Add([](QDialog* dialog) {
            qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click();
        });
        pack.PressPlay();

        // Each special set shows exactly one message, its story, before DOSBox runs.
        ASSERT_EQ(pack.dialogs->Messages().size(), 1) << "game " << c.game;
        EXPECT_EQ(pack.visibility->events, QStringList({"hide:1", "restore:1"}))
            << "game " << c.game;
        const QStringList text = pack.dialogs->Messages()[0].split('\n');
        ASSERT_GE(text.size(), 4);
        // The heading is indented by the case's blank count, for example 25 spaces for game 0, and
        // followed by an empty line.
        EXPECT_EQ(text[0], QString(c.blanks, ' ') + c.heading);
        EXPECT_EQ(text[1], "");
        EXPECT_EQ(text.mid(text.size() - 2),
                  QStringList({"", "[This message is shown in English only.]"}));
        // Each expected line is searched for from just after the previous match, so the lines must
        // appear in this order. A missing line gives -1, which fails the check, and qMax keeps
        // from from moving back.
        qsizetype from = 2;
        for (const QString& line : c.lines)
        {
            const qsizetype at = text.indexOf(line, from);
            EXPECT_GE(at, from) << line.toStdString();
            from = qMax(from, at + 1);
        }
    }

    pack.dialogs->shown.clear();
    // The third game, "plain", has no story: Play runs with no message at all.
    ChooseGame(pack, 2, true);
    modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    pack.PressPlay();
    EXPECT_TRUE(pack.DosBoxRan());
    EXPECT_TRUE(pack.dialogs->Messages().isEmpty());
}

TEST(PlayBooking, APrinceOfPersiaRunWhoseDosBoxCannotStartBooksNothing)
{
    testsupport::FixturePackOptions options;
    options.version = "PoP1 Test";
    options.games = {{"Arabian Nights", "p09_ara"}, {"Custom", "pxx_custom"}};
    PlayPack pack(options);
    // A DOSBox that cannot be started, with or without wine: its interpreter does not exist.
    pack.Dir().Write("dosbox/dosbox", "#!/nonexistent/quorvid-shell\n");
    ASSERT_TRUE(QFile::setPermissions(pack.Native("dosbox/dosbox"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    ChooseGame(pack, 0, true);
    ModalAnswers modals;
    modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    modals.Add(AnswerOk); // the Prince of Persia options window
    pack.PressPlay();

    // Both the VEZE dialog and the options window open before the failed start.
    EXPECT_EQ(modals.shown.size(), 2);
    ASSERT_EQ(pack.dialogs->Messages().size(), 1)
        << pack.dialogs->Messages().join('|').toStdString();
    EXPECT_TRUE(pack.dialogs->Messages()[0].startsWith(
        "DOSBox could not be started: " + pack.Native("dosbox/dosbox.exe") + "\r"))
        << pack.dialogs->Messages()[0].toStdString();
    // This test never sets the probe, so it returns an empty string, giving "hide:" and
    // "restore:".
    EXPECT_EQ(pack.visibility->events, QStringList({"hide:", "restore:"}));
    EXPECT_TRUE(pack.form->isVisible());
    // Neither a run nor playing time is booked.
    EXPECT_FALSE(pack.Dir().Exists("launcher/stat/p09_ara.run"));
    EXPECT_FALSE(pack.Dir().Exists("launcher/stat/p09_ara.tim"));
}

TEST(PlayBooking, AnErrorWhileBookingStillBringsTheLauncherBack)
{
    testsupport::FixturePackOptions options;
    options.version = "PoP1 Test";
    options.games = {{"Arabian Nights", "p09_ara"}, {"Custom", "pxx_custom"}};
    PlayPack pack(options);
    pack.UseRecordingDosBox();
    // A run count of "many" is not a number, so the booking fails and its message names
    // p09_ara.run. The launcher must still come back with Timer2 running.
    pack.Dir().WriteLines("launcher/stat/p09_ara.run", {"many"});
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    pack.visibility->probe = [&pack] { return QString(pack.DosBoxRan() ? "ran" : "not run"); };
    ChooseGame(pack, 0, true);
    ModalAnswers modals;
    modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    modals.Add(AnswerOk); // the Prince of Persia options window
    pack.PressPlay();

    EXPECT_TRUE(pack.DosBoxRan());
    ASSERT_EQ(pack.dialogs->Messages().size(), 1)
        << pack.dialogs->Messages().join('|').toStdString();
    EXPECT_TRUE(pack.dialogs->Messages()[0].contains("p09_ara.run"))
        << pack.dialogs->Messages()[0].toStdString();
    EXPECT_EQ(pack.visibility->events, QStringList({"hide:not run", "restore:ran"}));
    EXPECT_TRUE(pack.form->isVisible());
    EXPECT_TRUE(mainwindowtest::Controls(pack.form).Timer2->isActive());
}

} // namespace

namespace {

// The lines of a configuration file as DOSBox reads them (CR LF taken off).
QStringList ConfigurationLines(const PlayPack& pack, const QString& rel)
{
    // Splitting on CR LF leaves an empty last entry for a file that ends in CR LF; that entry is
    // dropped. A file without that ending keeps its last line.
    QStringList lines = QString::fromLocal8Bit(pack.Dir().Read(rel)).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST_F(PlayTest, WhatThePackLacksEndsPlayBeforeTheWindowHides)
{
    struct Case
    {
        const char* name;
        int game;
        std::function<void(PlayPack&)> arrange;
        QStringList dialogs_shown;
        QString missing; // in the pack
        QString what;    // the start of the message
    };
    // The first case fails before the VEZE dialog opens, so no answer is queued for it. The second
    // fails after the dialog, on team set index 4, which is folder 05.
    const Case cases[] = {
        {"the game's folder",
         1,
         [](PlayPack& p) { QDir(p.Native("run/beta")).removeRecursively(); },
         {},
         "run/beta",
         "The game \"Beta\""},
        {"the chosen team set",
         0,
         [](PlayPack& p) { p.WriteVezeOptions(4, 0, 0); },
         {"frmVEZEOption"},
         "launcher/TEAM_SETS/05",
         "The team database set 05"},
    };
    m_pack.UseRecordingDosBox();
    for (const Case& c : cases)
    {
        ChooseGame(m_pack, c.game, true);
        c.arrange(m_pack);
        m_pack.dialogs->shown.clear();
        m_modals.shown.clear();
        if (!c.dialogs_shown.isEmpty())
        {
            m_modals.Add([](QDialog* dialog) {
                qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click();
            });
        }
        m_pack.PressPlay();
        EXPECT_EQ(m_modals.shown, c.dialogs_shown) << c.name;
        EXPECT_EQ(m_pack.dialogs->Messages(),
                  QStringList({c.what + " is missing from this pack: there is no folder \"" +
                               m_pack.Native(c.missing) + "\". The game was not started."}))
            << c.name;
        // Both failures come before the hide, so there are no visibility events, no DOSBox run and
        // no run configuration.
        EXPECT_TRUE(m_pack.visibility->events.isEmpty()) << c.name;
        EXPECT_FALSE(m_pack.DosBoxRan()) << c.name;
        EXPECT_FALSE(m_pack.Dir().Exists("launcher/run_game.conf")) << c.name;
        // No set reached alpha's folder, so a missing part stops Play before any copy is made.
        EXPECT_FALSE(m_pack.Dir().Exists("run/alpha/LEAGUE.CFG")) << c.name;
    }
}

// The second engine (environment 2 of a "PoP1" pack) runs from its own configuration, written by
// its own writer: "pop2.conf" becomes the run configuration; the game's own stays as it was.
TEST(PlaySecondEngine, PlaysFromItsOwnConfiguration)
{
    testsupport::FixturePackOptions options;
    options.version = "PoP1 Test";
    options.games = {{"Arabian Nights", "p09_ara"}, {"Custom", "pxx_custom"}};
    // Environment index 2 is the third entry in this list, "DOSBox, second engine".
    options.operating_environments = {"DOSBox", "WinUAE (Amiga)", "DOSBox, second engine"};
    PlayPack pack(options);
    pack.Dir().WriteLines("launcher/pop2.conf", testsupport::FixtureDosBoxConf());
    pack.Dir().MakeDir("pop2");
    // The second engine's levels come from the converter, which notes what it was handed.
    pack.Dir().WriteScript(
        "launcher/pr12/Pr12convP",
        ("printf '%s\\n' \"$1\" > '" + pack.Native("converted.txt") + "'").toLocal8Bit());
    pack.UseRecordingDosBox();
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    // Both configurations are saved once and written back before each case, so every case starts
    // from the same files.
    const QByteArray game_configuration = pack.Dir().Read("launcher/p09_ara.conf");
    const QByteArray untouched_pop2 = pack.Dir().Read("launcher/pop2.conf");

    struct Case
    {
        int environment;
        QString written;   // the configuration Play wrote and ran
        QString untouched; // the other one
        QString mounted;   // line 77 mounts this folder
        QString command;   // line 81
    };
    const Case cases[] = {
        {2, "launcher/pop2.conf", "launcher/p09_ara.conf", "pop2", "prince.exe"},
        {0, "launcher/p09_ara.conf", "launcher/pop2.conf", "run/p09_ara", "prince.exe sblast VGA"},
    };
    for (const Case& c : cases)
    {
        // Restoring both files lets the final check tell which configuration this Play actually
        // wrote.
        pack.Dir().Write("launcher/p09_ara.conf", game_configuration);
        pack.Dir().Write("launcher/pop2.conf", untouched_pop2);
        QFile::remove(pack.Native("dosbox_record.txt"));
        QFile::remove(pack.Native("converted.txt"));
        ChooseGame(pack, 0, true);
        mainwindowtest::Controls(pack.form).cmbOS->setCurrentIndex(c.environment);
        ModalAnswers modals;
        modals.Add([](QDialog* dialog) {
            qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click();
        });
        modals.Add(AnswerOk); // the Prince of Persia options window
        pack.PressPlay();

        ASSERT_TRUE(pack.DosBoxRan()) << c.environment;
        EXPECT_TRUE(pack.dialogs->Messages().isEmpty())
            << pack.dialogs->Messages().join('|').toStdString();
        EXPECT_EQ(pack.DosBoxRecord().mid(1, 2), QStringList({"arg:-conf", "arg:run_game.conf"}));
        EXPECT_EQ(pack.Dir().Read("launcher/run_game.conf"), pack.Dir().Read(c.written))
            << c.environment;
        const QStringList lines = ConfigurationLines(pack, c.written);
        ASSERT_GE(lines.size(), 81) << c.environment;
        EXPECT_EQ(lines[76].toStdString(),
                  ("mount C \"" + pack.Native(c.mounted) + "/\"").toStdString());
        EXPECT_EQ(lines[80].toStdString(), c.command.toStdString());
        EXPECT_EQ(pack.Dir().Read(c.untouched),
                  c.untouched.endsWith("pop2.conf") ? untouched_pop2 : game_configuration)
            << c.environment;
        EXPECT_EQ(state::shared().Settings.EnvironmentIndex, c.environment);
        // The converter runs only for the second engine, and it is handed the path of the game's
        // levels.dat.
        EXPECT_EQ(pack.Dir().Exists("converted.txt"), c.environment == 2) << c.environment;
        if (c.environment == 2)
        {
            EXPECT_EQ(pack.Dir().Read("converted.txt").trimmed(),
                      pack.Native("run/p09_ara/levels.dat").toLocal8Bit());
        }
    }
}

// The XCOM batch run (a handler of no control): the Setup page saved, the CD games' configuration
// written, the menu sound and intro switches applied, the first game's batch file for the first
// game and the second's otherwise, run in the launcher folder while the window is minimised.
TEST(PlayXcomBatch, RunsTheGamesBatchFileWithTheSwitchesApplied)
{
    testsupport::FixturePackOptions options;
    options.version = "XCOM-Zelvatine Test";
    options.games = {{"UFO Defense", "xcom_1"}, {"Terror from the Deep", "xcom_2"}};
    PlayPack pack(options);
    const testsupport::TempDir& dir = pack.Dir();
    dir.Write("launcher/TEMP_XCOM_1_SAMPLE.CAT", "menu sound");
    dir.Write("launcher/TEMP_XCOM_1_UFOINT.FLI", "intro movie");
    for (const char* batch : {"runxcom1", "runxcom2"})
    {
        dir.Write(QString("launcher/") + batch + ".bat", "@echo off\r\n");
        dir.WriteScript(
            QString("launcher/") + batch,
            ("{ echo " + QString(batch) + "; pwd; } >> '" + pack.Native("batch_record.txt") + "'")
                .toLocal8Bit());
    }
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    const mainwindowtest::Controls controls(pack.form);

    struct Case
    {
        int game;
        bool menu_sound_off;
        bool intro_off;
        QString batch;
        QByteArray sample; // "SAMPLE.CAT" afterwards; empty: none
        QByteArray intro;  // "UFOINT.FLI" afterwards; empty: none
    };
    // The second case expects SAMPLE.CAT to hold "menu sound", the content of the copy kept in the
    // launcher folder, not the live file written just before.
    const Case cases[] = {
        {0, true, false, "runxcom1", "", "intro movie"},
        {0, false, true, "runxcom1", "menu sound", ""},
        // The switches belong to the first game: the second leaves its files alone.
        {1, true, true, "runxcom2", "live sound", "live intro"},
    };
    for (const Case& c : cases)
    {
        QFile::remove(pack.Native("batch_record.txt"));
        // The live files are written again on each pass, because a switch that is on takes them
        // out of the game folder.
        dir.Write("run/xcom_1/sound/SAMPLE.CAT", "live sound");
        dir.Write("run/xcom_1/ufointro/UFOINT.FLI", "live intro");
        controls.cmbName->setCurrentIndex(c.game);
        controls.chkDSound->setChecked(c.menu_sound_off);
        controls.chkDIntro->setChecked(c.intro_off);
        controls.cmbSSize->setCurrentIndex(3);
        pack.form->btnRun1Click();

        const std::string row = c.batch.toStdString() + (c.menu_sound_off ? " sound off" : "");
        EXPECT_TRUE(pack.dialogs->Messages().isEmpty())
            << pack.dialogs->Messages().join('|').toStdString();
        // The script appends its name and working folder, so each pass must record exactly one
        // run, made in the launcher folder.
        EXPECT_EQ(QString::fromLocal8Bit(dir.Read("batch_record.txt")).split('\n'),
                  QStringList({c.batch, pack.Native("launcher"), ""}))
            << row;
        EXPECT_EQ(dir.Exists("run/xcom_1/sound/SAMPLE.CAT"), !c.sample.isEmpty()) << row;
        if (!c.sample.isEmpty())
        {
            EXPECT_EQ(dir.Read("run/xcom_1/sound/SAMPLE.CAT"), c.sample) << row;
        }
        EXPECT_EQ(dir.Exists("run/xcom_1/ufointro/UFOINT.FLI"), !c.intro.isEmpty()) << row;
        if (!c.intro.isEmpty())
        {
            EXPECT_EQ(dir.Read("run/xcom_1/ufointro/UFOINT.FLI"), c.intro) << row;
        }
        // The Setup page went into the settings file and the game's configuration.
        const QStringList settings = ConfigurationLines(pack, "launcher/launcher_p.dat");
        // The settings file holds twelve lines. Index 0 is the game, 1 the size, and 6 and 7 the
        // menu sound and intro switches.
        ASSERT_EQ(settings.size(), 12) << row;
        EXPECT_EQ(settings[0], QString::number(c.game)) << row;
        EXPECT_EQ(settings[1], "3") << row;
        EXPECT_EQ(settings[6], c.menu_sound_off ? "1" : "0") << row;
        EXPECT_EQ(settings[7], c.intro_off ? "1" : "0") << row;
        const QString game_folder = c.game == 0 ? "xcom_1" : "xcom_2";
        EXPECT_EQ(ConfigurationLines(pack, "launcher/" + game_folder + ".conf").value(4),
                  "windowresolution=400x300")
            << row;
        EXPECT_TRUE(pack.form->isVisible()) << row;
        EXPECT_FALSE(pack.form->isMinimized()) << row;
    }

    // A batch file that cannot run says what is missing.
    QFile::remove(pack.Native("launcher/runxcom1"));
    controls.cmbName->setCurrentIndex(0);
    pack.form->btnRun1Click();
    ASSERT_EQ(pack.dialogs->Messages().size(), 1);
    EXPECT_TRUE(pack.dialogs->Messages()[0].contains("runxcom1.bat"))
        << pack.dialogs->Messages()[0].toStdString();
    EXPECT_TRUE(pack.dialogs->Messages()[0].contains("no native program \"runxcom1\""))
        << pack.dialogs->Messages()[0].toStdString();
    EXPECT_TRUE(pack.form->isVisible());

    // A switch that cannot be applied (a full disk: no room for the kept copy of the menu sound)
    // is told, and the batch does not run with the sound the user turned off.
    pack.dialogs->shown.clear();
    // The kept copy is removed, so the switch has to copy the 64 KiB sound again, which the 16 KiB
    // limit below refuses.
    QFile::remove(pack.Native("launcher/TEMP_XCOM_1_SAMPLE.CAT"));
    QFile::remove(pack.Native("batch_record.txt"));
    dir.Write("run/xcom_1/sound/SAMPLE.CAT", QByteArray(64 * 1024, 's'));
    dir.WriteScript("launcher/runxcom1",
                    ("echo runxcom1 >> '" + pack.Native("batch_record.txt") + "'").toLocal8Bit());
    controls.chkDSound->setChecked(true);
    controls.chkDIntro->setChecked(false);
    {
        // The limit holds only inside this block, so the checks after it read files without it.
        const testsupport::FileSizeLimit full(16 * 1024);
        pack.form->btnRun1Click();
    }
    EXPECT_EQ(
        pack.dialogs->Messages(),
        QStringList({"The menu sound could not be turned off. \"" +
                     pack.Native("run/xcom_1/sound/SAMPLE.CAT") + "\" could not be copied to \"" +
                     pack.Native("launcher/TEMP_XCOM_1_SAMPLE.CAT") +
                     "\": " + std::strerror(EFBIG) + ". The game was not started."}));
    EXPECT_EQ(dir.Read("run/xcom_1/sound/SAMPLE.CAT").size(), 64 * 1024);
    // No record file exists, so the batch did not run with the menu sound still in place.
    EXPECT_FALSE(dir.Exists("batch_record.txt"));
}

// A describer the pack ships that cannot start is told; the game runs without it.
TEST_F(PlayTest, ADescriberThatCannotStartIsToldAndTheGameStillRuns)
{
    if (!QStandardPaths::findExecutable("wine").isEmpty())
        GTEST_SKIP() << "wine would start the placeholder desc_p.exe";
    // Only desc_p.exe is present, with no native desc_p script beside it, so the describer cannot
    // start. Its message must name the file, and the game must still run with the window coming
    // back.
    m_pack.Dir().Write("launcher/desc_p.exe", "MZ placeholder");
    m_pack.UseRecordingDosBox();
    ChooseGame(m_pack, 0, true);
    m_modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    m_pack.PressPlay();
    ASSERT_EQ(m_pack.dialogs->Messages().size(), 1);
    const QString message = m_pack.dialogs->Messages()[0];
    EXPECT_TRUE(message.contains(m_pack.Native("launcher/desc_p.exe"))) << message.toStdString();
    EXPECT_TRUE(message.contains("Wine is not installed")) << message.toStdString();
    EXPECT_TRUE(m_pack.DosBoxRan());
    EXPECT_EQ(m_pack.visibility->events, QStringList({"hide:not run", "restore:ran"}));
}

} // namespace
