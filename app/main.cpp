/*
 * Runs the program through RunProgram; when the quit-after-first-paint environment variable is
 * set, the main window ends the event loop after its first paint.
 */
#include "app/program_windows.h"
#include "app/quit_after_first_paint.h"
#include "app/run_program.h"
#include "launcher/ui/frm_main.h"

int main(int argc, char** argv)
{
    return app::RunProgram(argc, argv, [](app::ProgramWindows& windows) {
        // The start-up benchmark's hook.
        launcher::TfrmMain* window = windows.Registry().frmMain;
        if (qEnvironmentVariableIsSet(app::QuitAfterFirstPaint::kVariable))
            window->installEventFilter(new app::QuitAfterFirstPaint(window));
    });
}
