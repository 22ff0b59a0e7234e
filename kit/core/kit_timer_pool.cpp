/*
 * Runs many logical timers from one Qt timer. Each tick fires the enabled entries whose Multiple
 * divides the tick count, through the entry's own handler or else the pool's. Enabling an entry
 * starts a stopped pool, while SetActive always restarts the timer and resets the tick.
 */
#include "kit/core/kit_timer_pool.h"

#include "kit/core/kit_exception.h"

#include <QTimerEvent>

#include <algorithm>

namespace {

// Integer + 1 as the design's 32-bit arithmetic gives it, a negative result counting as 0.
int NextCount(int value)
{
    // Adding in unsigned arithmetic avoids signed overflow: INT_MAX + 1 wraps to INT_MIN, which
    // becomes 0.
    const int next = static_cast<int>(static_cast<std::uint32_t>(value) + 1u);
    return next < 0 ? 0 : next;
}

} // namespace

void TKitTimerPoolEntry::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Disabling an entry does not stop the pool's timer.
    if (enabled && m_pool && !m_pool->Running())
        m_pool->SetActive(true);
}

void TKitTimerPoolEntry::SetMultiple(int multiple)
{
    // At least 1, so the modulo in Tick never divides by zero.
    m_multiple = std::max(1, multiple);
}

TKitTimerPool::TKitTimerPool(QObject* owner) : TKitCustomComponent(owner) {}

TKitTimerPool::TKitTimerPool(QObject* owner, std::uint16_t interval)
    : TKitCustomComponent(owner), m_min_interval(interval)
{
}

TKitTimerPool::~TKitTimerPool()
{
    // Marked first so that SetActive cannot start a new timer during destruction.
    MarkDestroying();
    SetActive(false);
    while (!m_entries.empty())
    {
        delete m_entries.back();
        m_entries.pop_back();
    }
}

void TKitTimerPool::SetMinInterval(std::uint16_t interval)
{
    // Outside form loading the call is ignored.
    if (IsLoading())
        m_min_interval = interval;
}

int TKitTimerPool::StartSystemTimer(int interval_ms)
{
    // Qt's startTimer returns 0 when no timer could be made.
    return startTimer(interval_ms);
}

void TKitTimerPool::SetActive(bool active)
{
    // The running timer is always stopped first, so SetActive(true) on a running pool restarts it
    // at tick 1.
    m_running = false;
    if (m_timer_id != 0)
    {
        killTimer(m_timer_id);
        m_timer_id = 0;
    }
    const bool any_enabled = std::any_of(m_entries.begin(), m_entries.end(),
                                         [](const TKitTimerPoolEntry* e) { return e->Enabled(); });
    // With no enabled entry the pool stays stopped even when asked to run.
    if (!active || !any_enabled || IsDestroying())
        return;
    m_timer_id = StartSystemTimer(m_min_interval);
    if (m_timer_id == 0)
        throw EOutOfResources();
    m_tick = 1;
    m_running = true;
}

TKitTimerPoolEntry* TKitTimerPool::AddEntry(std::uint16_t ident, int multiple, int max_count,
                                            bool enabled)
{
    auto* entry = new TKitTimerPoolEntry(this);
    entry->Ident = ident;
    entry->MaxCount = max_count;
    entry->SetMultiple(multiple);
    // Pushed before enabling, so SetEnabled's start of the pool finds this entry enabled.
    m_entries.push_back(entry);
    entry->SetEnabled(enabled);
    return entry;
}

void TKitTimerPool::RemoveEntry(TKitTimerPoolEntry* entry)
{
    // A pointer this pool does not hold is ignored and not deleted.
    const auto found = std::find(m_entries.begin(), m_entries.end(), entry);
    if (found == m_entries.end())
        return;
    m_entries.erase(found);
    delete entry;
}

TKitTimerPoolEntry* TKitTimerPool::Entry(int index) const
{
    if (index < 0 || index >= EntryCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return m_entries[static_cast<std::size_t>(index)];
}

void TKitTimerPool::Resume()
{
    // Extra Resume calls leave the count at 0.
    if (m_suspend_count > 0)
        --m_suspend_count;
}

void TKitTimerPool::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer_id)
        TimerMessage();
    else
        TKitCustomComponent::timerEvent(event);
}

void TKitTimerPool::TimerMessage()
{
    // Drops a tick that arrives while handlers still run, for example from a nested event loop.
    // The guard clears the flag even when a handler throws.
    if (m_busy)
        return;
    m_busy = true;
    struct BusyGuard
    {
        bool& busy;
        ~BusyGuard() { busy = false; }
    } guard{m_busy};
    Tick();
}

void TKitTimerPool::Tick()
{
    // While suspended the tick count does not advance either.
    if (m_suspend_count > 0)
        return;
    // The count is read again before each step: a handler may add or remove entries.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        TKitTimerPoolEntry* entry = m_entries[i];
        // The tick starts at 1, so an entry with Multiple 3 fires on ticks 3, 6, 9 and so on.
        if (entry->Enabled() && m_tick % entry->Multiple() == 0)
            Fire(entry);
    }
    m_tick = NextCount(m_tick);
}

void TKitTimerPool::Fire(TKitTimerPoolEntry* entry)
{
    entry->Count = NextCount(entry->Count);
    // Reaching MaxCount disables the entry directly, without SetEnabled, before its handler runs;
    // the pool's timer keeps running.
    if (entry->Count == entry->MaxCount)
        entry->m_enabled = false;
    // Copies: a handler may remove the entry (and with it its handler) while it runs.
    if (entry->OnTimer)
    {
        const TKitNotifyEvent handler = entry->OnTimer;
        handler(this);
    }
    else if (OnTimer)
    {
        const TKitTimerPoolEvent handler = OnTimer;
        handler(this, entry->Ident, entry->Count);
    }
}
