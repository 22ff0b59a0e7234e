#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace captures {

// What an export joins: work_dir holds the pack's self-extractor stub "TEMP_sfx.dat", its
// configuration "TEMP_config.txt" and the album site in "temp\".
struct AlbumExport
{
    QString work_dir;  // ending in "\"
    QString archiver;  // the 7-Zip console program; empty when none is installed
    QString target;    // the file the user chose
    QString not_found; // the text after a missing file's path ("not found.")
};

// Debian's 7-Zip console program ("7zz"), or empty when it is not installed.
QString FindAlbumArchiver();

// The archiver's arguments: a 7z archive with a BCJ2 filter and three LZMA coders, of every file
// of the site folder.
QStringList AlbumArchiverArguments(const QString& archive, const QString& site_dir);

// Whether target may receive an export: not one of the album's support and work files in
// work_dir (the "TEMP_" files: stub, configuration, style sheets, "TEMP_header.exe", ...), which
// the export reads or removes, and not inside work_dir's "temp\" folder, which the album editor
// empties when it closes. The failure names the target.
platform::Result CheckExportTarget(const QString& work_dir, const QString& target);

// Packs the site into "TEMP_header.7z", joins stub, configuration and archive into
// "TEMP_header.exe" and puts that in place of the target. The support files and the archiver are
// checked first; the archiver's exit code (0 ok, 1 warning, 2 or more failed) and its archive are
// checked; the target is replaced only by a complete result (a temporary file and a rename), and
// the work files are removed whatever happens. A target CheckExportTarget refuses is not touched.
platform::Result BuildSelfExtractingAlbum(const AlbumExport& job);

} // namespace captures
