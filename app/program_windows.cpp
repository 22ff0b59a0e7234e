#include "app/program_windows.h"

#include "captures/ui/frm_browser.h"
#include "captures/ui/frm_gag.h"
#include "captures/ui/frm_open_project.h"
#include "launcher/ui/frm_amiga.h"
#include "launcher/ui/frm_dos_box_hotkey.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/frm_omf_option.h"
#include "launcher/ui/frm_progress.h"
#include "launcher/ui/frm_tactics.h"
#include "launcher/ui/frm_veze_option.h"
#include "launcher/ui/frm_veze_process.h"
#include "launcher/ui/frm_wait.h"
#include "levels/ui/frm_certi.h"
#include "levels/ui/frm_copy_from.h"
#include "levels/ui/frm_custom_list.h"
#include "levels/ui/frm_options_for_level_mirroring.h"
#include "levels/ui/frm_prince_color.h"
#include "levels/ui/frm_randomness.h"
#include "levels/ui/frm_stat.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/shared_state.h"

namespace app {

ProgramWindows::ProgramWindows()
{
    state::InstallWindowRegistry(&m_registry);
}

ProgramWindows::~ProgramWindows()
{
    // The slots empty first, so no window reaches one that is already gone; then the windows,
    // last created first.
    m_registry = state::WindowRegistry{};
    while (!m_created.empty())
        m_created.pop_back();
    if (&state::windows() == &m_registry)
        state::InstallWindowRegistry(nullptr);
}

template <typename Form> void ProgramWindows::Create(Form*& slot)
{
    auto form = std::make_unique<Form>();
    slot = form.get();
    m_created.push_back(std::move(form));
}

bool ProgramWindows::Start(const QStringList& arguments)
{
    platform::dialogs::ApplicationTitle() = "";
    state::shared().CommandLine = arguments;
    // Every window finds its texts from the start.
    state::LoadMessageTable();
    if (!CreateMainWindow())
        return false;
    CreateOtherWindows();
    return true;
}

bool ProgramWindows::CreateMainWindow()
{
    Create(m_registry.frmMain);
    if (m_registry.frmMain->FormCreate())
        return true;
    // Ended by design (an accepted update) or stopped by an error that was shown.
    m_exit_code = m_registry.frmMain->Ended() ? 0 : 1;
    return false;
}

void ProgramWindows::CreateOtherWindows()
{
    // The Karateka note's slot stays empty (not built yet), and so does the album settings
    // dialog's: the generator makes it anew for each album, so it always opens with its defaults.
    Create(m_registry.frmBrowser);
    Create(m_registry.frmGag);
    Create(m_registry.frmOpenProject);
    Create(m_registry.frmPrinceColor);
    Create(m_registry.frmStat);
    Create(m_registry.frmOptionsForLevelMirroring);
    Create(m_registry.frmCustomList);
    Create(m_registry.frmCopyFrom);
    Create(m_registry.frmDOSBoxHotkey);
    Create(m_registry.frmRandomness);
    Create(m_registry.frmProgress);
    Create(m_registry.frmCerti);
    Create(m_registry.frmOMFOption);
    Create(m_registry.frmVEZEOption);
    Create(m_registry.frmVEZEProcess);
    Create(m_registry.frmAmiga);
    Create(m_registry.frmTactics);
    Create(m_registry.frmWait);
}

void ProgramWindows::ShowMainWindow()
{
    if (m_registry.frmMain)
        m_registry.frmMain->show();
}

} // namespace app
