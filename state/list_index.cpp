/*
 * Bounds checks for stored indexes: each helper uses an index only when it lies inside the list,
 * else a fallback.
 */
#include "state/list_index.h"

namespace state {

int IndexInRangeOr(int index, qsizetype count, int fallback)
{
    return index >= 0 && index < count ? index : fallback;
}

QString EntryOrEmpty(const std::vector<QString>& entries, int index)
{
    return index >= 0 && index < static_cast<int>(entries.size())
               ? entries[static_cast<size_t>(index)]
               : QString();
}

} // namespace state
