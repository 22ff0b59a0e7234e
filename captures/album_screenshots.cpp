/*
 * Lists a game's screenshots for the album editor and locates their capture folder and description
 * files. Capture folder paths are built by concatenation, so the arguments must end in a
 * backslash.
 */
#include "captures/album_screenshots.h"

#include "captures/screenshot_name.h"
#include "platform/fs.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

namespace captures {

QString AlbumCaptureFolder(const QString& pack_dir, const QString& game_folder)
{
    return pack_dir + "launcher\\capture\\" + game_folder + "\\";
}

QStringList AlbumScreenshotNames(const QString& capture_folder)
{
    struct Shot
    {
        QString name;
        qint64 time_ms;
    };
    std::vector<Shot> shots;
    for (const QString& name : platform::fs::ListFiles(capture_folder, "*.png"))
    {
        // Any name containing "_small" is skipped, so "boss_small_room.png" is left out too.
        if (name.contains(QStringLiteral("_small")))
            continue;
        const std::optional<QDateTime> time = platform::fs::ModificationTime(capture_folder + name);
        // A file whose time cannot be read counts as 0 and sorts first. The stable sort keeps the
        // listing order among equal times.
        shots.push_back({name, time ? time->toMSecsSinceEpoch() : 0});
    }
    std::stable_sort(shots.begin(), shots.end(),
                     [](const Shot& a, const Shot& b) { return a.time_ms < b.time_ms; });
    QStringList names;
    for (const Shot& shot : shots)
        names << shot.name;
    return names;
}

QString ScreenshotDescriptionPath(const QString& capture_folder, const QString& screenshot)
{
    return capture_folder + ScreenshotBaseName(screenshot) + ".txt";
}

} // namespace captures
