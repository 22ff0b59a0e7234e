/*
 * Keeps the registered main window in one pointer, replaced by each SetMainWindow call.
 */
#include "state/main_window.h"

namespace state {

namespace {
MainWindow* s_main_window = nullptr;
}

MainWindow* mainWindow()
{
    return s_main_window;
}

void SetMainWindow(MainWindow* window)
{
    s_main_window = window;
}

} // namespace state
