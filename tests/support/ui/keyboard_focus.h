#pragma once

class QWidget;

namespace testsupport {

// Whether widget has the focus and its style draws the focus frame: the option the style paints
// it with holds State_HasFocus and State_KeyboardFocusChange (Fusion and the Windows styles draw
// the frame only with both).
bool DrawsKeyboardFocus(const QWidget* widget);

} // namespace testsupport
