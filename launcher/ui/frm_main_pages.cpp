#include "launcher/ui/frm_main.h"

#include "launcher/ui/capture_page_host.h"
#include "launcher/ui/game_list_page.h"
#include "launcher/ui/setup_page.h"
#include "launcher/ui/user_bar.h"
#include "state/pack_title.h"
#include "state/shared_state.h"

namespace launcher {

// The pages as the pack and the operating environment want them.

namespace {

constexpr int kBlack = 0x000000;
constexpr int kSilver = 0xC0C0C0;

} // namespace

void TfrmMain::PlaceCapturePages()
{
    // The captures library's pages go here, each into the host of its tab; until then the S'Shots
    // and Videos tabs hold their game list alone and the Replays tab is empty.
    m_shots->Place(new TGameListPage("cmbName2"));
    m_videos->Place(new TGameListPage("cmbName4"));
}

void TfrmMain::ApplyOperatingEnvironment()
{
    // Index 1 is the Amiga emulator road, where the DOSBox settings mean nothing.
    const bool active = m_setup->EnvironmentIndex() != 1;
    m_setup->ApplyEnvironment(active, active ? kBlack : kSilver);
    SetTabVisible(m_shots, active);
    SetTabVisible(m_videos, active);
    AdaptPagesToPack();
}

void TfrmMain::AdaptPagesToPack()
{
    if (state::TitleHas(u"PoP1-"))
    {
        m_setup->SetStatButtonShown(true);
        m_setup->SetForumButtonShown(false);
    }
    else if (state::TitleHas(u"VEZE-"))
    {
        m_setup->SetStatButtonShown(false);
        m_setup->SetForumButtonShown(true);
    }
    else
    {
        m_setup->SetStatButtonShown(false);
        m_setup->SetForumButtonShown(false);
    }
    const bool replays = state::TitleHas(u"One Must Fall 2097");
    SetTabVisible(m_replays, replays);
    if (replays)
        m_replays->Reload(); // ListReplays
    if (state::shared().WindowsMajorVersion < 5)
        SetTabVisible(m_shots, false);
}

void TfrmMain::HideStatButtonForPack()
{
    if (state::TitleHas(u"PoP2") || state::TitleHas(u"XCOM-Zelvatine"))
        m_setup->SetStatButtonShown(false);
}

void TfrmMain::AdaptSetupToPack()
{
    if (state::TitleHas(u"XCOM-Zelvatine"))
    {
        // The menu-sound and intro switches belong to the first game only.
        m_setup->SetXcomSwitchesShown(m_setup->GameListIndex() == 0);
        return;
    }
    if (state::IsFixedScreenPack())
        m_setup->LockScreenAndSpeed();
}

void TfrmMain::SetUpUserBar()
{
    const bool shown = state::TitleHas(u"PoP1");
    m_user_bar->SetUp(shown);
    if (shown)
        setFixedSize(385, 477 + TUserBar::kHeight + 4);
}

} // namespace launcher
