/*
 * Fixes a dialog's size and centres it on the primary screen's free area, and strips
 * default-button status from every push button under a widget.
 */
#include "levels/dialog_frame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

void SetFixedCentred(QDialog* dialog, int width, int height)
{
    dialog->setFixedSize(width, height);
    // Centring reads the widget's width and height, so the fixed size has to be set first.
    CentreOnScreen(dialog);
}

void CentreOnScreen(QWidget* widget)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Puts the widget's centre on the area's centre: a 571-wide dialog on a 1920-wide area
    // starting at x 0 gets x 960 - 285 = 675.
    widget->move(area.center() - QPoint(widget->width() / 2, widget->height() / 2));
}

void DisableAutoDefault(QWidget* root)
{
    for (QPushButton* button : root->findChildren<QPushButton*>())
    {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}
