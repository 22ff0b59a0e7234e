#pragma once

#include "kit/core/kit_custom_component.h"
#include "kit/core/kit_notify.h"

#include <cstdint>
#include <functional>
#include <vector>

class QTimerEvent;
class TKitTimerPool;

using TKitTimerPoolEvent = std::function<void(QObject* sender, std::uint16_t ident, int counter)>;

// One periodic job of a timer pool: fires on every tick whose number is a multiple of Multiple,
// counts its firings and disables itself after MaxCount of them (MaxCount 0: when the count
// wraps). Created and owned by its pool.
class TKitTimerPoolEntry
{
public:
    int MaxCount = 0;
    int Count = 0;
    std::uint16_t Ident = 0;
    // Called with the pool as sender; when empty, the pool's OnTimer is called instead.
    TKitNotifyEvent OnTimer;

    TKitTimerPool* Pool() const { return m_pool; }
    bool Enabled() const { return m_enabled; }
    // Enabling an entry of a pool whose timer is not running starts it.
    void SetEnabled(bool enabled);
    int Multiple() const { return m_multiple; }
    void SetMultiple(int multiple); // at least 1

private:
    friend class TKitTimerPool;
    explicit TKitTimerPoolEntry(TKitTimerPool* pool) : m_pool(pool) {}

    TKitTimerPool* m_pool;
    bool m_enabled = false;
    int m_multiple = 1;
};

// Drives many periodic entries from one system timer of MinInterval milliseconds. All of it
// runs on the GUI thread; a tick that arrives while a handler of the previous one still runs
// (because it pumps events) is dropped.
class TKitTimerPool : public TKitCustomComponent
{
    Q_OBJECT
    Q_PROPERTY(quint16 MinInterval READ MinInterval WRITE SetMinInterval)

public:
    Q_INVOKABLE explicit TKitTimerPool(QObject* owner = nullptr);
    TKitTimerPool(QObject* owner, std::uint16_t interval);
    ~TKitTimerPool() override;

    TKitTimerPoolEvent OnTimer;

    std::uint16_t MinInterval() const { return m_min_interval; }
    // Taken only while loading: a running pool keeps its interval.
    void SetMinInterval(std::uint16_t interval);

    // Stops the system timer, then starts it again when active and an entry is enabled; the
    // tick counter restarts at 1. A timer the system refuses raises EOutOfResources ("Not
    // enough timers available").
    void SetActive(bool active);
    bool Running() const { return m_running; }

    TKitTimerPoolEntry* AddEntry(std::uint16_t ident, int multiple, int max_count = 0,
                                 bool enabled = true);
    void RemoveEntry(TKitTimerPoolEntry* entry);
    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    TKitTimerPoolEntry* Entry(int index) const;

    // While suspended, ticks do nothing and the tick counter stands still.
    void Suspend() { ++m_suspend_count; }
    void Resume();
    int SuspendCount() const { return m_suspend_count; }

    // What the system timer calls: one tick unless one is running already.
    void TimerMessage();
    // One tick: fires the enabled entries whose Multiple divides the tick counter, then
    // advances it (from the largest integer it wraps to 0).
    void Tick();
    int TickCounter() const { return m_tick; }
    void SetTickCounter(int tick) { m_tick = tick; }

protected:
    void timerEvent(QTimerEvent* event) override;
    // Starts the system timer; 0 when the system refuses one.
    virtual int StartSystemTimer(int interval_ms);

private:
    void Fire(TKitTimerPoolEntry* entry);

    std::uint16_t m_min_interval = 1000;
    bool m_running = false;
    bool m_busy = false;
    int m_timer_id = 0;
    int m_tick = 0;
    int m_suspend_count = 0;
    std::vector<TKitTimerPoolEntry*> m_entries;
};
