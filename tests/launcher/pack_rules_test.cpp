/*
 * Table tests of the rules that map a pack title, an environment index, a game index and a Windows
 * version number to what the launcher shows, hides, enables or locks. Each row checks every output
 * of one call against its expected values, and the row label is streamed with each failure.
 */
#include "launcher/pack_rules.h"

#include <gtest/gtest.h>

namespace {

using launcher::AdaptPagesToPack;
using launcher::AdaptSetupToPack;
using launcher::ApplyOperatingEnvironment;

TEST(PackRules, TheAmigaRoadGreysTheDosBoxSettingsAndHidesTheCapturePages)
{
    struct Case
    {
        int environment;
        bool active;
        bool blinks_at_start_up;
    };
    // -1: an empty environment list.
    const Case cases[] = {{0, true, true}, {1, false, false}, {2, true, false}, {-1, true, false}};
    for (const Case& c : cases)
    {
        const launcher::EnvironmentAdaptation e = ApplyOperatingEnvironment(c.environment);
        EXPECT_EQ(e.dosbox_controls_enabled, c.active) << c.environment;
        EXPECT_EQ(e.capture_pages_shown, c.active) << c.environment;
        EXPECT_EQ(e.caption_colour, c.active ? 0x000000 : 0xC0C0C0) << c.environment;
        EXPECT_EQ(launcher::HintBlinks(c.environment), c.active) << c.environment;
        EXPECT_EQ(launcher::HintBlinksAtStartUp(c.environment), c.blinks_at_start_up)
            << c.environment;
    }
}

TEST(PackRules, SetupControlsFollowTheXcomAndFixedScreenPacks)
{
    struct Case
    {
        const char* title;
        bool fixed_screen;
        int game;
        std::optional<bool> switches;
        bool locked;
    };
    // The switches come back as nullopt unless the title holds "XCOM-Zelvatine" in that case, as
    // the lower-case row shows. With it they are shown for game 0 only, and the screen is never
    // locked even in a fixed-screen pack. Without it, the lock follows fixed_screen.
    const Case cases[] = {
        {"PC VEZE-Zelvatine XCOM-Zelvatine 1.0", false, 0, true, false},
        {"PC VEZE-Zelvatine XCOM-Zelvatine 1.0", false, 1, false, false},
        {"PC VEZE-Zelvatine XCOM-Zelvatine 1.0", false, -1, false, false},
        // The XCOM rule is the whole rule for its pack.
        {"PC VEZE-Zelvatine XCOM-Zelvatine 1.0", true, 0, true, false},
        {"PC VEZE-Zelvatine Orsolya Edition", true, 0, std::nullopt, true},
        {"PC VEZE-Zelvatine Orsolya Edition", false, 0, std::nullopt, false},
        {"PC VEZE-Zelvatine xcom-zelvatine", false, 0, std::nullopt, false},
    };
    for (const Case& c : cases)
    {
        const launcher::SetupAdaptation s = AdaptSetupToPack(c.title, c.fixed_screen, c.game);
        // The label names the title, the fixed-screen flag and the game, because the same title
        // repeats across rows.
        const std::string row = std::string(c.title) + " fixed " + std::to_string(c.fixed_screen) +
                                " game " + std::to_string(c.game);
        EXPECT_EQ(s.xcom_switches_shown, c.switches) << row;
        EXPECT_EQ(s.screen_and_speed_locked, c.locked) << row;
    }
}

TEST(PackRules, ButtonsAndTabsFollowThePackTitle)
{
    struct Case
    {
        const char* title;
        int windows;
        bool stat;
        bool forum;
        bool replays;
        bool screenshots_hidden;
        bool stat_hidden_at_start_up;
        bool user_bar;
    };
    // "PoP1-" alone shows the stat button and wins over "VEZE-Zelvatine", so no forum button then.
    // "PoP1" without a hyphen still shows the user bar. "PoP2" and "XCOM-Zelvatine" hide the stat
    // button at start-up. Only the exact "One Must Fall 2097" shows replays, and Windows version
    // 4, unlike 5, hides the screenshots page.
    const Case cases[] = {
        {"PC VEZE-Zelvatine 2.5", 10, false, true, false, false, false, false},
        {"PoP1-Zelvatine 1.0", 10, true, false, false, false, false, true},
        // "PoP1-" is tested first.
        {"PoP1-VEZE-Zelvatine", 10, true, false, false, false, false, true},
        {"PC VEZE-Zelvatine PoP1 Test", 10, false, true, false, false, false, true},
        {"PC VEZE-Zelvatine PoP2 Test", 10, false, true, false, false, true, false},
        {"PC XCOM-Zelvatine 1.0", 10, false, false, false, false, true, false},
        {"One Must Fall 2097", 10, false, false, true, false, false, false},
        {"one must fall 2097 pop1-", 10, false, false, false, false, false, false},
        {"PC VEZE-Zelvatine 2.5", 5, false, true, false, false, false, false},
        {"PC VEZE-Zelvatine 2.5", 4, false, true, false, true, false, false},
    };
    for (const Case& c : cases)
    {
        const launcher::PagesAdaptation p = AdaptPagesToPack(c.title, c.windows);
        const std::string row = std::string(c.title) + " windows " + std::to_string(c.windows);
        EXPECT_EQ(p.stat_button_shown, c.stat) << row;
        EXPECT_EQ(p.forum_button_shown, c.forum) << row;
        EXPECT_EQ(p.replays_page_shown, c.replays) << row;
        EXPECT_EQ(p.screenshots_page_hidden, c.screenshots_hidden) << row;
        EXPECT_EQ(launcher::HideStatButtonForPack(c.title), c.stat_hidden_at_start_up) << row;
        EXPECT_EQ(launcher::ShowsUserBar(c.title), c.user_bar) << row;
    }
}

} // namespace
