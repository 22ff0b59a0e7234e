#pragma once

class QWidget;

namespace launcher {

// Modeless forms shown while the window thread works: the caller blocks right after showing them,
// so they only paint when told to.

// Shows form and lets the window system map it once, so a following repaint reaches the screen.
// User input stays queued: nothing the user does can start a second action meanwhile.
void ShowModeless(QWidget* form);

// Paints form now (the caller is about to block again).
void RepaintNow(QWidget* form);

} // namespace launcher
