#pragma once

class QWidget;

namespace state {

// Modeless windows shown while the window thread works (progress and wait windows): the caller
// blocks right after showing them, so they only paint when told to.

// Shows window and lets the window system map it once, so a following repaint reaches the screen.
// User input stays queued: nothing the user does can start a second action meanwhile.
void ShowModeless(QWidget* window);

// Paints window now, when it is shown (the caller is about to block again).
void RepaintNow(QWidget* window);

// Shows a window modeless (ShowModeless) for its lifetime and hides it on every exit path. A null
// window is allowed: nothing is shown then.
class ShownWhileInScope
{
public:
    explicit ShownWhileInScope(QWidget* window);
    ~ShownWhileInScope();
    ShownWhileInScope(const ShownWhileInScope&) = delete;
    ShownWhileInScope& operator=(const ShownWhileInScope&) = delete;

private:
    QWidget* m_window;
};

} // namespace state
