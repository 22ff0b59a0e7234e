#include "captures/album_view.h"

#include "platform/fs.h"

namespace captures {

namespace {

void DeleteFiles(const QString& folder)
{
    for (const QString& name : platform::fs::ListFiles(folder, "*.*"))
        platform::fs::DeleteFile(folder + name);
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
    for (const QString& name : platform::fs::ListFiles(site, "*.*"))
    {
        if (!platform::fs::CopyFile(site + name, view + name))
            return platform::Result::Failure(platform::fs::Resolve(site + name) +
                                             " cannot be copied to " + platform::fs::Resolve(view) +
                                             ".");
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
