#pragma once

namespace launcher {

// Play's Amiga road (when the Setup page's environment list stands at item 1): the options
// dialog, then the game image preparation and the emulator run.

// The road, once Play has taken it: AmigaConfirmed := 0, LoadAmigaOptions, the dialog
// (frmAmiga), SaveAmigaOptions, and the run when the dialog was confirmed. Play ends after it
// either way.
void RunAmigaRoad();

// Prepares the game image (single play) or the netplay library and runs WinUAE or its netplay
// build through the program resolver, the main window hidden meanwhile. A missing tactics file or
// a program that cannot be started is reported, and nothing is started.
void RunAmigaEmulator();

} // namespace launcher
