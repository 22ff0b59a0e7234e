/*
 * Tests for the room-piece reader. CharToTile maps a piece-file character to a tile type, and the
 * result depends on the level and piece number. CharClass names the class of a character.
 * LoadPiece reads a piece file into the Upper, Lower and Third rows of a TPieceBuffer. The tests
 * check a fixed table of mappings, sweep the level-dependent characters over levels 1 to 15, and
 * load good and bad files written into a temporary folder.
 */
#include "levels/level_set_image.h"
#include "levels/room_piece.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/temp_dir.h"

#include <set>

#include <gtest/gtest.h>

using namespace levels;

// Each row gives a character, a level, a piece number and the tile type CharToTile must return. A
// character is listed more than once where its tile changes with the level, for example 0xF1 gives
// 2 on level 3 but 1 on level 13.
TEST(RoomPiece, CharactersDrawTheirTiles)
{
    struct Case
    {
        unsigned char c;
        int level;
        int piece;
        int type;
    };
    const Case cases[] = {
        {0xB1, 3, 2, 20}, {'.', 3, 2, 0},   {'_', 3, 2, 1},   {0xAA, 3, 2, 11}, {0xF1, 3, 2, 2},
        {0xF1, 13, 2, 1}, {0xF2, 3, 2, 1},  {'&', 3, 2, 2},   {'&', 13, 2, 1},  {'q', 3, 2, 6},
        {'q', 13, 2, 6},  {0xF7, 3, 2, 14}, {0xBA, 3, 2, 3},  {0xC9, 1, 1, 19}, {0xC9, 1, 2, 16},
        {0xC9, 2, 1, 16}, {0xBB, 1, 1, 19}, {0xBB, 4, 3, 17}, {'!', 3, 2, 19},  {0xCB, 2, 2, 9},
        {0xCB, 3, 2, 0},  {0xCA, 13, 2, 8}, {0xCF, 5, 2, 8},  {0xCF, 3, 2, 1},  {0xCE, 1, 2, 3},
        {0xCE, 12, 2, 3}, {0xCE, 3, 2, 18}, {0xED, 3, 2, 10}, {0x9F, 1, 1, 22}, {0x9F, 1, 2, 1},
        {'1', 3, 2, 4},   {'9', 3, 2, 4},   {'0', 3, 2, 0},   {':', 3, 2, 0},   {'A', 3, 2, 15},
        {'Z', 3, 2, 15},  {'a', 3, 2, 6},   {'k', 3, 2, 6},   {0xEA, 3, 2, 1},  {'\'', 3, 2, 0},
        {'P', 3, 2, 1},   {'p', 3, 2, 0},   {'#', 3, 2, 0},   {0x80, 3, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharToTile(c.level, c.piece, c.c), c.type)
            << "char 0x" << std::hex << int(c.c) << std::dec << " level " << c.level << " piece "
            << c.piece;
    // '0' falls outside the "1~9" class and reports "others", which agrees with the table above:
    // '0' gives tile 0 while '1' and '9' give 4.
    EXPECT_EQ(CharClass('5'), "1~9");
    EXPECT_EQ(CharClass('0'), "others");
    EXPECT_EQ(CharClass('M'), "A~Z");
    EXPECT_EQ(CharClass('m'), "a~z");
}

// The characters whose tile depends on the level (or on being level 1's first piece), over all
// fifteen levels and the first and a later piece.
TEST(RoomPiece, LevelDependentCharactersOverEveryLevel)
{
    // A row's in_those tile applies on the levels in its set and its elsewhere tile on all other
    // levels. For example, 0xCB gives 9 on level 2 but 0 on level 3, as in the first test.
    const std::set<int> spikeless = {13};
    const std::set<int> big_pillars = {2, 5, 9, 10, 12, 13};
    const std::set<int> plain_pillars = {1, 2, 12, 13};
    const struct
    {
        unsigned char c;
        const std::set<int>* levels; // nullptr: the first piece of level 1
        int in_those;
        int elsewhere;
    } rows[] = {
        {0xF1, &spikeless, 1, 2},   {'&', &spikeless, 1, 2},    {0xCB, &big_pillars, 9, 0},
        {0xCA, &big_pillars, 8, 1}, {0xCF, &big_pillars, 8, 1}, {0xCE, &plain_pillars, 3, 18},
        {0xC9, nullptr, 19, 16},    {0xBB, nullptr, 19, 17},    {0x9F, nullptr, 22, 1},
    };
    for (int level = 1; level <= 15; ++level)
    {
        for (int piece : {1, 2})
        {
            for (const auto& row : rows)
            {
                // A row with a null set depends only on being the first piece of level 1. For
                // example, 0xC9 gives 19 there and 16 on every other level and piece.
                const bool in_those =
                    row.levels ? row.levels->count(level) != 0 : (level == 1 && piece == 1);
                EXPECT_EQ(CharToTile(level, piece, row.c), in_those ? row.in_those : row.elsewhere)
                    << "char 0x" << std::hex << int(row.c) << std::dec << " level " << level
                    << " piece " << piece;
            }
            // "q" draws spikes or a floor first, but ends as a drop button everywhere.
            EXPECT_EQ(CharToTile(level, piece, 'q'), 6) << "level " << level;
        }
    }
}

TEST(RoomPiece, LoadPieceReadsTwoRoomsOfTenColumns)
{
    // Line one has thirteen characters, but "XYZ" past column ten is dropped. The second line
    // still begins at Upper[10].
    testsupport::TempDir dir;
    // LF line ends, longer lines and further lines are accepted; only ten columns count.
    dir.Write("a.rlv", "_____.....XYZ\n1.........\n..........\n#########A\n" +
                           QByteArray(10, '\xED') + "\n.........p\nextra line\n");
    TPieceBuffer buffer;
    QString error;
    ASSERT_TRUE(LoadPiece(dir.Native("a.rlv"), buffer, &error)) << error.toStdString();
    // Upper holds lines one to three at ten columns each, so Upper[0..9] is line one. Its five '_'
    // read as floor and its five '.' as empty.
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(CharToTile(3, 2, buffer.Upper[t]), t < 5 ? ttFloor : ttEmpty) << t;
    EXPECT_EQ(buffer.Upper[10], '1');
    // Lower holds lines four to six the same way. Lower[0] and Lower[9] are the ends of
    // "#########A", Lower[15] falls in the 0xED line, and Lower[29] is the final 'p' of line six.
    EXPECT_EQ(buffer.Lower[0], '#');
    EXPECT_EQ(buffer.Lower[9], 'A');
    EXPECT_EQ(buffer.Lower[15], 0xED);
    EXPECT_EQ(buffer.Lower[29], 'p');
    // Third is not filled from the file. Every entry ends as 0xB1, which the first test maps to
    // tile 20 on level 3.
    for (std::uint8_t c : buffer.Third)
        EXPECT_EQ(c, 0xB1);
}

TEST(RoomPiece, ShortOrMissingPiecesAreRejectedByName)
{
    testsupport::TempDir dir;
    struct Case
    {
        const char* name;
        QByteArray text;
        const char* message_part;
    };
    // The cases are a nine-column fourth line, only five lines, an empty sixth line, and bare CR
    // line ends. With bare CR ends the lines are still split, so only the five-column sixth line
    // is reported.
    const Case cases[] = {
        {"short_line.rlv",
         levelstest::PieceText(
             {"..........", "..........", "..........", ".........", "..........", ".........."}),
         "Line 4"},
        {"five_lines.rlv",
         levelstest::PieceText(
             {"..........", "..........", "..........", "..........", ".........."}),
         "fewer than six lines"},
        {"empty_sixth.rlv",
         "..........\r\n..........\r\n..........\r\n..........\r\n..........\r\n\r\n", "Line 6"},
        {"cr_only.rlv", "..........\r..........\r..........\r..........\r..........\r.....\r",
         "Line 6"},
    };
    for (const Case& c : cases)
    {
        dir.Write(c.name, c.text);
        TPieceBuffer buffer;
        // Upper is pre-filled with 'x' so the last check proves that a failed load writes nothing
        // into the buffer.
        buffer.Upper.fill('x');
        QString error;
        EXPECT_FALSE(LoadPiece(dir.Native(c.name), buffer, &error)) << c.name;
        EXPECT_TRUE(error.contains(c.name)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.message_part)) << error.toStdString();
        EXPECT_EQ(buffer.Upper[0], 'x') << c.name;
    }
    TPieceBuffer buffer;
    QString error;
    // A file that does not exist also fails, and its error names the file.
    EXPECT_FALSE(LoadPiece(dir.Native("missing.rlv"), buffer, &error));
    EXPECT_TRUE(error.contains("missing.rlv")) << error.toStdString();
}
