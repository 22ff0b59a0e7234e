#pragma once

#include <functional>

class QEvent;
class QWidget;

namespace state {

// True for a press of Return or of the keypad's Enter: the windows that play on Enter, and the
// controls that take it from them, test it the same way.
bool IsEnterKeyPress(const QEvent* event);
// The same for a key code, as a kit list box's OnKeyDown hands it over.
bool IsEnterKey(int key);

// Runs action when Enter is pressed on control (a row of a list opened as its double click opens
// it), and stops the key there, so the window's own Enter handler does not run as well. Held
// down, Enter runs it once. With a condition, a press while it is false goes on as before.
void OnEnterKey(QWidget* control, std::function<void()> action,
                std::function<bool()> condition = {});

} // namespace state
