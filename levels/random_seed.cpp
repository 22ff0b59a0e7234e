#include "levels/random_seed.h"

#include "platform/random.h"

int NewRandomSeed()
{
    platform::Randomize();
    return DrawFullRangeSeed();
}

int DrawFullRangeSeed()
{
    // The count 0..2147483647 is 2^31, which no int holds (RandomBetween(0, 2147483647) would
    // overflow). The draw is the high 32 bits of 2^31 times the new seed: the new seed shifted
    // right by one. Random(1) makes exactly the one generator step.
    platform::Random(1);
    return static_cast<int>(platform::RandSeed >> 1);
}
