#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

namespace state {

// Rows of a list box by their texts: what a handler keeps across a message box, an input box or
// a dialog, where the list may be filled anew and its items (and row numbers) lose their meaning.

// The texts of the selected rows, in row order.
QStringList SelectedRowTexts(const QListWidget* list);

// Selects the first row of each text and no other, the first of them made the current row; the
// texts that no row has are left out of the result.
QStringList SelectRowTexts(QListWidget* list, const QStringList& texts);

// Removes the first row of each text, with the list's signals held (no row handler runs).
void RemoveRowTexts(QListWidget* list, const QStringList& texts);

} // namespace state
