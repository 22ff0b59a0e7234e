#pragma once

#include "platform/result.h"

#include <QString>

#include <array>

namespace levels {

// The games of the most recently played Prince of Persia level sets, oldest first, at most five.
// It starts empty at every start of the program; "hist_queue.dat" is written after each run and
// never read back.
class THistoryQueue
{
public:
    static constexpr int Capacity = 5;

    // Appends value. A full queue drops its oldest item first, so the queue never overflows.
    void Push(int value);
    bool Contains(int value) const;
    // Items[1..4] := Items[2..5], the last slot emptied (0); the count goes down by one.
    void DropOldest();
    // Nothing changes when value is queued already; otherwise a full queue drops its oldest item
    // and value is pushed.
    void AddUnique(int value);

    int Count() const { return m_count; }
    // Item k, 0-based, oldest first (0 for an empty slot).
    int Item(int k) const { return m_items.at(static_cast<size_t>(k)); }

private:
    std::array<int, Capacity> m_items{};
    int m_count = 0;
};

// The queue of the program, made empty on first use and kept until the program ends.
THistoryQueue& HistoryQueue();

// Writes queue to launcher_dir + "hist_queue.dat": one decimal line per item, oldest first,
// rewritten whole. Raises EInOutError when the file cannot be written.
void SaveHistoryQueue(const THistoryQueue& queue, const QString& launcher_dir);

// After a run of a "PoP1" pack (nothing for other packs): the game joins the program's queue, which
// is then written to the launcher folder. A file that cannot be written comes back with its
// message, which says that the history was not written.
platform::Result BookLevelSetHistory(int game_index);

} // namespace levels
