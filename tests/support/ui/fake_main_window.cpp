/*
 * Installs the fake as state's main window and records hide and restore calls while hiding and
 * showing its widget.
 */
#include "tests/support/ui/fake_main_window.h"

namespace testsupport {

FakeMainWindow::FakeMainWindow()
{
    widget.resize(200, 100);
    state::SetMainWindow(this);
}

FakeMainWindow::~FakeMainWindow()
{
    // Clears only its own registration, so a window installed later stays installed.
    if (state::mainWindow() == this)
        state::SetMainWindow(nullptr);
}

void FakeMainWindow::HideApplicationWindow()
{
    calls << "Hide";
    widget.hide();
}

void FakeMainWindow::RestoreApplicationWindow()
{
    calls << "Restore";
    widget.show();
}

} // namespace testsupport
