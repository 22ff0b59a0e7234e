/*
 * Adapts the PlayDialogs interface to this program's windows. Most methods forward to free
 * functions in launcher or levels. The VEZE options dialog is made for a single run, and the
 * Prince of Persia preparation uses the registry's progress window.
 */
#include "launcher/ui/play_dialogs.h"

#include "launcher/ui/amiga_road.h"
#include "launcher/ui/frm_omf_option.h"
#include "launcher/ui/frm_progress.h"
#include "launcher/ui/frm_veze_option.h"
#include "launcher/ui/veze_play_steps.h"
#include "levels/ui/pop_preparation.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "state/ui/window_registry.h"

#include <QProgressBar>

#include <memory>

namespace launcher {

void TPlayDialogs::ShowMessage(const QString& text)
{
    platform::dialogs::ShowMessage(text);
}

void TPlayDialogs::RunAmigaRoad()
{
    launcher::RunAmigaRoad();
}

bool TPlayDialogs::RunOmfPreparation()
{
    return launcher::RunOmfPreparation();
}

bool TPlayDialogs::ShowVezeOptions()
{
    // A dialog of its own for each Play, made and freed here.
    state::shared().DialogResult = "CANCEL";
    {
        // The inner scope frees the dialog before the answer is read. The answer survives because
        // it lives in the shared DialogResult, not in the dialog.
        const auto dialog = std::make_unique<TfrmVEZEOption>(m_main_window);
        dialog->exec();
    }
    return state::shared().DialogResult == "OK";
}

platform::Result TPlayDialogs::CopyVezeCustomSets()
{
    return launcher::CopyVezeCustomSets(m_main_window);
}

platform::Result TPlayDialogs::CopyBackTeamSet()
{
    return launcher::CopyBackTeamSet();
}

bool TPlayDialogs::PreparePrinceOfPersiaRun()
{
    // frmProgress is taken from the window registry and must already exist; its bar is passed
    // along with it.
    TfrmProgress* progress = state::windows().frmProgress;
    return levels::PreparePrinceOfPersiaRun({progress, progress->prgBar});
}

} // namespace launcher
