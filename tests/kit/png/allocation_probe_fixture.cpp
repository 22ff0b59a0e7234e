/*
 * With AddressSanitizer, installs the sanitizer's malloc and free hooks once and, while a call
 * runs, keeps the largest requested size in an atomic and aborts on any request above 1 GiB;
 * without it the call simply runs and no size is reported.
 */
#include "allocation_probe.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define QUORVID_ALLOCATION_PROBE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVID_ALLOCATION_PROBE 1
#endif
#endif

#ifdef QUORVID_ALLOCATION_PROBE

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

// 1 << 30 bytes is 1 GiB.
constexpr std::size_t kLimit = std::size_t{1} << 30;

std::atomic<bool> s_recording{false};
std::atomic<std::size_t> s_largest{0};

void OnAllocation(const volatile void*, std::size_t size)
{
    if (!s_recording.load(std::memory_order_relaxed))
        return;
    if (size > kLimit)
    {
        std::fprintf(stderr, "allocation of %zu bytes while recording\n", size);
        std::abort();
    }
    std::size_t seen = s_largest.load(std::memory_order_relaxed);
    // compare_exchange_weak reloads seen on failure, so the loop ends once the stored maximum is
    // at least size, even when several threads allocate at once.
    while (size > seen && !s_largest.compare_exchange_weak(seen, size))
    {
    }
}

void OnFree(const volatile void*) {}

} // namespace

std::optional<std::size_t> LargestAllocationDuring(const std::function<void()>& call)
{
    // Being static, the hooks are installed at most once per process; a zero return makes every
    // later call report nothing.
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnFree) != 0;
    if (!installed)
        return std::nullopt;
    // s_largest is reset before each call, and the destructor stops recording even if call throws.
    struct Recording
    {
        Recording()
        {
            s_largest = 0;
            s_recording = true;
        }
        ~Recording() { s_recording = false; }
    };
    {
        Recording recording;
        call();
    }
    return s_largest.load();
}

#else

std::optional<std::size_t> LargestAllocationDuring(const std::function<void()>& call)
{
    call();
    return std::nullopt;
}

#endif
