/*
 * Keeps one replaceable hand cursor, made on first use from Qt's pointing hand, and gives it to
 * buttons and to widgets marked with a property.
 */
#include "state/ui/hand_cursor.h"

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace state {

namespace {

QCursor& Cursor()
{
    static QCursor s_cursor(Qt::PointingHandCursor);
    return s_cursor;
}

} // namespace

const QCursor& HandPointCursor()
{
    return Cursor();
}

void SetHandPointCursor(const QCursor& cursor)
{
    // Widgets that already took the old cursor keep it until ApplyHandPointCursor or
    // MarkHandPointCursor runs on them again.
    Cursor() = cursor;
}

void MarkHandPointCursor(QWidget* widget)
{
    widget->setProperty("handCursor", true);
    widget->setCursor(HandPointCursor());
}

void ApplyHandPointCursor(QWidget* root)
{
    if (!root)
        return;
    // findChildren reaches all descendants, but root itself is never changed.
    for (QWidget* widget : root->findChildren<QWidget*>())
    {
        const bool hand = qobject_cast<QPushButton*>(widget) ||
                          qobject_cast<QToolButton*>(widget) ||
                          widget->property("handCursor").toBool();
        if (hand)
            widget->setCursor(HandPointCursor());
    }
}

} // namespace state
