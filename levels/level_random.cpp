#include "levels/level_random.h"

#include "platform/random.h"

#include <algorithm>

namespace levels {

int RandomBetween(int lo, int hi)
{
    return platform::Random(hi - lo + 1) + lo;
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
