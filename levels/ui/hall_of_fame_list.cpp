/*
 * Builds and fills the statistics window's hall-of-fame list as a plain QTreeWidget.
 * MakeHallOfFameList sets up four fixed, non-movable, non-editable columns with grid lines;
 * ClearHallOfFameList empties the list, and AddHallOfFameRow appends one row per call.
 */
#include "levels/ui/hall_of_fame_list.h"

#include "levels/ui/grid_lines.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace levels {

THallOfFameList* MakeHallOfFameList(QWidget* parent, const char* name)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setHeaderLabels({"No", "Name", "Minutes", "Seconds"});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsMovable(false);
    // Room for a name of 24 characters and the numbers without a scroll bar.
    list->setColumnWidth(0, 34);
    list->setColumnWidth(1, 180);
    list->setColumnWidth(2, 58);
    list->setColumnWidth(3, 58);
    list->setMinimumWidth(34 + 180 + 58 + 58 + 8);
    ShowGridLines(list);
    return list;
}

void ClearHallOfFameList(THallOfFameList* list)
{
    list->clear();
}

void AddHallOfFameRow(THallOfFameList* list, const QStringList& cells)
{
    auto* row = new QTreeWidgetItem(list, cells);
    // The number columns, No, Minutes and Seconds, are right-aligned; the name column stays left.
    for (int column : {0, 2, 3})
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace levels
