/*
 * Tests TRandomTourna, which builds levels 1 to 13 of a tournament from room-piece files. The
 * pieces sit in start, pass and end folders named by their in and out openings, and the header,
 * level 0, levels 14 and 15 come from a template. Every random draw goes through
 * platform::RandSeed and platform::Random, so setting the seed makes a run repeatable. The replay
 * tests redraw the same sequence by hand to predict the log, the start position, the links, the
 * guards and the door rows. They finish by checking that the generator left the seed exactly where
 * the replay did.
 */
#include "levels/demo_levels.h"
#include "levels/random_tourna.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/temp_dir.h"

#include "platform/random.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSet>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace levels;

namespace {

// A launcher folder holding our own template and room pieces.
class RandomTourna : public ::testing::Test
{
protected:
    // Each test gets a fresh launcher folder holding the demo template and pieces.
    void SetUp() override { levelstest::WriteDemoTournament(m_dir.Path()); }

    TGenerateResult Generate(std::uint32_t seed)
    {
        // Resets the global seed before each run, so one seed always replays the same draws.
        platform::RandSeed = seed;
        return m_tourna.Generate(m_dir.WithBackslash());
    }
    QByteArray Result() const { return m_dir.Read("rand_tourna_new/rand_tourna_levels.dat"); }
    QByteArray Log() const { return m_dir.Read("log.txt"); }

    testsupport::TempDir m_dir;
    TRandomTourna m_tourna;
};

} // namespace

// One stored result per seed: the SHA-256 of the level set and of the log. A change in the order
// of draws, in a rule or in the order of a piece folder changes them, between versions and not only
// between two runs of one build. Besides our demo pieces every pass folder holds a piece with two
// level doors and a torch in one room, so the mirror's two-part and torch fixes count too.
TEST_F(RandomTourna, EachSeedGivesItsStoredSetAndLog)
{
    const QByteArray twin_doors =
        levelstest::PieceText({"..........", ".\xC9\xBB..\xC9\xBB.!.", "__________", "..........",
                               "..'.......", "__________"});
    // Adds the twin-door piece to all nine pass folders, 1-1 to 3-3, so every pass draw may pick
    // it.
    for (int in = 1; in <= 3; ++in)
        for (int out = 1; out <= 3; ++out)
            m_dir.Write(QStringLiteral("rand_tourna_new/02_pass/%1-%2/pass_twin_doors.rlv")
                            .arg(in)
                            .arg(out),
                        twin_doors);
    struct Case
    {
        std::uint32_t seed;
        const char* set_sha256;
        const char* log_sha256;
    };
    const Case cases[] = {
        {1234, "0150dd4489855a06fd6e1832e6d51818c7647680275a9924bbb42ab504d7a137",
         "d8712a8c1a37786c220c604ed9ba2b19c29227712f8f336360aed052d0191f00"},
        {20240607, "0830aca01c908a4eb2e678a8299b8a46dd8b2d301595ddc8979fb5912738aa4f",
         "ad8c5185d86806947a235f2e19117997273757ef0d80236ebd1c4eb31c9c7e8f"},
        {4000000000u, "5c024e8949eef6c39f855b1cd54738aac06799384978bf9f005ba4f1bc867339",
         "17c3868765886caa29cf9c96fa02d923dc9cb458a0eec0ad661007fd0bcc917e"},
    };
    const auto sha256 = [](const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
    };
    // Each seed must produce a full-size set whose SHA-256 and log SHA-256 match the stored
    // values.
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Generate(c.seed).Ok) << "seed " << c.seed;
        EXPECT_EQ(Result().size(), LevelFileSize) << "seed " << c.seed;
        EXPECT_EQ(sha256(Result()), std::string(c.set_sha256)) << "seed " << c.seed;
        EXPECT_EQ(sha256(Log()), std::string(c.log_sha256)) << "seed " << c.seed;
    }
}

TEST_F(RandomTourna, GeneratedSetsAreSoundForManySeeds)
{
    const QByteArray templ = MakeDemoLevelSet().Bytes();
    for (std::uint32_t seed = 1; seed <= 25; ++seed)
    {
        const TGenerateResult result = Generate(seed * 7919);
        ASSERT_TRUE(result.Ok) << result.Message.toStdString();
        const QByteArray set = Result();
        ASSERT_EQ(set.size(), LevelFileSize);
        // Header, level 0, levels 14 and 15 and the index come from the template.
        const int level1 = TLevelSetImage::ChecksumOffset(1);
        const int level14 = TLevelSetImage::ChecksumOffset(14);
        EXPECT_EQ(set.left(level1), templ.left(level1)) << "seed " << seed;
        EXPECT_EQ(set.mid(level14), templ.mid(level14)) << "seed " << seed;
        EXPECT_EQ(levelstest::VerifyLevelSet(set, 1, 13), QStringList()) << "seed " << seed;
        for (int level = 1; level <= 13; ++level)
            EXPECT_EQ(levelstest::VerifyRoomChain(set, level, 24), QStringList())
                << "seed " << seed;
        // Level 12 has no guards.
        const int body12 = TLevelSetImage::BodyOffset(12);
        // Byte 2119 + room holds a room's guard tile, and 30 means that room has no guard. The
        // same layout is used by the replay test below.
        for (int room = 0; room < 24; ++room)
            EXPECT_EQ(static_cast<unsigned char>(set[body12 + 2119 + room]), 30) << "seed " << seed;
        // The kid starts in one of the level's rooms.
        for (int level = 1; level <= 13; ++level)
        {
            // The start room byte must be at least 1 and the start tile at most 29, which is
            // within a room's 30 tiles.
            const int body = TLevelSetImage::BodyOffset(level);
            EXPECT_GE(static_cast<unsigned char>(set[body + 2112]), 1);
            EXPECT_LE(static_cast<unsigned char>(set[body + 2113]), 29);
        }
        EXPECT_TRUE(result.Notices.isEmpty()) << "seed " << seed;
    }
}

TEST_F(RandomTourna, LogListsEachLevelsPieces)
{
    QList<int> progress;
    // The progress callback receives each generated level once, in order.
    m_tourna.OnProgress = [&](int position) { progress << position; };
    ASSERT_TRUE(Generate(77).Ok);
    EXPECT_EQ(progress, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

    const QList<QByteArray> lines = Log().split('\n');
    int i = 0;
    for (int level = 1; level <= 13; ++level)
    {
        ASSERT_LT(i, lines.size());
        // The log lines end in CRLF, so splitting on '\n' leaves '\r' at the end of each line.
        // Each level's block is a begin line, numbered piece lines, an end line and a blank line.
        EXPECT_EQ(lines[i++],
                  QStringLiteral("*** Level %1 creation begins ***\r").arg(level).toLatin1());
        int pieces = 0;
        while (i < lines.size() && lines[i].startsWith("--- "))
        {
            const QByteArray& line = lines[i++];
            ++pieces;
            EXPECT_TRUE(line.startsWith(QStringLiteral("--- %1: ").arg(pieces).toLatin1()))
                << line.constData();
            EXPECT_TRUE(line.endsWith(".rlv ---\r")) << line.constData();
            if (level == 3)
            {
                EXPECT_FALSE(line.contains("avoiding_g_easily")) << line.constData();
            }
            if (level == 12)
            {
                EXPECT_FALSE(line.contains("fake_encounter")) << line.constData();
            }
        }
        // The level size is drawn as 8, 9 or 10 pieces, so the piece lines must number within that
        // range.
        EXPECT_GE(pieces, 8) << "level " << level;
        EXPECT_LE(pieces, 10) << "level " << level;
        EXPECT_EQ(lines[i++],
                  QStringLiteral("*** Level %1 creation ended ***\r").arg(level).toLatin1());
        EXPECT_EQ(lines[i++], "\r");
    }
    // The log ends with a newline, so the last split element is empty.
    EXPECT_EQ(lines.value(i), ""); // end of file
}

TEST_F(RandomTourna, PathsComeFromTheLauncherFolderNotTheCurrentOne)
{
    testsupport::TempDir elsewhere;
    // The current folder is moved to an empty temporary folder. Nothing may be written there,
    // because every path must be built from the launcher folder.
    testsupport::CurrentDirGuard guard(elsewhere.Path());
    ASSERT_TRUE(Generate(5).Ok);
    EXPECT_EQ(Result().size(), LevelFileSize);
    EXPECT_FALSE(elsewhere.Exists("log.txt"));
    EXPECT_TRUE(
        QDir(elsewhere.Path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(RandomTourna, ErrorsStopGenerationWithAMessageNamingTheCulprit)
{
    struct Case
    {
        const char* name;
        std::function<void(const testsupport::TempDir&)> spoil;
        const char* message_part;
    };
    // Replaces each start folder with an empty one, so level 1 finds no start piece.
    const auto empty_starts = [](const testsupport::TempDir& dir) {
        for (const char* f : {"0-1", "0-2", "0-3"})
        {
            QDir(dir.Native(QStringLiteral("rand_tourna_new/01_start/%1").arg(f)))
                .removeRecursively();
            dir.MakeDir(QStringLiteral("rand_tourna_new/01_start/%1").arg(f));
        }
    };
    const Case cases[] = {
        {"empty piece folder", empty_starts, "no room pieces"},
        {"short piece line",
         [&](const testsupport::TempDir& dir) {
             empty_starts(dir);
             for (const char* f : {"0-1", "0-2", "0-3"})
                 dir.Write(QStringLiteral("rand_tourna_new/01_start/%1/bad.rlv").arg(f),
                           levelstest::PieceText({"..........", "..........", "__________",
                                                  "..........", "......", "__________"}));
         },
         "Line 5 of the room piece"},
        {"no template",
         [](const testsupport::TempDir& dir) {
             QFile::remove(dir.Native("rand_tourna_new/levelset.template"));
         },
         "levelset.template"},
    };
    for (const Case& c : cases)
    {
        // Each case spoils its own fresh folder, so one case cannot affect the next. The log must
        // still exist afterwards.
        testsupport::TempDir dir;
        levelstest::WriteDemoTournament(dir.Path());
        c.spoil(dir);
        platform::RandSeed = 3;
        const TGenerateResult result = m_tourna.Generate(dir.WithBackslash());
        EXPECT_FALSE(result.Ok) << c.name;
        EXPECT_TRUE(result.Message.contains(c.message_part))
            << c.name << ": " << result.Message.toStdString();
        EXPECT_FALSE(dir.Exists("rand_tourna_new/rand_tourna_levels.dat")) << c.name;
        EXPECT_TRUE(dir.Exists("log.txt")) << c.name; // closed, with what was logged so far
    }
}

TEST_F(RandomTourna, LevelThreeWithoutAnEligiblePieceStopsInsteadOfLooping)
{
    testsupport::TempDir dir;
    // Every start, end and pass piece carries "avoiding_g_easily" in its name, in mixed case in
    // the start and end folders. The log tests show that level 3 never uses such pieces, so level
    // 3 has no piece to choose. Generation must fail naming level 3 after level 2 has been logged
    // as ended.
    for (const char* folder :
         {"01_start/0-1", "01_start/0-2", "01_start/0-3", "03_end/1-0", "03_end/2-0", "03_end/3-0"})
        dir.Write(QString("rand_tourna_new/") + folder + "/Only_Avoiding_G_Easily.rlv",
                  levelstest::PieceText({"..........", "..........", "__________", "..........",
                                         "..........", "__________"}));
    for (int in = 1; in <= 3; ++in)
        for (int out = 1; out <= 3; ++out)
            dir.Write(QStringLiteral("rand_tourna_new/02_pass/%1-%2/x_avoiding_g_easily.rlv")
                          .arg(in)
                          .arg(out),
                      levelstest::PieceText({"..........", "..........", "__________", "..........",
                                             "..........", "__________"}));
    dir.Write("rand_tourna_new/levelset.template", MakeDemoLevelSet().Bytes());
    platform::RandSeed = 11;
    const TGenerateResult result = m_tourna.Generate(dir.WithBackslash());
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.contains("level 3")) << result.Message.toStdString();
    EXPECT_TRUE(dir.Read("log.txt").contains("*** Level 2 creation ended ***"));
}

TEST(PickPiece, DrawsByIndexInTheDocumentedFolderOrder)
{
    testsupport::TempDir dir;
    const QByteArray piece = levelstest::PieceText(
        {"..........", "..........", "__________", "..........", "..........", "__________"});
    // Sorted by lower-cased bytes: "a_b", "ab", "B", "c" ("_" sorts before "b").
    for (const char* name : {"c.rlv", "B.rlv", "ab.rlv", "a_b.rlv", "notes.txt"})
        dir.Write(QStringLiteral("rand_tourna_new/02_pass/2-3/%1").arg(name), piece);
    // The sort uses lower-cased bytes, where '_' comes before 'b' and "B" sorts as "b". The .txt
    // file is not a piece and is left out.
    const QStringList sorted = {"a_b.rlv", "ab.rlv", "B.rlv", "c.rlv"};
    TRandomTourna tourna;
    tourna.SetLauncherDir(dir.Path());
    // Plan[2] makes piece 2 come from folder 2-3, the folder filled above.
    tourna.Plan[2] = {2, 3, "straight"};
    QSet<QString> seen;
    for (std::uint32_t seed = 0; seed < 40; ++seed)
    {
        platform::RandSeed = seed;
        ASSERT_TRUE(tourna.PickPiece(5, 2, 8)) << tourna.LastError.toStdString();
        // Re-seeding and drawing Random(4) predicts the index PickPiece chose. Forty seeds are
        // enough for all four names to be seen.
        platform::RandSeed = seed;
        const QString expected = sorted[platform::Random(4)];
        EXPECT_EQ(tourna.CurrentPieceName, expected) << "seed " << seed;
        seen.insert(expected);
        // Level 12 lower-cases the name and still finds the file.
        platform::RandSeed = seed;
        ASSERT_TRUE(tourna.PickPiece(12, 2, 8)) << tourna.LastError.toStdString();
        EXPECT_EQ(tourna.CurrentPieceName, expected.toLower()) << "seed " << seed;
    }
    EXPECT_EQ(seen.size(), 4);
}

// Pieces without potions, guards, spike marks or floors draw nothing while they are built,
// shifted or mirrored, so a level's draws are exactly: its size, its shift (8 pieces only), the
// plan's openings, one pick per piece and the mirror decision. Replaying them predicts the log,
// the start position and the first room's links of every level, and the generator's final seed.
TEST(CreateLevel, DrawsSizeShiftPlanPicksAndMirrorInThatOrder)
{
    testsupport::TempDir dir;
    const QByteArray walls = levelstest::PieceText(
        {"##########", "##########", "##########", "##########", "##########", "##########"});
    const QByteArray start = levelstest::PieceText(
        {"##########", "##########", "#####p####", "##########", "##########", "##########"});
    for (int out = 1; out <= 3; ++out)
    {
        dir.Write(QStringLiteral("rand_tourna_new/01_start/0-%1/s.rlv").arg(out), start);
        dir.Write(QStringLiteral("rand_tourna_new/03_end/%1-0/e.rlv").arg(out), walls);
        for (int in = 1; in <= 3; ++in)
            dir.Write(QStringLiteral("rand_tourna_new/02_pass/%1-%2/p.rlv").arg(in).arg(out),
                      walls);
    }
    dir.Write("rand_tourna_new/levelset.template", MakeDemoLevelSet().Bytes());

    const std::uint32_t seed = 1;
    platform::RandSeed = seed;
    TRandomTourna tourna;
    const TGenerateResult result = tourna.Generate(dir.WithBackslash());
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    const std::uint32_t seed_after = platform::RandSeed;
    const QByteArray set = dir.Read("rand_tourna_new/rand_tourna_levels.dat");
    const QList<QByteArray> log = dir.Read("log.txt").split('\n');

    platform::RandSeed = seed;
    int line = 0;
    QSet<int> sizes;
    QSet<int> shifts;
    int mirrored = 0;
    for (int level = 1; level <= 13; ++level)
    {
        // The size draw r runs from 1 to 100. A value up to 80 gives 8 pieces, 81 to 90 gives 9,
        // and 91 to 100 gives 10.
        const int r = platform::Random(100) + 1;
        const int pieces = r <= 80 ? 8 : (r <= 90 ? 9 : 10);
        // Only 8-piece levels draw a shift of 0 to 2. Larger levels draw nothing here.
        const int shift = pieces == 8 ? platform::Random(3) : 0;
        std::vector<int> out(static_cast<size_t>(pieces) + 1, 0);
        for (int p = 1; p < pieces; ++p)
            out[static_cast<size_t>(p)] = platform::Random(3) + 1;
        // Each folder holds one piece, so every pick is Random(1) and always 0. The draw still
        // counts toward the final seed.
        for (int p = 1; p <= pieces; ++p)
            EXPECT_EQ(platform::Random(1), 0); // the pick in a folder of one piece
        // The mirror is chosen when the draw plus one is 5 or more, which covers 6 of the 10
        // values.
        const bool mirror = platform::Random(10) + 1 >= 5;
        sizes.insert(pieces);
        shifts.insert(shift);
        mirrored += mirror ? 1 : 0;

        ++line; // "*** Level L creation begins ***"
        for (int p = 1; p <= pieces; ++p)
        {
            const int in = p == 1 ? 0 : out[static_cast<size_t>(p - 1)];
            const char* name = p == 1 ? "s.rlv" : (p == pieces ? "e.rlv" : "p.rlv");
            EXPECT_EQ(log.value(line++), QStringLiteral("--- %1: %2-%3 %4 ---\r")
                                             .arg(p)
                                             .arg(in)
                                             .arg(out[static_cast<size_t>(p)])
                                             .arg(name)
                                             .toLatin1())
                << "level " << level;
        }
        line += 2; // "*** Level L creation ended ***", ""

        const int body = TLevelSetImage::BodyOffset(level);
        const auto at = [&](int offset) { return static_cast<unsigned char>(set[body + offset]); };
        // The "p" at tile 25 of room 1, moved down by the shift into room 2.
        const int room = shift == 0 ? 1 : 2;
        const int tile = shift == 0 ? 25 : 25 + 10 * shift - 30;
        EXPECT_EQ(at(2112), room) << "level " << level;
        // The mirror reverses the column within the row. For example, tile 25 becomes 20 + 9 - 5 =
        // 24.
        const int mirrored_tile = tile / 10 * 10 + 9 - tile % 10;
        EXPECT_EQ(at(2113), mirror ? mirrored_tile : tile) << "level " << level;
        // Level 1 starts facing 255 and the other levels facing 0. The mirror turns each into the
        // other.
        const int facing = level == 1 ? 255 : 0;
        EXPECT_EQ(at(2114), mirror ? 255 - facing : facing) << "level " << level;
        // Room 1 leads on to the next piece's upper room: room 3, or 4 with three rooms a piece.
        const int next = shift == 0 ? 3 : 4;
        EXPECT_EQ(at(1952 + 0), mirror ? next : 0) << "level " << level;
        EXPECT_EQ(at(1952 + 1), mirror ? 0 : next) << "level " << level;
    }
    // Equal seeds prove the replay made exactly the generator's draws, in count and in order.
    EXPECT_EQ(platform::RandSeed, seed_after) << "the generator drew more or less than replayed";
    // The seed was chosen so that the replay sees every size, every shift and both mirror cases.
    EXPECT_EQ(sizes.size(), 3);
    EXPECT_EQ(shifts.size(), 3);
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 13);
}

// Pass pieces that hold a guard mark, two level doors and two torches (no floors, so no torch
// draws; a wall top row, so shifting draws nothing). Replaying every draw of Generate predicts
// each guard (BuildPiece: direction, skill, colour; ShiftLevel: skill, direction, colour; the
// mirror: skill then colour, room by room) and the door row after the mirror's fixes: both doors
// put right, the torch that now stands before a wall turned to debris.
TEST(CreateLevel, ReplaysGuardsDoorsAndTorchesThroughShiftAndMirror)
{
    testsupport::TempDir dir;
    const QByteArray walls = levelstest::PieceText(
        {"##########", "##########", "##########", "##########", "##########", "##########"});
    const QByteArray start = levelstest::PieceText(
        {"##########", "##########", "#####p####", "##########", "##########", "##########"});
    const QByteArray pass =
        levelstest::PieceText({"##########", "#!.\xC9\xBB\xC9\xBB.!#", "##########", "##########",
                               "####'#####", "##########"});
    for (int out = 1; out <= 3; ++out)
    {
        dir.Write(QStringLiteral("rand_tourna_new/01_start/0-%1/s.rlv").arg(out), start);
        dir.Write(QStringLiteral("rand_tourna_new/03_end/%1-0/e.rlv").arg(out), walls);
        for (int in = 1; in <= 3; ++in)
            dir.Write(QStringLiteral("rand_tourna_new/02_pass/%1-%2/p.rlv").arg(in).arg(out), pass);
    }
    dir.Write("rand_tourna_new/levelset.template", MakeDemoLevelSet().Bytes());

    // The door row by column, as built and after the mirror.
    const int built[10] = {20, 19, 0, 16, 17, 16, 17, 0, 19, 20};
    const int mirrored_row[10] = {20, 19, 0, 16, 17, 16, 17, 0, 14, 20};
    struct TGuard
    {
        int Room;
        int Tile;
        int Direction;
        int Skill;
        int Colour;
    };
    QSet<int> shifts;
    int mirrored = 0;
    int guards_checked = 0;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u})
    {
        platform::RandSeed = seed;
        TRandomTourna tourna;
        const TGenerateResult result = tourna.Generate(dir.WithBackslash());
        ASSERT_TRUE(result.Ok) << result.Message.toStdString();
        const std::uint32_t seed_after = platform::RandSeed;
        const QByteArray set = dir.Read("rand_tourna_new/rand_tourna_levels.dat");

        platform::RandSeed = seed;
        for (int level = 1; level <= 13; ++level)
        {
            const int r = platform::Random(100) + 1;
            const int pieces = r <= 80 ? 8 : (r <= 90 ? 9 : 10);
            const int shift = pieces == 8 ? platform::Random(3) : 0;
            for (int p = 1; p < pieces; ++p)
                platform::Random(3); // the plan's openings
            std::vector<TGuard> guards;
            for (int p = 1; p <= pieces; ++p)
            {
                EXPECT_EQ(platform::Random(1), 0); // the pick in a folder of one piece
                if (p == 1 || p == pieces)
                    continue;
                EXPECT_EQ(platform::Random(1), 0); // the one guard mark
                // A pass piece's guard stands at tile 14 in its second room. That is room 2p with
                // two rooms a piece, and 3p - 1 with three. Building draws its direction, skill
                // and colour in that order.
                TGuard guard{shift == 0 ? 2 * p : 3 * p - 1, 14, 0, 0, 0};
                guard.Direction = platform::Random(2) == 1 ? 255 : 0;
                guard.Skill = platform::Random(10);
                guard.Colour = platform::Random(7) + 1;
                guards.push_back(guard);
            }
            if (shift != 0)
            {
                for (TGuard& guard : guards)
                {
                    // Shifting moves the guard down 10 tiles per step, passing into the next room
                    // at 30. For example, shift 2 takes tile 14 to 34, which becomes tile 4 of the
                    // next room. Skill, direction and colour are then redrawn in that different
                    // order.
                    guard.Tile += 10 * shift;
                    if (guard.Tile >= 30)
                    {
                        guard.Room += 1;
                        guard.Tile -= 30;
                    }
                    guard.Skill = platform::Random(10);
                    guard.Direction = platform::Random(2) == 1 ? 255 : 0;
                    guard.Colour = platform::Random(7) + 1;
                }
            }
            // Level 12's guards are removed after building and shifting. The mirror therefore
            // makes no guard draws for that level.
            if (level == 12)
                guards.clear();
            const bool mirror = platform::Random(10) + 1 >= 5;
            if (mirror)
            {
                for (TGuard& guard : guards)
                {
                    // The mirror reverses the guard's column (tile 14 becomes 15) and turns its
                    // direction. It redraws skill, then colour.
                    guard.Tile = guard.Tile / 10 * 10 + 9 - guard.Tile % 10;
                    guard.Direction = guard.Direction == 0 ? 255 : 0;
                    guard.Skill = platform::Random(10);
                    guard.Colour = platform::Random(7) + 1;
                }
            }
            shifts.insert(shift);
            mirrored += mirror ? 1 : 0;

            const int body = TLevelSetImage::BodyOffset(level);
            const auto at = [&](int offset) {
                return static_cast<unsigned char>(set[body + offset]);
            };
            const std::string where = "seed " + std::to_string(seed) + " level " +
                                      std::to_string(level) + (mirror ? " mirrored" : "") +
                                      " shift " + std::to_string(shift);
            for (int room = 1; room <= 24; ++room)
            {
                const auto guard = std::find_if(guards.begin(), guards.end(),
                                                [&](const TGuard& g) { return g.Room == room; });
                if (guard == guards.end())
                {
                    EXPECT_EQ(at(2119 + room - 1), 30) << where << " room " << room;
                    continue;
                }
                EXPECT_EQ(at(2119 + room - 1), guard->Tile) << where << " room " << room;
                EXPECT_EQ(at(2143 + room - 1), guard->Direction) << where << " room " << room;
                EXPECT_EQ(at(2215 + room - 1), guard->Skill) << where << " room " << room;
                EXPECT_EQ(at(2263 + room - 1), guard->Colour) << where << " room " << room;
                ++guards_checked;
            }
            // The door row: row 1 of room A, moved down by the shift.
            for (int p = 2; p < pieces; ++p)
            {
                // The door row is row 1 of the piece's upper room, which is offset 10 in room 2p -
                // 1 when unshifted. Shift 1 moves it to row 2 of room 3p - 2, at offset 20. Shift
                // 2 moves it to row 0 of the next room, 3p - 1.
                const int room = shift == 0 ? 2 * p - 1 : (shift == 1 ? 3 * p - 2 : 3 * p - 1);
                const int row = shift == 0 ? 10 : (shift == 1 ? 20 : 0);
                for (int column = 0; column < 10; ++column)
                    EXPECT_EQ(at((room - 1) * 30 + row + column),
                              mirror ? mirrored_row[column] : built[column])
                        << where << " piece " << p << " column " << column;
            }
        }
        // A mismatch means the replay's draw order differs from the generator's.
        EXPECT_EQ(platform::RandSeed, seed_after)
            << "the generator drew more or less than replayed";
    }
    // The seeds were chosen so that the replay sees every shift and both mirror cases.
    EXPECT_EQ(shifts.size(), 3);
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 4 * 13);
    // Four seeds, 13 levels and up to 8 pass pieces each give well over 100 guards, so every path
    // of the replay is exercised.
    EXPECT_GT(guards_checked, 100);
}
