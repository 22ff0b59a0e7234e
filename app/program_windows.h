#pragma once

#include "state/ui/keyboard_rules.h"
#include "state/ui/platform_scroll_bars.h"
#include "state/ui/window_registry.h"

#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

namespace app {

// The program's windows: creates them in their fixed order into the window registry, owns them,
// and destroys them, last created first, when it goes. main() keeps one as a local, so the
// windows go before the application object; tests build one the same way.
//
// Order: construct (installs the empty registry), then Start(), then ShowMainWindow().
class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // The start-up: the application title emptied, the command line (the arguments after the
    // program name) and the message table in the shared state, then the main window with its
    // start-up sequence, then the other windows. False when the program must end instead (the
    // reason was shown, or an accepted update): ExitCode() tells with which code.
    bool Start(const QStringList& arguments);
    int ExitCode() const { return m_exit_code; }
    void ShowMainWindow();

    // The two creation steps of Start(), for tests of windows that run beside a stand-in main
    // window: the main window (its start-up sequence run; false as for Start()), and the others.
    bool CreateMainWindow();
    void CreateOtherWindows();

    const state::WindowRegistry& Registry() const { return m_registry; }

private:
    // Creates a window of the slot's type into the slot and keeps it.
    template <typename Form> void Create(Form*& slot);

    state::KeyboardRules m_keyboard_rules; // first made, last gone
    state::PlatformScrollBars m_scroll_bars;
    state::WindowRegistry m_registry;
    std::vector<std::unique_ptr<QWidget>> m_created; // in creation order
    int m_exit_code = 0;
};

} // namespace app
