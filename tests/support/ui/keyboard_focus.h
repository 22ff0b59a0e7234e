#pragma once

class QWidget;

namespace testsupport {

// Whether widget has the focus and its style draws the focus frame: the option the style paints
// it with holds State_HasFocus and State_KeyboardFocusChange (Fusion and the Windows styles draw
// the frame only with both).
bool DrawsKeyboardFocus(const QWidget* widget);

// Waits until window is the application's active window, the one whose widgets take the keys.
// QTest::qWaitForWindowActive does not do for a dialog over another: Qt counts a window whose
// transient parent is active as active itself.
bool WaitUntilActive(const QWidget* window);

} // namespace testsupport
