/*
 * Sizes dialogs fixed and centred on the primary screen's usable area, clears the default role of
 * every push button under a root, and stacks content above a right-aligned button row.
 */
#include "state/ui/dialog_frame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace state {

void SetFixedCentred(QDialog* dialog, int width, int height)
{
    // The size is fixed first, because centring reads the final width and height.
    dialog->setFixedSize(width, height);
    CentreOnScreen(dialog);
}

void CentreOnScreen(QWidget* widget)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A 400×300 widget with the area's centre at (960,520) moves to (760,370).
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

void LayOutAboveButtons(QDialog* dialog, QWidget* content,
                        std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch ahead of the buttons pushes them to the right.
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(content);
    layout->addLayout(row);
}

} // namespace state
