#pragma once

#include "platform/process.h"
#include "state/shared_state.h"

#include <QElapsedTimer>
#include <QString>

#include <span>

namespace launcher {

class PlayDialogs;
class PlayWindow;

// The Setup page as it stands when Play starts.
struct PlaySetup
{
    // The game list's index (-1: none chosen).
    int game = 0;
    // The environment list's index: 0 DOSBox, 1 the Amiga road, 2 and above the second engine.
    int environment = 0;
    // The environment list's text ("os.ini"): one naming "Mac" in a "PoP1" pack is the Mac road,
    // whatever its index.
    QString environment_text = {};
    // The screen-size list at "Full Screen".
    bool full_screen = false;
};

// Play: the pack's preparation, the DOSBox configuration, the run with the launcher hidden, and
// the booking afterwards, as a sequence of named steps (Steps()) over the shared state (the pack
// definition, the folders, the settings and the options the preparations change), the Setup page
// and the windows it drives. A step returns false to end Play there; from HideLauncher on, the
// launcher comes back on every way out, a thrown run-time error included. The roads of the packs
// keep their homes (amiga_road, omf_xcom_preparation, veze_preparation, pop_preparation,
// pop_booking, engine_transfers) and are called from their steps. The Mac road leaves out the
// steps that only feed DOSBox (its check, the configuration, "run_game.conf", the tactics patch,
// the second engine's converter and DOSBox itself) and runs the Mac emulator in DOSBox's place.
//
// Use: TPlay(state::shared(), setup, main_window, dialogs).Run();
class TPlay
{
public:
    TPlay(state::SharedState& state, const PlaySetup& setup, PlayWindow& window,
          PlayDialogs& dialogs);
    TPlay(const TPlay&) = delete;
    TPlay& operator=(const TPlay&) = delete;

    // Runs the steps in their order. Returns the name of the step that ended Play early, or an
    // empty string when the game ran and the launcher is back.
    QString Run();

    struct Step
    {
        const char* name;
        bool (TPlay::*run)();
    };
    // The steps in the order Play takes them.
    static std::span<const Step> Steps();

private:
    bool ShowFullScreenNotice();
    bool ChooseGame();
    bool TakeAmigaRoad();
    bool CheckGameFolder();
    bool ChooseEnvironment();
    bool CheckDosBoxInstalled();
    bool PrepareOneMustFall();
    bool PrepareVeze();
    bool PreparePrinceOfPersia();
    bool SaveSetup();
    bool WriteConfiguration();
    bool PrepareXcom();
    bool ShowStoryNotices();
    bool HideLauncher();
    bool CopyRunConfiguration();
    bool BackUpHallOfFame();
    bool StartPlayClock();
    bool PatchTactics();
    bool StopHintBlink();
    bool StartDescriber();
    bool ConvertLevelsForSecondEngine();
    bool RunMacEmulator();
    bool RunDosBox();
    bool CloseDescriber();
    bool BookPrinceOfPersiaRun();
    bool AddToLevelSetHistory();
    bool RefreshCapturePages();
    bool CopyBackTeamSet();
    bool RestoreLauncher();

    // Brings the launcher back (with its timers running again) when it is away; does nothing
    // otherwise.
    void BringLauncherBack();
    // Brings the launcher back, closes the screenshot describer and tells message.
    bool EndAfterFailedStart(const QString& message);
    bool TitleHas(const char* word) const;
    QString GameFolder() const;
    QString RunDir() const;

    state::SharedState& m_state;
    const PlaySetup m_setup;
    const bool m_mac_road;
    PlayWindow& m_window;
    PlayDialogs& m_dialogs;

    bool m_away = false;
    QString m_exec_line;
    QElapsedTimer m_play_clock;
    platform::process::RunResult m_dosbox;
    platform::Result m_mac_emulator;
};

// Play and the XCOM batch run do not start again while one of them runs: their dialogs and
// waits run modal loops where Enter or a timer could start them a second time.
class PlayInProgress
{
public:
    PlayInProgress();
    ~PlayInProgress();
    PlayInProgress(const PlayInProgress&) = delete;
    PlayInProgress& operator=(const PlayInProgress&) = delete;

    static bool Active();
};

} // namespace launcher
