#include "launcher/ui/frm_main.h"

#include "launcher/ui/tray_icon_component.h"

namespace launcher {

// Hiding the launcher around a run.

void TfrmMain::HideApplicationWindow()
{
    TrayIcon1->HideApplicationWindow();
}

void TfrmMain::RestoreApplicationWindow()
{
    TrayIcon1->RestoreApplicationWindow();
}

} // namespace launcher
