#include "tests/support/ui/keyboard_focus.h"

#include <QStyleOption>
#include <QWidget>

namespace testsupport {

bool DrawsKeyboardFocus(const QWidget* widget)
{
    if (!widget)
        return false;
    QStyleOption option;
    option.initFrom(widget);
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace testsupport
