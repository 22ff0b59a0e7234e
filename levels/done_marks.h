#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace levels {

// The games the player ticked as done in the statistics window, kept in LauncherDir + "done.dat":
// one line per ticked row, its 0-based index, or "xx" for the last row (the custom slot).

// The marks of row_count rows from the file's lines. A line that is neither "xx" nor the index of
// a row (a hand edit, a pack with fewer games since) is passed over.
std::vector<bool> ParseDoneMarks(const QStringList& lines, int row_count);
QStringList DoneMarkLines(const std::vector<bool>& marks);

// The file's marks; no file, no marks. Raises EInOutError when it exists but cannot be read.
std::vector<bool> LoadDoneMarks(const QString& path, int row_count);
// Rewrites the file whole; raises EInOutError when it cannot be written.
void SaveDoneMarks(const QString& path, const std::vector<bool>& marks);

QString DoneMarksPath(); // LauncherDir + "done.dat"

} // namespace levels
