/*
 * Recognises Return and keypad Enter, and puts on a control an event filter that runs an action on
 * Enter and stops the key there.
 */
#include "state/ui/enter_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace state {

namespace {

class EnterKeyAction : public QObject
{
public:
    EnterKeyAction(QWidget* control, std::function<void()> action, std::function<bool()> condition)
        : QObject(control), m_action(std::move(action)), m_condition(std::move(condition))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Other events, and Enter while the condition is false, pass on unchanged.
        if (!IsEnterKeyPress(event) || (m_condition && !m_condition()))
            return QObject::eventFilter(watched, event);
        // Repeats are swallowed too: held Enter acts once and never reaches the window.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            m_action();
        return true;
    }

private:
    std::function<void()> m_action;
    std::function<bool()> m_condition;
};

} // namespace

bool IsEnterKeyPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    return IsEnterKey(static_cast<const QKeyEvent*>(event)->key());
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void OnEnterKey(QWidget* control, std::function<void()> action, std::function<bool()> condition)
{
    // The filter's parent is the control, which deletes it; no pointer is kept.
    new EnterKeyAction(control, std::move(action), std::move(condition));
}

} // namespace state
