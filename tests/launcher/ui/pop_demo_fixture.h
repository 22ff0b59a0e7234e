#pragma once

#include "app/program_windows.h"
#include "launcher/ui/frm_main.h"
#include "platform/ui/dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/modal_answers.h"

namespace popdemo {

// A copy of the built Prince of Persia demo pack as the current folder, the program's windows
// started on it as main() starts them.
struct StartedOnPopDemo
{
    StartedOnPopDemo();

    // Chooses game and the environment of the Setup page (a window, not full screen) and presses
    // Play, answering the VEZE dialog ("Run") and the Prince of Persia options window ("OK").
    void Play(int game, int environment);

    testsupport::TempDir dir;
    bool copied;
    testsupport::CurrentDirGuard cwd;
    platform::dialogs::ScriptedDialogsScope dialogs;
    app::ProgramWindows windows;
    bool started = false;
    QStringList modals_shown;
};

} // namespace popdemo
