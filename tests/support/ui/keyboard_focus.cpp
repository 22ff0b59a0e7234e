/*
 * Helpers for focus state: one reads the style flags a widget would be painted with, and the other
 * polls until a window is active.
 */
#include "tests/support/ui/keyboard_focus.h"

#include <QApplication>
#include <QStyleOption>
#include <QTest>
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

bool WaitUntilActive(const QWidget* window)
{
    // Processes events while polling and gives false after qWaitFor's default timeout of five
    // seconds.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace testsupport
