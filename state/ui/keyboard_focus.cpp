#include "state/ui/keyboard_focus.h"

#include "state/ui/next_show.h"

#include <QWidget>

namespace state {

void GiveKeyboardFocus(QWidget* control)
{
    if (!control)
        return;
    // Qt marks a window so only for a focus change made by the Tab key itself.
    QWidget* window = control->window();
    if (window->isVisible())
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    else // Qt clears the mark as it shows a window: one set now would be gone by then.
        OnNextShow(window, [window] { window->setAttribute(Qt::WA_KeyboardFocusChange); });
    control->setFocus(Qt::TabFocusReason);
}

} // namespace state
