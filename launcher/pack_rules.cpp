/*
 * Turns the pack title and the environment and game list indexes into the flags the pages apply;
 * every title test is a case-sensitive substring match through Has.
 */
#include "launcher/pack_rules.h"

namespace launcher {

namespace {

constexpr int kBlack = 0x000000;
constexpr int kSilver = 0xC0C0C0;
constexpr int kAmigaRoad = 1;

bool Has(const QString& title, const char* word)
{
    return title.contains(QLatin1String(word), Qt::CaseSensitive);
}

} // namespace

EnvironmentAdaptation ApplyOperatingEnvironment(int environment_index)
{
    EnvironmentAdaptation environment;
    // Every index but 1, including -1 or out-of-range values, keeps the DOSBox controls and
    // capture pages; index 1 disables them and makes the caption silver.
    const bool active = environment_index != kAmigaRoad;
    environment.dosbox_controls_enabled = active;
    environment.capture_pages_shown = active;
    environment.caption_colour = active ? kBlack : kSilver;
    return environment;
}

bool HintBlinks(int environment_index)
{
    return environment_index != kAmigaRoad;
}

bool HintBlinksAtStartUp(int environment_index)
{
    // Stricter than HintBlinks: index 2 blinks once chosen, but only index 0 blinks at start-up.
    return environment_index == 0;
}

SetupAdaptation AdaptSetupToPack(const QString& pack_title, bool fixed_screen_pack,
                                 int game_list_index)
{
    SetupAdaptation setup;
    // The XCOM title decides only the switches and never locks the screen, even when
    // fixed_screen_pack is true; with game_list_index -1 the switches are hidden.
    if (Has(pack_title, "XCOM-Zelvatine"))
        setup.xcom_switches_shown = game_list_index == 0;
    else
        setup.screen_and_speed_locked = fixed_screen_pack;
    return setup;
}

PagesAdaptation AdaptPagesToPack(const QString& pack_title, int windows_major_version)
{
    PagesAdaptation pages;
    // A title with both words counts as "PoP1-": that test comes first.
    if (Has(pack_title, "PoP1-"))
        pages.stat_button_shown = true;
    else if (Has(pack_title, "VEZE-"))
        pages.forum_button_shown = true;
    pages.replays_page_shown = Has(pack_title, "One Must Fall 2097");
    // Version 5 or later keeps the tab; for example, 4 hides it.
    pages.screenshots_page_hidden = windows_major_version < 5;
    return pages;
}

bool HideStatButtonForPack(const QString& pack_title)
{
    return Has(pack_title, "PoP2") || Has(pack_title, "XCOM-Zelvatine");
}

bool ShowsUserBar(const QString& pack_title)
{
    return Has(pack_title, "PoP1");
}

} // namespace launcher
