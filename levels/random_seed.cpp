#include "levels/random_seed.h"

#include "levels/level_random.h"
#include "platform/random.h"

namespace levels {

int NewRandomSeed()
{
    platform::Randomize();
    return DrawFullRangeSeed();
}

int DrawFullRangeSeed()
{
    // One generator step over the whole non-negative range: the new seed shifted right by one.
    return RandomBetween(0, 2147483647);
}

} // namespace levels
