#pragma once

#include <QString>

namespace platform::fs {

struct SyncSummary
{
    int copied = 0;
    int unchanged = 0;
    int failed = 0;
    // The first copy that failed, for the user: the file (the target that could not be written or
    // the source that could not be read) and the system's reason, as in
    // "/pack/run/veze/GFXSET.TXT" could not be written: No space left on device
    // Empty when nothing failed.
    QString failure;
};

// Copies every ordinary file of the folder src into the folder dst (pack paths) that is missing
// there or whose modification time differs in whole seconds, older or newer. The entry of dst a
// file is compared with is found as the resolver finds it: the same name, else the first in byte
// order of the names equal to it ignoring case, which is then overwritten, never duplicated. Hidden
// files and sub-folders are not copied; files only in dst stay.
//
// Each folder is listed once. Each copy keeps the source's modification time and mode, is written
// whole under a temporary name, and takes its name only after all copies of the run have been
// flushed to disk together: a crash leaves every target old or new, never cut short. A copy that
// fails (a full disk, at its write, its flush or its rename) leaves its target as it was and is
// counted; the others go on.
SyncSummary SyncFolderFiles(const QString& src, const QString& dst);

} // namespace platform::fs
