#pragma once

#include "platform/result.h"

#include <QString>

namespace captures {

// The album shown through the desktop opener lives beside the album's temp folder: the opener does
// not wait for the browser, and closing the album editor empties temp\ while the browser may still
// show the album. Each Generate & View replaces the copy; program start removes it.

// The copy's folder: work_dir + "album_view\".
QString AlbumViewDir(const QString& work_dir);

// Replaces the files of the copy's folder by those of work_dir + "temp\"; the failure names the
// file that could not be copied.
platform::Result CopyAlbumForViewing(const QString& work_dir);

// Deletes the copy's files and its folder (program start).
void ClearAlbumView(const QString& work_dir);

} // namespace captures
