#pragma once

class QEvent;

namespace state {

// True for a press of Return or of the keypad's Enter: the windows that play on Enter, and the
// controls that take it from them, test it the same way.
bool IsEnterKeyPress(const QEvent* event);
// The same for a key code, as a kit list box's OnKeyDown hands it over.
bool IsEnterKey(int key);

} // namespace state
