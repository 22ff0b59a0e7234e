#pragma once

#include "platform/result.h"

#include <QString>

namespace launcher {

// The file changes in the game folder before a DOSBox run of a One Must Fall or XCOM pack. No game
// file is ever lost: a live file is deleted only when its kept copy exists, or after it has been
// saved as the kept copy.

// One Must Fall (shared().OmfOptions): intro and credit screens off, or restored from
// LauncherDir + "turn_off\"; then the new or the original music set. A copy that fails ends the
// preparation, like a set copy of the other packs: the message names the file and why, and the
// game must not start (a screen that was turned off and not restored would be missing).
platform::Result PrepareOmfFiles();

// XCOM (only for GameIndex 0): the Setup page's "Disable Menu Sound" (Settings.DSound) and
// "Disable Intro Movie" (Settings.DIntro) remove the live file or restore it from its kept copy
// in the launcher folder.
void PrepareXcomMenuSound();
void PrepareXcomIntro();

// Removes live after making sure kept holds a copy of it; false when live stays (nothing to
// remove, or it could not be saved). Both are pack paths.
bool RemoveKeepingCopy(const QString& live, const QString& kept);

} // namespace launcher
