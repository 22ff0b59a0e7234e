#pragma once

#include <QString>
#include <QStringList>

namespace captures {

// The screenshots of a capture folder (a pack folder ending in "\"), as the pages list them: the
// files matching "*.png" (ignoring case) whose names do not contain "_small" (the thumbnails'
// suffix; this test does not ignore case, so "X_SMALL.png" is listed), oldest first by
// SortByFileAge. An empty folder path or a missing folder gives no names.
QStringList ListScreenshots(const QString& folder);

struct ScreenshotDeletion
{
    bool ScreenshotGone = true; // the listed file itself is gone
    QStringList Left;           // native paths of the files still there; empty when all are gone
};

// Deletes the screenshot listed as name in folder together with its companions, the thumbnail
// ScreenshotBaseName(name) + "_small.png" and the description ScreenshotBaseName(name) + ".txt",
// each joined to the folder as listed (platform::fs::ListedChild). Companions that are not there
// are skipped; a name that cannot be a file of the folder deletes nothing and is left.
ScreenshotDeletion DeleteScreenshotFiles(const QString& folder, const QString& name);

// Deletes one file (a pack path resolved ignoring case, or a listed child); true when that file is
// gone afterwards, also when it was never there. Another file whose name differs only in case
// does not count.
bool DeleteCaptureFile(const QString& path);

// The notice for files a deletion left behind (native paths), one per line.
QString DeletionFailedText(const QStringList& native_paths);

} // namespace captures
