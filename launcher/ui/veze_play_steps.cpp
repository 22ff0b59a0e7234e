/*
 * Runs the VEZE set copies before a game and the copy back after it, each under its window, and
 * leaves the copying itself to veze_preparation. CopyVezeCustomSets stores the folder pair that
 * CopyBackTeamSet later syncs back. It must therefore run first in a session for the copy back to
 * do anything.
 */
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

platform::Result CopyVezeCustomSets(QWidget* main_window)
{
    const bool light_edition = state::TitleHas(u"Light Edition");
    platform::Result copied;
    TfrmVEZEProcess* progress = state::windows().frmVEZEProcess;
    if (main_window)
        main_window->repaint();
    {
        platform::WaitCursor cursor;
        progress->barProcess->setValue(0);
        // A null window shows nothing, so a Light Edition copies under the cursor alone. The
        // window hides again when this block ends, before the final repaint.
        const state::ShownWhileInScope shown(light_edition ? nullptr : progress);
        copied = CopyChosenVezeSets(
            state::shared(),
            [progress](const QString& info) {
                progress->lblInfo->setText(info);
                state::RepaintNow(progress);
            },
            [progress](int bar) {
                progress->barProcess->setValue(bar);
                state::RepaintNow(progress);
            });
    }
    if (main_window)
        main_window->repaint();
    return copied;
}

platform::Result CopyBackTeamSet()
{
    TfrmWait* wait = state::windows().frmWait;
    // The same kind of window serves the update check, which shows another text.
    wait->Label1->setText("Gameplay data is being saved...");
    const state::ShownWhileInScope shown(wait);
    return SyncCopyBackPair(CopyBackPair());
}

} // namespace launcher
