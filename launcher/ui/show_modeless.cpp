/*
 * Shows a form and forces its painting right before the caller's thread blocks, while user input
 * stays queued.
 */
#include "launcher/ui/show_modeless.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

namespace launcher {

void ShowModeless(QWidget* form)
{
    form->show();
    form->raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    form->repaint();
}

void RepaintNow(QWidget* form)
{
    if (form->isVisible())
        form->repaint();
}

} // namespace launcher
