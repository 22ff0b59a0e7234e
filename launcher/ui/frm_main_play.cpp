#include "launcher/ui/frm_main.h"

#include "launcher/omf_xcom_preparation.h"
#include "launcher/play_run.h"
#include "launcher/ui/amiga_road.h"
#include "launcher/ui/capture_page_host.h"
#include "launcher/ui/frm_omf_option.h"
#include "launcher/ui/frm_progress.h"
#include "launcher/ui/frm_veze_option.h"
#include "launcher/ui/info_page.h"
#include "launcher/ui/setup_page.h"
#include "launcher/ui/user_bar.h"
#include "launcher/ui/veze_play_steps.h"
#include "launcher/veze_preparation.h"
#include "levels/pop_booking.h"
#include "levels/ui/pop_preparation.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/ui/dialogs.h"
#include "state/file_routines.h"
#include "state/messages.h"
#include "state/pack_title.h"
#include "state/shared_state.h"
#include "state/ui/hidden_application_window.h"
#include "state/ui/window_registry.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>

#include <memory>

namespace launcher {

// Play: the pack's preparation, the DOSBox configuration, the run with the launcher hidden, and
// the booking afterwards.

namespace {

// Play runs its dialogs and waits inside their modal loops, where a key press or a timer could
// start it again.
bool s_playing = false;

class PlayingFlag
{
public:
    PlayingFlag() { s_playing = true; }
    ~PlayingFlag() { s_playing = false; }
    PlayingFlag(const PlayingFlag&) = delete;
    PlayingFlag& operator=(const PlayingFlag&) = delete;
};

} // namespace

void TfrmMain::btnRunClick()
{
    if (s_playing)
        return;
    PlayingFlag playing;
    state::SharedState& state = state::shared();

    if (m_setup->FullScreenChosen())
        platform::dialogs::ShowMessage(FullScreenNotice());

    // Play runs the game chosen in the game list.
    state.GameIndex = qMax(0, m_setup->GameListIndex());
    if (state.GameIndex >= static_cast<int>(state.LIni.GameFolder.size()))
        return; // a pack without games has nothing to play
    state.Settings.EnvironmentIndex = m_setup->EnvironmentIndex() == 0 ? 0 : 1;
    if (m_setup->EnvironmentIndex() == 1)
    {
        RunAmigaRoad();
        return;
    }
    state.Settings.EnvironmentIndex = qMax(0, m_setup->EnvironmentIndex());

    if (!platform::fs::FileExists(state.DosBoxDir + "dosbox.exe"))
    {
        platform::dialogs::ShowMessage(state.Msg[state::kDosBoxNotInstalled]);
        return;
    }

    if (!RunOmfPreparation())
        return;

    if (state::TitleHas(u"VEZE"))
    {
        state.DialogResult = "CANCEL";
        {
            const auto dialog = std::make_unique<TfrmVEZEOption>(this);
            dialog->exec();
        }
        if (state.DialogResult != "OK")
            return;
        CopyVezeCustomSets(this);
    }

    TfrmProgress* progress = state::windows().frmProgress;
    if (!levels::PreparePrinceOfPersiaRun({progress, progress->prgBar}))
        return;

    ReadSetupControls();
    SaveLauncherSettings();

    const int environment = state.Settings.EnvironmentIndex;
    if (!state::IsFixedScreenPack())
    {
        if (state::TitleHas(u"PoP1"))
        {
            if (environment == 0)
                WriteDosBoxConfig();
            else if (environment == 2)
                WritePop2DosBoxConfig();
        }
        else
        {
            WriteCdGameDosBoxConfig();
        }
    }

    PrepareXcomMenuSound();
    PrepareXcomIntro();

    const QString game_folder = state.LIni.GameFolder[static_cast<size_t>(state.GameIndex)];
    for (const QString& notice : StoryNotices(game_folder))
        platform::dialogs::ShowMessage(notice);

    // Read before the launcher hides: nothing that can fail should run while it is away.
    const QString exec_line = ReadExecLine(state.LauncherDir);
    const QString run_dir = state.PackDir + "run\\" + game_folder + "\\";

    // From here the launcher is away: it comes back, with the timers the run stopped running
    // again, on every way out of Play.
    const bool user_bar = state::TitleHas(u"PoP1");
    state::HiddenApplicationWindow run(*this, [this, user_bar] {
        m_setup->SetHintBlinking(true);
        if (user_bar)
            m_user_bar->SetCycling(true);
    });

    const QString run_config = RunConfigSource(state.LauncherDir, environment, game_folder);
    if (!platform::fs::CopyFile(run_config, state.LauncherDir + "run_game.conf"))
    {
        // Without it DOSBox would start with the configuration of an earlier run.
        run.Restore();
        platform::dialogs::ShowMessage(platform::fs::Resolve(run_config) + " " +
                                       state.Msg[state::kNotFound]);
        return;
    }

    if (state.CheatModeActive == 1 && platform::fs::FileExists(state.HallOfFamePath))
        platform::fs::CopyFile(run_dir + "prince.hof", run_dir + "prince.foh");

    m_user_bar->SetCycling(false);
    QElapsedTimer play_clock;
    play_clock.start();

    const TTacticsPatchResult patch =
        PatchPcTactics(state.LauncherDir, run_dir, state.VezeOptions.Tactics);
    if (!patch.Ok)
        platform::dialogs::ShowMessage(patch.Message);

    m_setup->SetHintBlinking(false);

    // DOSBox and the describer start in the launcher folder, where "run_game.conf" lies, whatever
    // folder an earlier step left current.
    platform::fs::SetCurrentDir(state.LauncherDir);
    if (state.Settings.ScreenSize != 0 &&
        state::OpenMinimized("desc_p.exe", DescriberParams(state.PackDir, game_folder, exec_line)))
    {
        QThread::msleep(1525);
    }

    // The second engine's level conversion (environment 2 and above) belongs to the level-set
    // history and engine transfers; it runs here before DOSBox once it exists.
    const QString dosbox = state.DosBoxDir + "dosbox.exe";
    // Linux has no status console to show: with the status window wanted, DOSBox's messages go
    // to a log in the launcher folder instead.
    const platform::process::RunResult result = platform::process::RunAndWait(
        dosbox, platform::process::SplitArgs(DosBoxArguments(state.Settings.Status)), {},
        DosBoxStatusLog(state.LauncherDir, state.Settings.Status));

    state::CloseWindowByTitle("Enter description for this screenshot");
    m_setup->SetHintBlinking(true);

    if (!result.started)
    {
        run.Restore();
        platform::dialogs::ShowMessage("DOSBox could not be started: " +
                                       platform::fs::Resolve(dosbox));
        return;
    }

    if (state::TitleHas(u"PoP1"))
    {
        levels::BookPrinceOfPersiaRun(play_clock.elapsed() / 1000);
        // The level-set history (HistoryQueue.AddUnique, SaveHistoryQueue) is booked here once
        // it exists.
    }

    // The capture pages re-read their lists (ListReplays, btnSelect2Click, btnSelect4Click).
    m_replays->Reload();
    m_shots->Reload();
    m_videos->Reload();

    if (state::TitleHas(u"VEZE"))
        CopyBackTeamSet();

    run.Restore();
}

void TfrmMain::btnRun1Click()
{
    if (s_playing)
        return;
    PlayingFlag playing;
    ReadSetupControls();
    SaveLauncherSettings();
    WriteCdGameDosBoxConfig();
    PrepareXcomMenuSound();
    PrepareXcomIntro();

    showMinimized();
    // The batch files are Windows scripts; a native program of the same base name in the current
    // folder runs in their place (the program resolver looks for it).
    state::RunAndWait(state::shared().GameIndex == 0 ? "runxcom1.bat" : "runxcom2.bat", "", 0);
    for (int i = 0; i < 4; ++i)
    {
        showNormal();
        QThread::msleep(20);
        raise();
        activateWindow();
        QThread::msleep(20);
    }
    m_shots->Reload();
    m_info->Reload();
}

} // namespace launcher
