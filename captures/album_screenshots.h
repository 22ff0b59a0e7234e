#pragma once

#include <QString>
#include <QStringList>

namespace captures {

// The capture folder of a game: PackDir + "launcher\capture\" + game folder + "\".
QString AlbumCaptureFolder(const QString& pack_dir, const QString& game_folder);

// The screenshots the album editor offers: the folder's "*.png" files whose names do not contain
// "_small" (case-sensitive), oldest first (files of the same age in name order).
QStringList AlbumScreenshotNames(const QString& capture_folder);

// The description file of a screenshot: capture folder + its base name + ".txt".
QString ScreenshotDescriptionPath(const QString& capture_folder, const QString& screenshot);

} // namespace captures
