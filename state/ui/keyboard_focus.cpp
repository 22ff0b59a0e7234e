#include "state/ui/keyboard_focus.h"

#include <QEvent>
#include <QWidget>

namespace state {

namespace {

// Marks a window that is not shown yet as its focus drawn when it shows: Qt clears the mark as it
// shows a window, so one set before would be gone by then.
class DrawFocusWhenShown : public QObject
{
public:
    explicit DrawFocusWhenShown(QWidget* window) : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Show)
        {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void GiveKeyboardFocus(QWidget* control)
{
    if (!control)
        return;
    // Qt marks a window so only for a focus change made by the Tab key itself.
    QWidget* window = control->window();
    if (window->isVisible())
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    else
        new DrawFocusWhenShown(window);
    control->setFocus(Qt::TabFocusReason);
}

} // namespace state
