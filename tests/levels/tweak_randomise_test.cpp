/*
 * Tests the tweaker's randomising passes (confuser, decoration, chaotic spikes, kid, guard and
 * potion choices) and a whole Apply run by replaying the shared platform random generator. Each
 * fixture run seeds platform::RandSeed, runs RandomiseLevel, records the seed it ends with and
 * then restores the start seed. The test's own helpers then draw the same numbers, provided the
 * checks visit tiles and fields in the same order as the randomiser and draw as often. Comparing
 * RandSeed with the recorded value at the end proves that no draw was added or left out.
 */
#include "levels/tweak.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/temp_dir.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace levels;
using platform::Random;

namespace {

// Expected result for one tile: the low five bits of the fore byte and the whole back byte.
struct TTile
{
    int Type;
    int Back;
};

// The levels that never get a skeleton, and those whose torches and empty tiles are never
// decorated.
bool NoSkeleton(int level)
{
    return std::set<int>{2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15}.count(level) != 0;
}

bool NoDeco(int level)
{
    return std::set<int>{4, 5, 6, 8, 10, 11, 13, 14}.count(level) != 0;
}

// The randomiser's tables, read straight from the option descriptions; each call draws exactly
// what the randomiser draws for one tile.
TTile ExpectConfusedFloor(int level)
{
    // With 8 outcomes r never reaches 8, the only branch that can yield type 21, so these levels
    // get no skeleton.
    const int r = Random(NoSkeleton(level) ? 8 : 9);
    if (r <= 3)
        return {1, r};
    if (r <= 5)
    {
        // Random(6) + 6 spans 6..11 and is clamped to 9; e.g. a draw of 4 gives 10, stored as 9.
        // The draw is made even on levels 13 and 14, where its value is dropped, so the draw count
        // does not depend on the level.
        const int spike = std::min(Random(6) + 6, 9);
        return (level == 13 || level == 14) ? TTile{14, 0} : TTile{2, spike};
    }
    if (r == 6)
        return {14, 0};
    if (r == 7)
        return {5, 0};
    // Reached only for r == 8: two draws in three give plain floor, the third gives type 21 (14 on
    // level 13).
    if (Random(3) != 0)
        return {1, 0};
    return {level == 13 ? 14 : 21, 0};
}

TTile ExpectDecoratedTorch(bool no_skeleton)
{
    // As in the confuser table, r == 27 is the only path to type 21, and it is cut off for
    // skeleton-free levels.
    const int r = Random(no_skeleton ? 27 : 28);
    if (r <= 3)
        return {1, r};
    if (r <= 5)
        return {2, std::min(Random(6) + 6, 9)};
    if (r == 6)
        return {14, 0};
    // r 7..20 gives type 19 and r 21..26 gives type 30, both with back 0.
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
        // Setup arrives by value, so the kind and file are filled in again for each test's
        // options.
        setup.Kind = "CUSTOM";
        setup.CustomFile = "x.dat";
        m_tweak.Setup(setup);
        m_tweak.LoadImage(image);
        platform::RandSeed = seed;
        m_tweak.RandomiseLevel(level);
        // Kept so a test can check that its replay ended on the same seed, i.e. made exactly as
        // many draws.
        m_seed_after = platform::RandSeed;
        platform::RandSeed = seed; // the test replays the draws from here
        // Returned as a copy, so a later Run on the same fixture leaves an earlier result
        // unchanged.
        return m_tweak.WorkingImage();
    }

    TTweak m_tweak;
    std::uint32_t m_seed_after = 0;
};

// Even columns get type_a and odd columns type_b; rooms divisible by 3 carry the 0x20 modifier
// bit, which the passes must keep. Every back byte is 77, so an untouched back is easy to spot.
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

// Every tile is floor or debris, so every one of the 720 tiles draws; the checks run room by room
// and tile by tile, the order the replay depends on.
TEST_F(TweakRandomise, ConfuserFollowsItsTableWithExactDraws)
{
    for (int level = 1; level <= 15; ++level)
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
        // The set only records presence: over 720 draws each allowed type is expected to turn up
        // at least once.
        EXPECT_EQ(types.count(21), NoSkeleton(level) ? 0u : 1u) << "skeletons in level " << level;
        EXPECT_EQ(types.count(2), (level == 13 || level == 14) ? 0u : 1u)
            << "spikes in level " << level;
    }
}

TEST_F(TweakRandomise, DecorationChangesTorchesAndEmptyTiles)
{
    for (int level = 1; level <= 15; ++level)
    {
        if (NoDeco(level))
            continue;
        // Rooms 1..12 hold only torches and each draws from the torch table; rooms 13..24 test the
        // empty-tile rule.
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
                    expected = ExpectDecoratedTorch(NoSkeleton(level));
                    torch_types.insert(expected.Type);
                }
                else if (expected.Type == ttEmpty)
                {
                    // Each empty tile draws its back from 0..3. A 3 is turned into 2 when the tile
                    // is one row above the level door (15, 16 above 25, 26) or has the floor at 3
                    // or the door's left part at 25 on its right.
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
                // The upper three bits of the fore byte must pass through unchanged whatever the
                // type becomes.
                const int upper = image.ReadForeTile(level, room, t) & 0xE0;
                ASSERT_EQ(result.ReadForeTile(level, room, t), upper | expected.Type)
                    << "level " << level << " room " << room << " tile " << t;
                ASSERT_EQ(result.ReadBackTile(level, room, t), expected.Back)
                    << "level " << level << " room " << room << " tile " << t;
            }
        }
        EXPECT_EQ(platform::RandSeed, m_seed_after);
        EXPECT_EQ(torch_types.count(21), NoSkeleton(level) ? 0u : 1u)
            << "skeletons in level " << level;
    }
}

TEST_F(TweakRandomise, NoDecoLevelsKeepTorchesAndEmptyTiles)
{
    for (int level = 1; level <= 15; ++level)
    {
        if (!NoDeco(level))
            continue;
        TLevelSetImage image = Filled(level, ttTorch, ttEmpty);
        // The checksum is made valid first, so the byte comparison holds whether or not the run
        // rewrites it.
        image.UpdateChecksum(level);
        TTweakSetup setup;
        setup.Deco = 1;
        const TLevelSetImage result = Run(image, level, 5, setup);
        EXPECT_EQ(result.Bytes(), image.Bytes()) << "level " << level;
        // A seed still at 5 shows that these levels made no draw at all.
        EXPECT_EQ(m_seed_after, 5u) << "level " << level;
    }
}

TEST_F(TweakRandomise, ChaoticSpikesOnlyWithTheConfuser)
{
    const TLevelSetImage image = Filled(7, ttSpikes, ttSpikes);
    TTweakSetup setup;
    setup.Spikes = 1;
    // Spike randomising alone leaves the back byte at 77 and draws nothing.
    EXPECT_EQ(Run(image, 7, 9, setup).ReadBackTile(7, 1, 0), 77);
    EXPECT_EQ(m_seed_after, 9u);

    setup.Confuser = 1;
    const TLevelSetImage result = Run(image, 7, 9, setup);
    for (int room = 1; room <= 24; ++room)
    {
        for (int t = 0; t < 30; ++t)
        {
            // With the confuser on, each spike tile draws its back from 0..9 and keeps its type;
            // spikes are not floor or debris, so the confuser table draws nothing for them.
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

    // Only room 2 tile 0 is floor, so the tile pass makes exactly one confuser draw before the
    // kid's direction.
    const TTile floor = ExpectConfusedFloor(9);
    EXPECT_EQ(result.TileType(9, 2, 0), floor.Type);
    EXPECT_EQ(result.ReadByte(9, StartPosition + 2), Random(2) == 1 ? 255 : 0);
    for (int room = 1; room <= 24; ++room)
    {
        // Per room the draws come in the order direction, skill, colour; the location is not
        // randomised, so room 5 keeps 12 and the others keep 30.
        EXPECT_EQ(result.ReadRoomByte(9, GuardDirection, room), Random(2) == 1 ? 255 : 0) << room;
        EXPECT_EQ(result.ReadRoomByte(9, GuardSkill, room), Random(10)) << room;
        EXPECT_EQ(result.ReadRoomByte(9, GuardColour, room), Random(7) + 1) << room;
        EXPECT_EQ(result.ReadRoomByte(9, GuardLocation, room), room == 5 ? 12 : 30) << room;
    }
    EXPECT_EQ(result.ReadBackTile(9, 1, 3), 3);
    // Potion draws follow the guard draws in room order: room 1 tile 4 first, then room 24 tile
    // 29.
    EXPECT_EQ(result.ReadBackTile(9, 1, 4), Random(7));
    EXPECT_EQ(result.ReadBackTile(9, 24, 29), Random(7));
    EXPECT_EQ(platform::RandSeed, m_seed_after);
    EXPECT_TRUE(result.ChecksumValid(9));
}

namespace {

// Fifteen levels of 24 rooms in a row, each room with a wall column on its left (so no right edge
// needs repair once mirrored), floors, debris and other tiles with modifier bits, a guard in some
// rooms and a door link or two; no torches, two-part objects, mirrors or raise buttons.
TLevelSetImage MixedLevels()
{
    static const int types[] = {ttEmpty,  ttFloor,      ttSpikes, ttPillar, ttGate,
                                ttPotion, ttLooseFloor, ttDebris, ttFloor,  ttDebris};
    TLevelSetImage image = levelstest::BlankLevelSet();
    // Level 0 is filled too; Apply changes only levels 1..15, so its block must come through
    // untouched.
    for (int level = 0; level <= 15; ++level)
    {
        for (int room = 1; room <= 24; ++room)
        {
            for (int t = 0; t < 30; ++t)
            {
                const int n = room * 37 + t * 11 + level * 5;
                // The wall in column 0 of each row becomes column 9 once mirrored, so no right
                // edge needs a neighbour or a wall.
                const int fore = t % 10 == 0 ? ttWall : types[n % 10] | ((n % 3 == 0) ? 0x20 : 0);
                image.WriteForeTile(level, room, t, static_cast<std::uint8_t>(fore));
                image.WriteBackTile(level, room, t, static_cast<std::uint8_t>(n % 7));
            }
            image.WriteRoomLink(level, room, LinkLeft, room - 1);
            image.WriteRoomLink(level, room, LinkRight, room == 24 ? 0 : room + 1);
            // One room in five gets a guard; the others keep 30 from the blank set, which the
            // expected bytes treat as no guard.
            if (room % 5 == level % 5)
            {
                image.WriteRoomByte(level, GuardLocation, room, static_cast<std::uint8_t>(room));
                image.WriteRoomByte(level, GuardDirection, room, room % 2 == 0 ? 0 : 255);
            }
        }
        image.WriteByte(level, StartPosition, 3);
        image.WriteByte(level, StartPosition + 1, static_cast<std::uint8_t>(level + 1));
        image.EncodeDoorLink(level, 1, 2, 14, true);
        image.EncodeDoorLink(level, 2, 9, 27, false);
        image.UpdateChecksum(level);
    }
    return image;
}

int MirroredTile(int t)
{
    // Reverses the column within its row of ten; e.g. 13 is row 1, column 3, giving 10 + 9 - 3 =
    // 16.
    return t / 10 * 10 + 9 - t % 10;
}

} // namespace

// Apply as a whole, with mirroring and the confuser on: level by level from 1 to 15, each level
// mirrored and then confused. The expected set is built here from the source file's bytes and the
// draws replayed, without the tweaker's passes.
TEST(TweakApply, MirrorsThenConfusesEachLevelInOrder)
{
    testsupport::TempDir dir;
    const TLevelSetImage source = MixedLevels();
    dir.Write("custom/mixed.dat", source.Bytes());
    // Apply writes its output as levels.dat into this set directory.
    dir.MakeDir("run/p10");
    TTweakSetup setup;
    setup.Kind = "CUSTOM";
    setup.SetDir = dir.WithBackslash() + "run\\p10\\";
    setup.CustomDir = dir.WithBackslash() + "custom\\";
    setup.CustomFile = "mixed.dat";
    setup.Mirroring = 1;
    setup.Confuser = 1;
    TTweak tweak;
    tweak.Setup(setup);
    platform::RandSeed = 271828;
    tweak.Apply(state::TMirrorOptions{1, 1, 1});
    const std::uint32_t seed_after = platform::RandSeed;
    const QByteArray result = dir.Read("run/p10/levels.dat");

    QByteArray expected = source.Bytes();
    const QByteArray from = source.Bytes();
    const auto in = [](const QByteArray& bytes, int offset) {
        return static_cast<unsigned char>(bytes[offset]);
    };
    platform::RandSeed = 271828;
    for (int level = 1; level <= 15; ++level)
    {
        // Each level block is 2306 bytes: one checksum byte at body - 1, followed by the body.
        // Level 1's body starts at 2313; the last level's body is one byte shorter.
        const int body = 7 + level * 2306;
        const int size = level == 15 ? 2304 : 2305;
        const auto put = [&](int offset, int value) {
            expected[body + offset] = static_cast<char>(value);
        };
        const auto was = [&](int offset) { return in(from, body + offset); };
        const auto now = [&](int offset) { return in(expected, body + offset); };
        for (int room = 0; room < 24; ++room)
        {
            for (int t = 0; t < 30; ++t)
            {
                // Fore bytes fill 0..719 and back bytes 720..1439, 30 per room, and both are
                // mirrored within each room.
                put(room * 30 + t, was(room * 30 + MirroredTile(t)));
                put(720 + room * 30 + t, was(720 + room * 30 + MirroredTile(t)));
            }
            // Each room's four link bytes begin at 1952; only the first two (left, right) swap.
            put(1952 + room * 4 + 0, was(1952 + room * 4 + 1));
            put(1952 + room * 4 + 1, was(1952 + room * 4 + 0));
            // Guard locations start at 2119 and directions at 2143; 30 marks no guard, which is
            // left alone. Any direction other than 0 becomes 0.
            if (was(2119 + room) != 30)
            {
                put(2119 + room, MirroredTile(was(2119 + room)));
                put(2143 + room, was(2143 + room) == 0 ? 255 : 0);
            }
        }
        // 2113 holds the start tile and 2114 the start direction, mirrored like a guard.
        put(2113, MirroredTile(was(2113)));
        put(2114, was(2114) == 0 ? 255 : 0);
        for (int e : {1, 2})
            put(1440 + e, (was(1440 + e) & 0xE0) | MirroredTile(was(1440 + e) & 31));
        // The gameplay fixes of mirrored levels 4 and 12 (whole bytes, back 0).
        const auto floor_or_empty = [&](int room, int t, int type) {
            // Whole bytes are written, so these fixes drop any modifier bits, and the back byte is
            // set to 0.
            put((room - 1) * 30 + t, type);
            put(720 + (room - 1) * 30 + t, 0);
        };
        if (level == 4)
        {
            for (int t : {3, 5})
                floor_or_empty(4, t, ttEmpty);
            for (int t : {13, 14, 15})
                floor_or_empty(4, t, ttFloor);
        }
        if (level == 12)
        {
            for (int t = 2; t <= 9; ++t)
                floor_or_empty(2, t, ttFloor);
            for (int t = 0; t <= 3; ++t)
                floor_or_empty(13, t, ttFloor);
        }
        // Then the confuser over the mirrored level, room by room and tile by tile.
        for (int i = 0; i < 720; ++i)
        {
            const int type = now(i) & 31;
            if (type != ttFloor && type != ttDebris)
                continue;
            const TTile tile = ExpectConfusedFloor(level);
            put(i, (now(i) & 0xE0) | tile.Type);
            put(720 + i, tile.Back);
        }
        int sum = 0;
        for (int i = 0; i < size; ++i)
            sum += now(i);
        // The checksum is the complement of the low byte of the body's sum; e.g. a sum of 0x1234
        // keeps 0x34 and stores 0xCB.
        expected[body - 1] = static_cast<char>(~sum & 0xFF);
    }
    EXPECT_EQ(platform::RandSeed, seed_after);
    ASSERT_EQ(result.size(), expected.size());
    for (int level = 0; level <= 15; ++level)
    {
        // Blocks are compared one level at a time, each starting at its checksum byte, so a
        // failure names its level; the whole-file comparison after the loop also covers the six
        // header bytes.
        const int start = 6 + level * 2306;
        EXPECT_EQ(result.mid(start, 2306), expected.mid(start, 2306)) << "level " << level;
    }
    EXPECT_EQ(result, expected);
}
