#include "kit/core/kit_exception.h"
#include "kit/core/kit_timer_pool.h"

#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

using Firing = std::pair<int, int>; // ident, counter

// A pool driven by hand: the entries are enabled, the system timer is stopped, and the test
// calls Tick (the fake tick) itself.
struct HandDrivenPool
{
    TKitTimerPool pool;
    std::vector<Firing> fired;

    HandDrivenPool()
    {
        pool.OnTimer = [this](QObject* sender, std::uint16_t ident, int counter) {
            EXPECT_EQ(sender, &pool);
            fired.emplace_back(ident, counter);
        };
    }
    TKitTimerPoolEntry* Add(std::uint16_t ident, int multiple, int max_count)
    {
        TKitTimerPoolEntry* entry = pool.AddEntry(ident, multiple, max_count, true);
        pool.SetActive(false);
        return entry;
    }
};

TEST(KitTimerPool, EntriesFireOnMultiplesAndStopAfterMaxCount)
{
    HandDrivenPool driven;
    TKitTimerPool& pool = driven.pool;
    TKitTimerPoolEntry* every = driven.Add(1, 1, 3);
    TKitTimerPoolEntry* second = driven.Add(2, 2, 0);
    driven.Add(3, 3, 0);
    TKitTimerPoolEntry* own = driven.Add(4, 0, 0); // a Multiple below 1 counts as 1
    int own_calls = 0;
    own->OnTimer = [&](QObject* sender) {
        EXPECT_EQ(sender, &pool);
        ++own_calls;
    };
    pool.SetTickCounter(1);
    for (int tick = 1; tick <= 6; ++tick)
        pool.Tick();
    const std::vector<Firing> expected = {{1, 1}, {1, 2}, {2, 1}, {1, 3},
                                          {3, 1}, {2, 2}, {2, 3}, {3, 2}};
    EXPECT_EQ(driven.fired, expected);
    EXPECT_FALSE(every->Enabled()); // MaxCount 3 reached
    EXPECT_EQ(every->Count, 3);
    EXPECT_TRUE(second->Enabled());
    EXPECT_EQ(own->Multiple(), 1);
    EXPECT_EQ(own_calls, 6); // its own handler, not the pool's
    EXPECT_EQ(pool.TickCounter(), 7);

    // Suspended ticks do nothing and leave the counter.
    pool.Suspend();
    pool.Tick();
    EXPECT_EQ(pool.TickCounter(), 7);
    EXPECT_EQ(own_calls, 6);
    pool.Resume();
    pool.Tick();
    EXPECT_EQ(own_calls, 7);
}

TEST(KitTimerPool, CountersWrapToZero)
{
    HandDrivenPool driven;
    TKitTimerPool& pool = driven.pool;
    TKitTimerPoolEntry* even = driven.Add(1, 2, -1);
    pool.SetTickCounter(INT_MAX);
    pool.Tick(); // INT_MAX is odd: nothing fires; the counter wraps to 0
    EXPECT_TRUE(driven.fired.empty());
    EXPECT_EQ(pool.TickCounter(), 0);
    pool.Tick(); // 0 is a multiple of everything
    EXPECT_EQ(driven.fired, (std::vector<Firing>{{1, 1}}));
    EXPECT_EQ(pool.TickCounter(), 1);

    // MaxCount 0 fires until the count wraps.
    TKitTimerPoolEntry* endless = driven.Add(2, 1, 0);
    even->SetEnabled(false);
    pool.SetActive(false);
    endless->Count = INT_MAX - 1;
    pool.Tick();
    EXPECT_TRUE(endless->Enabled());
    EXPECT_EQ(endless->Count, INT_MAX);
    pool.Tick();
    EXPECT_EQ(endless->Count, 0);
    EXPECT_FALSE(endless->Enabled());
}

TEST(KitTimerPool, HandlersCannotReenterTheTickAndMayRemoveTheirEntry)
{
    HandDrivenPool driven;
    TKitTimerPool& pool = driven.pool;
    TKitTimerPoolEntry* pumping = driven.Add(1, 1, 0);
    int calls = 0;
    pumping->OnTimer = [&](QObject*) {
        ++calls;
        pool.TimerMessage(); // a handler that pumps messages: the nested tick is dropped
    };
    pool.TimerMessage();
    EXPECT_EQ(calls, 1);

    TKitTimerPoolEntry* leaving = driven.Add(2, 1, 0);
    leaving->OnTimer = [&](QObject*) { pool.RemoveEntry(leaving); };
    pool.TimerMessage();
    EXPECT_EQ(pool.EntryCount(), 1);
    EXPECT_EQ(calls, 2);
}

TEST(KitTimerPool, TheSystemTimerRunsOnlyForEnabledEntries)
{
    TKitTimerPool pool(nullptr, 5);
    pool.SetActive(true);
    EXPECT_FALSE(pool.Running()); // no entry
    TKitTimerPoolEntry* entry = pool.AddEntry(7, 1, 3, false);
    pool.SetActive(true);
    EXPECT_FALSE(pool.Running()); // no enabled entry
    entry->SetEnabled(true);
    EXPECT_TRUE(pool.Running());
    EXPECT_EQ(pool.TickCounter(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !entry->Enabled(); }, 10000));
    EXPECT_EQ(entry->Count, 3);

    // The interval is a loading-time setting.
    pool.SetMinInterval(500);
    EXPECT_EQ(pool.MinInterval(), 5);
    pool.beginLoading();
    pool.SetMinInterval(500);
    pool.loaded();
    EXPECT_EQ(pool.MinInterval(), 500);
    EXPECT_EQ(TKitTimerPool().MinInterval(), 1000);

    // No timer left: the out-of-resources error.
    class RefusedPool : public TKitTimerPool
    {
    protected:
        int StartSystemTimer(int) override { return 0; }
    } refused;
    refused.AddEntry(1, 1, 0, false);
    refused.Entry(0)->SetEnabled(false);
    try
    {
        refused.Entry(0)->SetEnabled(true);
        FAIL() << "no error";
    }
    catch (const EOutOfResources& e)
    {
        EXPECT_STREQ(e.what(), "Not enough timers available");
    }
    EXPECT_FALSE(refused.Running());
}

} // namespace
