#include "platform/random.h"

#include <chrono>

namespace platform {

std::uint32_t RandSeed = 0;

int Random(int n)
{
    RandSeed = RandSeed * 134775813u + 1u;
    // n is taken as unsigned, as the original generator does: a count of 2^31 or more written as
    // a negative int still draws over its whole range.
    const std::uint64_t product =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * RandSeed;
    return static_cast<int>(static_cast<std::uint32_t>(product >> 32));
}

void Randomize()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    RandSeed = static_cast<std::uint32_t>(ticks);
}

} // namespace platform
