#include "launcher/ui/frm_main.h"

#include "launcher/omf_xcom_preparation.h"
#include "launcher/play_sequence.h"
#include "launcher/ui/capture_page_host.h"
#include "launcher/ui/info_page.h"
#include "launcher/ui/play_dialogs.h"
#include "launcher/ui/setup_page.h"
#include "launcher/ui/user_bar.h"
#include "levels/ui/frm_stat.h"
#include "platform/ui/dialogs.h"
#include "state/file_routines.h"
#include "state/shared_state.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/window_registry.h"

#include <QScopeGuard>
#include <QThread>

namespace launcher {

// Play, the XCOM batch run and the Statistics button's loop, with the main window as the windows
// they drive.

void TfrmMain::btnRunClick()
{
    if (PlayInProgress::Active())
        return;
    const PlayInProgress playing;
    // However Play ends, a step that throws too.
    const auto focus_when_over = qScopeGuard([this] { FocusAfterPlay(); });
    TPlayDialogs dialogs(this);
    const PlaySetup setup{.game = m_setup->GameListIndex(),
                          .environment = m_setup->EnvironmentIndex(),
                          .environment_text = m_setup->EnvironmentText(),
                          .full_screen = m_setup->FullScreenChosen()};
    TPlay(state::shared(), setup, *this, dialogs).Run();
}

void TfrmMain::FocusAfterPlay()
{
    // The focus goes back where Play was pressed, drawn, and the window's activation leaves it
    // there. From the game list, where Enter plays, it goes to Play: the next arrow key would
    // change the game. A Space on Play plays again, which is what the button says it does, and a
    // game that asks its questions first (the dialogs one can cancel) asks them again.
    QWidget* focus = focusWidget();
    if (!focus || focus == this || m_setup->GameListHasFocus())
    {
        m_setup->FocusPlay();
        return;
    }
    state::GiveKeyboardFocus(focus);
}

void TfrmMain::btnRun1Click()
{
    if (PlayInProgress::Active())
        return;
    const PlayInProgress playing;
    ReadSetupControls();
    SaveLauncherSettings();
    WriteCdGameDosBoxConfig();
    if (const platform::Result prepared = PrepareXcomFiles(); !prepared.Ok)
    {
        platform::dialogs::ShowMessage(prepared.Message);
        return;
    }

    showMinimized();
    // The batch files are Windows scripts; a native program of the same base name in the current
    // folder runs in their place (the program resolver looks for it).
    const platform::process::RunResult batch =
        state::RunAndWait(state::shared().GameIndex == 0 ? "runxcom1.bat" : "runxcom2.bat", "", 0);
    for (int i = 0; i < 4; ++i)
    {
        showNormal();
        QThread::msleep(20);
        raise();
        activateWindow();
        QThread::msleep(20);
    }
    if (!batch.started)
        platform::dialogs::ShowMessage(batch.message);
    m_shots->Reload();
    m_info->Reload();
}

void TfrmMain::btnStatClick()
{
    state::SharedState& state = state::shared();
    RunStatisticsLoop(state.DialogResult, state.DialogIndex, *this);
}

void TfrmMain::SetUserBarTimer(bool enabled)
{
    m_user_bar->SetCycling(enabled);
}

void TfrmMain::SetHintTimer(bool enabled)
{
    m_setup->SetHintBlinking(enabled);
}

void TfrmMain::RefreshCapturePages()
{
    m_replays->Reload();
    m_shots->Reload();
    m_videos->Reload();
}

void TfrmMain::ShowStatistics()
{
    if (levels::TfrmStat* statistics = state::windows().frmStat)
        statistics->exec();
}

void TfrmMain::SelectGame(int game)
{
    m_setup->SelectGame(game);
    ResetTabSelections();
}

void TfrmMain::Play()
{
    btnRunClick();
}

} // namespace launcher
