/*
 * Tests the five-slot game history: adds that skip duplicates, plain pushes that drop the oldest
 * when full, and booking a game into the shared queue's hist_queue.dat file.
 */
#include "levels/history_queue.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/support/fixture_pack.h"

#include <gtest/gtest.h>

namespace {

QList<int> Items(const levels::THistoryQueue& queue)
{
    QList<int> items;
    for (int k = 0; k < queue.Count(); ++k)
        items << queue.Item(k);
    return items;
}

// In {1,2,3,4,5,6,1,7}, adding 6 drops 1. The second 1 is then new again and drops 2, and 7 drops
// 3, leaving 4,5,6,1,7.
TEST(HistoryQueue, KeepsTheLastFiveGamesOnceEachOldestFirst)
{
    const struct
    {
        QList<int> added;
        QList<int> items;
    } cases[] = {
        {{3, 5, 3}, {3, 5}},
        {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6}},
        {{1, 2, 3, 4, 5, 4}, {1, 2, 3, 4, 5}},
        {{1, 2, 3, 4, 5, 6, 1, 7}, {4, 5, 6, 1, 7}},
        {{}, {}},
    };
    for (const auto& c : cases)
    {
        levels::THistoryQueue queue;
        for (int value : c.added)
            queue.AddUnique(value);
        EXPECT_EQ(Items(queue), c.items);
    }
}

// Push never writes past the five slots: a full queue drops its oldest item first.
TEST(HistoryQueue, PushAndDropOldestStayInsideTheFiveSlots)
{
    levels::THistoryQueue queue;
    // Push does not skip duplicates. The sixth push finds 7,7,8,9,10 full and drops the first 7,
    // so the second 7 stays.
    for (int value : {7, 7, 8, 9, 10, 11})
        queue.Push(value);
    EXPECT_EQ(Items(queue), QList<int>({7, 8, 9, 10, 11}));
    EXPECT_TRUE(queue.Contains(7));
    queue.DropOldest();
    EXPECT_EQ(Items(queue), QList<int>({8, 9, 10, 11}));
    // The slot freed by DropOldest reads 0.
    EXPECT_EQ(queue.Item(4), 0);
    EXPECT_FALSE(queue.Contains(7));

    levels::THistoryQueue empty;
    empty.DropOldest();
    EXPECT_EQ(empty.Count(), 0);
}

// The file goes into the launcher folder whatever folder is current, one line per game.
TEST(HistoryQueue, BookingWritesTheLauncherFolderInPop1PacksOnly)
{
    poptest::PopPack pack;
    // The queue is shared state, so it is emptied before and after the test to keep other tests
    // apart.
    levels::HistoryQueue() = {};
    pack.Dir().MakeDir("elsewhere");
    testsupport::CurrentDirGuard elsewhere(pack.Native("elsewhere"));
    for (int game : {3, 5, 3})
        levels::BookLevelSetHistory(game);
    EXPECT_EQ(pack.Read("launcher\\hist_queue.dat"), "3\r\n5\r\n");
    EXPECT_FALSE(pack.Exists("elsewhere\\hist_queue.dat"));

    state::shared().LIni.PackTitle = "PC VEZE-Zelvatine PoP2 Test";
    // A pack titled as PoP2 books nothing: neither the file nor the queue changes.
    levels::BookLevelSetHistory(1);
    EXPECT_EQ(pack.Read("launcher\\hist_queue.dat"), "3\r\n5\r\n");
    EXPECT_EQ(levels::HistoryQueue().Count(), 2);
    levels::HistoryQueue() = {};
}

} // namespace
