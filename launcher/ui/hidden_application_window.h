#pragma once

#include "state/main_window.h"

namespace launcher {

// Hides the launcher for the lifetime of the guard and restores it on every exit path, a thrown
// run-time error included: { HiddenApplicationWindow hidden(*mainWindow()); RunAndWait(...); }
class HiddenApplicationWindow
{
public:
    explicit HiddenApplicationWindow(state::MainWindow& window) : m_window(window)
    {
        m_window.HideApplicationWindow();
    }
    ~HiddenApplicationWindow() { m_window.RestoreApplicationWindow(); }
    HiddenApplicationWindow(const HiddenApplicationWindow&) = delete;
    HiddenApplicationWindow& operator=(const HiddenApplicationWindow&) = delete;

private:
    state::MainWindow& m_window;
};

} // namespace launcher
