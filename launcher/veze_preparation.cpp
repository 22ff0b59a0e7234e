#include "launcher/veze_preparation.h"

#include "platform/fs.h"
#include "state/file_routines.h"
#include "state/formatting.h"
#include "state/list_index.h"

namespace launcher {

namespace {

TCopyBackPair s_copy_back;

// The on-disk spelling, which is what the user finds in a file manager.
QString NativeName(const QString& path)
{
    return platform::fs::Resolve(path);
}

} // namespace

QString VezeGameDir(const state::SharedState& state)
{
    const QString folder = state::EntryOrEmpty(state.LIni.GameFolder, state.GameIndex);
    return state.LIni.PackDir + "run\\" + folder + "\\";
}

TVezeCopyPlan MakeVezeCopyPlan(const QString& launcher_dir, const QString& game_dir,
                               const state::TVezeOptions& options, bool light_edition)
{
    // A Light Edition lists only "Original": its team program files come from the first set.
    const int team_set = light_edition ? 0 : options.TeamSet;
    const QString team = launcher_dir + "TEAM_SETS\\" + state::TwoDigits(team_set + 1) + "\\";
    const QString team_exe = team + (options.PlusPlus != 0 ? "exe++\\" : "exe\\");
    const QString gfx = launcher_dir + "GFX_SETS\\" + state::TwoDigits(options.GfxSet + 1) + "\\";
    const QString sound =
        launcher_dir + "SOUND_SETS\\" + state::TwoDigits(options.SoundSet + 1) + "\\";
    const QString team_info = "Copying custom TEAM files...";

    TVezeCopyPlan plan;
    plan.CopyBack = {game_dir, team_exe};
    if (light_edition)
    {
        plan.Steps.push_back({team_info, team_exe, game_dir, -1});
        return plan;
    }
    plan.Steps = {
        {team_info, team + "data\\", game_dir + "data\\", -1},
        {{}, team_exe, game_dir, 20},
        {"Copying custom GRAPHICS files...", gfx, game_dir, 40},
        {"Copying custom SOUND files...", sound + "hard\\", game_dir + "hard\\", 60},
        {{}, sound + "sfx\\fx\\", game_dir + "sfx\\fx\\", 80},
        {{}, sound + "sfx\\merrow\\", game_dir + "sfx\\merrow\\", 100},
    };
    return plan;
}

void RunVezeCopyPlan(const TVezeCopyPlan& plan, const std::function<void(const QString&)>& on_info,
                     const std::function<void(int)>& on_bar)
{
    for (const TVezeSyncStep& step : plan.Steps)
    {
        if (!step.Info.isEmpty() && on_info)
            on_info(step.Info);
        state::SyncFolder(step.Source, step.Target);
        if (step.BarAfter >= 0 && on_bar)
            on_bar(step.BarAfter);
    }
}

TCopyBackPair& CopyBackPair()
{
    return s_copy_back;
}

void SyncCopyBackPair(const TCopyBackPair& pair)
{
    if (pair.CopyBackSource.isEmpty() || pair.CopyBackTarget.isEmpty())
        return;
    state::SyncFolder(pair.CopyBackSource, pair.CopyBackTarget);
}

QString TacticsBlockPath(const QString& launcher_dir, int tactics)
{
    return launcher_dir +
           (tactics == 1 ? "TACTICS\\PC_new_tactics.part" : "TACTICS\\PC_normal_tactics.part");
}

namespace {

TTacticsPatchResult PatchResult(TTacticsPatchOutcome outcome, const QString& message = {})
{
    TTacticsPatchResult result;
    result.Ok = outcome != TTacticsPatchOutcome::Refused;
    result.Message = message;
    result.Outcome = outcome;
    return result;
}

} // namespace

TTacticsPatchResult PatchPcTactics(const QString& launcher_dir, const QString& game_dir,
                                   int tactics)
{
    using Outcome = TTacticsPatchOutcome;
    const QString target = game_dir + "sws.exe";
    // Packs without the VEZE program have nothing to patch.
    if (!platform::fs::FileExists(target))
        return PatchResult(Outcome::Skipped);

    const QString source = TacticsBlockPath(launcher_dir, tactics);
    const auto block = platform::fs::ReadFile(source);
    if (!block)
        return PatchResult(Outcome::Refused, "The tactics file " + NativeName(source) +
                                                 " cannot be read. " + NativeName(target) +
                                                 " was not changed.");
    if (block->size() < TacticsBlockSize)
        return PatchResult(Outcome::Refused, "The tactics file " + NativeName(source) + " holds " +
                                                 QString::number(block->size()) +
                                                 " bytes instead of " +
                                                 QString::number(TacticsBlockSize) + ". " +
                                                 NativeName(target) + " was not changed.");

    const auto program = platform::fs::ReadFile(target);
    if (!program)
        return PatchResult(Outcome::Refused,
                           NativeName(target) + " cannot be read. It was not changed.");
    // A shorter file is another version of the game: writing at the offset would extend or
    // corrupt it.
    if (program->size() < TacticsTargetMinSize)
        return PatchResult(Outcome::Refused,
                           NativeName(target) + " holds " + QString::number(program->size()) +
                               " bytes, fewer than the " + QString::number(TacticsTargetMinSize) +
                               " this tactics patch needs. It was not changed.");

    const QByteArray patch = block->left(TacticsBlockSize);
    if (program->mid(TacticsOffset, TacticsBlockSize) == patch)
        return PatchResult(Outcome::AlreadyInPlace);

    QByteArray patched = *program;
    patched.replace(TacticsOffset, TacticsBlockSize, patch);
    if (!platform::fs::WriteFileAtomically(target, patched))
        return PatchResult(Outcome::Refused,
                           NativeName(target) + " cannot be written. It was left as it was.");
    return PatchResult(Outcome::Patched);
}

} // namespace launcher
