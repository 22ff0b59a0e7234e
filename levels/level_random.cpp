#include "levels/level_random.h"

#include "platform/random.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace levels {

int RandomBetween(int lo, int hi)
{
    // The count is taken in 64 bits: 0..2147483647 holds 2^31 values, more than an int.
    const std::int64_t count = static_cast<std::int64_t>(hi) - lo + 1;
    if (count <= 0)
        return platform::Random(0) + lo; // an empty range: one step, lo
    if (count <= std::numeric_limits<int>::max())
        return platform::Random(static_cast<int>(count)) + lo;
    // The same draw for a wider count: one step, then the high 32 bits of count x seed.
    platform::Random(1);
    const std::uint64_t draw = (static_cast<std::uint64_t>(count) * platform::RandSeed) >> 32;
    return static_cast<int>(lo + static_cast<std::int64_t>(draw));
}

int RandomBool()
{
    return platform::Random(2) == 1 ? 255 : 0;
}

int SpikeValue()
{
    return std::min(platform::Random(6) + 6, 9);
}

int RandomSkill()
{
    return platform::Random(10);
}

} // namespace levels
