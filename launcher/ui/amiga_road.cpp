/*
 * Runs the Amiga road. RunAmigaRoad loads the options, shows the modal options dialog and saves
 * the options, and goes on to RunAmigaEmulator only when Okay set AmigaConfirmed to 1. The
 * emulator run prepares by game type. Single play checks and syncs the sets, rewrites the
 * emulator's configuration and installs the tactics; the two netplay modes copy the matching
 * library into place. Each failure is told in a message box and ends the road before anything
 * starts, and the program is looked up before the main window hides.
 */
#include "launcher/ui/amiga_road.h"

#include "launcher/amiga_options.h"
#include "launcher/ui/frm_amiga.h"
#include "platform/display_path.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/ui/dialogs.h"
#include "state/main_window.h"
#include "state/shared_state.h"
#include "state/ui/hidden_application_window.h"
#include "state/ui/window_registry.h"

#include <QWidget>

namespace launcher {

void RunAmigaRoad()
{
    // Reset before the dialog, so Cancel or the close box leaves 0 and no run follows; only Okay
    // sets it to 1.
    AmigaConfirmed = 0;
    LoadAmigaOptions();
    state::windows().frmAmiga->exec();
    SaveAmigaOptions();
    if (AmigaConfirmed == 1)
        RunAmigaEmulator();
}

void RunAmigaEmulator()
{
    state::MainWindow& main = *state::mainWindow();
    main.Widget()->repaint();
    // The Setup page's controls are read before anything of the run is prepared.
    main.ReadSetupControls();
    const state::SharedState& state = state::shared();
    const QString winuae = state.PackDir + "winuae\\";
    QString program;
    QStringList args;
    if (AmigaOptions.NetplayMode == 0)
    {
        if (const platform::Result sets = CheckAmigaSets(AmigaOptions, winuae); !sets.Ok)
        {
            platform::dialogs::ShowMessage(sets.Message);
            return;
        }
        if (const platform::Result copied = SyncAmigaSets(AmigaOptions, winuae); !copied.Ok)
        {
            platform::dialogs::ShowMessage(copied.Message);
            return;
        }
        RewriteUaeConfig(winuae);
        if (!InstallAmigaTactics(AmigaOptions, state.LauncherDir, winuae))
        {
            // The message tells apart a source that exists but could not be copied from one that
            // is missing.
            const QString source = AmigaTacticsSource(AmigaOptions, state.LauncherDir);
            const QString what =
                platform::fs::FileExists(source)
                    ? platform::fs::WithReason("could not be copied into the game image")
                    : "was not found";
            platform::dialogs::ShowMessage("The tactics file \"" +
                                           platform::fs::DisplayPath(source) + "\" " + what +
                                           ".\rThe game image keeps its tactics; the emulator "
                                           "was not started.");
            return;
        }
        program = winuae + "winuae.exe";
        args = AmigaArguments(AmigaOptions);
    }
    else if (AmigaOptions.NetplayMode == 1 || AmigaOptions.NetplayMode == 2)
    {
        const QString library =
            AmigaOptions.NetplayMode == 1 ? "kailleraclient_server.dll" : "kailleraclient_p2p.dll";
        // The netplay build would play the other mode with the library an earlier run left. A
        // pack without the libraries has nothing to swap.
        if (platform::fs::FileExists(winuae + library) &&
            !platform::fs::CopyFile(winuae + library, winuae + "kailleraclient.dll", false))
        {
            platform::dialogs::ShowMessage(
                platform::fs::CopyFailedText(winuae + library, winuae + "kailleraclient.dll") +
                " The emulator was not started.");
            return;
        }
        program = winuae + "WinUAEXP-Kaillera.exe";
    }
    else
    {
        // Any other mode, such as -1 when the dialog had no game type chosen, starts nothing and
        // tells nothing.
        return;
    }

    // Looked up before the launcher hides, so a missing emulator is told with the window there.
    const platform::process::ProgramLookup lookup = platform::process::LookUpProgram(program);
    if (!lookup.program)
    {
        platform::dialogs::ShowMessage(lookup.message);
        return;
    }
    platform::process::RunResult result;
    {
        // Scoped to the wait alone: the guard has ended before the failed-start message below is
        // shown.
        const state::HiddenApplicationWindow hidden(main);
        result = platform::process::RunAndWait(program, args, winuae);
    }
    if (!result.started)
        platform::dialogs::ShowMessage(result.message);
}

} // namespace launcher
