#include "levels/level_random.h"
#include "levels/random_tourna.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/temp_dir.h"

#include "platform/random.h"

#include <gtest/gtest.h>

using namespace levels;
using platform::Random;

namespace {

// One piece in the first start folder, built as piece 1 (or 2) of an unshifted level.
class BuildPiece : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tourna.SetLauncherDir(m_dir.WithBackslash());
        m_tourna.Image = levelstest::BlankLevelSet();
        m_tourna.Plan[1] = {0, 1, "straight"};
        m_tourna.Plan[2] = {1, 1, "straight"};
        m_tourna.FLevelShifting = 0;
        m_tourna.DoorLinkCounter = 0;
    }

    void Build(int level, std::initializer_list<QByteArray> lines, int piece = 1,
               const QString& name = "one.rlv")
    {
        const QString folder = piece == 1 ? "01_start/0-1/" : "02_pass/1-1/";
        m_dir.Write("rand_tourna_new/" + folder + name, levelstest::PieceText(lines));
        ASSERT_TRUE(m_tourna.BuildPiece(level, piece, 8)) << m_tourna.LastError.toStdString();
    }

    testsupport::TempDir m_dir;
    TRandomTourna m_tourna;
};

} // namespace

TEST_F(BuildPiece, ButtonsLinkToTheirGateAndTheLevelDoor)
{
    platform::RandSeed = 1;
    Build(5, {"..........", "A.1....A..", "__________", "a.........", "..Z..\xC9\xBB...",
              "k_________"});
    const TLevelSetImage& image = m_tourna.Image;
    // Two raise buttons "A" (room 1), then the drop button "a" (room 2), all naming the gate "1"
    // at room 1 tile 12; then "Z" and "k" naming the level door at room 2 tile 15.
    struct Case
    {
        int room;
        int tile;
        int entry;
        int target_room;
        int target_tile;
    };
    const Case cases[] = {{1, 10, 1, 1, 12},
                          {1, 17, 2, 1, 12},
                          {2, 0, 3, 1, 12},
                          {2, 12, 4, 2, 15},
                          {2, 20, 5, 2, 15}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(image.ReadBackTile(5, c.room, c.tile), c.entry) << "entry " << c.entry;
        const TDoorLinkRecord record = image.DecodeDoorLink(5, c.entry);
        EXPECT_EQ(record.Room, c.target_room) << "entry " << c.entry;
        EXPECT_EQ(record.Tile, c.target_tile) << "entry " << c.entry;
        EXPECT_FALSE(record.Continues) << "entry " << c.entry;
    }
    EXPECT_EQ(m_tourna.DoorLinkCounter, 5);
    EXPECT_EQ(image.ReadForeTile(5, 1, 12), ttGate);
    EXPECT_EQ(image.ReadForeTile(5, 1, 10), ttRaiseButton);
    EXPECT_EQ(image.ReadForeTile(5, 2, 20), ttDropButton);
    EXPECT_EQ(image.ReadForeTile(5, 2, 15), ttLevelDoorLeft);
    EXPECT_EQ(image.ReadForeTile(5, 2, 16), ttLevelDoorRight);
    // Piece 1 outside level 1 starts the kid at the level door (found in the lower room).
    EXPECT_EQ(image.ReadByte(5, StartPosition), 1);
    EXPECT_EQ(image.ReadByte(5, StartPosition + 1), 15);
    EXPECT_EQ(image.ReadByte(5, StartPosition + 2), 0);
    // Unused entries stay empty, and the tenth gate mark ":" draws an empty tile.
    EXPECT_EQ(image.ReadByte(5, DoorLinks1 + 6), 0);
}

TEST_F(BuildPiece, KidPlacementInLevelOneAndItsFailure)
{
    platform::RandSeed = 1;
    Build(1, {"..........", "....p.....", "__\xC9\xBB______", "..........", "..........",
              "__________"});
    EXPECT_EQ(m_tourna.Image.ReadByte(1, StartPosition + 1), 14);
    EXPECT_EQ(m_tourna.Image.ReadByte(1, StartPosition + 2), 255);
    EXPECT_EQ(m_tourna.Image.ReadForeTile(1, 1, 22), ttTorch); // the door mark draws torches here

    QStringList messages;
    m_tourna.OnMessage = [&](const QString& m) { messages << m; };
    m_tourna.Image.WriteByte(2, StartPosition + 1, 17);
    Build(2, {"..........", "..........", "__________", "..........", "..........", "__________"},
          1, "one.rlv");
    EXPECT_EQ(messages, QStringList{"Prince placement has failed."});
    EXPECT_EQ(m_tourna.Image.ReadByte(2, StartPosition), 1);
    EXPECT_EQ(m_tourna.Image.ReadByte(2, StartPosition + 1), 17); // the template's tile stays
}

TEST_F(BuildPiece, RandomPartsDrawInTheirOrder)
{
    platform::RandSeed = 99;
    // A second piece: potions, two guard places, spike candidates and floors for torches.
    Build(6,
          {"\xED.........", "..\xEA..\xF2....", "__________", ".\xED........", "&.........",
           "\xF2_________"},
          2);
    platform::RandSeed = 99;
    const TLevelSetImage& image = m_tourna.Image;
    const int a = 3; // rooms of piece 2
    const int b = 4;
    EXPECT_EQ(Random(1), 0); // the pick in a folder of one piece
    EXPECT_EQ(image.ReadBackTile(6, a, 0), RandomBetween(0, 5));
    EXPECT_EQ(image.ReadBackTile(6, b, 1), RandomBetween(0, 5));
    // Guard places, upper then lower per tile: room 4 tile 10 comes before room 3 tile 12.
    const int pick = RandomBetween(0, 1);
    const int guard_room = pick == 0 ? b : a;
    const int guard_tile = pick == 0 ? 10 : 12;
    EXPECT_EQ(image.ReadRoomByte(6, GuardLocation, guard_room), guard_tile);
    EXPECT_EQ(image.ReadRoomByte(6, GuardDirection, guard_room), Random(2) == 1 ? 255 : 0);
    EXPECT_EQ(image.ReadRoomByte(6, GuardSkill, guard_room), Random(10));
    EXPECT_EQ(image.ReadRoomByte(6, GuardColour, guard_room), RandomBetween(1, 7));
    EXPECT_EQ(image.ReadRoomByte(6, GuardLocation, pick == 0 ? a : b), NoGuard);
    // Spike candidates: room 3 tile 15, then room 4 tile 20.
    for (const auto& [room, tile] : {std::pair{a, 15}, std::pair{b, 20}})
    {
        if (RandomBetween(1, 10) < 7)
        {
            EXPECT_EQ(image.ReadForeTile(6, room, tile), ttSpikes) << room;
            EXPECT_EQ(image.ReadBackTile(6, room, tile), RandomBetween(0, 9)) << room;
        }
        else
            EXPECT_EQ(image.ReadForeTile(6, room, tile), ttFloor) << room;
    }
    // Torches: floor tiles 21..28 of both rooms with floor on their right, A then B per tile.
    for (int t = 21; t <= 28; ++t)
    {
        for (int room : {a, b})
        {
            const int expected = RandomBetween(1, 100) < 67 ? ttTorch : ttFloor;
            EXPECT_EQ(image.ReadForeTile(6, room, t), expected) << room << "/" << t;
        }
    }
    EXPECT_EQ(image.ReadForeTile(6, a, 29), ttFloor);
    EXPECT_EQ(image.ReadByte(6, StartPosition + 1), 0); // only piece 1 places the kid
}

// The guard draws its place, then its direction, skill and colour. Over many seeds, among them
// many where drawing the skill first would give other values, each guard is as replayed.
TEST_F(BuildPiece, GuardDrawsDirectionBeforeSkillForEverySeed)
{
    int orders_differ = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
    {
        platform::RandSeed = seed;
        Build(7,
              {"..........", "..'.......", "##########", "..........", "......&...", "##########"},
              2);
        platform::RandSeed = seed;
        EXPECT_EQ(Random(1), 0); // the pick in a folder of one piece
        const bool upper = RandomBetween(0, 1) == 0;
        const int direction = Random(2) == 1 ? 255 : 0;
        const int skill = Random(10);
        const int colour = RandomBetween(1, 7);

        const TLevelSetImage& image = m_tourna.Image;
        const int room = upper ? 3 : 4;
        EXPECT_EQ(image.ReadRoomByte(7, GuardLocation, room), upper ? 12 : 16) << "seed " << seed;
        EXPECT_EQ(image.ReadRoomByte(7, GuardDirection, room), direction) << "seed " << seed;
        EXPECT_EQ(image.ReadRoomByte(7, GuardSkill, room), skill) << "seed " << seed;
        EXPECT_EQ(image.ReadRoomByte(7, GuardColour, room), colour) << "seed " << seed;
        m_tourna.Image.ClearGuards(7);

        platform::RandSeed = seed;
        Random(1);
        RandomBetween(0, 1);
        const int skill_first = Random(10);
        const int direction_second = Random(2) == 1 ? 255 : 0;
        if (skill_first != skill || direction_second != direction)
            ++orders_differ;
    }
    EXPECT_GT(orders_differ, 20);
}

TEST_F(BuildPiece, LevelThirteenHasNoSpikesAndAvoidedGuardsFaceRight)
{
    platform::RandSeed = 3;
    Build(13,
          {"\xF1.\xF2.&.....", "..........", "__________", "..........", "..........",
           "___\xEA______"},
          2, "x_avoiding_g_easily.rlv");
    const TLevelSetImage& image = m_tourna.Image;
    for (int t : {0, 2, 4})
        EXPECT_EQ(image.ReadForeTile(13, 3, t), ttFloor) << t;
    EXPECT_EQ(m_tourna.GuardPieceFlag[2], 1);
    EXPECT_EQ(m_tourna.AvoidingPieceUsed, 1);
    // Guard places "&" (room 3 tile 4) and 0xEA (room 4 tile 23); whichever is drawn faces right.
    const int in_upper = image.ReadRoomByte(13, GuardLocation, 3);
    const int room = in_upper == NoGuard ? 4 : 3;
    EXPECT_EQ(image.ReadRoomByte(13, GuardLocation, room), room == 3 ? 4 : 23);
    EXPECT_EQ(image.ReadRoomByte(13, GuardDirection, room), 0);
}

TEST(ShiftPiece, MovesTheRoomsDownAndFillsTheFreedRows)
{
    TRandomTourna tourna;
    tourna.Image = levelstest::BlankLevelSet();
    tourna.FLevelShifting = 1;
    TLevelSetImage& image = tourna.Image;
    // Piece 1 of a shifted level: rooms 1 (A), 2 (B), 3 (C, walls).
    for (int t = 0; t < 30; ++t)
    {
        image.WriteForeTile(
            7, 1, t, static_cast<std::uint8_t>(t < 10 ? ttFloor : (t < 20 ? ttWall : ttEmpty)));
        image.WriteBackTile(7, 1, t, static_cast<std::uint8_t>(100 + t));
        image.WriteForeTile(7, 2, t, ttEmpty);
        image.WriteForeTile(7, 3, t, ttWall);
    }
    const int solid[] = {ttWall, ttPillar, ttGate, ttChomper, ttBigPillarTop};
    for (int t = 0; t < 5; ++t)
        image.WriteForeTile(7, 1, t, static_cast<std::uint8_t>(solid[t]));
    image.WriteForeTile(7, 2, 22, ttLooseFloor);
    image.WriteForeTile(7, 2, 15, ttLevelDoorLeft);
    image.WriteForeTile(7, 2, 3, ttFloor);

    platform::RandSeed = 555;
    const TLevelSetImage before = image;
    tourna.ShiftPiece(7, 1);
    platform::RandSeed = 555;

    // The upper room appears one row lower, its last row at the top of the lower room.
    for (int t = 0; t < 20; ++t)
    {
        EXPECT_EQ(image.ReadForeTile(7, 1, t + 10), before.ReadForeTile(7, 1, t)) << t;
        EXPECT_EQ(image.ReadBackTile(7, 1, t + 10), before.ReadBackTile(7, 1, t)) << t;
    }
    for (int t = 20; t < 30; ++t)
        EXPECT_EQ(image.ReadBackTile(7, 2, t - 20), before.ReadBackTile(7, 1, t)) << t;
    // Freed top row: a wall above solid tiles; above the moved floors (the tiles below after the
    // move, not before it) a drawn wall or gap.
    for (int t = 0; t < 10; ++t)
    {
        const int expected = t < 5 ? ttWall : (RandomBetween(1, 2) == 1 ? ttEmpty : ttWall);
        EXPECT_EQ(image.ReadForeTile(7, 1, t), expected) << t;
        EXPECT_EQ(image.ReadBackTile(7, 1, t), 0) << t;
    }
    // Room C: B's last row on top, then floor under the loose floor, walls elsewhere.
    EXPECT_EQ(image.ReadForeTile(7, 3, 2), ttLooseFloor);
    for (int t = 10; t < 30; ++t)
        EXPECT_EQ(image.ReadForeTile(7, 3, t), t == 12 ? ttFloor : ttWall) << t;
    // The level door moved to B tile 25; the row above it is cleared (tiles 14..17).
    EXPECT_EQ(image.ReadForeTile(7, 2, 25), ttLevelDoorLeft);
    EXPECT_EQ(image.ReadForeTile(7, 2, 13), ttFloor); // B tile 3 moved to 13
    EXPECT_EQ(image.ReadForeTile(7, 2, 14), ttEmpty);
}

TEST(ShiftPiece, TwoRowsFillTheTopRowsAndRoomC)
{
    TRandomTourna tourna;
    tourna.Image = levelstest::BlankLevelSet();
    tourna.FLevelShifting = 2;
    TLevelSetImage& image = tourna.Image;
    for (int t = 0; t < 30; ++t)
    {
        image.WriteForeTile(2, 4, t, ttFloor); // piece 2: rooms 4, 5, 6
        image.WriteForeTile(2, 5, t, t == 28 ? ttLooseFloor : ttEmpty);
        image.WriteForeTile(2, 6, t, ttWall);
    }
    image.WriteForeTile(2, 4, 0, ttPillar);
    platform::RandSeed = 8;
    tourna.ShiftPiece(2, 2);
    platform::RandSeed = 8;
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(image.ReadForeTile(2, 4, t), ttWall) << t;
    for (int t = 10; t < 20; ++t)
    {
        const int expected = t == 10 ? ttWall : (RandomBetween(1, 2) == 1 ? ttEmpty : ttWall);
        EXPECT_EQ(image.ReadForeTile(2, 4, t), expected) << t;
    }
    EXPECT_EQ(image.ReadForeTile(2, 6, 18), ttLooseFloor);
    for (int t = 20; t < 30; ++t)
        EXPECT_EQ(image.ReadForeTile(2, 6, t), t == 28 ? ttFloor : ttWall) << t;
}

TEST(ShiftLevel, MovesStartGuardsAndDoorLinks)
{
    TRandomTourna tourna;
    tourna.Image = levelstest::BlankLevelSet();
    tourna.FLevelShifting = 1;
    TLevelSetImage& image = tourna.Image;
    image.WriteByte(4, StartPosition, 1);
    image.WriteByte(4, StartPosition + 1, 25);
    image.WriteRoomByte(4, GuardLocation, 1, 25);
    image.WriteRoomByte(4, GuardLocation, 4, 3);
    image.WriteRoomByte(4, GuardSkill, 4, 9);
    image.EncodeDoorLink(4, 1, 1, 22, true);
    image.EncodeDoorLink(4, 2, 7, 5, false);

    platform::RandSeed = 21;
    tourna.ShiftLevel(4);
    platform::RandSeed = 21;
    EXPECT_EQ(image.ReadByte(4, StartPosition), 2);
    EXPECT_EQ(image.ReadByte(4, StartPosition + 1), 5);
    // Guards in room order, drawing skill, direction, colour.
    for (const auto& [room, tile] : {std::pair{2, 5}, std::pair{4, 13}})
    {
        EXPECT_EQ(image.ReadRoomByte(4, GuardLocation, room), tile);
        EXPECT_EQ(image.ReadRoomByte(4, GuardSkill, room), Random(10)) << room;
        EXPECT_EQ(image.ReadRoomByte(4, GuardDirection, room), Random(2) == 1 ? 255 : 0) << room;
        EXPECT_EQ(image.ReadRoomByte(4, GuardColour, room), RandomBetween(1, 7)) << room;
    }
    EXPECT_EQ(image.ReadRoomByte(4, GuardLocation, 1), NoGuard);
    EXPECT_EQ(image.ReadRoomByte(4, GuardSkill, 1), 0);
    EXPECT_EQ(image.DecodeDoorLink(4, 1).Room, 2);
    EXPECT_EQ(image.DecodeDoorLink(4, 1).Tile, 2);
    EXPECT_EQ(image.DecodeDoorLink(4, 2).Room, 7);
    EXPECT_EQ(image.DecodeDoorLink(4, 2).Tile, 15);
    EXPECT_FALSE(image.DecodeDoorLink(4, 2).Continues);
    // Every entry is moved and ends its chain, unused ones too.
    EXPECT_EQ(image.ReadByte(4, DoorLinks1 + 0), 128 + 10);
    EXPECT_EQ(image.ReadByte(4, DoorLinks2 + 0), 0);
}
