#pragma once

#include <QStringList>

class QTreeWidget;
class QWidget;

namespace levels {

// The statistics window's hall-of-fame list: columns "No", "Name", "Minutes", "Seconds", grid lines
// both ways. A plain Qt list for now; the window reaches it only through these helpers.
using THallOfFameList = QTreeWidget;

THallOfFameList* MakeHallOfFameList(QWidget* parent, const char* name);
void ClearHallOfFameList(THallOfFameList* list);
// One entry, a cell per column.
void AddHallOfFameRow(THallOfFameList* list, const QStringList& cells);

} // namespace levels
