#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace captures {

struct TSortFileItem
{
    QString Name;
    std::int32_t Age = -1; // FileAge of the file: packed DOS date-time, -1 when unreadable
};

// The work list of one sort.
struct TSortFile
{
    int Count = 0;
    std::vector<TSortFileItem> Items;
};

// Orders the items oldest first with the launcher's own exchange loop: for every i, for every j,
// items i and j swap when Age[i] < Age[j]. Items of equal age end in the order this loop leaves
// them, which is not always the order they came in; the screenshot pages and the album rely on
// that order, so it is kept exactly (a stable sort would order ties differently).
void SortFileItemsByAge(TSortFile& sort);

// Reorders list, names of files in folder (a pack folder ending in "\"), by their FileAge, oldest
// first, with SortFileItemsByAge.
void SortByFileAge(const QString& folder, QStringList& list);

} // namespace captures
