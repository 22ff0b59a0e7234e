#pragma once

#include "levels/tweak.h"

#include <QString>

#include <functional>

namespace levels {

// Play's Prince of Persia steps inside the game's run folder, after the options window answered
// "OK": the chosen graphics sets synced in, the set's file swaps, and the level tweak.

// True for the level sets that take neither graphics sets, file swaps nor tweaks.
bool SkipsGameFilePreparation(const QString& game_folder);

// The tweaker's setup for the current game from shared(), TweakOptions() and CustomLevelName.
// Sets named "_4d-2" or "_doom" are not tweaked; notify then gets Msg[38]'s notice.
TTweakSetup TweakSetupForGame(const QString& game_folder,
                              const std::function<void(const QString&)>& notify);

struct GameFilesResult
{
    bool ok = true;
    QString message; // why the game must not start
};

// Steps 4 to 9 of the preparation for the current game (GameIndex), using the options window's
// DialogValue1..3. A tweak that fails ends the preparation with the tweaker's message.
GameFilesResult PrepareGameFiles(TTweak& tweak, const std::function<void(const QString&)>& notify);

} // namespace levels
