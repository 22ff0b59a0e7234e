#pragma once

#include "platform/result.h"

class QWidget;

namespace launcher {

// The VEZE steps of Play with their windows.

// Copies the chosen team, graphics and sound sets into the game folder (after the VEZE dialog
// answered "OK"), under the hourglass cursor and, unless a Light Edition, the progress window
// frmVEZEProcess. main_window (may be null) is repainted before and after. Remembers the folder
// pair for CopyBackTeamSet. A copy that fails ends the copies; its message is for Play to show.
platform::Result CopyVezeCustomSets(QWidget* main_window);

// After the game: copies the game folder back into the team set's program folder under the wait
// window frmWait. A copy that fails is for Play to tell.
platform::Result CopyBackTeamSet();

} // namespace launcher
