#include "levels/random_seed.h"

#include "levels/level_random.h"
#include "platform/random.h"

int NewRandomSeed()
{
    platform::Randomize();
    return DrawFullRangeSeed();
}

int DrawFullRangeSeed()
{
    // One generator step over the whole non-negative range: the new seed shifted right by one.
    return levels::RandomBetween(0, 2147483647);
}
