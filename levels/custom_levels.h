#pragma once

#include <QString>
#include <QStringList>

namespace levels {

// The custom slot's level files in PackDir + "custom\", apart from the options window: which files
// count as custom level sets, the checks on typed names, and the copy, rename, delete, "copy from"
// and RoomShaker steps. Every step reports whether it worked; the window shows the outcome.

QString CustomDir(); // PackDir + "custom\"

// A "*.dat" file other than "levels.dat" whose size is one of the two level-file sizes.
bool IsCustomLevelFile(const QString& name);
bool HasLevelFileSize(const QString& path);
// The qualifying names in the folder's listing order (alphabetical, ignoring case).
QStringList ListCustomLevels();
// Copies LauncherDir + "levels.default" to the custom folder's "Default.dat" when it is missing.
bool RestoreDefaultLevel();
// The list the tab shows: the qualifying names, or "Default.dat" (restored) when there are none.
QStringList RefreshCustomLevelList();

// The index of name in list: the entry spelt exactly so, else the first that differs from it in
// letter case alone; -1 when absent.
int IndexOfLevelName(const QStringList& list, const QString& name);

enum class LevelNameCheck
{
    Accepted,
    Ignored,   // too short, not ending in its first ".dat", or not a plain file name: no message
    Unchanged, // equal to the old name ignoring case: Msg[kFileNameUnchanged]
};
// Copy and Rename pass the old name (and trim the input first); New passes an empty one.
LevelNameCheck CheckLevelName(const QString& name, const QString& old_name = {});
// A name that stays inside the custom folder: no "/", "\", ":", control characters, "." or "..".
bool IsPlainFileName(const QString& name);

bool CustomLevelExists(const QString& name);
// New: PackDir + "custom\levels.default" becomes the new file.
bool CreateLevelFromTemplate(const QString& name);
bool CopyLevel(const QString& old_name, const QString& new_name);
// A real rename; an existing target (the user agreed to replace it) is removed first.
bool RenameLevel(const QString& old_name, const QString& new_name);
// Deletes the file listed as name in the custom folder (platform::fs::ListedChild).
bool DeleteLevel(const QString& name);

// "Copy from": the game's untweaked level file, or its "levels.dat" when no "levels.org" was kept
// yet, and the target name "COPY_" + the game folder without its first four characters + ".dat".
struct CopyFromPlan
{
    QString source;
    QString target_name;
};
CopyFromPlan CopyFromPlanFor(int game_index);
// The names of every game but the custom slot, in game order.
QStringList CopyFromGames();
// "n; name", n counting from 1.
QStringList NumberedItems(const QStringList& names);

enum class RoomShakerOutcome
{
    Edited,
    NotStarted,   // the editor cannot run here; the level file was left as it was
    BrokenResult, // "levels.rs" no longer has a level-file size; the level file was left
    CopyFailed,
};
// Copies the level to "levels.rs", runs LauncherDir + "roomshaker\roomshaker.exe" in its folder and
// waits, then copies "levels.rs" back. The current folder is LauncherDir afterwards. When the
// editor could not be started, message (when given) receives what was tried and what is missing.
RoomShakerOutcome RunRoomShaker(const QString& name, QString* message = nullptr);

} // namespace levels
