/*
 * Checks and copies the folders of a chosen team, graphics or sound set before a game starts. A
 * missing folder or a failed copy becomes a message that names the set and says the game was not
 * started.
 */
#include "state/set_folders.h"

#include "platform/display_path.h"
#include "platform/fs.h"
#include "state/file_routines.h"
#include "state/formatting.h"

namespace state {

namespace {

// The folder above a pack folder ending in "\": "L\TEAM_SETS\05\" gives "L\TEAM_SETS\".
QString KindFolder(const QString& set_dir)
{
    QString path = set_dir;
    while (path.endsWith(u'\\') || path.endsWith(u'/'))
        path.chop(1);
    // Either separator counts; a path with none gives empty text, which CheckSetFolder treats as a
    // pack with no sets of this kind.
    const qsizetype cut = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

} // namespace

QString SetName(const QString& kind, int row)
{
    return kind + " set " + TwoDigits(row + 1);
}

platform::Result CheckSetFolder(const QString& set, const QString& set_dir, const QString& folder)
{
    if (platform::fs::DirExists(folder))
        return {};
    const QString kind = KindFolder(set_dir);
    if (kind.isEmpty() || !platform::fs::DirExists(kind))
        return {};
    // When set_dir itself is absent it is named, not the folder inside it.
    const QString missing = platform::fs::DirExists(set_dir) ? folder : set_dir;
    return platform::Result::Failure(
        "The " + set + " is missing from this pack: there is no folder \"" +
        platform::fs::DisplayPath(missing) + "\". The game was not started.");
}

platform::Result CopySetFolder(const QString& set, const QString& src, const QString& dst)
{
    const platform::Result copied = SyncFolder(src, dst);
    if (copied.Ok)
        return copied;
    return platform::Result::Failure("The " + set + " could not be copied into the game. " +
                                     copied.Message + " The game was not started.");
}

} // namespace state
