#include "launcher/ui/forms.h"
#include "launcher/ui/frm_amiga.h"
#include "launcher/ui/frm_dos_box_hotkey.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/frm_omf_option.h"
#include "launcher/ui/frm_progress.h"
#include "launcher/ui/frm_tactics.h"
#include "launcher/ui/frm_veze_option.h"
#include "launcher/ui/frm_veze_process.h"
#include "launcher/ui/frm_wait.h"
#include "levels/ui/frm_copy_from.h"
#include "levels/ui/frm_custom_list.h"
#include "levels/ui/frm_options_for_level_mirroring.h"
#include "levels/ui/frm_prince_color.h"
#include "levels/ui/frm_randomness.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/shared_state.h"

#include <QApplication>

namespace {

template <typename Form> void Create(Form*& slot)
{
    slot = new Form;
}

// The Prince of Persia windows live in levels/, which cannot see forms(); they keep globals of
// their own, which point at the same instances.
template <typename Form> void Create(Form*& slot, Form*& levels_global)
{
    Create(slot);
    levels_global = slot;
}

template <typename Form> void Destroy(Form*& slot)
{
    delete slot;
    slot = nullptr;
}

template <typename Form> void Destroy(Form*& slot, Form*& levels_global)
{
    Destroy(slot);
    levels_global = nullptr;
}

// The windows in their fixed creation order, after the main window (whose FormCreate runs first).
// A window joins here when it exists.
void CreateOtherForms()
{
    launcher::Forms& f = launcher::forms();
    Create(f.frmPrinceColor, levels::frmPrinceColor);
    Create(f.frmOptionsForLevelMirroring, levels::frmOptionsForLevelMirroring);
    Create(f.frmCustomList, levels::frmCustomList);
    Create(f.frmCopyFrom, levels::frmCopyFrom);
    Create(f.frmDOSBoxHotkey);
    Create(f.frmRandomness, levels::frmRandomness);
    Create(f.frmProgress);
    Create(f.frmOMFOption);
    Create(f.frmVEZEOption);
    Create(f.frmVEZEProcess);
    Create(f.frmAmiga);
    Create(f.frmTactics);
    Create(f.frmWait);
}

// The windows live until the program ends; they go, last created first, before the application
// object does.
void DestroyForms()
{
    launcher::Forms& f = launcher::forms();
    Destroy(f.frmWait);
    Destroy(f.frmTactics);
    Destroy(f.frmAmiga);
    Destroy(f.frmVEZEProcess);
    Destroy(f.frmVEZEOption);
    Destroy(f.frmOMFOption);
    Destroy(f.frmProgress);
    Destroy(f.frmRandomness, levels::frmRandomness);
    Destroy(f.frmDOSBoxHotkey);
    Destroy(f.frmCopyFrom, levels::frmCopyFrom);
    Destroy(f.frmCustomList, levels::frmCustomList);
    Destroy(f.frmOptionsForLevelMirroring, levels::frmOptionsForLevelMirroring);
    Destroy(f.frmPrinceColor, levels::frmPrinceColor);
    Destroy(f.frmMain);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The program ends only where the launcher ends it (Quit, the close box, a fatal start-up).
    QApplication::setQuitOnLastWindowClosed(false);
    platform::dialogs::ApplicationTitle() = "";
    state::shared().CommandLine = QApplication::arguments().mid(1);
    // Every window finds its texts from the start.
    state::LoadMessageTable();

    launcher::Forms& f = launcher::forms();
    Create(f.frmMain);
    if (!f.frmMain->FormCreate())
    {
        // Ended by design (an accepted update) or stopped by an error that was shown.
        const int exit_code = f.frmMain->Ended() ? 0 : 1;
        DestroyForms();
        return exit_code;
    }
    CreateOtherForms();

    f.frmMain->show();
    const int exit_code = QApplication::exec();
    DestroyForms();
    return exit_code;
}
