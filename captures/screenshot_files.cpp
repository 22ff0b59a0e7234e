#include "captures/screenshot_files.h"

#include "captures/capture_folders.h"
#include "captures/screenshot_name.h"
#include "captures/sort_by_file_age.h"
#include "platform/fs.h"

#include <QFileInfo>

namespace captures {

QStringList ListScreenshots(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QStringList names;
    for (const QString& name : platform::fs::ListFiles(folder, "*.png"))
    {
        if (!name.contains(QStringLiteral("_small"), Qt::CaseSensitive))
            names.append(name);
    }
    SortByFileAge(folder, names);
    return names;
}

ScreenshotDeletion DeleteScreenshotFiles(const QString& folder, const QString& name)
{
    ScreenshotDeletion deletion;
    // A name that cannot be a file of the folder is left alone with its companions.
    if (!platform::fs::ListedChild(folder, name))
    {
        deletion.ScreenshotGone = false;
        deletion.Left.append(ShownPath(folder, name));
        return deletion;
    }
    const QString base = ScreenshotBaseName(name);
    for (const QString& file : {name, base + "_small.png", base + ".txt"})
    {
        const std::optional<QString> path = platform::fs::ListedChild(folder, file);
        if (!path || DeleteCaptureFile(*path))
            continue;
        deletion.Left.append(platform::fs::Resolve(*path));
        if (file == name)
            deletion.ScreenshotGone = false;
    }
    return deletion;
}

bool DeleteCaptureFile(const QString& path)
{
    // The file is judged by the entry the path resolves to now: after it is gone, the resolver
    // would match another file whose name differs only in case.
    const QString native = platform::fs::Resolve(path);
    if (!QFileInfo(native).isFile())
        return true;
    platform::fs::DeleteFile(path);
    return !QFileInfo::exists(native);
}

QString DeletionFailedText(const QStringList& native_paths)
{
    return "Could not delete:\r" + native_paths.join(u'\r');
}

} // namespace captures
