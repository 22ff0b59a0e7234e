/*
 * Spreads independent items over threads that each take the next index from a shared atomic
 * counter. The calling thread works too, and it is the only one that reports progress. When its
 * own items run out, it polls the done counter every 10 ms until the helpers finish, then joins
 * them.
 */
#include "captures/parallel_for.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace captures {

int DefaultThreadCount()
{
    bool ok = false;
    const int configured = qEnvironmentVariableIntValue("QUORVID_ALBUM_THREADS", &ok);
    if (ok && configured > 0)
        return configured;
    // hardware_concurrency may return 0, so at least one thread is used.
    return std::max(1u, std::thread::hardware_concurrency());
}

void ParallelFor(int count, const std::function<void(int)>& work,
                 const std::function<void(int)>& progress, int threads)
{
    if (count <= 0)
        return;
    if (threads <= 0)
        threads = DefaultThreadCount();
    // Never starts more threads than there are items.
    threads = std::min(threads, count);

    std::atomic<int> next{0};
    std::atomic<int> done{0};
    const auto take_items = [&] {
        // next++ hands each index to exactly one thread; a thread stops at the first index it
        // takes that is not below count.
        for (int i = next++; i < count; i = next++)
        {
            work(i);
            ++done;
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(threads - 1));
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(take_items);

    for (int i = next++; i < count; i = next++)
    {
        work(i);
        ++done;
        if (progress)
            progress(done.load());
    }
    // The last items may still run elsewhere: keep reporting until they are done.
    while (done.load() < count)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (progress)
            progress(done.load());
    }
    for (std::thread& helper : helpers)
        helper.join();
    if (progress)
        progress(count);
}

} // namespace captures
