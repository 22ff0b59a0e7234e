#include "launcher/ui/frm_main.h"

#include "launcher/pack_rules.h"
#include "launcher/ui/capture_page_host.h"
#include "launcher/ui/game_list_page.h"
#include "launcher/ui/setup_page.h"
#include "launcher/ui/user_bar.h"
#include "state/pack_title.h"
#include "state/shared_state.h"

namespace launcher {

// The pages as the pack and the operating environment want them: the rules decide
// (pack_rules.h), the pages and the tabs follow.

void TfrmMain::PlaceCapturePages()
{
    // The captures library's pages go here, each into the host of its tab; until then the S'Shots
    // and Videos tabs hold their game list alone and the Replays tab is empty.
    m_shots->Place(new TGameListPage("cmbName2"));
    m_videos->Place(new TGameListPage("cmbName4"));
}

void TfrmMain::ApplyOperatingEnvironment()
{
    const EnvironmentAdaptation environment =
        launcher::ApplyOperatingEnvironment(m_setup->EnvironmentIndex());
    m_setup->ApplyEnvironment(environment);
    SetTabVisible(m_shots, environment.capture_pages_shown);
    SetTabVisible(m_videos, environment.capture_pages_shown);
    AdaptPagesToPack();
}

void TfrmMain::AdaptPagesToPack()
{
    const state::SharedState& state = state::shared();
    const PagesAdaptation pages =
        launcher::AdaptPagesToPack(state.LIni.PackTitle, state.WindowsMajorVersion);
    m_setup->ApplyPackButtons(pages);
    SetTabVisible(m_replays, pages.replays_page_shown);
    if (pages.replays_page_shown)
        m_replays->Reload(); // ListReplays
    if (pages.screenshots_page_hidden)
        SetTabVisible(m_shots, false);
}

void TfrmMain::HideStatButtonForPack()
{
    if (launcher::HideStatButtonForPack(state::shared().LIni.PackTitle))
        m_setup->HideStatButton();
}

void TfrmMain::AdaptSetupToPack()
{
    m_setup->ApplyPackAdaptation(launcher::AdaptSetupToPack(
        state::shared().LIni.PackTitle, state::IsFixedScreenPack(), m_setup->GameListIndex()));
}

void TfrmMain::SetUpUserBar()
{
    const bool shown = ShowsUserBar(state::shared().LIni.PackTitle);
    m_user_bar->SetUp(shown);
    if (shown)
        setFixedSize(385, 477 + TUserBar::kHeight + 4);
}

} // namespace launcher
