#pragma once

#include <QCursor>

class QWidget;

namespace state {

// The application's hand-point cursor, shown over buttons and links. The main window replaces the
// system's pointing hand with a cursor of the pack at start-up; every window applies the one in use
// to its own buttons and links.
const QCursor& HandPointCursor();
void SetHandPointCursor(const QCursor& cursor);

// Gives HandPointCursor() to every push and tool button under root and to every widget whose
// dynamic property "handCursor" is true (links drawn as labels).
void ApplyHandPointCursor(QWidget* root);

// Sets the "handCursor" property on widget, so ApplyHandPointCursor reaches it, and gives it
// HandPointCursor() at once: a window made after the main window applied the cursor (or one that
// never applies it) shows the pack's hand too, and Qt's pointing hand while the pack has none.
void MarkHandPointCursor(QWidget* widget);

} // namespace state
