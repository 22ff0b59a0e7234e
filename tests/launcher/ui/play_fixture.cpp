/*
 * Support for the Play tests. A PlayPack lays out a fixture pack with the team, graphics, sound
 * and tactics files that a run copies. It then starts the program's windows on that pack and
 * attaches a VisibilityRecorder to the main window, so a test can press Play and then read back
 * the files, the scripted dialog messages and the window's hide and show events. The recording
 * DOSBox script works as a pair with DosBoxRecord and DosBoxRan: the script writes
 * dosbox_record.txt, and those two read it.
 */
#include "tests/launcher/ui/play_fixture.h"

#include "tests/support/ui/widgets.h"

#include "launcher/veze_preparation.h"
#include "state/shared_state.h"

#include <QEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace playtest {

VisibilityRecorder::VisibilityRecorder(QWidget* window) : m_window(window)
{
    m_window->installEventFilter(this);
}

bool VisibilityRecorder::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous events come from the window system rather than the program, so they are skipped;
    // the events list then holds only the hides and shows the program itself caused.
    if (watched == m_window && !event->spontaneous())
    {
        if (event->type() == QEvent::Hide)
        {
            events << "hide:" + probe();
            // This is read inside the Hide event, so true means the window was already invisible
            // at that moment.
            hidden_after_hide = !m_window->isVisible();
        }
        else if (event->type() == QEvent::Show)
        {
            events << "restore:" + probe();
        }
    }
    // Every event is passed on, so recording never stops the window from hiding or showing.
    return QObject::eventFilter(watched, event);
}

void AnswerOk(QDialog* dialog)
{
    // DialogResult is set before done(), so the value is already in place when the dialog's modal
    // loop returns.
    state::shared().DialogResult = "OK";
    dialog->done(QDialog::Accepted);
}

QByteArray Pattern(qint64 size, int salt)
{
    QByteArray bytes(size, '\0');
    // For example, salt 5 gives bytes 5, 18, 31, and so on; index 20 gives 265 & 0xFF = 9. Because
    // 13 is odd, the pattern repeats only every 256 bytes, and two salts differ at every position.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + salt) & 0xFF);
    return bytes;
}

PlayPack::PlayPack(testsupport::FixturePackOptions options) : pack(std::move(options))
{
    state::ResetSharedState();
    // The copy-back pair is reset along with the shared state, so records from an earlier test in
    // the same process do not reach this one.
    launcher::CopyBackPair() = {};
    const testsupport::TempDir& dir = pack.Dir();
    dir.Write("launcher\\TEAM_SETS\\01\\data\\TEAMS.DAT", "team data 1");
    dir.Write("launcher\\TEAM_SETS\\01\\exe\\LEAGUE.CFG", "league 1");
    dir.Write("launcher\\TEAM_SETS\\01\\exe++\\LEAGUE.CFG", "league 1 plus");
    dir.Write("launcher\\TEAM_SETS\\02\\data\\TEAMS.DAT", "team data 2");
    dir.Write("launcher\\TEAM_SETS\\02\\exe\\LEAGUE.CFG", "league 2");
    dir.Write("launcher\\TEAM_SETS\\02\\exe++\\LEAGUE.CFG", "league 2 plus");
    dir.Write("launcher\\GFX_SETS\\01\\PITCH.GFX", "pitch 1");
    dir.Write("launcher\\SOUND_SETS\\01\\hard\\SPEECH.RAW", "speech 1");
    dir.Write("launcher\\SOUND_SETS\\01\\sfx\\fx\\KICK.RAW", "kick 1");
    dir.Write("launcher\\SOUND_SETS\\01\\sfx\\merrow\\GOAL.RAW", "goal 1");
    dir.Write("launcher\\TACTICS\\PC_normal_tactics.part", Pattern(launcher::TacticsBlockSize, 3));
    dir.Write("launcher\\TACTICS\\PC_new_tactics.part", Pattern(launcher::TacticsBlockSize, 5));
    for (const testsupport::FixtureGame& game : pack.Options().games)
    {
        const QString g = "run\\" + game.folder + "\\";
        // Each game's program is exactly TacticsTargetMinSize bytes, and the folders the sets are
        // copied into exist before any run.
        dir.Write(g + "sws.exe", Pattern(launcher::TacticsTargetMinSize, 1));
        for (const char* sub : {"data", "hard", "sfx\\fx", "sfx\\merrow"})
            dir.MakeDir(g + sub);
    }
}

bool PlayPack::Start(const QStringList& arguments)
{
    windows = std::make_unique<app::ProgramWindows>();
    const bool started = windows->Start(arguments);
    // form is taken even when start-up fails, so a test can still look at the window. The recorder
    // is attached only on success, so visibility stays null after a false return.
    form = windows->Registry().frmMain;
    if (!started)
        return false;
    windows->ShowMainWindow();
    visibility = std::make_unique<VisibilityRecorder>(form);
    return true;
}

void PlayPack::WriteVezeOptions(int team_set, int plus_plus, int tactics) const
{
    // Five lines are written in this order: team set, two zeros, plus_plus, tactics. For example,
    // (1, 0, 1) writes 1, 0, 0, 0, 1.
    pack.Dir().WriteLines("launcher\\veze_option_2.ini",
                          {QString::number(team_set), "0", "0", QString::number(plus_plus),
                           QString::number(tactics)});
}

void PlayPack::UseRecordingDosBox(const QString& extra_shell) const
{
    const QString record = pack.Native("dosbox_record.txt");
    pack.Dir().WriteScript("dosbox\\dosbox", ("{ pwd; for a in \"$@\"; do echo \"arg:$a\"; done;\n"
                                              "  sed -n 82p run_game.conf; } > '" +
                                              record + "'\n" + extra_shell + "\n")
                                                 .toLocal8Bit());
}

QStringList PlayPack::DosBoxRecord() const
{
    QStringList lines;
    for (const QString& line : QString::fromLocal8Bit(pack.Dir().Read("dosbox_record.txt"))
                                   .split('\n', Qt::SkipEmptyParts))
        lines << QString(line).remove('\r');
    return lines;
}

bool PlayPack::DosBoxRan() const
{
    // The record file appears only when the script ran, so tests remove it between runs to tell
    // one run from the next.
    return pack.Dir().Exists("dosbox_record.txt");
}

void PlayPack::PressPlay()
{
    // The button is found by its name and clicked, so Play goes through the same connection as a
    // user's click.
    testsupport::Named<QPushButton>(form, "btnRun")->click();
}

} // namespace playtest
