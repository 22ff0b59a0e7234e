/*
 * Manages the level files in the custom slot's folder. It decides which ".dat" files count as
 * level sets, checks typed names, and copies, renames, deletes and edits those files, reporting
 * success or an outcome rather than showing anything. A name picked from the list is resolved
 * through the folder listing, while a typed name only has to be a plain file name. Both give an
 * optional path, and an empty one makes the step fail. RunRoomShaker edits a work copy and copies
 * it back only when the editor ran and left a file of a level-file size.
 */
#include "levels/custom_levels.h"

#include "levels/level_set_image.h"
#include "platform/fs.h"
#include "state/file_routines.h"
#include "state/shared_state.h"

namespace levels {

namespace {

// The file of a level chosen in the list: a name from the custom folder's listing is a file of
// the folder, never a path; one that cannot be names none.
std::optional<QString> ListedLevelPath(const QString& name)
{
    return platform::fs::ListedChild(CustomDir(), name);
}

// The file of a typed level name (or one of the program's own), with the spelling given.
std::optional<QString> TypedLevelPath(const QString& name)
{
    // A name that fails the check gives no path, so the step that asked for it fails. The file
    // need not exist yet.
    if (!IsPlainFileName(name))
        return std::nullopt;
    return CustomDir() + name;
}

bool CopyLevelFile(const std::optional<QString>& from, const std::optional<QString>& to)
{
    // Clearing first means any error the file layer holds afterwards comes from this step. A
    // missing source or target fails without trying a copy.
    platform::fs::ClearLastError();
    return from && to && platform::fs::CopyFile(*from, *to, false);
}

} // namespace

QString CustomDir()
{
    return state::shared().PackDir + "custom\\";
}

bool HasLevelFileSize(const QString& path)
{
    const qint64 size = platform::fs::FileSize(path);
    return size == LevelFileSize || size == LevelFileSize4D;
}

bool IsCustomLevelFile(const QString& name)
{
    const std::optional<QString> path = ListedLevelPath(name);
    // levels.dat is excluded in any letter case, so LEVELS.DAT is not listed either.
    return name.endsWith(".dat", Qt::CaseInsensitive) && name.toLower() != "levels.dat" && path &&
           HasLevelFileSize(*path);
}

QStringList ListCustomLevels()
{
    QStringList result;
    // The "*.dat" pattern is only a first filter; IsCustomLevelFile checks each name's suffix and
    // size again.
    for (const QString& name : platform::fs::ListFiles(CustomDir(), "*.dat"))
    {
        if (IsCustomLevelFile(name))
            result << name;
    }
    return result;
}

bool RestoreDefaultLevel()
{
    const std::optional<QString> target = TypedLevelPath("Default.dat");
    // An existing Default.dat is kept whatever its size and counts as success; the copy is tried
    // only when it is missing.
    if (target && platform::fs::FileExists(*target))
        return true;
    return CopyLevelFile(state::shared().LauncherDir + "levels.default", target);
}

QStringList RefreshCustomLevelList()
{
    QStringList list = ListCustomLevels();
    if (list.isEmpty())
    {
        // Default.dat is listed whether or not the restore succeeded, so the returned list is
        // never empty.
        RestoreDefaultLevel();
        list << "Default.dat";
    }
    return list;
}

int IndexOfLevelName(const QStringList& list, const QString& name)
{
    // The file of exactly that name first: a folder may hold names that differ in case alone.
    if (const qsizetype exact = list.indexOf(name); exact >= 0)
        return static_cast<int>(exact);
    // For example, with the list "a.dat", "A.DAT" and the name "A.dat", there is no exact entry,
    // so index 0 is returned.
    for (qsizetype i = 0; i < list.size(); ++i)
    {
        if (list[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool IsPlainFileName(const QString& name)
{
    // Only the whole names "." and ".." are refused; names such as "..x.dat" or ".hidden.dat"
    // pass.
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (const QChar c : name)
    {
        // Spaces and every other printable character are allowed.
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

LevelNameCheck CheckLevelName(const QString& name, const QString& old_name)
{
    const QString lower = name.toLower();
    // The first ".dat" (any case) must be the last four characters. "a.dat" passes, "a.dat.dat" is
    // ignored because its first match is at index 1, not 5, and ".dat" alone is too short.
    if (name.size() <= 4 || lower.indexOf(".dat") != lower.size() - 4)
        return LevelNameCheck::Ignored;
    if (!IsPlainFileName(name))
        return LevelNameCheck::Ignored;
    // A new name that differs from the old one only in letter case is reported as Unchanged. An
    // empty old_name skips this check.
    if (!old_name.isEmpty() && name.compare(old_name, Qt::CaseInsensitive) == 0)
        return LevelNameCheck::Unchanged;
    return LevelNameCheck::Accepted;
}

bool CustomLevelExists(const QString& name)
{
    const std::optional<QString> path = TypedLevelPath(name);
    return path && platform::fs::FileExists(*path);
}

bool CreateLevelFromTemplate(const QString& name)
{
    // The template is the custom folder's own levels.default, not the LauncherDir copy that
    // RestoreDefaultLevel uses.
    return CopyLevelFile(CustomDir() + "levels.default", TypedLevelPath(name));
}

bool CopyLevel(const QString& old_name, const QString& new_name)
{
    // The source must be a listed file, while the target may be any plain typed name.
    return CopyLevelFile(ListedLevelPath(old_name), TypedLevelPath(new_name));
}

bool RenameLevel(const QString& old_name, const QString& new_name)
{
    platform::fs::ClearLastError();
    const std::optional<QString> from = ListedLevelPath(old_name);
    const std::optional<QString> to = TypedLevelPath(new_name);
    if (!from || !to || !platform::fs::FileExists(*from))
        return false;
    // If the old target cannot be deleted, the rename is not tried and both files stay as they
    // were.
    if (platform::fs::FileExists(*to) && !platform::fs::DeleteFile(*to))
        return false;
    return platform::fs::RenameFile(*from, *to);
}

bool DeleteLevel(const QString& name)
{
    platform::fs::ClearLastError();
    const std::optional<QString> path = ListedLevelPath(name);
    return path && platform::fs::DeleteFile(*path);
}

CopyFromPlan CopyFromPlanFor(int game_index)
{
    const state::SharedState& state = state::shared();
    const QString folder = state.LIni.GameFolder.at(static_cast<size_t>(game_index));
    const QString run_dir = state.PackDir + "run\\" + folder + "\\";
    CopyFromPlan plan;
    // Before a set's first run the tweaker has kept no "levels.org"; its "levels.dat" is then
    // still the untweaked file.
    plan.source = platform::fs::FileExists(run_dir + "levels.org") ? run_dir + "levels.org"
                                                                   : run_dir + "levels.dat";
    // mid(4) drops the folder's first four characters, so a folder "01a_tower" gives
    // "COPY_tower.dat".
    plan.target_name = "COPY_" + folder.mid(4) + ".dat";
    return plan;
}

QStringList CopyFromGames()
{
    const state::TLIni& ini = state::shared().LIni;
    QStringList names;
    // n runs from 1 to GameCount - 1 and reads index n - 1, so the last game is left out. The
    // second bound stops early when GameName holds fewer names. With GameCount 5 and five names,
    // the first four are listed.
    for (int n = 1; n <= ini.GameCount - 1 && n <= static_cast<int>(ini.GameName.size()); ++n)
        names << ini.GameName[static_cast<size_t>(n - 1)];
    return names;
}

QStringList NumberedItems(const QStringList& names)
{
    QStringList items;
    // For example, "a" and "b" give "1; a" and "2; b".
    for (qsizetype i = 0; i < names.size(); ++i)
        items << QString::number(i + 1) + "; " + names[i];
    return items;
}

RoomShakerOutcome RunRoomShaker(const QString& name, QString* message)
{
    const QString launcher_dir = state::shared().LauncherDir;
    const QString editor_dir = launcher_dir + "roomshaker\\";
    const QString work_file = CustomDir() + "levels.rs";
    // The level is copied out first; if that fails, the function returns before the editor is
    // started.
    if (!CopyLevelFile(ListedLevelPath(name), work_file))
        return RoomShakerOutcome::CopyFailed;
    // The editor's settings are seeded from roomshaker.in_ only when roomshaker.ini is missing;
    // the result of that copy is not checked.
    if (!platform::fs::FileExists(editor_dir + "roomshaker.ini"))
        platform::fs::CopyFile(editor_dir + "roomshaker.in_", editor_dir + "roomshaker.ini", true);

    // The editor runs with its own folder as the current one. The current folder is set back to
    // LauncherDir before any return below, whatever the run's result.
    platform::fs::SetCurrentDir(editor_dir);
    const platform::process::RunResult run =
        state::RunAndWait(editor_dir + "roomshaker.exe", "", 1);
    platform::fs::SetCurrentDir(launcher_dir);

    // The level is untouched here, and levels.rs stays in the custom folder.
    if (!run.started)
    {
        if (message)
            *message = run.message;
        return RoomShakerOutcome::NotStarted;
    }
    // A crashed editor can leave a broken work file; it must not replace the level.
    if (!HasLevelFileSize(work_file))
        return RoomShakerOutcome::BrokenResult;
    // The listed path is resolved again for the copy back; levels.rs is left in the folder after
    // success too.
    if (!CopyLevelFile(work_file, ListedLevelPath(name)))
        return RoomShakerOutcome::CopyFailed;
    return RoomShakerOutcome::Edited;
}

} // namespace levels
