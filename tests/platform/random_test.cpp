/*
 * Checks platform::Random, a generator that advances the shared RandSeed and scales it to a range,
 * against precomputed draws, and checks that Randomize reseeds it. Each case writes RandSeed
 * directly and reads it back after every draw, so a wrong order of update and multiply also fails.
 */
#include "platform/random.h"

#include "tests/platform/qt_printers.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Expected values computed once with python3, independently of our code:
//   seed = (seed * 134775813 + 1) % 2**32; draw = ((n % 2**32) * seed) >> 32
TEST(Random, ReproducesTheKnownSequence)
{
    struct Draw
    {
        int n;
        std::uint32_t seed_after;
        int value;
    };
    struct Case
    {
        std::uint32_t seed;
        std::vector<Draw> draws;
    };
    const Case cases[] = {
        {0,
         {{10, 1u, 0},
          {10, 134775814u, 0},
          {10, 3698175007u, 8},
          {10, 870078620u, 2},
          {10, 1172187917u, 2}}},
        {12345,
         {{100, 1655067934u, 38},
          {7, 1242767767u, 2},
          {1000, 342459380u, 79},
          {2, 2377737157u, 1},
          {1, 2721613530u, 0}}},
        {0xFFFFFFFFu,
         {{2147483647, 4160191484u, 2080095741},
          {256, 866343917u, 51},
          {0, 2231304098u, 0},
          {-5, 567969323u, 567969322}, // n taken as unsigned: 2^32 - 5
          {3, 3754609368u, 2}}},
    };
    for (const Case& c : cases)
    {
        platform::RandSeed = c.seed;
        for (std::size_t i = 0; i < c.draws.size(); ++i)
        {
            const Draw& d = c.draws[i];
            // The draw uses the seed after the update. From 12345 the seed becomes 1655067934, and
            // 100 times that, shifted right by 32, is 38, where the old seed would give 0.
            EXPECT_EQ(platform::Random(d.n), d.value) << "seed " << c.seed << " draw " << i;
            EXPECT_EQ(platform::RandSeed, d.seed_after) << "seed " << c.seed << " draw " << i;
        }
    }
}

TEST(Random, RandomizeChangesTheSeed)
{
    // Starting from zero makes a Randomize that leaves the seed alone fail the first check.
    platform::RandSeed = 0;
    platform::Randomize();
    const std::uint32_t first = platform::RandSeed;
    platform::Randomize();
    EXPECT_NE(platform::RandSeed, 0u);
    EXPECT_NE(platform::RandSeed, first) << "a high-resolution counter moves between two calls";
}
