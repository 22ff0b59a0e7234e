/*
 * Builds a game's capture and replay folder paths from the pack directory and the game's entry in
 * the shared game-folder list, and names listed files for messages. Both folder builders go
 * through GameFolder, so an index outside the list, or an empty entry in it, gives an empty path.
 */
#include "captures/capture_folders.h"

#include "platform/display_path.h"
#include "platform/fs.h"
#include "state/shared_state.h"

namespace captures {

namespace {

QString GameFolder(const state::SharedState& shared, int game)
{
    const std::vector<QString>& folders = shared.LIni.GameFolder;
    if (game < 0 || game >= int(folders.size()))
        return {};
    return folders[std::size_t(game)];
}

} // namespace

QString CaptureFolder(const state::SharedState& shared, int game)
{
    const QString folder = GameFolder(shared, game);
    if (folder.isEmpty())
        return {};
    return shared.PackDir + "launcher\\capture\\" + folder + "\\";
}

QString ShownPath(const QString& folder, const QString& name)
{
    const std::optional<QString> path = platform::fs::ListedChild(folder, name);
    // A name that is not a listed child of folder is still shown, as the folder's display path
    // joined to the name with "/".
    return path ? platform::fs::DisplayPath(*path) : platform::fs::DisplayPath(folder) + "/" + name;
}

QString ReplayFolder(const state::SharedState& shared, int game)
{
    const QString folder = GameFolder(shared, game);
    if (folder.isEmpty())
        return {};
    return shared.PackDir + "run\\" + folder + "\\";
}

} // namespace captures
