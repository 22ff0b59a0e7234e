#pragma once

#include "app/program_windows.h"
#include "levels/ui/frm_prince_color.h"
#include "state/ui/window_registry.h"

#include <memory>

namespace poptest {

// The program's windows made the way start-up makes them once the pack is read (here beside no
// main window: the level tools reach none). Make them after the pack and the shared state are set
// up; each Make() makes them afresh, so a window reads the pack again.
class WindowsOnPack
{
public:
    const state::WindowRegistry& Make();

    // The options window, made afresh and shown for game_index as Play shows it: GameIndex set,
    // DialogResult preset to "CANCEL".
    levels::TfrmPrinceColor* ShowOptionsWindow(int game_index);

private:
    std::unique_ptr<app::ProgramWindows> m_windows;
};

} // namespace poptest
