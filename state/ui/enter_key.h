#pragma once

class QEvent;

namespace state {

// True for a press of Return or of the keypad's Enter: the windows that play on Enter, and the
// controls that take it from them, test it the same way.
bool IsEnterKeyPress(const QEvent* event);

} // namespace state
