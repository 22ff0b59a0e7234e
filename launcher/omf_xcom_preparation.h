#pragma once

#include "platform/result.h"

#include <QString>

namespace launcher {

// The file changes in the game folder before a DOSBox run of a One Must Fall or XCOM pack. No game
// file is ever lost: a live file is deleted only when its kept copy exists, or after it has been
// saved as the kept copy. A change that fails ends the preparation, like a set copy of the other
// packs: the message says what could not be done, names the file and why, and the game must not
// start (it would run with the screens, sound or movie the user switched the other way).

// One Must Fall (shared().OmfOptions): intro and credit screens off, or restored from
// LauncherDir + "turn_off\"; then the new or the original music set.
platform::Result PrepareOmfFiles();

// XCOM (only for GameIndex 0): the Setup page's "Disable Menu Sound" (Settings.DSound) and
// "Disable Intro Movie" (Settings.DIntro) remove the live file or restore it from its kept copy
// in the launcher folder.
platform::Result PrepareXcomMenuSound();
platform::Result PrepareXcomIntro();
// Both, in this order; the first failure ends it.
platform::Result PrepareXcomFiles();

// Removes live after making sure kept holds a copy of it (both are pack paths). Ok when live is
// gone, or was never there; otherwise the message names the file that could not be copied,
// made or deleted and the system's reason, and live stays.
platform::Result RemoveKeepingCopy(const QString& live, const QString& kept);

} // namespace launcher
