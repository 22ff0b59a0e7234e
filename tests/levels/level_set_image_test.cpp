/*
 * Tests the level-set image against the file layout: offsets of checksums, bodies and the index,
 * checksum updates, load and save in both file sizes, tile, link and guard addressing, door-link
 * coding, and the room searches. Most tests start from the fixture's blank set or the demo set and
 * compare raw bytes with what the accessors return. The last two run the fixture's own format
 * check on the demo set and on copies with one byte spoiled, to show the check both passes and
 * speaks up.
 */
#include "levels/demo_levels.h"
#include "levels/level_set_image.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace levels;

TEST(LevelSetImage, LevelOffsetsAndSizesFollowTheFileLayout)
{
    struct Case
    {
        int level;
        int checksum;
        int body;
        int body_end; // last byte of the body
    };
    // Levels are 2306 bytes apart. Level 7's checksum is at 6 + 7 × 2306 = 16148 and its 2305-byte
    // body runs to 18453, while level 15's shorter body ends at 36900.
    const Case cases[] = {
        {0, 6, 7, 2311},           {1, 2312, 2313, 4617},     {7, 16148, 16149, 18453},
        {14, 32290, 32291, 34595}, {15, 34596, 34597, 36900},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TLevelSetImage::ChecksumOffset(c.level), c.checksum) << "level " << c.level;
        EXPECT_EQ(TLevelSetImage::BodyOffset(c.level), c.body) << "level " << c.level;
        EXPECT_EQ(TLevelSetImage::BodyOffset(c.level) + TLevelSetImage::BodySize(c.level) - 1,
                  c.body_end)
            << "level " << c.level;
    }
    // The index follows level 15 directly and ends the standard file.
    EXPECT_EQ(TLevelSetImage::BodyOffset(15) + TLevelSetImage::BodySize(15), LevelIndexOffset);
    EXPECT_EQ(LevelIndexOffset + LevelIndexSize, LevelFileSize);
}

TEST(LevelSetImage, ChecksumMakesBodyAndChecksumSumTo255)
{
    std::uint8_t zeros[2305] = {};
    // The checksum is 255 minus the body's sum, mod 256: zeros give 255, and a body summing to 200
    // + 55 = 255 gives 0.
    EXPECT_EQ(LevelChecksum(zeros, 2305), 255);
    std::uint8_t sums_to_255[2305] = {};
    sums_to_255[0] = 200;
    sums_to_255[2304] = 55;
    EXPECT_EQ(LevelChecksum(sums_to_255, 2305), 0);

    // Level 15's body is one byte shorter: its last byte is the index's first, never summed.
    TLevelSetImage image = levelstest::BlankLevelSet();
    const int blank = image.Checksum(15);
    image.Data()[LevelIndexOffset] = 0x77;
    // Adding 3 to the body lowers the checksum by 3. Had the index byte 0x77 been summed, the
    // checksum would have moved by 0x77 as well.
    image.WriteByte(15, 0, 3);
    image.UpdateChecksum(15);
    EXPECT_EQ(image.Checksum(15), (blank - 3) & 0xFF);
    // Offset 2304 is one past level 15's 2304-byte body and is the index's first byte.
    image.WriteByte(15, 2304, 9); // outside level 15's body: skipped
    EXPECT_EQ(image.Data()[LevelIndexOffset], 0x77);
}

TEST(LevelSetImage, UntouchedLoadAndSaveReproduceTheFileInBothSizes)
{
    testsupport::TempDir dir;
    for (bool is_4d : {false, true})
    {
        const QByteArray original = MakeDemoLevelSet(is_4d).Bytes();
        dir.Write("in.dat", original);
        TLevelSetImage image;
        QString error;
        ASSERT_TRUE(image.Load(dir.Native("in.dat"), original.size(), &error))
            << error.toStdString();
        ASSERT_TRUE(image.Save(dir.Native("out.dat"), &error)) << error.toStdString();
        EXPECT_EQ(dir.Read("out.dat"), original) << "4D " << is_4d;
    }
    // A 4D file is eight bytes longer, and the demo set writes these eight at its end.
    EXPECT_EQ(MakeDemoLevelSet(true).Bytes().right(8),
              QByteArray("\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7"));
}

TEST(LevelSetImage, ShortOrMissingFileFailsAndKeepsTheImage)
{
    testsupport::TempDir dir;
    dir.Write("short.dat", QByteArray(LevelFileSize - 1, 'x'));
    TLevelSetImage image = MakeDemoLevelSet();
    const QByteArray before = image.Bytes();
    QString error;
    // Both failures, the short file and the missing one, name the file in the error and leave the
    // image's bytes as they were.
    EXPECT_FALSE(image.Load(dir.Native("short.dat"), LevelFileSize, &error));
    EXPECT_TRUE(error.contains("short.dat")) << error.toStdString();
    EXPECT_FALSE(image.Load(dir.Native("missing.dat"), LevelFileSize, &error));
    EXPECT_TRUE(error.contains("missing.dat")) << error.toStdString();
    EXPECT_EQ(image.Bytes(), before);

    // A 4D file read as a standard one keeps only its first 37031 bytes.
    dir.Write("4d.dat", MakeDemoLevelSet(true).Bytes());
    // Loading with the standard size as the expected length accepts a longer file and keeps its
    // first 37031 bytes.
    ASSERT_TRUE(image.Load(dir.Native("4d.dat"), LevelFileSize, &error));
    EXPECT_EQ(image.Size(), LevelFileSize);
    EXPECT_EQ(image.Bytes(), MakeDemoLevelSet(true).Bytes().left(LevelFileSize));
}

TEST(LevelSetImage, TilesLinksAndGuardsAddressTheirTables)
{
    TLevelSetImage image = levelstest::BlankLevelSet();
    image.WriteForeTile(3, 5, 17, 0x33);
    image.WriteBackTile(3, 5, 17, 0x44);
    image.WriteRoomLink(3, 5, LinkDown, 9);
    image.WriteRoomByte(3, GuardSkill, 24, 7);
    // Level 3's body is at 7 + 3 × 2306. Room 5 tile 17 is fore byte 4 × 30 + 17 = 137 and back
    // byte 720 + 137. Its down link is at 1952 + 4 × 4 + 3, and room 24's guard skill is at 2215 +
    // 23.
    const std::uint8_t* body = image.Data() + 7 + 3 * 2306;
    EXPECT_EQ(body[4 * 30 + 17], 0x33);
    EXPECT_EQ(body[720 + 4 * 30 + 17], 0x44);
    EXPECT_EQ(body[1952 + 4 * 4 + 3], 9);
    EXPECT_EQ(body[2215 + 23], 7);
    EXPECT_EQ(image.ReadForeTile(3, 5, 17), 0x33);
    // TileType keeps the low five bits: 0x33 & 31 = 0x13.
    EXPECT_EQ(image.TileType(3, 5, 17), 0x13);
    EXPECT_EQ(image.ReadRoomLink(3, 5, LinkDown), 9);
}

TEST(LevelSetImage, RoomOrTileOutOfRangeNamesNoTile)
{
    TLevelSetImage image = MakeDemoLevelSet();
    const QByteArray before = image.Bytes();
    struct Case
    {
        int room;
        int tile;
    };
    // Rooms outside 1..24 and tiles outside 0..29 read as NoTile, and every write to them is
    // dropped, so the bytes stay as before.
    for (const Case c : {Case{0, 5}, Case{25, 0}, Case{1, 30}, Case{1, 31}, Case{3, -1}})
    {
        EXPECT_EQ(image.ReadForeTile(2, c.room, c.tile), NoTile) << c.room << "/" << c.tile;
        EXPECT_EQ(image.ReadBackTile(2, c.room, c.tile), NoTile) << c.room << "/" << c.tile;
        image.WriteForeTile(2, c.room, c.tile, 0xEE);
        image.WriteBackTile(2, c.room, c.tile, 0xEE);
        image.SetLinkedTile(2, c.room, c.tile, 18, 5);
    }
    image.WriteRoomByte(2, GuardLocation, 0, 1);
    image.WriteRoomByte(2, GuardLocation, 25, 1);
    EXPECT_EQ(image.Bytes(), before);
}

TEST(LevelSetImage, LowBitHelpersKeepTheModifierBits)
{
    // 0xE5 & 31 = 5. ReplaceLowBits keeps 0xA5's top three bits, 0xA0, and puts 20 in the low
    // five.
    EXPECT_EQ(LowBits(0xE5, 5), 5);
    EXPECT_EQ(ReplaceLowBits(0xA5, 5, 20), 0xA0 + 20);
    EXPECT_EQ(ReplaceLowBits(0xFF, 5, 31), 0xFF);

    TLevelSetImage image = levelstest::BlankLevelSet();
    image.WriteForeTile(1, 2, 3, 0x20 | ttGate);
    // SetLinkedTile keeps the modifier bit 0x20, changes the type to chomper and puts 5 in the
    // back byte.
    image.SetLinkedTile(1, 2, 3, ttChomper, 5);
    EXPECT_EQ(image.ReadForeTile(1, 2, 3), 0x20 | ttChomper);
    EXPECT_EQ(image.ReadBackTile(1, 2, 3), 5);
}

TEST(LevelSetImage, DoorLinksEncodeAndDecode)
{
    TLevelSetImage image = levelstest::BlankLevelSet();
    // Room 5 tile 9 as the last event gives byte I = 0x80 + (5 & 3) × 32 + 9 = 169 and byte II =
    // (5 >> 2) × 32 = 32. The last argument sets bit 7, so Continues comes back false.
    image.EncodeDoorLink(1, 7, 5, 9, true);
    EXPECT_EQ(image.ReadByte(1, DoorLinks1 + 7), 169);
    EXPECT_EQ(image.ReadByte(1, DoorLinks2 + 7), 32);
    TDoorLinkRecord record = image.DecodeDoorLink(1, 7);
    EXPECT_EQ(record.Room, 5);
    EXPECT_EQ(record.Tile, 9);
    EXPECT_FALSE(record.Continues);

    // Every room 1..24 survives the round trip with tile 29, the largest tile.
    for (int room = 1; room <= 24; ++room)
    {
        image.EncodeDoorLink(1, 8, room, 29, false);
        record = image.DecodeDoorLink(1, 8);
        EXPECT_EQ(record.Room, room);
        EXPECT_EQ(record.Tile, 29);
        EXPECT_TRUE(record.Continues);
    }

    // The second byte's low five bits are not part of the room: b2 is taken as room div 4 * 32.
    image.WriteByte(1, DoorLinks1 + 9, 0x40 | 3);
    image.WriteByte(1, DoorLinks2 + 9, 32 + 7);
    record = image.DecodeDoorLink(1, 9);
    EXPECT_EQ(record.Room, 2 + 39 / 8);
    EXPECT_EQ(record.Tile, 3);

    const TDoorLinkTable table = image.BuildDoorLinkTable(1);
    EXPECT_EQ(table[7].Index, 7);
    EXPECT_EQ(table[7].Room, 5);
    EXPECT_EQ(table[0].Room, 0); // an unused entry names room 0
}

TEST(LevelSetImage, FirstBadlyLinkedRoomFindsTheFirstUnlinkedOrOneWayRoom)
{
    TLevelSetImage image = levelstest::BlankLevelSet();
    for (int room = 1; room <= 10; ++room)
    {
        image.WriteRoomLink(4, room, LinkLeft, room == 1 ? 0 : room - 1);
        image.WriteRoomLink(4, room, LinkRight, room == 10 ? 0 : room + 1);
    }
    // Rooms 1..10 are linked both ways, so the first bad room is 11, the first with no link at
    // all.
    EXPECT_EQ(image.FirstBadlyLinkedRoom(4), 11);

    image.WriteRoomLink(4, 3, LinkUp, 7); // room 7 does not point down at 3
    EXPECT_EQ(image.FirstBadlyLinkedRoom(4), 3);
    image.WriteRoomLink(4, 7, LinkDown, 3);
    EXPECT_EQ(image.FirstBadlyLinkedRoom(4), 11);

    // Room 2's left and right links are reciprocal, yet a link above 24 makes it bad at once.
    image.WriteRoomLink(4, 2, LinkDown, 200); // never used as an index
    EXPECT_EQ(image.FirstBadlyLinkedRoom(4), 2);

    for (int room = 1; room <= 24; ++room)
    {
        image.WriteRoomLink(4, room, LinkLeft, room == 1 ? 24 : room - 1);
        image.WriteRoomLink(4, room, LinkRight, room == 24 ? 1 : room + 1);
        image.WriteRoomLink(4, room, LinkUp, 0);
        image.WriteRoomLink(4, room, LinkDown, 0);
    }
    EXPECT_EQ(image.FirstBadlyLinkedRoom(4), NoRoom);
}

TEST(LevelSetImage, FirstSpareRoomIsUnlinkedUnnamedAndNotTheStart)
{
    TLevelSetImage image = levelstest::BlankLevelSet();
    for (int room = 1; room <= 3; ++room)
    {
        image.WriteRoomLink(4, room, LinkLeft, room == 1 ? 0 : room - 1);
        image.WriteRoomLink(4, room, LinkRight, room == 3 ? 0 : room + 1);
    }
    // The start position byte 4 names room 4, so room 4 is not spare though it has no links.
    image.WriteByte(4, StartPosition, 4);
    EXPECT_EQ(image.FirstSpareRoom(4), 5) << "room 4 holds the kid's start";
    image.WriteRoomLink(4, 2, LinkDown, 5); // named one way only: not spare
    // Room 5 is named by room 2's down link, so it is not spare even with no links of its own, and
    // room 2 is now badly linked.
    EXPECT_EQ(image.FirstSpareRoom(4), 6);
    image.WriteRoomLink(4, 6, LinkUp, 200); // a link of its own, even a broken one
    EXPECT_EQ(image.FirstSpareRoom(4), 7);
    EXPECT_EQ(image.FirstBadlyLinkedRoom(4), 2);

    // Once every room from 7 up links to itself, no room is spare.
    for (int room = 7; room <= 24; ++room)
        image.WriteRoomLink(4, room, LinkLeft, room);
    EXPECT_EQ(image.FirstSpareRoom(4), NoRoom);
}

TEST(LevelSetImage, ClearRoomAndFirstLeftWallRoom)
{
    TLevelSetImage image = MakeDemoLevelSet();
    EXPECT_EQ(image.FirstLeftWallRoom(2), 1); // room 1: wall on the left, no left link
    image.WriteForeTile(2, 3, 5, 0x20 | ttPotion);
    // ClearRoom rewrites every fore and back byte of room 3 but keeps its links to rooms 2 and 4.
    image.ClearRoom(2, 3);
    for (int t = 0; t < 30; ++t)
    {
        // Tiles 0, 10 and 20 start the three rows of ten, so the cleared room has a wall down its
        // left side.
        const int expected = (t == 0 || t == 10 || t == 20) ? ttWall : ttEmpty;
        EXPECT_EQ(image.ReadForeTile(2, 3, t), expected) << "tile " << t; // whole bytes
        EXPECT_EQ(image.ReadBackTile(2, 3, t), 0) << "tile " << t;
    }
    EXPECT_EQ(image.ReadRoomLink(2, 3, LinkLeft), 2);
    EXPECT_EQ(image.ReadRoomLink(2, 3, LinkRight), 4);
    // After room 1 gets a left link, no room of level 2 has both a left wall and no left link.
    image.WriteRoomLink(2, 1, LinkLeft, 9);
    EXPECT_EQ(image.FirstLeftWallRoom(2), NoRoom); // room 3's left link is 2
}

TEST(LevelSetImage, OurDemoSetPassesTheFormatCheck)
{
    for (bool is_4d : {false, true})
    {
        const QByteArray bytes = MakeDemoLevelSet(is_4d).Bytes();
        EXPECT_EQ(bytes.size(), is_4d ? 37039 : 37031);
        // Header: index offset 36901 and index size 130, little-endian.
        EXPECT_EQ(bytes.left(6), QByteArray("\x25\x90\x00\x00\x82\x00", 6));
        EXPECT_EQ(levelstest::VerifyLevelSet(bytes, 0, 15), QStringList());
        for (int level = 0; level < 16; ++level)
            EXPECT_EQ(levelstest::VerifyRoomChain(bytes, level, 24), QStringList());
    }
}

// The format check is only worth something if it speaks up: each spoiled fact is reported.
TEST(LevelSetImage, FormatCheckReportsEachSpoiledFact)
{
    const QByteArray good = MakeDemoLevelSet().Bytes();
    const int body = 7 + 5 * 2306; // level 5
    struct Case
    {
        const char* name;
        int offset;
        int value;
        const char* fault;
    };
    // In the event cases, 0x80 sets the end bit so the chain stops at event 1. A value of 26
    // leaves the room's low bits at 0, and 0x40 sets them to 2.
    const Case cases[] = {
        {"checksum", body - 1, -1, "checksum"},
        {"index offset", 0, 0x26, "header"},
        {"index size", 4, 0x81, "header"},
        {"start direction", body + 2114, 1, "start direction"},
        {"guard direction", body + 2143 + 2, 7, "direction 7"},
        {"guard skill", body + 2215 + 2, 10, "skill 10"},
        {"guard colour", body + 2263 + 2, 0, "colour 0"},
        {"guard location", body + 2119 + 2, 31, "guard location 31"},
        {"event byte II low bits", body + 1696 + 1, 1, "event 1"},
        {"event room 0", body + 1440 + 1, 26 | 0x80, "names room 0"},
        {"event tile 30", body + 1440 + 1, 0x40 | 30 | 0x80, "tile 30"},
        {"event names a floor", body + 1440 + 1, 0x40 | 20 | 0x80, "names type 1"},
    };
    for (const Case& c : cases)
    {
        QByteArray bytes = good;
        // A value of -1 adds one to the byte already there, which is enough to break the level's
        // checksum.
        bytes[c.offset] = static_cast<char>(c.value < 0 ? bytes[c.offset] + 1 : c.value);
        const QStringList faults = levelstest::VerifyLevelSet(bytes, 5, 5);
        EXPECT_TRUE(faults.join('\n').contains(c.fault))
            << c.name << ": " << faults.join('\n').toStdString();
    }
    // The unspoiled copy has no faults, so each fault above comes from its one changed byte.
    EXPECT_EQ(levelstest::VerifyLevelSet(good, 5, 5), QStringList());
}
