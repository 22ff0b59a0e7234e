#include "state/ui/enter_key.h"

#include <QKeyEvent>

namespace state {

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

} // namespace state
