/*
 * Keeps the options window's per-game choices on disk and decides what the window offers. Each
 * per-game file sits under a name taken from LIni.GameFolder and holds one number per line; the
 * graphics reader clamps each index against its list texts, and every writer makes the folder
 * first. The mod-graphics table feeds both the hint shown for a selection and the selection that
 * "Yes" applies, each treating kAny columns as free. princeOptions() is the one process-wide copy
 * that Play and the window share.
 */
#include "levels/prince_options.h"

#include "levels/tweak_options.h"
#include "platform/fs.h"
#include "platform/text_file.h"
#include "state/formatting.h"
#include "state/list_index.h"
#include "state/messages.h"
#include "state/settings_files.h"
#include "state/shared_state.h"

#include <array>
#include <vector>

namespace levels {

namespace {

// An index outside GameFolder gives an empty name instead of reading out of bounds, so the paths
// built from it name no game's files.
QString GameFolderOf(int game_index)
{
    const state::TLIni& ini = state::shared().LIni;
    if (game_index < 0 || game_index >= static_cast<int>(ini.GameFolder.size()))
        return {};
    return ini.GameFolder[static_cast<size_t>(game_index)];
}

void WriteOptionFile(const QString& path, const QList<int>& values)
{
    QStringList lines;
    for (const int value : values)
        lines << QString::number(value);
    // Makes the folder part of the path, everything before the last backslash, before writing, so
    // the first write for a new game does not fail on a missing folder.
    platform::fs::MakePath(path.left(path.lastIndexOf('\\')));
    platform::WriteTextLines(path, lines);
}

// Keeps a stored index only inside the list's texts; e.g. a dungeon index 20 against the 17
// dungeon texts becomes 0.
int InListOrZero(int index, GfxList list)
{
    return state::IndexInRangeOr(index, GraphicsListTexts(list).size(), 0);
}

// A table column holding this value is neither checked by CheckModGraphics nor changed by
// ApplyModGraphics.
constexpr int kAny = -1;

// Keyed by game number; the sets the game's own graphics mod was drawn for.
constexpr std::array<ModGraphicsRow, 11> kModGraphicsTable = {{
    {3, 1, 0, 0},
    {6, 8, 3, 4},
    {9, 9, 4, kAny},
    {10, 10, 5, 5},
    {24, 11, kAny, kAny},
    {34, 12, 6, kAny},
    {35, 13, 7, 2},
    {43, 1, 8, 8},
    {46, 5, 1, 3},
    {47, 16, 0, 9},
    {48, 2, 2, 0},
}};

bool ColumnMatches(int wanted, int chosen)
{
    return wanted == kAny || wanted == chosen;
}

// E.g. a wanted kAny keeps a chosen 5, while a wanted 3 replaces it with 3; ColumnMatches accepts
// 5 only in the first case.
int ColumnApplied(int wanted, int chosen)
{
    return wanted == kAny ? chosen : wanted;
}

} // namespace

PrinceOptionsState& princeOptions()
{
    // Function-local static: built on first call and shared for the program's life, so every
    // caller reads and writes the same choice.
    static PrinceOptionsState s_state;
    return s_state;
}

void ResetPrinceOptions()
{
    princeOptions() = PrinceOptionsState{};
}

// List position is the stored index: .dpc files keep positions and PreviewPicturePath numbers
// pictures by them, so reordering or inserting entries changes what existing files select.
const QStringList& GraphicsListTexts(GfxList list)
{
    static const QStringList s_dungeon = {"Original",
                                          "Blue",
                                          "Wooden",
                                          "Green",
                                          "Yellow",
                                          "Stone",
                                          "Brown",
                                          "Dark Brown",
                                          "MOD: Tournament",
                                          "MOD: The Revolution",
                                          "MOD: Repetition of Time",
                                          "MOD: Levels08",
                                          "MOD: Maze of Illusion",
                                          "MOD: KX - Out of Time",
                                          "SNES Level 8",
                                          "Endless Tomb",
                                          "SNES Level 11"};
    // Entry 8 is a set contributed to the pack; its maker's credit belongs to the pack's notes.
    static const QStringList s_palace = {"Original",
                                         "Blue Marble",
                                         "Wooden",
                                         "MOD: Tournament",
                                         "MOD: The Revolution",
                                         "MOD: Repetition of Time",
                                         "MOD: Maze of Illusion",
                                         "MOD: KX - Out of Time",
                                         "Contributed Palace Set"};
    static const QStringList s_character = {"POP1 Style (Original)",  "POP2 Style",
                                            "Modern Style",           "Red Prince",
                                            "MOD: Tournament",        "MOD: Repetition of Time",
                                            "Ghost of Persia",        "Desert Wolf",
                                            "SNES Original Graphics", "SNES Red Graphics"};
    switch (list)
    {
    case GfxList::Dungeon:
        return s_dungeon;
    case GfxList::Palace:
        return s_palace;
    case GfxList::Character:
        break;
    }
    // Character, and any enum value not matched above, end here with the character list.
    return s_character;
}

QString PreviewPicturePath(GfxList list, int index)
{
    static const char* const s_folders[] = {"dungeon", "palace", "character"};
    // s_folders is indexed by the enum's value, so its order must follow Dungeon, Palace,
    // Character; index 0 asks for picture number 1.
    return state::shared().LauncherDir + "gfx_option\\" + s_folders[static_cast<int>(list)] + "\\" +
           state::TwoDigits(index + 1) + ".jpg";
}

QString GfxSelectionPath(int game_index)
{
    return state::shared().PackDir + "launcher\\dpc\\" + GameFolderOf(game_index) + ".dpc";
}

QString CheatModeFlagPath(int game_index)
{
    return state::shared().PackDir + "launcher\\cmodec\\" + GameFolderOf(game_index) + ".cmc";
}

QString CustomLevelIndexPath()
{
    return state::shared().LauncherDir + "custom.ini";
}

TGfxSelection ReadGfxSelection(int game_index)
{
    // A missing file is first written with three zeros and read back; each value is then clamped
    // against its own list.
    const std::vector<int> values = state::ReadOptionFile(GfxSelectionPath(game_index), {0, 0, 0},
                                                          state::OptionFolder::MadeWhenMissing);
    TGfxSelection selection;
    selection.DungeonSet = InListOrZero(values[0], GfxList::Dungeon);
    selection.PalaceSet = InListOrZero(values[1], GfxList::Palace);
    selection.CharacterSet = InListOrZero(values[2], GfxList::Character);
    return selection;
}

void WriteGfxSelection(int game_index, const TGfxSelection& selection)
{
    WriteOptionFile(GfxSelectionPath(game_index),
                    {selection.DungeonSet, selection.PalaceSet, selection.CharacterSet});
}

int ReadCheatModeFlag(int game_index)
{
    return state::ReadOptionFile(CheatModeFlagPath(game_index), {0},
                                 state::OptionFolder::MadeWhenMissing)[0];
}

void WriteCheatModeFlag(int game_index, int active)
{
    WriteOptionFile(CheatModeFlagPath(game_index), {active});
}

int ReadCustomLevelIndex()
{
    return state::ReadOptionFile(CustomLevelIndexPath(), {0},
                                 state::OptionFolder::MadeWhenMissing)[0];
}

void WriteCustomLevelIndex(int index)
{
    WriteOptionFile(CustomLevelIndexPath(), {index});
}

void WriteMissingOptionFilesAtQuit()
{
    // Only files still missing are written; an existing file is left as it is even when the values
    // in use differ.
    if (!platform::fs::FileExists(CustomLevelIndexPath()))
        WriteCustomLevelIndex(princeOptions().CustomLevelIndex);
    if (!platform::fs::FileExists(TweakOptionsPath()))
        WriteTweakOptionsFile();
}

const ModGraphicsRow* FindModGraphicsRow(int game_number)
{
    // Linear search; the first row with the game number wins, nullptr when the game has none.
    for (const ModGraphicsRow& row : kModGraphicsTable)
    {
        if (row.game_number == game_number)
            return &row;
    }
    return nullptr;
}

ModGraphicsHint CheckModGraphics(int game_number, const TGfxSelection& selection)
{
    ModGraphicsHint hint;
    // A game with a row is judged only against that row; the broken-graphics check below is
    // reached only by games without one.
    if (const ModGraphicsRow* row = FindModGraphicsRow(game_number))
    {
        const bool match = ColumnMatches(row->dungeon, selection.DungeonSet) &&
                           ColumnMatches(row->palace, selection.PalaceSet) &&
                           ColumnMatches(row->character, selection.CharacterSet);
        if (!match)
            hint = {state::kModGraphicsNotChosen, true};
        return hint;
    }
    // For games without a row, dungeon sets 6 and 11 bring the warning; any other choice leaves
    // the hint empty (message 0, no Yes).
    if (selection.DungeonSet == 6 || selection.DungeonSet == 11)
        hint = {state::kGraphicsMayBeBroken, true};
    return hint;
}

TGfxSelection ApplyModGraphics(int game_number, const TGfxSelection& selection)
{
    // E.g. game 9, row 9, 4, kAny, with selection 0, 0, 7 gives 9, 4, 7: the character choice
    // survives.
    TGfxSelection result = selection;
    if (const ModGraphicsRow* row = FindModGraphicsRow(game_number))
    {
        result.DungeonSet = ColumnApplied(row->dungeon, selection.DungeonSet);
        result.PalaceSet = ColumnApplied(row->palace, selection.PalaceSet);
        result.CharacterSet = ColumnApplied(row->character, selection.CharacterSet);
    }
    else
    {
        // Without a row only the dungeon set is reset; palace and character choices stay.
        result.DungeonSet = 0;
    }
    return result;
}

ModeTabs ModeTabsFor(int environment_index, int graphics_card)
{
    ModeTabs tabs;
    // Any environment but the PC hides the graphics, cheat and save-edit tabs and makes Mac the
    // active page.
    if (environment_index != 0)
    {
        tabs.graphics = tabs.cheats = tabs.save_edit = false;
        tabs.mac = tabs.mac_active = true;
        return tabs;
    }
    // On the PC only card 0 shows those tabs; any other card shows the Mac tab instead without
    // making it active.
    const bool vga = graphics_card == 0;
    tabs.graphics = tabs.cheats = tabs.save_edit = vga;
    tabs.mac = !vga;
    return tabs;
}

} // namespace levels
