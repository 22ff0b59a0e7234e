#include "launcher/ui/veze_play_steps.h"

#include "launcher/ui/frm_veze_process.h"
#include "launcher/ui/frm_wait.h"
#include "launcher/veze_preparation.h"
#include "platform/ui/cursor.h"
#include "state/pack_title.h"
#include "state/shared_state.h"
#include "state/ui/shown_while_in_scope.h"
#include "state/ui/window_registry.h"

#include <QLabel>
#include <QProgressBar>

namespace launcher {

void CopyVezeCustomSets(QWidget* main_window)
{
    const state::SharedState& state = state::shared();
    const bool light_edition = state::TitleHas(u"Light Edition");
    const TVezeCopyPlan plan =
        MakeVezeCopyPlan(state.LauncherDir, VezeGameDir(state), state.VezeOptions, light_edition);

    TfrmVEZEProcess* progress = state::windows().frmVEZEProcess;
    if (main_window)
        main_window->repaint();
    {
        platform::WaitCursor cursor;
        progress->barProcess->setValue(0);
        const state::ShownWhileInScope shown(light_edition ? nullptr : progress);
        RunVezeCopyPlan(
            plan,
            [progress](const QString& info) {
                progress->lblInfo->setText(info);
                state::RepaintNow(progress);
            },
            [progress](int bar) {
                progress->barProcess->setValue(bar);
                state::RepaintNow(progress);
            });
        CopyBackPair() = plan.CopyBack;
    }
    if (main_window)
        main_window->repaint();
}

void CopyBackTeamSet()
{
    TfrmWait* wait = state::windows().frmWait;
    // The same kind of window serves the update check, which shows another text.
    wait->Label1->setText("Gameplay data is being saved...");
    const state::ShownWhileInScope shown(wait);
    SyncCopyBackPair(CopyBackPair());
}

} // namespace launcher
