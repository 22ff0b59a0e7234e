#include "platform/random.h"

#include <chrono>

namespace platform
{

std::uint32_t RandSeed = 0;

int Random(int n)
{
    RandSeed = RandSeed * 134775813u + 1u;
    if (n <= 0)
        return 0;
    return static_cast<int>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * RandSeed) >> 32);
}

void Randomize()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    RandSeed = static_cast<std::uint32_t>(ticks);
}

}  // namespace platform
