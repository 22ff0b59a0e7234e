#include "captures/album_view.h"

#include "captures/capture_folders.h"
#include "platform/display_path.h"
#include "platform/fs.h"

namespace captures {

namespace {

void DeleteFiles(const QString& folder)
{
    for (const QString& name : platform::fs::ListFiles(folder, "*.*"))
    {
        if (const std::optional<QString> file = platform::fs::ListedChild(folder, name))
            platform::fs::DeleteFile(*file);
    }
}

} // namespace

QString AlbumViewDir(const QString& work_dir)
{
    return work_dir + "album_view\\";
}

platform::Result CopyAlbumForViewing(const QString& work_dir)
{
    const QString site = work_dir + "temp\\";
    const QString view = AlbumViewDir(work_dir);
    if (!platform::fs::MakePath(view))
        return platform::Result::Failure("The folder " + platform::fs::Resolve(view) +
                                         " cannot be made.");
    DeleteFiles(view);
    // The site's files are named after the screenshots ("a\b_small.gif"): names, never paths. The
    // view was emptied above, so each copy keeps its name as it stands.
    for (const QString& name : platform::fs::ListFiles(site, "*.*"))
    {
        const std::optional<QString> from = platform::fs::ListedChild(site, name);
        const std::optional<QString> to = platform::fs::ListedChildAsNamed(view, name);
        if (!from || !to || !platform::fs::CopyFile(*from, *to))
            return platform::Result::Failure(ShownPath(site, name) + " cannot be copied to " +
                                             platform::fs::DisplayPath(view) + ".");
    }
    return {};
}

void ClearAlbumView(const QString& work_dir)
{
    const QString view = AlbumViewDir(work_dir);
    if (work_dir.isEmpty() || !platform::fs::DirExists(view))
        return;
    DeleteFiles(view);
    platform::fs::RemoveDir(view);
}

} // namespace captures
