#pragma once

#include <QString>
#include <QStringList>

namespace levels {

// The options window's own files and rules, apart from the window: the graphics choice per game
// (".dpc"), the cheat-mode flag per game (".cmc"), the remembered custom level ("custom.ini"), the
// graphics list texts and previews, the mod-graphics table and which tabs an environment shows.

// 0-based indexes into the dungeon, palace and character lists.
struct TGfxSelection
{
    int DungeonSet = 0;
    int PalaceSet = 0;
    int CharacterSet = 0;
};

// The window's globals that Play and the window share beside shared().
struct PrinceOptionsState
{
    TGfxSelection GfxSelection;
    int CustomLevelIndex = 0;
};
PrinceOptionsState& princeOptions();
void ResetPrinceOptions();

enum class GfxList
{
    Dungeon,
    Palace,
    Character
};

const QStringList& GraphicsListTexts(GfxList list);
// LauncherDir + "gfx_option\<list>\" + TwoDigits(index + 1) + ".jpg".
QString PreviewPicturePath(GfxList list, int index);

QString GfxSelectionPath(int game_index);  // PackDir + "launcher\dpc\" + GameFolder + ".dpc"
QString CheatModeFlagPath(int game_index); // PackDir + "launcher\cmodec\" + GameFolder + ".cmc"
QString CustomLevelIndexPath();            // LauncherDir + "custom.ini"

// Readers write the defaults first when their file is missing; a short or garbled file raises
// EInOutError. Indexes outside their list fall back to 0.
TGfxSelection ReadGfxSelection(int game_index);
void WriteGfxSelection(int game_index, const TGfxSelection& selection);
int ReadCheatModeFlag(int game_index);
void WriteCheatModeFlag(int game_index, int active);
int ReadCustomLevelIndex();
void WriteCustomLevelIndex(int index);

// custom.ini and tweak.ini are read (and made when missing) as the program starts, and written
// when the options window closes. One that is still missing at Quit (a full disk kept the start
// from writing its defaults, and no window wrote it since) is written then with the values in
// use, as the launcher's settings are. Raises EInOutError when one still cannot be written.
void WriteMissingOptionFilesAtQuit();

// The mod sets a game's levels were made for; -1 is "any" (neither checked nor changed).
struct ModGraphicsRow
{
    int game_number; // GameIndex + 1
    int dungeon;
    int palace;
    int character;
};
const ModGraphicsRow* FindModGraphicsRow(int game_number);

// What the hint panel says: nothing (0), Msg[kGraphicsMayBeBroken] (broken graphics) or
// Msg[kModGraphicsNotChosen] (mod graphics).
struct ModGraphicsHint
{
    int message = 0; // a message-table entry, 0 for none
    bool show_yes = false;
};
ModGraphicsHint CheckModGraphics(int game_number, const TGfxSelection& selection);
// The choice after "Yes": the game's row, "any" columns kept; dungeon 0 for other games.
TGfxSelection ApplyModGraphics(int game_number, const TGfxSelection& selection);

// Tab visibility by the operating environment (index 0 the PC) and the graphics card (0 VGA).
struct ModeTabs
{
    bool graphics = true; // "Dungeon", "Palace", "Character"
    bool cheats = true;
    bool save_edit = true;
    bool mac = false;
    bool mac_active = false; // make "Mac" the lower control's active page
};
ModeTabs ModeTabsFor(int environment_index, int graphics_card);

} // namespace levels
