#include "levels/level_random.h"
#include "levels/random_seed.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using levels::RandomBetween;

// Known answers computed apart from this code (seed := seed * 134775813 + 1 mod 2^32, the draw
// being the high 32 bits of count x new seed), e.g. in Python:
//   s = (seed * 134775813 + 1) % 2**32; lo + (((hi - lo + 1) * s) >> 32)
// Ranges whose count fits an int draw as they always did; wider ones no longer overflow.
TEST(RandomBetween, DrawsEveryIntRangeWithOneStep)
{
    struct Case
    {
        std::uint32_t seed;
        int lo;
        int hi;
        int value;
    };
    const Case cases[] = {
        {12345, 1, 100, 39},
        {12345, 0, 2, 1},
        {12345, 1, 7, 3},
        {0xDEADBEEF, 1, 100, 38},
        {0xFFFFFFFF, 1, 100, 97},
        {0xFFFFFFFF, 0, 2, 2},
        {0xFFFFFFFF, 1, 7, 7},
        // The randomness dialog's full seed range: 2^31 values.
        {0, 0, INT_MAX, 0},
        {12345, 0, INT_MAX, 827533967},
        {0xDEADBEEF, 0, INT_MAX, 799538006},
        {0xFFFFFFFF, 0, INT_MAX, 2080095742},
        // Counts above 2^31, up to all 2^32 ints.
        {12345, -10, INT_MAX, 827533960},
        {0xFFFFFFFF, -10, INT_MAX, 2080095741},
        {12345, INT_MIN, INT_MAX, -492415714},
        {0xFFFFFFFF, INT_MIN, INT_MAX, 2012707836},
        // An empty range gives lo.
        {12345, 5, 4, 5},
        {12345, INT_MAX, INT_MIN, INT_MAX},
    };
    for (const Case& c : cases)
    {
        platform::RandSeed = c.seed;
        EXPECT_EQ(levels::RandomBetween(c.lo, c.hi), c.value)
            << c.seed << " " << c.lo << ".." << c.hi;
        EXPECT_EQ(platform::RandSeed, c.seed * 134775813u + 1u) << "one step for " << c.lo;
    }
}

TEST(RandomBetween, FullSeedRangeMatchesTheSeedDialogsDraw)
{
    for (std::uint32_t seed : {0u, 1u, 77u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
    {
        platform::RandSeed = seed;
        const int dialog = levels::DrawFullRangeSeed();
        platform::RandSeed = seed;
        EXPECT_EQ(levels::RandomBetween(0, INT_MAX), dialog) << seed;
    }
}
