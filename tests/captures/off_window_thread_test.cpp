/*
 * Tests RunOffWindowThread, which runs a work function on another thread, hands it a report
 * callback for progress percentages and returns its platform::Result. The first test shows that
 * the calling thread keeps handling events while it waits, and that reports reach that thread in
 * order before the call returns. The second shows that a returned failure and a thrown exception
 * both come back as a failed Result carrying the message.
 */
#include "captures/off_window_thread.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>

namespace {

using captures::ProgressReport;

// The work waits for a timer of the calling thread: done only when that thread handles its events
// while the work runs. The wait has a bound only so that a fault fails instead of hanging.
TEST(RunOffWindowThread, TheCallingThreadHandlesItsEventsWhileTheWorkRuns)
{
    std::promise<void> ticked;
    std::future<void> tick = ticked.get_future();
    // A zero-delay timer on the calling thread fires only when that thread processes events, which
    // it must do while it waits for the work.
    QTimer::singleShot(0, [&ticked] { ticked.set_value(); });
    QList<int> seen;
    // all_here stays true only if every report runs on the application's thread; this relies on a
    // QCoreApplication existing.
    bool all_here = true;
    QThread* work_thread = nullptr;

    const platform::Result result = captures::RunOffWindowThread(
        [&](const ProgressReport& report) {
            // Recorded here and compared after the call: the work must not run on the test's
            // thread.
            work_thread = QThread::currentThread();
            // Reporting 10 before the wait and 60 and 100 after it means the order check also
            // covers reports made on both sides of the wait.
            report(10);
            if (tick.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
                return platform::Result::Failure("the calling thread handled no event");
            report(60);
            report(100);
            return platform::Result{};
        },
        [&](int percent) {
            seen << percent;
            all_here =
                all_here && QThread::currentThread() == QCoreApplication::instance()->thread();
        });

    EXPECT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_NE(work_thread, QThread::currentThread());
    EXPECT_EQ(seen, (QList<int>{10, 60, 100})) << "every report, in order, before the return";
    EXPECT_TRUE(all_here) << "reports reach the calling thread";
}

TEST(RunOffWindowThread, TheWorksFailureComesBackAlsoWhenItThrows)
{
    const auto no_progress = [](int) {};
    const platform::Result failed = captures::RunOffWindowThread(
        [](const ProgressReport&) { return platform::Result::Failure("disk full"); }, no_progress);
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.Message, "disk full");

    const platform::Result thrown = captures::RunOffWindowThread(
        [](const ProgressReport&) -> platform::Result {
            // The exception's what() text must become the Result message.
            throw std::runtime_error("the folder went away");
        },
        no_progress);
    EXPECT_FALSE(thrown.Ok);
    EXPECT_EQ(thrown.Message, "the folder went away");
}

} // namespace
