#pragma once

#include "state/main_window.h"

#include <functional>

namespace state {

// Hides the launcher for its lifetime and shows it again on every exit path, a thrown run-time
// error included: { HiddenApplicationWindow hidden(*mainWindow()); RunAndWait(...); }
class HiddenApplicationWindow
{
public:
    // before_restore runs right before the window comes back (Play restarts its timers there).
    explicit HiddenApplicationWindow(MainWindow& window, std::function<void()> before_restore = {})
        : m_window(window), m_before_restore(std::move(before_restore))
    {
        m_window.HideApplicationWindow();
    }
    ~HiddenApplicationWindow() { Restore(); }
    HiddenApplicationWindow(const HiddenApplicationWindow&) = delete;
    HiddenApplicationWindow& operator=(const HiddenApplicationWindow&) = delete;

    // Shows the window now, before a notice the user must see; later calls do nothing.
    void Restore()
    {
        if (m_restored)
            return;
        m_restored = true;
        if (m_before_restore)
            m_before_restore();
        m_window.RestoreApplicationWindow();
    }

private:
    MainWindow& m_window;
    std::function<void()> m_before_restore;
    bool m_restored = false;
};

} // namespace state
