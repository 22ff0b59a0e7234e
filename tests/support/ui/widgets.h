#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <utility>

class QComboBox;
class QListWidget;
class QScrollBar;
class QObject;
class QTimer;
class QWidget;

namespace testsupport {

// The texts of a drop-down list's items, in their order, to compare a whole list in one assertion.
QStringList Items(const QComboBox* list);

// The windows' list controls (a plain list box, a list view, or the kit's multi-column list box)
// as the tests reach them: when another control takes a list's place, only these change.
int RowCount(const QWidget* list);
// The text of a row: the whole row, or with a column the text shown in that column (the kit's
// list box cuts its rows at its delimiter).
QString RowText(const QWidget* list, int row, int column = -1);
QStringList Rows(const QWidget* list);
int SelectedRow(const QWidget* list);      // -1 when no row is selected
QString SelectedText(const QWidget* list); // empty when no row is selected
// Selects row as a click does: the list's selection handlers run (-1 clears the selection).
void SelectRow(QWidget* list, int row);
// Clicks row with the mouse, as a user does (also the row already selected).
void ClickRow(QWidget* list, int row);
// Double-clicks row (selecting it first).
void DoubleClickRow(QWidget* list, int row);
// Double-clicks target at pos with the left button as a user does: press, release, double click,
// release. QTest's own double click leaves its button held for the mouse moves that follow.
void DoubleClickAt(QWidget* target, QPoint pos);
// Turns the mouse wheel by notches (positive: away from the user) with the pointer over target
// at pos, as the platform delivers a turn: to the window, which hands it to the control under the
// pointer, gives that control the focus when it takes the focus from the wheel, and lets the
// parents have a turn the control leaves. The window must be shown.
void TurnWheel(QWidget* target, QPoint pos, int notches);
// Gives list the focus, moves its current row down one with the keyboard, then tries what takes
// the highlight off a current row (Ctrl+Space, a Ctrl+click on it) and expects the row to stay
// highlighted after each, as a list of single choice keeps it.
void ExpectTheCurrentRowToStayHighlighted(QListWidget* list);
// A vertical scroll bar's thumb as the user sees it: the first and last pixel rows of the track
// between the arrow buttons where three pixels across the bar's middle are the button face, as
// the raised thumb of the platform's look is and its dotted track is not. {-1, -1} when there is
// none.
std::pair<int, int> ScrollBarThumb(QScrollBar* bar);
// The column titles of a list with a header, and a column's width in pixels.
QStringList ColumnTitles(const QWidget* list);
int ColumnWidth(const QWidget* list, int column);

// A control of a window by the name the design gives it (its object name), found anywhere below
// window: pages keep their controls to themselves, and tests reach them as the user sees them.
// Fails the test (and gives nullptr) when window has no such control of type Control.
QObject* NamedChild(const QObject* window, const QString& name);
void NamedChildOfWrongType(const QString& name);
template <typename Control> Control* Named(const QObject* window, const QString& name)
{
    QObject* child = NamedChild(window, name);
    auto* control = dynamic_cast<Control*>(child);
    if (child && !control)
        NamedChildOfWrongType(name);
    return control;
}

// One tick of timer, as if its interval had passed: its handlers run now.
void Tick(QTimer* timer);

// The controls of window (shown or not) that cut their text: labels (one line), buttons, check
// boxes, drop-down lists (their longest item) and group titles narrower or lower than the text
// needs at the current font. Each as "<name or text>: <width> x <height> < <needed>".
QStringList CutTexts(const QWidget* window);

} // namespace testsupport
