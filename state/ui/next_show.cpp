/*
 * Attaches a one-shot filter object to a widget, as the widget's child. It runs an action on the
 * widget's next Show event.
 */
#include "state/ui/next_show.h"

#include <QEvent>
#include <QWidget>

namespace state {

namespace {

class NextShow : public QObject
{
public:
    NextShow(QWidget* widget, std::function<void()> action)
        : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
        {
            // The filter is removed first, so a show inside the action cannot run the action
            // again. deleteLater waits until this call has returned.
            watched->removeEventFilter(this);
            m_action();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

void OnNextShow(QWidget* widget, std::function<void()> action)
{
    new NextShow(widget, std::move(action));
}

} // namespace state
