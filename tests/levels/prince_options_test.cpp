/*
 * Tests the Prince option logic. The mod-graphics table maps a game number to required dungeon,
 * palace and character sets, and CheckModGraphics and ApplyModGraphics check against it and apply
 * it. ModeTabsFor chooses which tabs appear for an environment and a graphics card. The option
 * files are read from a PopPack fixture. The file tests show that missing files are written with
 * their CRLF defaults, that indexes outside a list fall back to 0, and that a short file is moved
 * aside with one notice.
 */
#include "levels/prince_options.h"
#include "levels/tweak_options.h"
#include "platform/errors.h"
#include "platform/notices.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ModGraphics, HintAndYesFollowTheGameRowOrTheBrokenDungeons)
{
    // A hint of 18 means a game with a row has a checked column off its value. A hint of 17 comes
    // from games without a row in these cases: dungeon 6 or 11 gives 17 and dungeon 5 gives 0.
    // Applying without a row always sets the dungeon to 0.
    const struct
    {
        int game_number;
        levels::TGfxSelection chosen;
        int hint;
        levels::TGfxSelection after_yes;
    } cases[] = {
        {9, {9, 4, 7}, 0, {9, 4, 7}}, // character is "any" for game 9
        {9, {0, 4, 7}, 18, {9, 4, 7}},
        {24, {0, 3, 5}, 18, {11, 3, 5}}, // only the dungeon is checked and changed
        {24, {11, 8, 9}, 0, {11, 8, 9}},
        {3, {1, 0, 0}, 0, {1, 0, 0}},
        {48, {2, 2, 1}, 18, {2, 2, 0}},
        {1, {6, 2, 3}, 17, {0, 2, 3}}, // no row: "Brown" may break
        {1, {11, 0, 0}, 17, {0, 0, 0}},
        {1, {5, 0, 0}, 0, {0, 0, 0}},
        {49, {11, 1, 1}, 17, {0, 1, 1}},
    };
    for (const auto& c : cases)
    {
        const levels::ModGraphicsHint hint = levels::CheckModGraphics(c.game_number, c.chosen);
        EXPECT_EQ(hint.message, c.hint) << "game " << c.game_number;
        EXPECT_EQ(hint.show_yes, c.hint != 0) << "game " << c.game_number;
        const levels::TGfxSelection applied = levels::ApplyModGraphics(c.game_number, c.chosen);
        EXPECT_EQ(applied.DungeonSet, c.after_yes.DungeonSet) << "game " << c.game_number;
        EXPECT_EQ(applied.PalaceSet, c.after_yes.PalaceSet) << "game " << c.game_number;
        EXPECT_EQ(applied.CharacterSet, c.after_yes.CharacterSet) << "game " << c.game_number;
        // Only for a game with a row must the applied selection pass its own check. Without a row
        // the check can still warn, for example about the zeroed dungeon.
        if (levels::FindModGraphicsRow(c.game_number))
        {
            EXPECT_EQ(levels::CheckModGraphics(c.game_number, applied).message, 0)
                << "game " << c.game_number;
        }
    }
}

// Every row of the mod-graphics table: a game with a row wants its sets ("any" columns are
// neither checked nor changed); a game without one only warns about the broken dungeons.
TEST(ModGraphics, EveryRowOfTheTable)
{
    constexpr int any = -1;
    const struct
    {
        int game_number;
        int sets[3]; // dungeon, palace, character
    } rows[] = {
        {3, {1, 0, 0}},       {6, {8, 3, 4}},     {9, {9, 4, any}}, {10, {10, 5, 5}},
        {24, {11, any, any}}, {34, {12, 6, any}}, {35, {13, 7, 2}}, {43, {1, 8, 8}},
        {46, {5, 1, 3}},      {47, {16, 0, 9}},   {48, {2, 2, 0}},
    };
    const auto column = [](levels::TGfxSelection& s, int i) -> int& {
        return i == 0 ? s.DungeonSet : (i == 1 ? s.PalaceSet : s.CharacterSet);
    };
    std::set<int> with_rows;
    for (const auto& row : rows)
    {
        with_rows.insert(row.game_number);
        const std::string name = "game " + std::to_string(row.game_number);
        ASSERT_NE(levels::FindModGraphicsRow(row.game_number), nullptr) << name;
        // 30 matches no value in the table, so every column that is not "any" differs, and the
        // first check gives 18. After applying, the "any" columns still hold 30.
        const levels::TGfxSelection chosen{30, 30, 30};
        EXPECT_EQ(levels::CheckModGraphics(row.game_number, chosen).message, 18) << name;
        levels::TGfxSelection applied = levels::ApplyModGraphics(row.game_number, chosen);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(column(applied, i), row.sets[i] == any ? 30 : row.sets[i]) << name;
        EXPECT_EQ(levels::CheckModGraphics(row.game_number, applied).message, 0) << name;
        EXPECT_FALSE(levels::CheckModGraphics(row.game_number, applied).show_yes) << name;
        for (int i = 0; i < 3; ++i)
        {
            levels::TGfxSelection changed = applied;
            // Raising one column by 1 must bring back hint 18 and the yes button for checked
            // columns only. An "any" column may hold any value.
            column(changed, i) += 1;
            const levels::ModGraphicsHint hint = levels::CheckModGraphics(row.game_number, changed);
            EXPECT_EQ(hint.message, row.sets[i] == any ? 0 : 18) << name << " column " << i;
            EXPECT_EQ(hint.show_yes, row.sets[i] != any) << name << " column " << i;
        }
    }
    // Games 1 to 60 that have no row get 17 for dungeon 6 and nothing for dungeon 16. Applying
    // sets only the dungeon to 0 and leaves palace 4 and character 5 untouched.
    for (int game = 1; game <= 60; ++game)
    {
        if (with_rows.count(game))
            continue;
        EXPECT_EQ(levels::FindModGraphicsRow(game), nullptr) << "game " << game;
        EXPECT_EQ(levels::CheckModGraphics(game, {6, 30, 30}).message, 17) << "game " << game;
        EXPECT_EQ(levels::CheckModGraphics(game, {16, 30, 30}).message, 0) << "game " << game;
        const levels::TGfxSelection applied = levels::ApplyModGraphics(game, {16, 4, 5});
        EXPECT_EQ(applied.DungeonSet, 0) << "game " << game;
        EXPECT_EQ(applied.PalaceSet, 4) << "game " << game;
        EXPECT_EQ(applied.CharacterSet, 5) << "game " << game;
    }
}

TEST(ModeTabs, EnvironmentAndGraphicsCardDecideTheTabs)
{
    const struct
    {
        int environment;
        int card;
        bool graphics;
        bool mac;
        bool mac_active;
    } cases[] = {
        {0, 0, true, false, false}, // PC, VGA
        {0, 1, false, true, false}, // PC, EGA
        {0, 3, false, true, false}, // PC, Hercules
        {2, 0, false, true, true},  // second engine ("Mac" in this window)
        {3, 1, false, true, true},
    };
    // The graphics, cheats and save-edit tabs rise and fall together. Only environment 0 with card
    // 0 gets them, and every other case gets the Mac tab instead.
    for (const auto& c : cases)
    {
        const levels::ModeTabs tabs = levels::ModeTabsFor(c.environment, c.card);
        const std::string row =
            "environment " + std::to_string(c.environment) + ", card " + std::to_string(c.card);
        EXPECT_EQ(tabs.graphics, c.graphics) << row;
        EXPECT_EQ(tabs.cheats, c.graphics) << row;
        EXPECT_EQ(tabs.save_edit, c.graphics) << row;
        EXPECT_EQ(tabs.mac, c.mac) << row;
        EXPECT_EQ(tabs.mac_active, c.mac_active) << row;
    }
}

TEST(PrinceOptionFiles, MissingFilesGetTheirDefaultsWritten)
{
    poptest::PopPack pack;
    levels::ReadTweakOptionsFile();
    // Each missing file is created with its defaults as CRLF lines: seven lines for tweak.ini,
    // three for a game's .dpc and one for its .cmc and for custom.ini. The per-game files take the
    // folder of the game index, so index 1 gives "p06_tourna".
    EXPECT_EQ(pack.Read("launcher\\tweak.ini"), "1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(levels::TweakOptions().Deco, 1);
    EXPECT_EQ(levels::TweakOptions().Confuser, 1);

    const levels::TGfxSelection selection = levels::ReadGfxSelection(1);
    EXPECT_EQ(selection.DungeonSet, 0);
    EXPECT_EQ(pack.Read("launcher\\dpc\\p06_tourna.dpc"), "0\r\n0\r\n0\r\n");
    EXPECT_EQ(levels::ReadCheatModeFlag(1), 0);
    EXPECT_EQ(pack.Read("launcher\\cmodec\\p06_tourna.cmc"), "0\r\n");
    EXPECT_EQ(levels::ReadCustomLevelIndex(), 0);
    EXPECT_EQ(pack.Read("launcher\\custom.ini"), "0\r\n");
}

TEST(PrinceOptionFiles, StoredIndexesOutsideTheirListsFallBackToZero)
{
    poptest::PopPack pack;
    // The list sizes checked at the end are 17 dungeons, 9 palaces and 10 characters. Dungeon 17
    // and palace -1 therefore fall back to 0, while character 9 is kept. In the second file, 16
    // and 8 are the largest valid indexes, and 10 falls back to 0.
    pack.Write("launcher\\dpc\\p01_first.dpc", "17\r\n-1\r\n9\r\n");
    levels::TGfxSelection selection = levels::ReadGfxSelection(0);
    EXPECT_EQ(selection.DungeonSet, 0);
    EXPECT_EQ(selection.PalaceSet, 0);
    EXPECT_EQ(selection.CharacterSet, 9);
    pack.Write("launcher\\dpc\\p01_first.dpc", "16\r\n8\r\n10\r\n");
    selection = levels::ReadGfxSelection(0);
    EXPECT_EQ(selection.DungeonSet, 16);
    EXPECT_EQ(selection.PalaceSet, 8);
    EXPECT_EQ(selection.CharacterSet, 0);
}

TEST(PrinceOptionFiles, AGarbledFileIsKeptAsideForTheDefaults)
{
    poptest::PopPack pack;
    // The options are set away from their defaults first, so reading the defaults back is visible.
    // The file holds 3 of the 7 lines it needs.
    levels::TweakOptions() = levels::TTweakOptions{0, 0, 1, 1, 1, 1, 1};
    pack.Write("launcher\\tweak.ini", "1\r\n1\r\n0\r\n"); // short
    levels::ReadTweakOptionsFile();
    EXPECT_EQ(levels::TweakOptions().Deco, 1);
    EXPECT_EQ(levels::TweakOptions().Potion, 0);
    EXPECT_EQ(pack.Read("launcher\\tweak.ini"), "1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(pack.Read("launcher\\tweak.ini.damaged"), "1\r\n1\r\n0\r\n");
    const QStringList notices = platform::notices::Take();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(pack.Native("launcher/tweak.ini.damaged")))
        << notices[0].toStdString();
    // The tweak options are global, so they are reset here so that later tests do not see these
    // values.
    levels::TweakOptions() = levels::TTweakOptions{};
}

TEST(PrinceOptionFiles, PreviewPicturesAreNumberedFromOne)
{
    poptest::PopPack pack;
    // Picture names are two-digit and one-based: index 0 gives "01.jpg" and index 9 gives
    // "10.jpg".
    EXPECT_EQ(levels::PreviewPicturePath(levels::GfxList::Dungeon, 0),
              state::shared().LauncherDir + "gfx_option\\dungeon\\01.jpg");
    EXPECT_EQ(levels::PreviewPicturePath(levels::GfxList::Character, 9),
              state::shared().LauncherDir + "gfx_option\\character\\10.jpg");
    EXPECT_EQ(levels::GraphicsListTexts(levels::GfxList::Dungeon).size(), 17);
    EXPECT_EQ(levels::GraphicsListTexts(levels::GfxList::Palace).size(), 9);
    EXPECT_EQ(levels::GraphicsListTexts(levels::GfxList::Character).size(), 10);
}

} // namespace
