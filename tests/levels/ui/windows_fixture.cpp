/*
 * Rebuilds the program's windows on each call, and shows the options window only after presetting
 * the shared state it reads.
 */
#include "tests/levels/ui/windows_fixture.h"

#include "state/shared_state.h"

namespace poptest {

const state::WindowRegistry& WindowsOnPack::Make()
{
    // The old windows are destroyed before new ones are made, so the two sets never exist
    // together.
    m_windows.reset();
    m_windows = std::make_unique<app::ProgramWindows>();
    m_windows->CreateOtherWindows();
    return m_windows->Registry();
}

levels::TfrmPrinceColor* WindowsOnPack::ShowOptionsWindow(int game_index)
{
    // Set before Make(), so both values are in place before the window is built.
    state::shared().GameIndex = game_index;
    state::shared().DialogResult = "CANCEL";
    levels::TfrmPrinceColor* window = Make().frmPrinceColor;
    window->show();
    return window;
}

} // namespace poptest
