/*
 * Lists a game's replay files, and plans and performs copying an automatic replay to a name the
 * user typed. PlanReplayCopy only decides: the caller acts on its Step, asking before an
 * overwrite, and then calls CopyReplay, which checks the source again before copying.
 */
#include "captures/replay_files.h"

#include "captures/typed_file_name.h"
#include "platform/fs.h"

namespace captures {

bool IsAutomaticReplay(const QString& upper_name)
{
    // These are substring tests, so any name holding "OMF" anywhere counts as automatic.
    return upper_name.contains(QStringLiteral("LAST.REC")) ||
           upper_name.contains(QStringLiteral("OMF"));
}

TReplayLists ListReplays(const QString& folder)
{
    TReplayLists lists;
    if (folder.isEmpty())
        return lists;
    for (const QString& name : platform::fs::ListFiles(folder, "*.rec"))
    {
        const QString row = AsciiUpperCase(name);
        (IsAutomaticReplay(row) ? lists.Automatic : lists.Custom).append(row);
    }
    return lists;
}

ReplayCopyPlan PlanReplayCopy(const QString& folder, const QString& old_name, const QString& answer)
{
    const std::optional<QString> replay = platform::fs::ListedChild(folder, old_name);
    ReplayCopyPlan plan;
    plan.Target = answer;
    // ".REC" anywhere in the name counts, so "A.REC.X" is kept as typed, while "mine" becomes
    // "mine.REC", 8 characters.
    if (!AsciiUpperCase(answer).contains(QStringLiteral(".REC")))
        plan.Target += ".REC";
    // The checks run in this order, so a name that is both too long and invalid reports TooLong.
    if (plan.Target.size() > kMaxReplayNameLength)
        plan.Step = ReplayCopyStep::TooLong;
    else if (plan.Target == old_name || old_name.isEmpty())
        plan.Step = ReplayCopyStep::Nothing;
    else if (!IsPlainFileName(plan.Target))
        plan.Step = ReplayCopyStep::InvalidName;
    else if (AsciiUpperCase(plan.Target).contains(QStringLiteral("OMF")))
        plan.Step = ReplayCopyStep::Nothing;
    else if (replay && NamesSameFile(*replay, folder + plan.Target))
        plan.Step = ReplayCopyStep::SameFile;
    else if (platform::fs::FileExists(folder + plan.Target))
        plan.Step = ReplayCopyStep::AskOverwrite;
    else
        plan.Step = ReplayCopyStep::Copy;
    return plan;
}

bool CopyReplay(const QString& folder, const QString& old_name, const QString& target)
{
    const std::optional<QString> replay = platform::fs::ListedChild(folder, old_name);
    // A source no longer listed, or a target that is the same file, gives false without copying
    // anything.
    if (!replay || NamesSameFile(*replay, folder + target))
        return false;
    return platform::fs::CopyFile(*replay, folder + target, false);
}

} // namespace captures
