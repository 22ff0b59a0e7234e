#pragma once

#include "launcher/update_check.h"

class QWidget;

namespace launcher {

// The update check early in the main window's start-up (after the folder roots, before the pack
// definition is read): the wait window, the download, and the boxes that report or offer the
// update.

enum class UpdateFlowOutcome
{
    GoOn,          // start-up continues
    UpdaterStarted // the updater runs: the program must end now, saving nothing
};

struct UpdateCheckTiming
{
    int timeout_ms = kUpdateTimeoutMs;
    int pause_ms = 500; // the pause before the wait window goes
};

// Skipped silently when the pack names no update server. Sets the application title and
// main_window's caption from the installed version. Throws EInOutError when
// "updater\current_ver_2.ini" cannot be read.
UpdateFlowOutcome CheckForUpdate(QWidget* main_window, const UpdateCheckTiming& timing = {});

} // namespace launcher
