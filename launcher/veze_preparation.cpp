/*
 * Turns the chosen team, graphics and sound sets into an ordered list of folder synchronisations,
 * checks and runs that list, and syncs the game folder back into the team set after a game. It
 * also patches a tactics block into the game program. MakeVezeCopyPlan and CheckVezeSets share
 * SetFoldersFor, so the check looks at exactly the folders the copies read. CopyChosenVezeSets
 * stores the plan's copy-back pair in the file-wide s_copy_back, which CopyBackPair exposes for
 * SyncCopyBackPair; until a copy has run, that pair is empty and the sync does nothing.
 * PatchPcTactics uses none of this state.
 */
#include "launcher/veze_preparation.h"

#include "platform/display_path.h"
#include "platform/fs.h"
#include "state/file_routines.h"
#include "state/formatting.h"
#include "state/list_index.h"
#include "state/set_folders.h"

namespace launcher {

namespace {

// Set by each CopyChosenVezeSets and kept for the rest of the process.
TCopyBackPair s_copy_back;

} // namespace

QString VezeGameDir(const state::SharedState& state)
{
    // For example, a GameFolder entry "VEZE" gives PackDir + "run\VEZE\"; the trailing backslash
    // lets folder names be appended directly.
    const QString folder = state::EntryOrEmpty(state.LIni.GameFolder, state.GameIndex);
    return state.LIni.PackDir + "run\\" + folder + "\\";
}

namespace {

// The folders of the chosen sets.
struct TVezeSetFolders
{
    int TeamSet = 0;
    QString TeamName; // as messages name the sets: "team database set 05"
    QString GfxName;
    QString SoundName;
    QString Team;
    QString TeamExe; // "exe\" or "exe++\" inside Team
    QString Gfx;
    QString Sound;
};

TVezeSetFolders SetFoldersFor(const QString& launcher_dir, const state::TVezeOptions& options,
                              bool light_edition)
{
    TVezeSetFolders sets;
    // A Light Edition lists only "Original": its team program files come from the first set.
    sets.TeamSet = light_edition ? 0 : options.TeamSet;
    sets.TeamName = state::SetName("team database", sets.TeamSet);
    sets.GfxName = state::SetName("graphics", options.GfxSet);
    sets.SoundName = state::SetName("sound", options.SoundSet);
    // Set indexes count from 0 while the folders count from 1, so team set 4 reads
    // "TEAM_SETS\05\".
    sets.Team = launcher_dir + "TEAM_SETS\\" + state::TwoDigits(sets.TeamSet + 1) + "\\";
    // Any non-zero PlusPlus picks the "exe++" program folder, and the copy back targets that same
    // folder.
    sets.TeamExe = sets.Team + (options.PlusPlus != 0 ? "exe++\\" : "exe\\");
    sets.Gfx = launcher_dir + "GFX_SETS\\" + state::TwoDigits(options.GfxSet + 1) + "\\";
    sets.Sound = launcher_dir + "SOUND_SETS\\" + state::TwoDigits(options.SoundSet + 1) + "\\";
    return sets;
}

} // namespace

TVezeCopyPlan MakeVezeCopyPlan(const QString& launcher_dir, const QString& game_dir,
                               const state::TVezeOptions& options, bool light_edition)
{
    const TVezeSetFolders sets = SetFoldersFor(launcher_dir, options, light_edition);
    const QString team_info = "Copying custom TEAM files...";

    TVezeCopyPlan plan;
    // Both editions copy back into the program folder they copied from, so files the game wrote
    // return to that set.
    plan.CopyBack = {game_dir, sets.TeamExe};
    if (light_edition)
    {
        // This is a single step with BarAfter -1, so the bar is never moved.
        plan.Steps.push_back({team_info, sets.TeamExe, game_dir, -1, sets.TeamName});
        return plan;
    }
    const QString sound_info = "Copying custom SOUND files...";
    // The database copy moves no bar, so the first position, 20, appears only after the team
    // program files; each later step adds 20, up to 100. Steps with an empty Info keep the
    // previous text, so the three sound folders share one message.
    plan.Steps = {
        {team_info, sets.Team + "data\\", game_dir + "data\\", -1, sets.TeamName},
        {{}, sets.TeamExe, game_dir, 20, sets.TeamName},
        {"Copying custom GRAPHICS files...", sets.Gfx, game_dir, 40, sets.GfxName},
        {sound_info, sets.Sound + "hard\\", game_dir + "hard\\", 60, sets.SoundName},
        {{}, sets.Sound + "sfx\\fx\\", game_dir + "sfx\\fx\\", 80, sets.SoundName},
        {{}, sets.Sound + "sfx\\merrow\\", game_dir + "sfx\\merrow\\", 100, sets.SoundName},
    };
    return plan;
}

platform::Result CheckVezeSets(const QString& launcher_dir, const state::TVezeOptions& options,
                               bool light_edition)
{
    const TVezeSetFolders sets = SetFoldersFor(launcher_dir, options, light_edition);
    const QString& team = sets.TeamName;
    const QString& gfx = sets.GfxName;
    const QString& sound = sets.SoundName;
    // Folder holds references into sets and into the name locals, and these outlive the loop
    // below.
    struct Folder
    {
        const QString& set;
        const QString& set_dir;
        QString folder;
    };
    // In the order the copies take them; a Light Edition copies only the team program files. A
    // team set is its database and its program; a sound set may leave out some of its folders
    // (the copy of a missing one takes nothing), so only the set's own folder must be there.
    std::vector<Folder> folders;
    if (!light_edition)
        folders.push_back({team, sets.Team, sets.Team + "data\\"});
    folders.push_back({team, sets.Team, sets.TeamExe});
    if (!light_edition)
    {
        folders.push_back({gfx, sets.Gfx, sets.Gfx});
        folders.push_back({sound, sets.Sound, sets.Sound});
    }
    // The first missing folder ends the check, so its message names only that set.
    for (const Folder& f : folders)
    {
        const platform::Result present = state::CheckSetFolder(f.set, f.set_dir, f.folder);
        if (!present.Ok)
            return present;
    }
    return {};
}

platform::Result RunVezeCopyPlan(const TVezeCopyPlan& plan,
                                 const std::function<void(const QString&)>& on_info,
                                 const std::function<void(int)>& on_bar)
{
    // An empty plan does nothing and returns Ok. Either callback may be empty and is then skipped.
    for (const TVezeSyncStep& step : plan.Steps)
    {
        if (!step.Info.isEmpty() && on_info)
            on_info(step.Info);
        // A failure stops the run at that step; the folders of earlier steps keep what was already
        // copied into them.
        if (platform::Result copied = state::CopySetFolder(step.Set, step.Source, step.Target);
            !copied.Ok)
        {
            return copied;
        }
        if (step.BarAfter >= 0 && on_bar)
            on_bar(step.BarAfter);
    }
    return {};
}

platform::Result CopyChosenVezeSets(const state::SharedState& state,
                                    const std::function<void(const QString&)>& on_info,
                                    const std::function<void(int)>& on_bar)
{
    // The pack title decides the plan: a title containing "Light Edition" (case-sensitive) gets
    // the one-step plan with team set 0.
    const bool light_edition = state.LIni.PackTitle.contains(u"Light Edition", Qt::CaseSensitive);
    const TVezeCopyPlan plan =
        MakeVezeCopyPlan(state.LauncherDir, VezeGameDir(state), state.VezeOptions, light_edition);
    const platform::Result copied = RunVezeCopyPlan(plan, on_info, on_bar);
    // The pair is stored after the run whatever its outcome, so a later copy back still has it.
    CopyBackPair() = plan.CopyBack;
    return copied;
}

TCopyBackPair& CopyBackPair()
{
    return s_copy_back;
}

platform::Result SyncCopyBackPair(const TCopyBackPair& pair)
{
    // Either path being empty means no copy has run this session, and that is success, not an
    // error.
    if (pair.CopyBackSource.isEmpty() || pair.CopyBackTarget.isEmpty())
        return {};
    const platform::Result copied = state::SyncFolder(pair.CopyBackSource, pair.CopyBackTarget);
    if (copied.Ok)
        return copied;
    // The game folder keeps what the game wrote only until the next copy of the team set.
    return platform::Result::Failure(
        "The gameplay data could not all be saved into the team set's folder \"" +
        platform::fs::DisplayPath(pair.CopyBackTarget) + "\". " + copied.Message +
        "\rThe game folder \"" + platform::fs::DisplayPath(pair.CopyBackSource) +
        "\" still holds it until the team set is next copied into it.");
}

QString TacticsBlockPath(const QString& launcher_dir, int tactics)
{
    // Only 1 selects the new tactics; 0 or any other value gives the normal ones.
    return launcher_dir +
           (tactics == 1 ? "TACTICS\\PC_new_tactics.part" : "TACTICS\\PC_normal_tactics.part");
}

namespace {

TTacticsPatchResult PatchResult(TTacticsPatchOutcome outcome, const QString& message = {})
{
    TTacticsPatchResult result;
    // Skipped and AlreadyInPlace also count as Ok, so only a refusal carries a failure.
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
    // Each check below returns before anything is written; only the last refusal comes from the
    // write itself.
    const QString target = game_dir + "sws.exe";
    // Packs without the VEZE program have nothing to patch.
    if (!platform::fs::FileExists(target))
        return PatchResult(Outcome::Skipped);

    // Nor do packs without any tactics block: a game that happens to be named "sws.exe" (One
    // Must Fall's) is no VEZE game.
    if (!platform::fs::FileExists(TacticsBlockPath(launcher_dir, 0)) &&
        !platform::fs::FileExists(TacticsBlockPath(launcher_dir, 1)))
    {
        return PatchResult(Outcome::Skipped);
    }

    // From here the pack has a tactics block. If only the other block exists, the chosen one fails
    // to read and the patch is refused, not skipped.
    const QString source = TacticsBlockPath(launcher_dir, tactics);
    const auto block = platform::fs::ReadFile(source);
    if (!block)
        return PatchResult(Outcome::Refused,
                           "The tactics file " + platform::fs::DisplayPath(source) +
                               " cannot be read. " + platform::fs::DisplayPath(target) +
                               " was not changed.");
    // A longer block is accepted, and only its first TacticsBlockSize bytes are used.
    if (block->size() < TacticsBlockSize)
        return PatchResult(Outcome::Refused,
                           "The tactics file " + platform::fs::DisplayPath(source) + " holds " +
                               QString::number(block->size()) + " bytes instead of " +
                               QString::number(TacticsBlockSize) + ". " +
                               platform::fs::DisplayPath(target) + " was not changed.");

    const auto program = platform::fs::ReadFile(target);
    if (!program)
        return PatchResult(Outcome::Refused, platform::fs::DisplayPath(target) +
                                                 " cannot be read. It was not changed.");
    // A shorter file is another version of the game: writing at the offset would extend or
    // corrupt it.
    if (program->size() < TacticsTargetMinSize)
        return PatchResult(Outcome::Refused, platform::fs::DisplayPath(target) + " holds " +
                                                 QString::number(program->size()) +
                                                 " bytes, fewer than the " +
                                                 QString::number(TacticsTargetMinSize) +
                                                 " this tactics patch needs. It was not changed.");

    const QByteArray patch = block->left(TacticsBlockSize);
    // An equal block leaves the file untouched, so repeated runs do not rewrite the program.
    if (program->mid(TacticsOffset, TacticsBlockSize) == patch)
        return PatchResult(Outcome::AlreadyInPlace);

    QByteArray patched = *program;
    // replace() swaps in the same number of bytes, so the size does not change, and the earlier
    // size check keeps the range inside the file.
    patched.replace(TacticsOffset, TacticsBlockSize, patch);
    if (!platform::fs::WriteFileAtomically(target, patched))
        return PatchResult(
            Outcome::Refused,
            platform::fs::WithReason(platform::fs::DisplayPath(target) + " cannot be written.") +
                " It was left as it was.");
    return PatchResult(Outcome::Patched);
}

} // namespace launcher
