#include "levels/tweak.h"
#include "tests/levels/level_fixture.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace levels;
using platform::Random;

namespace {

struct TTile
{
    int Type;
    int Back;
};

// The randomiser's tables, read straight from the option descriptions; each call draws exactly
// what the randomiser draws for one tile.
TTile ExpectConfusedFloor(int level)
{
    const bool no_skeleton = level == 2 || level == 4 || level == 5 || level == 6 || level == 8 ||
                             level == 9 || level == 10 || level == 11 || level == 13 ||
                             level == 14 || level == 15;
    const int r = Random(no_skeleton ? 8 : 9);
    if (r <= 3)
        return {1, r};
    if (r <= 5)
    {
        const int spike = std::min(Random(6) + 6, 9);
        return (level == 13 || level == 14) ? TTile{14, 0} : TTile{2, spike};
    }
    if (r == 6)
        return {14, 0};
    if (r == 7)
        return {5, 0};
    if (Random(3) != 0)
        return {1, 0};
    return {level == 13 ? 14 : 21, 0};
}

TTile ExpectDecoratedTorch(bool no_skeleton)
{
    const int r = Random(no_skeleton ? 27 : 28);
    if (r <= 3)
        return {1, r};
    if (r <= 5)
        return {2, std::min(Random(6) + 6, 9)};
    if (r == 6)
        return {14, 0};
    if (r <= 20)
        return {19, 0};
    if (r <= 26)
        return {30, 0};
    return Random(3) == 0 ? TTile{21, 0} : TTile{1, 1};
}

class TweakRandomise : public ::testing::Test
{
protected:
    // Runs RandomiseLevel on `image` with the given options and seed.
    TLevelSetImage Run(const TLevelSetImage& image, int level, std::uint32_t seed,
                       TTweakSetup setup)
    {
        setup.Kind = "CUSTOM";
        setup.CustomFile = "x.dat";
        m_tweak.Setup(setup);
        m_tweak.LoadImage(image);
        platform::RandSeed = seed;
        m_tweak.RandomiseLevel(level);
        m_seed_after = platform::RandSeed;
        platform::RandSeed = seed; // the test replays the draws from here
        return m_tweak.WorkingImage();
    }

    TTweak m_tweak;
    std::uint32_t m_seed_after = 0;
};

TLevelSetImage Filled(int level, int type_a, int type_b)
{
    TLevelSetImage image = levelstest::BlankLevelSet();
    for (int room = 1; room <= 24; ++room)
    {
        for (int t = 0; t < 30; ++t)
        {
            const int type = (t % 2 == 0) ? type_a : type_b;
            image.WriteForeTile(level, room, t,
                                static_cast<std::uint8_t>(type | (room % 3 == 0 ? 0x20 : 0)));
            image.WriteBackTile(level, room, t, 77);
        }
    }
    return image;
}

} // namespace

TEST_F(TweakRandomise, ConfuserFollowsItsTableWithExactDraws)
{
    for (int level : {1, 2, 13, 14})
    {
        TTweakSetup setup;
        setup.Confuser = 1;
        const TLevelSetImage result =
            Run(Filled(level, ttFloor, ttDebris), level, 1000 + level, setup);
        std::set<int> types;
        for (int room = 1; room <= 24; ++room)
        {
            for (int t = 0; t < 30; ++t)
            {
                const TTile expected = ExpectConfusedFloor(level);
                const int upper = room % 3 == 0 ? 0x20 : 0;
                ASSERT_EQ(result.ReadForeTile(level, room, t), upper | expected.Type)
                    << "level " << level << " room " << room << " tile " << t;
                ASSERT_EQ(result.ReadBackTile(level, room, t), expected.Back)
                    << "level " << level << " room " << room << " tile " << t;
                types.insert(expected.Type);
            }
        }
        EXPECT_EQ(platform::RandSeed, m_seed_after) << "level " << level;
        EXPECT_TRUE(result.ChecksumValid(level));
        EXPECT_EQ(types.count(21), level == 1 ? 1u : 0u) << "skeletons in level " << level;
        EXPECT_EQ(types.count(2), (level == 13 || level == 14) ? 0u : 1u)
            << "spikes in level " << level;
    }
}

TEST_F(TweakRandomise, DecorationChangesTorchesAndEmptyTiles)
{
    for (int level : {1, 2})
    {
        TLevelSetImage image = Filled(level, ttTorch, ttTorch);
        // Rooms 13..24: empty tiles, with a level door in the bottom row and floor at tile 3.
        for (int room = 13; room <= 24; ++room)
        {
            for (int t = 0; t < 30; ++t)
                image.WriteForeTile(level, room, t, ttEmpty);
            image.WriteForeTile(level, room, 3, ttFloor);
            image.WriteForeTile(level, room, 25, ttLevelDoorLeft);
            image.WriteForeTile(level, room, 26, ttLevelDoorRight);
        }
        TTweakSetup setup;
        setup.Deco = 1;
        const TLevelSetImage result = Run(image, level, 77 + level, setup);
        std::set<int> torch_types;
        for (int room = 1; room <= 24; ++room)
        {
            for (int t = 0; t < 30; ++t)
            {
                TTile expected{image.TileType(level, room, t), image.ReadBackTile(level, room, t)};
                if (room <= 12)
                {
                    expected = ExpectDecoratedTorch(level == 2);
                    torch_types.insert(expected.Type);
                }
                else if (expected.Type == ttEmpty)
                {
                    const int r = Random(4);
                    expected.Back = r;
                    if (r == 3)
                    {
                        if (t == 15 || t == 16)
                            expected.Back = 2; // above the level door
                        else if (t == 2 || t == 24)
                            expected.Back = 2; // a floor or the door on the right
                        else
                            expected.Back = 3;
                    }
                }
                const int upper = image.ReadForeTile(level, room, t) & 0xE0;
                ASSERT_EQ(result.ReadForeTile(level, room, t), upper | expected.Type)
                    << "level " << level << " room " << room << " tile " << t;
                ASSERT_EQ(result.ReadBackTile(level, room, t), expected.Back)
                    << "level " << level << " room " << room << " tile " << t;
            }
        }
        EXPECT_EQ(platform::RandSeed, m_seed_after);
        EXPECT_EQ(torch_types.count(21), level == 1 ? 1u : 0u) << "skeletons in level " << level;
    }
}

TEST_F(TweakRandomise, NoDecoLevelsKeepTorchesAndEmptyTiles)
{
    for (int level : {4, 5, 6, 8, 10, 11, 13, 14})
    {
        TLevelSetImage image = Filled(level, ttTorch, ttEmpty);
        image.UpdateChecksum(level);
        TTweakSetup setup;
        setup.Deco = 1;
        const TLevelSetImage result = Run(image, level, 5, setup);
        EXPECT_EQ(result.Bytes(), image.Bytes()) << "level " << level;
        EXPECT_EQ(m_seed_after, 5u) << "level " << level;
    }
}

TEST_F(TweakRandomise, ChaoticSpikesOnlyWithTheConfuser)
{
    const TLevelSetImage image = Filled(7, ttSpikes, ttSpikes);
    TTweakSetup setup;
    setup.Spikes = 1;
    EXPECT_EQ(Run(image, 7, 9, setup).ReadBackTile(7, 1, 0), 77);
    EXPECT_EQ(m_seed_after, 9u);

    setup.Confuser = 1;
    const TLevelSetImage result = Run(image, 7, 9, setup);
    for (int room = 1; room <= 24; ++room)
    {
        for (int t = 0; t < 30; ++t)
        {
            ASSERT_EQ(result.ReadBackTile(7, room, t), Random(10)) << room << "/" << t;
            ASSERT_EQ(result.TileType(7, room, t), ttSpikes);
        }
    }
}

TEST_F(TweakRandomise, KidGuardsAndPotionsAfterTheTiles)
{
    TLevelSetImage image = levelstest::BlankLevelSet();
    image.WriteForeTile(9, 1, 3, ttPotion);
    image.WriteBackTile(9, 1, 3, 3); // kept: no draw
    image.WriteForeTile(9, 1, 4, 0x20 | ttPotion);
    image.WriteForeTile(9, 24, 29, ttPotion);
    image.WriteForeTile(9, 2, 0, ttFloor);
    image.WriteRoomByte(9, GuardLocation, 5, 12);
    TTweakSetup setup;
    setup.Confuser = 1;
    setup.Kid = 1;
    setup.Guard = 1;
    setup.Potion = 1;
    const TLevelSetImage result = Run(image, 9, 31337, setup);

    const TTile floor = ExpectConfusedFloor(9);
    EXPECT_EQ(result.TileType(9, 2, 0), floor.Type);
    EXPECT_EQ(result.ReadByte(9, StartPosition + 2), Random(2) == 1 ? 255 : 0);
    for (int room = 1; room <= 24; ++room)
    {
        EXPECT_EQ(result.ReadRoomByte(9, GuardDirection, room), Random(2) == 1 ? 255 : 0) << room;
        EXPECT_EQ(result.ReadRoomByte(9, GuardSkill, room), Random(10)) << room;
        EXPECT_EQ(result.ReadRoomByte(9, GuardColour, room), Random(7) + 1) << room;
        EXPECT_EQ(result.ReadRoomByte(9, GuardLocation, room), room == 5 ? 12 : 30) << room;
    }
    EXPECT_EQ(result.ReadBackTile(9, 1, 3), 3);
    EXPECT_EQ(result.ReadBackTile(9, 1, 4), Random(7));
    EXPECT_EQ(result.ReadBackTile(9, 24, 29), Random(7));
    EXPECT_EQ(platform::RandSeed, m_seed_after);
    EXPECT_TRUE(result.ChecksumValid(9));
}
