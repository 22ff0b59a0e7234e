#pragma once

#include "levels/tweak.h"
#include "platform/result.h"

#include <QString>

#include <functional>

namespace levels {

// Play's Prince of Persia steps inside the game's run folder, after the options window answered
// "OK": the chosen graphics sets synced in, the set's file swaps, and the level tweak.

// True for the level sets that take neither graphics sets, file swaps nor tweaks.
bool SkipsGameFilePreparation(const QString& game_folder);

// The tweaker's setup for the current game from shared(), TweakOptions() and CustomLevelName.
// Sets named "_4d-2" or "_doom" are not tweaked; notify then gets the notice of
// Msg[kNotAllowedToTweak].
TTweakSetup TweakSetupForGame(const QString& game_folder,
                              const std::function<void(const QString&)>& notify);

// The preparation in the current game's folder (GameIndex): the dungeon, palace and character
// sets of the options window's DialogValue1..3 synced in with the set's file swaps, the program
// build for the palace set, then the level tweak. A chosen set the pack lacks ends the
// preparation before anything is copied, a set that cannot be copied whole (a full disk) ends it
// before the next set, and a tweak that fails ends it, each with its message.
platform::Result PrepareGameFiles(TTweak& tweak, const std::function<void(const QString&)>& notify);

} // namespace levels
