#include "state/ui/keyboard_focus.h"

#include <QWidget>

namespace state {

void GiveKeyboardFocus(QWidget* control)
{
    if (!control)
        return;
    // Qt marks a window so only for a focus change made by the Tab key itself.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::TabFocusReason);
}

} // namespace state
