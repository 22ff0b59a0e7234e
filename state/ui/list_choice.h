#pragma once

#include <functional>

class QListWidget;

namespace state {

// What a list box shows as chosen, and what its buttons act on, kept the same for the keyboard as
// for the mouse. A list's click fires on every change of its chosen row, by a key as by the mouse;
// and the keyboard can move a list's current row without selecting it (Tab into a list that has
// none, Ctrl with the arrows, Ctrl+Space), which the mouse never leaves on screen for long. The
// windows keep to one rule: the buttons act on the selected rows, and a preview or the details
// beside a list follow its shown row, never a current row that is not selected.

// The row whose picture or details a list shows: its current row while that is selected; -1
// otherwise.
int ShownRow(const QListWidget* list);

// Runs changed once after each change of the list's shown row: a click, a key, Ctrl+Space, a Select
// all. Changes made while the list's signals are blocked (a window filling the list, or choosing
// rows for the user) are not told: the window shows their outcome itself.
void OnShownRowChange(QListWidget* list, std::function<void()> changed);

// For a list of single choice: its current row is always the selected one, as in a list box whose
// keys move the one choice. Tab into the list, Ctrl with the arrows, Ctrl+Space and Ctrl+click
// leave no current row unselected, so what the list shows beside it (its current row's details),
// its double click and its buttons (the selected row) take the same row.
void KeepCurrentRowSelected(QListWidget* list);

// Enter (Return or the keypad's) on the list's shown row runs act, as a double click on the row
// does; the key goes no further then (a dialog's default button). Without a shown row the key goes
// on as before.
void OnEnterOnRow(QListWidget* list, std::function<void()> act);

} // namespace state
