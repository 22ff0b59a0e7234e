#include "launcher/play_sequence.h"

#include "launcher/omf_xcom_preparation.h"
#include "launcher/play_run.h"
#include "launcher/play_windows.h"
#include "launcher/veze_preparation.h"
#include "levels/engine_transfers.h"
#include "levels/history_queue.h"
#include "levels/pop_booking.h"
#include "platform/display_path.h"
#include "platform/fs.h"
#include "state/file_routines.h"
#include "state/list_index.h"
#include "state/messages.h"
#include "state/pack_title.h"

#include <QThread>

namespace launcher {

namespace {

bool s_play_in_progress = false;

} // namespace

TPlay::TPlay(state::SharedState& state, const PlaySetup& setup, PlayWindow& window,
             PlayDialogs& dialogs)
    : m_state(state), m_setup(setup),
      m_mac_road(levels::IsMacEnvironment(state.LIni.PackTitle, setup.environment_text)),
      m_window(window), m_dialogs(dialogs)
{
}

std::span<const TPlay::Step> TPlay::Steps()
{
    static constexpr Step steps[] = {
        {"ShowFullScreenNotice", &TPlay::ShowFullScreenNotice},
        {"ChooseGame", &TPlay::ChooseGame},
        {"TakeAmigaRoad", &TPlay::TakeAmigaRoad},
        {"CheckGameFolder", &TPlay::CheckGameFolder},
        {"ChooseEnvironment", &TPlay::ChooseEnvironment},
        {"CheckDosBoxInstalled", &TPlay::CheckDosBoxInstalled},
        {"PrepareOneMustFall", &TPlay::PrepareOneMustFall},
        {"PrepareVeze", &TPlay::PrepareVeze},
        {"PreparePrinceOfPersia", &TPlay::PreparePrinceOfPersia},
        {"SaveSetup", &TPlay::SaveSetup},
        {"WriteConfiguration", &TPlay::WriteConfiguration},
        {"PrepareXcom", &TPlay::PrepareXcom},
        {"ShowStoryNotices", &TPlay::ShowStoryNotices},
        // From here the launcher is away until RestoreLauncher, or until a step ends Play.
        {"HideLauncher", &TPlay::HideLauncher},
        {"CopyRunConfiguration", &TPlay::CopyRunConfiguration},
        {"BackUpHallOfFame", &TPlay::BackUpHallOfFame},
        {"StartPlayClock", &TPlay::StartPlayClock},
        {"PatchTactics", &TPlay::PatchTactics},
        {"StopHintBlink", &TPlay::StopHintBlink},
        {"StartDescriber", &TPlay::StartDescriber},
        {"ConvertLevelsForSecondEngine", &TPlay::ConvertLevelsForSecondEngine},
        {"RunMacEmulator", &TPlay::RunMacEmulator},
        {"RunDosBox", &TPlay::RunDosBox},
        {"CloseDescriber", &TPlay::CloseDescriber},
        {"BookPrinceOfPersiaRun", &TPlay::BookPrinceOfPersiaRun},
        {"AddToLevelSetHistory", &TPlay::AddToLevelSetHistory},
        {"RefreshCapturePages", &TPlay::RefreshCapturePages},
        {"CopyBackTeamSet", &TPlay::CopyBackTeamSet},
        {"RestoreLauncher", &TPlay::RestoreLauncher},
    };
    return steps;
}

QString TPlay::Run()
{
    struct ComesBack
    {
        TPlay& play;
        ~ComesBack() { play.BringLauncherBack(); }
    } comes_back{*this};
    for (const Step& step : Steps())
    {
        if (!(this->*step.run)())
            return step.name;
    }
    return {};
}

bool TPlay::ShowFullScreenNotice()
{
    if (m_setup.full_screen)
        m_dialogs.ShowMessage(FullScreenNotice());
    return true;
}

bool TPlay::ChooseGame()
{
    // Play runs the game chosen in the game list; a pack without games has nothing to play.
    m_state.GameIndex = qMax(0, m_setup.game);
    if (m_state.GameIndex >= int(m_state.LIni.GameFolder.size()))
        return false;
    m_state.Settings.EnvironmentIndex = m_setup.environment == 0 ? 0 : 1;
    return true;
}

bool TPlay::TakeAmigaRoad()
{
    if (m_setup.environment != 1 || m_mac_road)
        return true;
    m_dialogs.RunAmigaRoad();
    return false;
}

bool TPlay::CheckGameFolder()
{
    // Every road from here plays in the game's folder (the Amiga road plays from its own image).
    if (platform::fs::DirExists(RunDir()))
        return true;
    const QString name = state::EntryOrEmpty(m_state.LIni.GameName, m_state.GameIndex);
    m_dialogs.ShowMessage("The game \"" + name +
                          "\" is missing from this pack: there is no folder \"" +
                          platform::fs::DisplayPath(RunDir()) + "\". The game was not started.");
    return false;
}

bool TPlay::ChooseEnvironment()
{
    m_state.Settings.EnvironmentIndex = qMax(0, m_setup.environment);
    return true;
}

bool TPlay::CheckDosBoxInstalled()
{
    if (m_mac_road || platform::fs::FileExists(m_state.DosBoxDir + "dosbox.exe"))
        return true;
    m_dialogs.ShowMessage(m_state.Msg[state::kDosBoxNotInstalled]);
    return false;
}

bool TPlay::PrepareOneMustFall()
{
    return m_dialogs.RunOmfPreparation();
}

bool TPlay::PrepareVeze()
{
    if (!TitleHas("VEZE"))
        return true;
    if (!m_dialogs.ShowVezeOptions())
        return false;
    const platform::Result sets =
        CheckVezeSets(m_state.LauncherDir, m_state.VezeOptions, TitleHas("Light Edition"));
    if (!sets.Ok)
    {
        m_dialogs.ShowMessage(sets.Message);
        return false;
    }
    // The game does not start with half a set (a full disk, a file that may not be written).
    const platform::Result copied = m_dialogs.CopyVezeCustomSets();
    if (!copied.Ok)
        m_dialogs.ShowMessage(copied.Message);
    return copied.Ok;
}

bool TPlay::PreparePrinceOfPersia()
{
    return m_dialogs.PreparePrinceOfPersiaRun();
}

bool TPlay::SaveSetup()
{
    m_window.ReadSetupControls();
    m_window.SaveLauncherSettings();
    return true;
}

bool TPlay::WriteConfiguration()
{
    // The fixed-screen pack's configurations are written by hand.
    if (m_mac_road || state::IsFixedScreenPack())
        return true;
    const int environment = m_state.Settings.EnvironmentIndex;
    if (!TitleHas("PoP1"))
        m_window.WriteCdGameDosBoxConfig();
    else if (environment == 0)
        m_window.WriteDosBoxConfig();
    else if (environment == 2)
        m_window.WritePop2DosBoxConfig();
    return true;
}

bool TPlay::PrepareXcom()
{
    // Each switch decides by itself whether the pack and the game are the XCOM ones.
    const platform::Result prepared = PrepareXcomFiles();
    if (!prepared.Ok)
        m_dialogs.ShowMessage(prepared.Message);
    return prepared.Ok;
}

bool TPlay::ShowStoryNotices()
{
    for (const QString& notice : StoryNotices(GameFolder()))
        m_dialogs.ShowMessage(notice);
    return true;
}

bool TPlay::HideLauncher()
{
    m_window.HideApplicationWindow();
    m_away = true;
    return true;
}

bool TPlay::CopyRunConfiguration()
{
    if (m_mac_road)
        return true;
    const QString source =
        RunConfigSource(m_state.LauncherDir, m_state.Settings.EnvironmentIndex, GameFolder());
    const QString target = m_state.LauncherDir + "run_game.conf";
    if (platform::fs::CopyFile(source, target))
        return true;
    const QString copy_error = platform::fs::LastError();
    // Without it DOSBox would start with the configuration of an earlier run.
    BringLauncherBack();
    if (platform::fs::FileExists(source))
    {
        m_dialogs.ShowMessage(platform::fs::WithReason(
            "Cannot write \"" + platform::fs::DisplayPath(target) + "\".", copy_error));
    }
    else
        m_dialogs.ShowMessage(platform::fs::DisplayPath(source) + " " +
                              m_state.Msg[state::kNotFound]);
    return false;
}

bool TPlay::BackUpHallOfFame()
{
    if (m_state.CheatModeActive != 1 || !platform::fs::FileExists(m_state.HallOfFamePath))
        return true;
    const QString hall_of_fame = RunDir() + "prince.hof";
    const QString backup = RunDir() + "prince.foh";
    if (platform::fs::CopyFile(hall_of_fame, backup))
        return true;
    // A run in cheat mode must not start without the copy of the hall of fame it could change.
    const QString message = "The hall of fame could not be backed up. " +
                            platform::fs::CopyFailedText(hall_of_fame, backup) +
                            " The game was not started.";
    BringLauncherBack();
    m_dialogs.ShowMessage(message);
    return false;
}

bool TPlay::StartPlayClock()
{
    m_window.SetUserBarTimer(false);
    m_play_clock.start();
    // A missing or unreadable "exec.ini" gives the describer an empty exec line.
    m_exec_line = ReadExecLine(m_state.LauncherDir);
    return true;
}

bool TPlay::PatchTactics()
{
    // Every DOSBox run of every pack; a game folder without the VEZE program is left alone, a
    // refusal is told and the game still runs.
    if (m_mac_road)
        return true;
    const TTacticsPatchResult patch =
        PatchPcTactics(m_state.LauncherDir, RunDir(), m_state.VezeOptions.Tactics);
    if (!patch.Ok)
        m_dialogs.ShowMessage(patch.Message);
    return true;
}

bool TPlay::StopHintBlink()
{
    m_window.SetHintTimer(false);
    return true;
}

bool TPlay::StartDescriber()
{
    // DOSBox and the describer start in the launcher folder, where "run_game.conf" lies, whatever
    // folder an earlier step left current.
    platform::fs::SetCurrentDir(m_state.LauncherDir);
    if (m_state.Settings.ScreenSize == 0)
        return true;
    // A pack without the describer (neither the Windows tool nor a native one) has no screenshot
    // descriptions. One it ships that cannot start is told, and the game runs without it.
    if (!platform::fs::FileExists(m_state.LauncherDir + "desc_p.exe") &&
        !platform::fs::FileExists(m_state.LauncherDir + "desc_p"))
    {
        return true;
    }
    const platform::process::StartResult describer = state::OpenMinimized(
        "desc_p.exe", DescriberParams(m_state.PackDir, GameFolder(), m_exec_line));
    if (describer)
        QThread::msleep(1525);
    else
        m_dialogs.ShowMessage(describer.message);
    return true;
}

bool TPlay::ConvertLevelsForSecondEngine()
{
    // Every environment but DOSBox's own (and the Mac road) is the second engine, whose level file
    // the converter writes from the game's. Nothing waits on its result: a converter that cannot
    // start is told, and the engine plays the levels it has.
    if (m_state.Settings.EnvironmentIndex == 0 || m_mac_road)
        return true;
    const platform::Result converted = levels::ConvertLevelsForSecondEngine();
    if (!converted.Ok)
        m_dialogs.ShowMessage(converted.Message +
                              "\rThe second engine starts with the levels it already has.");
    return true;
}

bool TPlay::RunMacEmulator()
{
    if (m_mac_road)
        m_mac_emulator = levels::RunMacEmulator();
    return true;
}

bool TPlay::RunDosBox()
{
    if (m_mac_road)
        return true;
    // Linux has no status console to show: with the status window wanted, DOSBox's messages go
    // to a log in the launcher folder instead.
    const int status = m_state.Settings.Status;
    m_dosbox = platform::process::RunAndWait(m_state.DosBoxDir + "dosbox.exe",
                                             platform::process::SplitArgs(DosBoxArguments(status)),
                                             {}, DosBoxStatusLog(m_state.LauncherDir, status));
    return true;
}

bool TPlay::CloseDescriber()
{
    state::CloseWindowByTitle("Enter description for this screenshot");
    m_window.SetHintTimer(true);
    if (m_mac_road)
        return m_mac_emulator.Ok || EndAfterFailedStart(m_mac_emulator.Message);
    if (m_dosbox.started)
        return true;
    BringLauncherBack();
    // The second line says what is missing: the pack's "dosbox.exe" is there (Play checked it),
    // but the native program beside it, or Wine to run it, may not be.
    m_dialogs.ShowMessage("DOSBox could not be started: " +
                          platform::fs::DisplayPath(m_state.DosBoxDir + "dosbox.exe") + "\r" +
                          m_dosbox.message);
    return false;
}

bool TPlay::BookPrinceOfPersiaRun()
{
    if (!TitleHas("PoP1"))
        return true;
    // The game has run: what could not be booked is told with the launcher back, and Play goes on.
    const platform::Result booked = levels::BookPrinceOfPersiaRun(m_play_clock.elapsed() / 1000);
    if (!booked.Ok)
    {
        BringLauncherBack();
        m_dialogs.ShowMessage(booked.Message);
    }
    return true;
}

bool TPlay::AddToLevelSetHistory()
{
    // After a run of a "PoP1" pack (nothing for others).
    const platform::Result booked = levels::BookLevelSetHistory(m_state.GameIndex);
    if (!booked.Ok)
    {
        BringLauncherBack();
        m_dialogs.ShowMessage(booked.Message);
    }
    return true;
}

bool TPlay::RefreshCapturePages()
{
    m_window.RefreshCapturePages();
    return true;
}

bool TPlay::CopyBackTeamSet()
{
    if (!TitleHas("VEZE"))
        return true;
    // The game has run: what could not be saved is told with the launcher back.
    const platform::Result saved = m_dialogs.CopyBackTeamSet();
    if (!saved.Ok)
    {
        BringLauncherBack();
        m_dialogs.ShowMessage(saved.Message);
    }
    return true;
}

bool TPlay::RestoreLauncher()
{
    BringLauncherBack();
    return true;
}

void TPlay::BringLauncherBack()
{
    if (!m_away)
        return;
    m_away = false;
    // The timers Play stopped run again; the user bar belongs to "PoP1" packs only.
    m_window.SetHintTimer(true);
    if (TitleHas("PoP1"))
        m_window.SetUserBarTimer(true);
    m_window.RestoreApplicationWindow();
}

bool TPlay::EndAfterFailedStart(const QString& message)
{
    state::CloseWindowByTitle("Enter description for this screenshot");
    BringLauncherBack();
    m_dialogs.ShowMessage(message);
    return false;
}

bool TPlay::TitleHas(const char* word) const
{
    return m_state.LIni.PackTitle.contains(QLatin1String(word), Qt::CaseSensitive);
}

QString TPlay::GameFolder() const
{
    return m_state.LIni.GameFolder[static_cast<size_t>(m_state.GameIndex)];
}

QString TPlay::RunDir() const
{
    return m_state.PackDir + "run\\" + GameFolder() + "\\";
}

PlayInProgress::PlayInProgress()
{
    s_play_in_progress = true;
}

PlayInProgress::~PlayInProgress()
{
    s_play_in_progress = false;
}

bool PlayInProgress::Active()
{
    return s_play_in_progress;
}

} // namespace launcher
