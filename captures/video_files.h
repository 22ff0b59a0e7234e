#pragma once

#include <QString>
#include <QStringList>

namespace captures {

// The videos of a capture folder (a pack folder ending in "\"): the files matching "*.avi"
// (ignoring case), sorted ignoring case. An empty folder path or a missing folder gives none.
QStringList ListVideos(const QString& folder);

// What the Rename button does with the name typed for a video.
enum class VideoRenameStep
{
    InvalidName, // the old name again (also a cancelled box) or not a plain file name: Msg[39]
    Exists,      // a file of that name is there (ignoring case): Target's path + " " + Msg[40]
    Rename,      // rename to Target
};

struct VideoRenamePlan
{
    VideoRenameStep Step = VideoRenameStep::InvalidName;
    QString Target; // the answer, with ".avi" appended when its lower case lacks it
};

// Decides the rename of folder + old_name to the typed answer.
VideoRenamePlan PlanVideoRename(const QString& folder, const QString& old_name,
                                const QString& answer);

// Renames the video listed as old_name in folder to folder + target in one step; false when it
// failed, and then the video keeps its old name. Never replaces another file.
bool RenameVideo(const QString& folder, const QString& old_name, const QString& target);

} // namespace captures
