/*
 * Keeps a five-slot queue of the played Prince of Persia games, oldest first. A single
 * program-wide instance lives in HistoryQueue, and each PoP1 run adds its game once and rewrites
 * "hist_queue.dat" from the whole queue.
 */
#include "levels/history_queue.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "state/pack_title.h"
#include "state/shared_state.h"

#include <QStringList>

namespace levels {

void THistoryQueue::Push(int value)
{
    // Dropping first keeps the write below inside the five slots.
    if (m_count >= Capacity)
        DropOldest();
    m_items[static_cast<size_t>(m_count)] = value;
    ++m_count;
}

bool THistoryQueue::Contains(int value) const
{
    for (int k = 0; k < m_count; ++k)
    {
        if (m_items[static_cast<size_t>(k)] == value)
            return true;
    }
    return false;
}

void THistoryQueue::DropOldest()
{
    if (m_count == 0)
        return;
    // Shifts every item one slot down: [3, 7, 1, 9, 4] becomes [7, 1, 9, 4, 0] with count 4.
    for (size_t k = 0; k + 1 < m_items.size(); ++k)
        m_items[k] = m_items[k + 1];
    m_items.back() = 0;
    --m_count; // 4 for the full queue it is meant for
}

void THistoryQueue::AddUnique(int value)
{
    // A game already queued keeps its old place; it does not move to the newest end.
    if (Contains(value))
        return;
    if (m_count >= Capacity)
        DropOldest();
    Push(value);
}

THistoryQueue& HistoryQueue()
{
    // Made on the first call and shared by every later caller.
    static THistoryQueue s_queue;
    return s_queue;
}

void SaveHistoryQueue(const THistoryQueue& queue, const QString& launcher_dir)
{
    QStringList lines;
    // Only the counted items are written, not the empty slots behind them.
    for (int k = 0; k < queue.Count(); ++k)
        lines << QString::number(queue.Item(k));
    platform::WriteTextLines(launcher_dir + "hist_queue.dat", lines);
}

platform::Result BookLevelSetHistory(int game_index)
{
    // Other packs neither queue nor write anything, and count as success.
    if (!state::TitleHas(u"PoP1"))
        return {};
    // The game joins the queue before the write, so it stays queued even when the write fails.
    HistoryQueue().AddUnique(game_index);
    try
    {
        SaveHistoryQueue(HistoryQueue(), state::shared().LauncherDir);
    }
    catch (const platform::EInOutError& error)
    {
        // The program's queue keeps the level set; the next run that can write the file writes it.
        return platform::Result::Failure(error.Message() +
                                         " The level-set history was not written.");
    }
    return {};
}

} // namespace levels
