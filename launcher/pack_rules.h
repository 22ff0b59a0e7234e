#pragma once

#include <QString>

#include <optional>

namespace launcher {

// What the pack and the operating environment decide about the main window's pages: which
// controls are enabled, which buttons and tabs are shown. Plain functions over the pack title (its
// words, tested case-sensitively), the environment list and the game list; the pages apply the
// result.

// The environment list's rule (ApplyOperatingEnvironment). Index 1 is the Amiga emulator road,
// where the DOSBox settings mean nothing.
struct EnvironmentAdaptation
{
    bool dosbox_controls_enabled = true; // screen size, status, wide screen, effect, cycles,
                                         // sound, the hotkey button
    bool capture_pages_shown = true;     // the S'Shots and Videos tabs
    int caption_colour = 0;              // $00BBGGRR: black, silver on the Amiga road
};
EnvironmentAdaptation ApplyOperatingEnvironment(int environment_index);

// Whether the screenshot hint blinks (Timer2): for every environment the user chooses but the
// Amiga road (cmbOSChange); at start-up for the first environment only.
bool HintBlinks(int environment_index);
bool HintBlinksAtStartUp(int environment_index);

// The pack's rule for the Setup page's controls (AdaptSetupToPack).
struct SetupAdaptation
{
    // The XCOM pack's "Disable Menu Sound" and "Disable Intro Movie" belong to its first game:
    // shown or hidden; nullopt for every other pack (they stay as they are).
    std::optional<bool> xcom_switches_shown;
    // The fixed-screen pack's screen and speed settings are disabled and "Default" hidden; false
    // leaves them as they are.
    bool screen_and_speed_locked = false;
};
// fixed_screen_pack: the pack declares itself the fixed-screen pack (state::IsFixedScreenPack);
// game_list_index: the Setup page's game list (-1 when nothing is chosen).
SetupAdaptation AdaptSetupToPack(const QString& pack_title, bool fixed_screen_pack,
                                 int game_list_index);

// The pack's rule for the buttons and tabs (AdaptPagesToPack).
struct PagesAdaptation
{
    bool stat_button_shown = false;
    bool forum_button_shown = false;
    // The Replays tab, and its lists filled (ListReplays) when shown.
    bool replays_page_shown = false;
    // Systems before Windows 2000 lose the S'Shots tab, whatever the environment says.
    bool screenshots_page_hidden = false;
};
PagesAdaptation AdaptPagesToPack(const QString& pack_title, int windows_major_version);

// True when the Statistics button goes for the pack (HideStatButtonForPack); false leaves it.
bool HideStatButtonForPack(const QString& pack_title);

// The user bar and its pictures belong to "PoP1" packs (SetUpUserBar).
bool ShowsUserBar(const QString& pack_title);

} // namespace launcher
