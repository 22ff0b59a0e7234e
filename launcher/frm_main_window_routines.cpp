#include "launcher/frm_main.h"

#include "launcher/tray_icon_component.h"
#include "platform/fs.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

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
    QImageReader reader(platform::fs::Resolve(path));
    const QImage picture = reader.read();
    if (picture.isNull())
        image->clear();
    else
        image->setPixmap(QPixmap::fromImage(picture));
}
