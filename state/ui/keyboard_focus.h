#pragma once

class QWidget;

namespace state {

// Gives control the focus as the Tab key would, so that it is drawn at once: Qt's styles draw the
// focus frame only in a window whose focus the keyboard has moved, and a window that opens with
// the focus on a control the user cannot see leaves the next key to act unseen. Each dialog
// opens this way on a control where the next key does no harm (a list of its choices, its tab bar,
// a box), never on a button that acts. A window not shown yet takes it when it is activated, drawn
// from its showing.
void GiveKeyboardFocus(QWidget* control);

} // namespace state
