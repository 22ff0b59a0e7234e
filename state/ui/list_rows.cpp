/*
 * Finds, selects and removes list rows by their text. A lookup always takes the first row whose
 * text matches exactly, so an earlier duplicate hides later ones.
 */
#include "state/ui/list_rows.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>

namespace state {

namespace {

int FirstRowOf(const QListWidget* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row)
    {
        if (list->item(row)->text() == text)
            return row;
    }
    return -1;
}

} // namespace

QStringList SelectedRowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
    {
        if (list->item(row)->isSelected())
            texts.append(list->item(row)->text());
    }
    return texts;
}

QStringList SelectRowTexts(QListWidget* list, const QStringList& texts)
{
    QStringList found;
    QList<int> rows;
    for (const QString& text : texts)
    {
        const int row = FirstRowOf(list, text);
        if (row >= 0)
        {
            found.append(text);
            rows.append(row);
        }
    }
    // Clearing comes before the empty check, so when no text matches, nothing is left selected.
    list->clearSelection();
    if (rows.isEmpty())
        return found;
    // The first row found becomes current before the rest are selected. For texts [b, a] over rows
    // a, b, row 1 is made current and rows 1 and 0 are selected.
    list->setCurrentRow(rows.first(), QItemSelectionModel::ClearAndSelect);
    for (int row : rows)
        list->item(row)->setSelected(true);
    return found;
}

void RemoveRowTexts(QListWidget* list, const QStringList& texts)
{
    const QSignalBlocker quiet(list);
    for (const QString& text : texts)
    {
        // Each text is looked up afresh because takeItem shifts the later rows up. A text given
        // twice removes its next matching row.
        const int row = FirstRowOf(list, text);
        if (row >= 0)
            delete list->takeItem(row);
    }
}

} // namespace state
