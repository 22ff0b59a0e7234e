#pragma once

#include <functional>

class QWidget;

namespace state {

// Runs action once, as widget is first shown from now on (before it paints), and then keeps no
// watch on it. For what a widget only needs once it is seen, or what Qt would undo as it shows it.
void OnNextShow(QWidget* widget, std::function<void()> action);

} // namespace state
