/*
 * Lists a capture folder's AVI files, decides what a typed rename should do, and carries the
 * rename out. The planning and renaming steps check existence separately, so the rename never
 * overwrites a file.
 */
#include "captures/video_files.h"

#include "captures/typed_file_name.h"
#include "platform/fs.h"

namespace captures {

QStringList ListVideos(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    return platform::fs::ListFiles(folder, "*.avi");
}

VideoRenamePlan PlanVideoRename(const QString& folder, const QString& old_name,
                                const QString& answer)
{
    VideoRenamePlan plan;
    plan.Target = answer;
    // The test looks for ".avi" anywhere in the name: "clip.avi.bak" is kept as typed, and "clip"
    // becomes "clip.avi".
    if (!AsciiLowerCase(answer).contains(QStringLiteral(".avi")))
        plan.Target += ".avi";
    if (plan.Target == old_name || !IsPlainFileName(plan.Target))
        plan.Step = VideoRenameStep::InvalidName;
    else if (platform::fs::Exists(folder + plan.Target))
        plan.Step = VideoRenameStep::Exists;
    else
        plan.Step = VideoRenameStep::Rename;
    return plan;
}

bool RenameVideo(const QString& folder, const QString& old_name, const QString& target)
{
    const std::optional<QString> video = platform::fs::ListedChild(folder, old_name);
    // Existence is checked again here, so a file that appeared after planning makes the rename
    // fail instead of being replaced.
    if (!video || platform::fs::Exists(folder + target))
        return false;
    return platform::fs::RenameFile(*video, folder + target);
}

} // namespace captures
