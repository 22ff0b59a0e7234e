#pragma once

#include <QString>

#include <vector>

namespace state {

// Stored indexes (settings files that may be hand-edited, another edition's lists) are used only
// where the list has such an entry.

// index when 0 <= index < count, else fallback.
int IndexInRangeOr(int index, qsizetype count, int fallback);

// The entry of entries at index; empty text when there is none.
QString EntryOrEmpty(const std::vector<QString>& entries, int index);

} // namespace state
