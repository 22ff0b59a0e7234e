#pragma once

#include <QSaveFile>

namespace platform::fs {

// Makes what was written to `file` the file's content: true when every byte reached the file and
// the temporary file took its name. QSaveFile buffers writes, and this Qt does not report a failure
// of the last flush inside commit(): on a full disk the empty temporary file would replace the old
// one. Here a failed write or flush cancels the save and the old file stays as it was; LastError()
// (fs.h) then tells why. Every writer of the program ends its QSaveFile through this, never
// through commit() alone.
bool CommitWhole(QSaveFile& file);

} // namespace platform::fs
