#pragma once

#include "captures/album_pages.h"
#include "captures/screenshot_scaling.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace captures {

// The choices of the album settings dialog.
struct AlbumSettings
{
    int style = 3;          // 0..8: the style sheet "TEMP_main_" + (style + 1) + ".css"
    int size_percent = 200; // of 320 x 200
    int kernel = 4;         // of the full pictures
    int transition = 0;     // 0 all random, 1 dissolve only
    AlbumPictureFormat format = AlbumPictureFormat::Gif;
};

// What one generation works on.
struct AlbumRun
{
    QString work_dir;       // the album's work folder (the launcher folder), ending in "\"
    QString capture_folder; // the game's screenshots, ending in "\"
    QStringList files;      // the album's screenshots in album order
    QString title;
    QStringList description;
    AlbumSettings settings;
    int thumbnail_kernel = 6; // the thumbnails' kernel, chosen before this run
    QString not_found;        // the text after a missing file's path ("not found.")
};

// Writes an album site into work_dir + "temp\": the style sheet, a thumbnail (120 x 75) and a full
// picture of each screenshot, the index pages of 16 thumbnails and one page per screenshot.
// Call the steps in order: ClearTemp, MakeThumbnails, WriteIndexPages, WritePhotoPages. Each
// returns the problems to show, in album order; a missing or unreadable screenshot is reported
// once and only its pictures are left out. Pictures are made on all cores; the files are the
// same as one thread makes. Writing a page that fails throws EInOutError.
class AlbumGenerator
{
public:
    explicit AlbumGenerator(AlbumRun run);

    // Called with 0..100 after each file of a step, on the calling thread.
    void SetProgress(std::function<void(int)> progress) { m_progress = std::move(progress); }
    void SetThreads(int threads) { m_threads = threads; }

    // Makes the temp folder and deletes the files in it.
    QStringList ClearTemp();
    QStringList MakeThumbnails();
    QStringList WriteIndexPages();
    QStringList WritePhotoPages();

    QString TempDir() const { return m_temp; } // native path of the album site
    const AlbumPageSet& Pages() const { return m_pages; }

private:
    // The distinct base names, each with its first album position: a picture is made once.
    std::vector<int> FirstPositions() const;
    void Report(int done, int count);
    // A file of the album site, joined as named: the names come from the album's screenshots, and
    // the site is a folder the album empties first.
    std::optional<QString> TempFile(const QString& name) const;
    // The picture name + suffix + "." + ext of position i, from its screenshot.
    platform::Result MakePicture(int i, const QString& suffix, int kernel, float scale, int width,
                                 int height) const;
    void WriteLines(const QString& file, const QStringList& lines) const;

    AlbumRun m_run;
    AlbumPageSet m_pages;
    std::vector<QString> m_sources; // each position's screenshot (ListedChild), empty: missing
    QString m_temp;
    std::function<void(int)> m_progress;
    int m_threads = 0;
};

} // namespace captures
