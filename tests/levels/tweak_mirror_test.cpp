#include "levels/level_mirror.h"
#include "levels/tweak.h"
#include "tests/levels/level_fixture.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace levels;

namespace {

// Levels whose 24 rooms form a chain, with a wall column on the left of every room and no
// two-part objects, torches or mirrors: mirroring them needs no repair and no torch rule.
TLevelSetImage ChainLevels()
{
    static const int types[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 14, 15, 18, 20, 21, 22};
    TLevelSetImage image = levelstest::BlankLevelSet();
    for (int level = 1; level <= 15; ++level)
    {
        for (int room = 1; room <= 24; ++room)
        {
            for (int t = 0; t < 30; ++t)
            {
                const int n = room * 31 + t * 7 + level * 13;
                int fore = types[n % 17] | ((n % 5 == 0) ? 0x20 : 0) | ((n % 7 == 0) ? 0x40 : 0);
                if (t % 10 == 0)
                    fore = ttWall;
                image.WriteForeTile(level, room, t, static_cast<std::uint8_t>(fore));
                image.WriteBackTile(level, room, t, static_cast<std::uint8_t>(n % 251));
            }
            image.WriteRoomLink(level, room, LinkLeft, room == 1 ? 0 : room - 1);
            image.WriteRoomLink(level, room, LinkRight, room == 24 ? 0 : room + 1);
            image.WriteRoomLink(level, room, LinkUp, room > 12 ? room - 12 : 0);
            image.WriteRoomLink(level, room, LinkDown, room <= 12 ? room + 12 : 0);
        }
        image.UpdateChecksum(level);
    }
    return image;
}

class TweakMirror : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTweakSetup setup;
        setup.Kind = "CUSTOM";
        setup.CustomFile = "x.dat";
        setup.Mirroring = 1;
        m_tweak.Setup(setup);
        m_tweak.SetMirrorOptions(state::TMirrorOptions{});
    }

    const TLevelSetImage& Mirror(const TLevelSetImage& image, int level)
    {
        m_tweak.LoadImage(image);
        m_tweak.MirrorLevel(level);
        return m_tweak.WorkingImage();
    }

    TTweak m_tweak;
};

} // namespace

TEST(MirrorTile, MapsEachTileToItsMirrorInTheRow)
{
    const int expected[30] = {9,  8,  7,  6,  5,  4,  3,  2,  1,  0,  19, 18, 17, 16, 15,
                              14, 13, 12, 11, 10, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20};
    for (int t = 0; t < 30; ++t)
        EXPECT_EQ(MirrorTile(t), expected[t]) << "tile " << t;
    EXPECT_EQ(MirrorTile(30), 30);
    EXPECT_EQ(FlipDirection(0), 255);
    EXPECT_EQ(FlipDirection(255), 0);
    EXPECT_EQ(FlipDirection(7), 0);
}

TEST_F(TweakMirror, TilesAndSideLinksAreMirrored)
{
    const TLevelSetImage source = ChainLevels();
    for (int level : {1, 5, 15})
    {
        const TLevelSetImage& result = Mirror(source, level);
        for (int room = 1; room <= 24; ++room)
        {
            for (int t = 0; t < 30; ++t)
            {
                ASSERT_EQ(result.ReadForeTile(level, room, t),
                          source.ReadForeTile(level, room, MirrorTile(t)))
                    << "level " << level << " room " << room << " tile " << t;
                ASSERT_EQ(result.ReadBackTile(level, room, t),
                          source.ReadBackTile(level, room, MirrorTile(t)))
                    << "level " << level << " room " << room << " tile " << t;
            }
            EXPECT_EQ(result.ReadRoomLink(level, room, LinkLeft),
                      source.ReadRoomLink(level, room, LinkRight));
            EXPECT_EQ(result.ReadRoomLink(level, room, LinkRight),
                      source.ReadRoomLink(level, room, LinkLeft));
            EXPECT_EQ(result.ReadRoomLink(level, room, LinkUp),
                      source.ReadRoomLink(level, room, LinkUp));
            EXPECT_EQ(result.ReadRoomLink(level, room, LinkDown),
                      source.ReadRoomLink(level, room, LinkDown));
        }
        EXPECT_TRUE(result.ChecksumValid(level)) << "level " << level;
        EXPECT_EQ(result.Checksum(level - 1), source.Checksum(level - 1));
    }
}

TEST_F(TweakMirror, StartGuardsAndDoorLinksAreMirrored)
{
    TLevelSetImage source = ChainLevels();
    source.WriteByte(3, StartPosition, 6);
    source.WriteByte(3, StartPosition + 1, 21);
    source.WriteByte(3, StartPosition + 2, 0);
    source.WriteRoomByte(3, GuardLocation, 2, 4);
    source.WriteRoomByte(3, GuardDirection, 2, 0);
    source.WriteRoomByte(3, GuardLocation, 5, 12);
    source.WriteRoomByte(3, GuardDirection, 5, 255);
    source.WriteRoomByte(3, GuardDirection, 6, 7); // no guard (30): stays as it is
    source.EncodeDoorLink(3, 1, 5, 3, true);
    source.EncodeDoorLink(3, 2, 24, 29, false);
    source.EncodeDoorLink(3, 3, 3, 31, true); // tile 31 names no tile: bits kept
    const TLevelSetImage& result = Mirror(source, 3);

    EXPECT_EQ(result.ReadByte(3, StartPosition), 6);
    EXPECT_EQ(result.ReadByte(3, StartPosition + 1), 28);
    EXPECT_EQ(result.ReadByte(3, StartPosition + 2), 255);
    EXPECT_EQ(result.ReadRoomByte(3, GuardLocation, 2), 5);
    EXPECT_EQ(result.ReadRoomByte(3, GuardDirection, 2), 255);
    EXPECT_EQ(result.ReadRoomByte(3, GuardLocation, 5), 17);
    EXPECT_EQ(result.ReadRoomByte(3, GuardDirection, 5), 0);
    EXPECT_EQ(result.ReadRoomByte(3, GuardLocation, 6), 30);
    EXPECT_EQ(result.ReadRoomByte(3, GuardDirection, 6), 7);

    EXPECT_EQ(result.DecodeDoorLink(3, 1).Room, 5);
    EXPECT_EQ(result.DecodeDoorLink(3, 1).Tile, 6);
    EXPECT_FALSE(result.DecodeDoorLink(3, 1).Continues);
    EXPECT_EQ(result.DecodeDoorLink(3, 2).Room, 24);
    EXPECT_EQ(result.DecodeDoorLink(3, 2).Tile, 20);
    EXPECT_TRUE(result.DecodeDoorLink(3, 2).Continues);
    EXPECT_EQ(result.ReadByte(3, DoorLinks1 + 3), source.ReadByte(3, DoorLinks1 + 3));
    EXPECT_EQ(result.ReadByte(3, DoorLinks1 + 0), 0); // unused entry
}

TEST_F(TweakMirror, TwoPartObjectsKeepTheirLeftAndRightParts)
{
    TLevelSetImage source = ChainLevels();
    const auto put = [&](int room, int t, int fore) {
        source.WriteForeTile(2, room, t, static_cast<std::uint8_t>(fore));
    };
    put(3, 3, ttLevelDoorLeft);
    put(3, 4, ttLevelDoorRight);
    put(3, 13, ttBalconyLeft);
    put(3, 14, 0x20 | ttBalconyRight);
    put(3, 28, ttLatticeLeft);
    put(3, 29, ttLatticeRight);
    put(4, 0, ttLevelDoorRight); // mirrors into the right column: left as it is
    put(4, 1, ttFloor);
    // Room 5: two level doors in one row and two lattices in another; every pair is put right.
    put(5, 1, ttLevelDoorLeft);
    put(5, 2, ttLevelDoorRight);
    put(5, 6, ttLevelDoorLeft);
    put(5, 7, 0x40 | ttLevelDoorRight);
    put(5, 21, ttLatticeLeft);
    put(5, 22, ttLatticeRight);
    put(5, 24, ttLatticeLeft);
    put(5, 25, ttLatticeRight);
    source.EncodeDoorLink(2, 1, 3, 3, true);
    source.EncodeDoorLink(2, 2, 3, 4, true);
    source.EncodeDoorLink(2, 3, 5, 7, true); // the second door's right part
    const TLevelSetImage& result = Mirror(source, 2);

    EXPECT_EQ(result.ReadForeTile(2, 3, 5), ttLevelDoorLeft);
    EXPECT_EQ(result.ReadForeTile(2, 3, 6), ttLevelDoorRight);
    EXPECT_EQ(result.ReadForeTile(2, 3, 15), 0x20 | ttBalconyLeft); // modifier bits stay put
    EXPECT_EQ(result.ReadForeTile(2, 3, 16), ttBalconyRight);
    EXPECT_EQ(result.ReadForeTile(2, 3, 20), ttLatticeLeft);
    EXPECT_EQ(result.ReadForeTile(2, 3, 21), ttLatticeRight);
    EXPECT_EQ(result.ReadForeTile(2, 4, 9), ttLevelDoorRight);
    EXPECT_EQ(result.ReadForeTile(2, 4, 8), ttFloor);
    EXPECT_EQ(result.ReadForeTile(2, 5, 0), source.ReadForeTile(2, 5, 9)); // next room untouched
    // Both links to the door now name its left part.
    EXPECT_EQ(result.DecodeDoorLink(2, 1).Tile, 5);
    EXPECT_EQ(result.DecodeDoorLink(2, 2).Tile, 5);
    EXPECT_FALSE(result.DecodeDoorLink(2, 1).Continues);

    const struct
    {
        int tile;
        int fore;
    } room5[] = {
        {2, 0x40 | ttLevelDoorLeft}, {3, ttLevelDoorRight}, {7, ttLevelDoorLeft},
        {8, ttLevelDoorRight},       {24, ttLatticeLeft},   {25, ttLatticeRight},
        {27, ttLatticeLeft},         {28, ttLatticeRight},
    };
    for (const auto& c : room5)
        EXPECT_EQ(result.ReadForeTile(2, 5, c.tile), c.fore) << "room 5 tile " << c.tile;
    EXPECT_EQ(result.DecodeDoorLink(2, 3).Tile, 2);
}

TEST_F(TweakMirror, TorchesInFrontOfSolidTilesTurnToDebris)
{
    TLevelSetImage source = ChainLevels();
    const auto put = [&](int t, int fore, int back) {
        source.WriteForeTile(6, 7, t, static_cast<std::uint8_t>(fore));
        source.WriteBackTile(6, 7, t, static_cast<std::uint8_t>(back));
    };
    put(4, ttWall, 0);
    put(5, 0x20 | ttTorch, 7); // mirrored to 4, wall on its right
    put(14, ttFloor, 0);
    put(15, ttTorchWithDebris, 0); // mirrored to 14, floor on its right
    put(20, ttTorch, 0);           // mirrored to 29, right column
    put(21, ttFloor, 0);
    const TLevelSetImage& result = Mirror(source, 6);
    EXPECT_EQ(result.ReadForeTile(6, 7, 4), 0x20 | ttDebris);
    EXPECT_EQ(result.ReadBackTile(6, 7, 4), 7);
    EXPECT_EQ(result.ReadForeTile(6, 7, 14), ttTorchWithDebris);
    EXPECT_EQ(result.ReadForeTile(6, 7, 29), ttTorch);
}

// Whether a torch may burn in front of each of the 32 tile types; in front of any other it turns
// into debris.
TEST(FixTorches, EveryTileTypeBesideATorch)
{
    const struct
    {
        int type;
        bool torch_stays;
    } rows[32] = {
        {0, true},   {1, true},   {2, true},   {3, false},  {4, false},  {5, true},   {6, true},
        {7, false},  {8, false},  {9, false},  {10, true},  {11, true},  {12, false}, {13, false},
        {14, true},  {15, true},  {16, false}, {17, false}, {18, true},  {19, true},  {20, false},
        {21, true},  {22, true},  {23, false}, {24, false}, {25, false}, {26, false}, {27, false},
        {28, false}, {29, false}, {30, true},  {31, true},
    };
    for (const int torch : {ttTorch, ttTorchWithDebris})
    {
        TLevelSetImage image = levelstest::BlankLevelSet();
        for (const auto& row : rows)
        {
            // One row of a room per type: the torch at column 3, the tile beside it at column 4.
            const int room = 1 + row.type / 3;
            const int t = row.type % 3 * 10 + 3;
            image.WriteForeTile(9, room, t, static_cast<std::uint8_t>(0x40 | torch));
            image.WriteBackTile(9, room, t, 6);
            image.WriteForeTile(9, room, t + 1, static_cast<std::uint8_t>(row.type));
        }
        FixTorches(image, 9);
        for (const auto& row : rows)
        {
            const int room = 1 + row.type / 3;
            const int t = row.type % 3 * 10 + 3;
            EXPECT_EQ(image.ReadForeTile(9, room, t), 0x40 | (row.torch_stays ? torch : ttDebris))
                << "torch " << torch << " beside type " << row.type;
            EXPECT_EQ(image.ReadBackTile(9, room, t), 6);
            EXPECT_EQ(image.ReadForeTile(9, room, t + 1), row.type);
        }
    }
}

TEST_F(TweakMirror, OpenRightEdgesGetANeighbourOrAWall)
{
    TLevelSetImage source = levelstest::BlankLevelSet();
    // Level 1: rooms 1..23 in a row, room 24 unused; room 1 is open on the left, room 23 has a
    // wall on its right.
    // Level 2: all 24 rooms in a row and both ends open: walls are put up.
    for (int level : {1, 2})
    {
        const int last = level == 1 ? 23 : 24;
        for (int room = 1; room <= last; ++room)
        {
            source.WriteRoomLink(level, room, LinkLeft, room == 1 ? 0 : room - 1);
            source.WriteRoomLink(level, room, LinkRight, room == last ? 0 : room + 1);
            for (int t : {0, 10, 20, 9, 19, 29})
                source.WriteForeTile(level, room, t, ttWall);
        }
    }
    source.WriteForeTile(1, 1, 10, ttFloor);
    source.WriteForeTile(1, 24, 5, ttPotion);
    source.WriteForeTile(2, 1, 0, ttFloor);
    source.WriteForeTile(2, 1, 10, ttDropButton);
    source.WriteForeTile(2, 1, 20, 0x20 | ttPotion);
    source.WriteBackTile(2, 1, 20, 4);
    source.WriteForeTile(2, 24, 29, ttFloor); // room 24 mirrored has no wall on its left

    TLevelSetImage result = Mirror(source, 1);
    // Room 1 gets the unused room 24 (cleared), whose open right side then gets room 23.
    EXPECT_EQ(result.ReadRoomLink(1, 1, LinkRight), 24);
    EXPECT_EQ(result.ReadRoomLink(1, 24, LinkLeft), 1);
    EXPECT_EQ(result.ReadRoomLink(1, 24, LinkRight), 23);
    EXPECT_EQ(result.ReadRoomLink(1, 23, LinkLeft), 24);
    EXPECT_EQ(result.ReadForeTile(1, 24, 4), ttEmpty);
    EXPECT_EQ(result.ReadForeTile(1, 24, 10), ttWall);
    EXPECT_EQ(result.ReadRoomLink(1, 2, LinkRight), 1); // walled rooms keep their links

    result = Mirror(source, 2);
    EXPECT_EQ(result.ReadRoomLink(2, 1, LinkRight), 0);
    EXPECT_EQ(result.ReadForeTile(2, 1, 9), ttWall);
    EXPECT_EQ(result.ReadForeTile(2, 1, 19), ttDropButton);
    EXPECT_EQ(result.ReadForeTile(2, 1, 29), 0x20 | ttWall);
    EXPECT_EQ(result.ReadBackTile(2, 1, 29), 0);
    EXPECT_TRUE(result.ChecksumValid(2));
}

namespace {

// Rooms the kid can reach from his start room through room links.
std::set<int> ReachableRooms(const TLevelSetImage& image, int level)
{
    std::set<int> seen;
    std::vector<int> next = {image.ReadByte(level, StartPosition)};
    while (!next.empty())
    {
        const int room = next.back();
        next.pop_back();
        if (room < 1 || room > 24 || !seen.insert(room).second)
            continue;
        for (int direction = 0; direction < 4; ++direction)
            next.push_back(image.ReadRoomLink(level, room, direction));
    }
    return seen;
}

// A level linked as real level sets are, one-way links included: the kid starts in room 1, whose
// up link names room 5 but room 5 does not point back; room 18's right link names room 18 itself;
// room 24's down link names room 18. Room 1 has no left neighbour and no wall on its left, so it
// is open on the right once mirrored. With spare_rooms, rooms 21 and 22 are used by nothing.
TLevelSetImage OneWayLinkedLevel(int level, bool spare_rooms)
{
    static const int types[] = {ttEmpty, ttFloor,  ttSpikes,     ttPillar,
                                ttGate,  ttPotion, ttLooseFloor, ttDebris};
    TLevelSetImage image = levelstest::BlankLevelSet();
    const auto link = [&](int room, int left, int right, int up, int down) {
        image.WriteRoomLink(level, room, LinkLeft, left);
        image.WriteRoomLink(level, room, LinkRight, right);
        image.WriteRoomLink(level, room, LinkUp, up);
        image.WriteRoomLink(level, room, LinkDown, down);
    };
    for (int room = 1; room <= 20; ++room)
        link(room, room - 1, room == 20 ? 0 : room + 1, 0, 0);
    image.WriteRoomLink(level, 1, LinkUp, 5);
    image.WriteRoomLink(level, 18, LinkRight, 18);
    image.WriteRoomLink(level, 12, LinkDown, 19);
    image.WriteRoomLink(level, 19, LinkUp, 12);
    image.WriteRoomLink(level, 20, LinkDown, 23);
    link(23, 0, 24, 20, 0);
    link(24, 23, 0, 0, 18);
    if (!spare_rooms)
    {
        image.WriteRoomLink(level, 20, LinkRight, 21);
        link(21, 20, 22, 0, 0);
        link(22, 21, 0, 0, 0);
    }
    for (int room = 1; room <= 24; ++room)
    {
        const bool used = !spare_rooms || (room != 21 && room != 22);
        for (int t = 0; t < 30 && used; ++t)
        {
            int type = types[(room * 7 + t * 3) % 8];
            if (t % 10 == 0 && image.ReadRoomLink(level, room, LinkLeft) == 0 && room != 1)
                type = ttWall;
            if (t % 10 == 9 && image.ReadRoomLink(level, room, LinkRight) == 0)
                type = ttWall;
            image.WriteForeTile(level, room, t, static_cast<std::uint8_t>(type));
            image.WriteBackTile(level, room, t, static_cast<std::uint8_t>(room));
        }
    }
    image.WriteByte(level, StartPosition, 1);
    image.WriteByte(level, StartPosition + 1, 21);
    image.WriteRoomByte(level, GuardLocation, 1, 24);
    image.WriteRoomByte(level, GuardLocation, 18, 13);
    image.UpdateChecksum(level);
    return image;
}

} // namespace

TEST_F(TweakMirror, RightEdgeRepairEmptiesOnlySpareRooms)
{
    for (const bool spare_rooms : {true, false})
    {
        const int level = spare_rooms ? 1 : 14;
        const TLevelSetImage source = OneWayLinkedLevel(level, spare_rooms);
        ASSERT_EQ(source.FirstBadlyLinkedRoom(level), 1) << "the start room is linked one way";
        const std::set<int> reachable = ReachableRooms(source, level);
        ASSERT_EQ(reachable.size(), spare_rooms ? 22u : 24u);

        const TLevelSetImage& result = Mirror(source, level);
        const std::string variant = spare_rooms ? "with spare rooms" : "without spare rooms";
        // Every room the kid could reach keeps what it held, mirrored, and stays reachable.
        for (int room : reachable)
        {
            for (int t = 0; t < 30; ++t)
            {
                ASSERT_EQ(result.ReadForeTile(level, room, t),
                          source.ReadForeTile(level, room, MirrorTile(t)))
                    << variant << " room " << room << " tile " << t;
                ASSERT_EQ(result.ReadBackTile(level, room, t),
                          source.ReadBackTile(level, room, MirrorTile(t)))
                    << variant << " room " << room << " tile " << t;
            }
        }
        const std::set<int> still = ReachableRooms(result, level);
        for (int room : reachable)
            EXPECT_TRUE(still.count(room)) << variant << " room " << room;
        EXPECT_EQ(result.ReadByte(level, StartPosition), 1);
        EXPECT_EQ(result.ReadRoomByte(level, GuardLocation, 1), 25);
        EXPECT_EQ(result.ReadRoomByte(level, GuardLocation, 18), 16);
        EXPECT_EQ(result.ReadRoomLink(level, 18, LinkLeft), 18) << "one-way links stay";
        EXPECT_EQ(result.ReadRoomLink(level, 24, LinkDown), 18) << "one-way links stay";
        EXPECT_TRUE(result.ChecksumValid(level));

        if (spare_rooms)
        {
            // Room 1 leads into the first spare room, emptied.
            EXPECT_EQ(result.ReadRoomLink(level, 1, LinkRight), 21);
            EXPECT_EQ(result.ReadRoomLink(level, 21, LinkLeft), 1);
            EXPECT_EQ(result.ReadForeTile(level, 21, 10), ttWall);
        }
        else
        {
            // No spare room: room 1 leads into the first room with a wall on its left and no left
            // neighbour, room 22 (mirrored from its walled right side).
            EXPECT_EQ(result.ReadRoomLink(level, 1, LinkRight), 22);
            EXPECT_EQ(result.ReadRoomLink(level, 22, LinkLeft), 1);
        }
    }
}

TEST_F(TweakMirror, LevelFixesAndPerLevelChoices)
{
    TLevelSetImage source = ChainLevels();
    source.WriteForeTile(4, 7, 12, 0x20 | ttMirror);
    source.WriteBackTile(4, 7, 12, 9);
    // Level 8: a raise button of room 16 (tile 1 after mirroring) with a chain of two entries,
    // named by their mirrored tiles.
    source.WriteForeTile(8, 16, 8, ttRaiseButton);
    source.WriteBackTile(8, 16, 8, 5);
    source.EncodeDoorLink(8, 5, 9, MirrorTile(2), false);
    source.EncodeDoorLink(8, 6, 10, MirrorTile(3), true);
    source.EncodeDoorLink(8, 7, 11, MirrorTile(4), true);
    source.UpdateChecksum(4);
    source.UpdateChecksum(8);

    TLevelSetImage result = Mirror(source, 4);
    EXPECT_EQ(result.ReadForeTile(4, 7, MirrorTile(12)), 0x20 | ttFloor);
    EXPECT_EQ(result.ReadBackTile(4, 7, MirrorTile(12)), 0);
    for (int t : {3, 5})
        EXPECT_EQ(result.ReadForeTile(4, 4, t), ttEmpty) << t;
    for (int t : {13, 14, 15})
        EXPECT_EQ(result.ReadForeTile(4, 4, t), ttFloor) << t;

    result = Mirror(source, 8);
    EXPECT_EQ(LowBits(result.ReadForeTile(8, 9, 2), 5), ttChomper);
    EXPECT_EQ(result.ReadBackTile(8, 9, 2), 5);
    EXPECT_EQ(LowBits(result.ReadForeTile(8, 10, 3), 5), ttChomper);
    // The entry after the end of the chain is not followed.
    EXPECT_EQ(result.ReadForeTile(8, 11, 4), source.ReadForeTile(8, 11, MirrorTile(4)));
    EXPECT_EQ(result.ReadBackTile(8, 11, 4), source.ReadBackTile(8, 11, MirrorTile(4)));

    result = Mirror(source, 12);
    for (int t = 2; t <= 9; ++t)
        EXPECT_EQ(result.ReadForeTile(12, 2, t), ttFloor) << t;
    for (int t = 0; t <= 3; ++t)
        EXPECT_EQ(result.ReadForeTile(12, 13, t), ttFloor) << t;

    // A level whose mirror choice is off stays as loaded, checksum included.
    m_tweak.SetMirrorOptions(state::TMirrorOptions{1, 0, 1});
    result = Mirror(source, 8);
    EXPECT_EQ(result.Bytes(), source.Bytes());
}
