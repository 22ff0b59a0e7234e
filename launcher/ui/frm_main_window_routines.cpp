#include "launcher/ui/frm_main.h"

#include "launcher/ui/tray_icon_component.h"
#include "platform/ui/picture_view.h"

namespace launcher {

// Hiding the launcher around a run, and showing a picture file in a label.

void TfrmMain::HideApplicationWindow()
{
    TrayIcon1->HideApplicationWindow();
}

void TfrmMain::RestoreApplicationWindow()
{
    TrayIcon1->RestoreApplicationWindow();
}

void TfrmMain::LoadPngIntoImage(const QString& path, QLabel* image)
{
    if (!image)
        return;
    platform::picture::ShowFile(image, path);
}

} // namespace launcher
