/*
 * Applies the operating environment's and the pack's rules to the main window's pages. The
 * functions in pack_rules.h compute an adaptation record, and these methods hand it to the Setup
 * page and show or hide tabs. ApplyOperatingEnvironment ends by running AdaptPagesToPack, so a
 * pack that hides S'Shots overrides an environment that shows it.
 */
#include "launcher/ui/frm_main.h"

#include "captures/ui/replays_page.h"
#include "captures/ui/screenshots_page.h"
#include "captures/ui/videos_page.h"
#include "launcher/pack_rules.h"
#include "launcher/ui/capture_page_host.h"
#include "launcher/ui/setup_page.h"
#include "launcher/ui/user_bar.h"
#include "state/pack_title.h"
#include "state/shared_state.h"

namespace launcher {

// The pages as the pack and the operating environment want them: the rules decide
// (pack_rules.h), the pages and the tabs follow.

void TfrmMain::PlaceCapturePages()
{
    state::SharedState& state = state::shared();
    // The screenshot and replay pages also get the main window; the videos page gets only the
    // shared state.
    m_shots->Place(new captures::ScreenshotsPage(state, *this));
    m_replays->Place(new captures::ReplaysPage(state, *this));
    m_videos->Place(new captures::VideosPage(state));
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
    // This only ever hides the tab: a pack without the flag leaves S'Shots as the environment set
    // it.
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
    // The window grows by the bar's height plus a 4-pixel gap below it; a hidden bar leaves the
    // size unchanged.
    if (shown)
        setFixedSize(385, 477 + TUserBar::kHeight + 4);
}

} // namespace launcher
