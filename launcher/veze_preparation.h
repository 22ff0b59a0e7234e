#pragma once

#include "platform/result.h"
#include "state/shared_state.h"

#include <QString>

#include <functional>
#include <vector>

namespace launcher {

// The VEZE preparation around a run, apart from its windows: which set folders are synchronised
// into the game folder, the copy back after the game, and the tactics block patched into the game
// program. Folders are pack paths ending in "\".

// One folder synchronisation of the copy, with what the progress form shows around it.
struct TVezeSyncStep
{
    QString Info; // the progress text shown before the step; empty keeps the last one
    QString Source;
    QString Target;
    int BarAfter = -1; // progress bar position after the step; -1 leaves it
    QString Set;       // the set the folder belongs to, as messages name it ("graphics set 02")
};

// The folder pair of the copy back after the game.
struct TCopyBackPair
{
    QString CopyBackSource; // the game folder
    QString CopyBackTarget; // the team set's "exe" or "exe++" folder
};

struct TVezeCopyPlan
{
    std::vector<TVezeSyncStep> Steps;
    TCopyBackPair CopyBack;
};

// The game folder G of the current game: PackDir + "run\" + GameFolder[GameIndex] + "\".
QString VezeGameDir(const state::SharedState& state);

// The copies for the chosen sets. A Light Edition copies only the first team set's program files.
TVezeCopyPlan MakeVezeCopyPlan(const QString& launcher_dir, const QString& game_dir,
                               const state::TVezeOptions& options, bool light_edition);

// Ok when every folder the copies of the chosen sets read is there (a pack without sets of a
// kind copies nothing of that kind, as before); otherwise the message names the set and the
// missing folder, and nothing must be copied.
platform::Result CheckVezeSets(const QString& launcher_dir, const state::TVezeOptions& options,
                               bool light_edition);

// Runs the steps in order through state::CopySetFolder, telling on_info about each progress text
// and on_bar about each bar position, so the caller can paint its progress form. A step whose copy
// fails ends the run: the message names the set, the file and why, and the game must not start.
platform::Result RunVezeCopyPlan(const TVezeCopyPlan& plan,
                                 const std::function<void(const QString&)>& on_info,
                                 const std::function<void(int)>& on_bar);

// The copies of the sets chosen in state.VezeOptions into the current game's folder
// (MakeVezeCopyPlan, RunVezeCopyPlan), a Light Edition's as its title says; remembers the folder
// pair for the copy back.
platform::Result CopyChosenVezeSets(const state::SharedState& state,
                                    const std::function<void(const QString&)>& on_info,
                                    const std::function<void(int)>& on_bar);

// The folder pair of the last copy; CopyBackTeamSet syncs the game folder back into the team set.
TCopyBackPair& CopyBackPair();

// Copies game-made and changed files of the game folder back into the team set (nothing when no
// copy ran in this session). A copy that fails leaves the team set's file as it was, and the
// others go on; the message then names the team set's folder, the file and why.
platform::Result SyncCopyBackPair(const TCopyBackPair& pair);

inline constexpr qint64 TacticsBlockSize = 4512;
inline constexpr qint64 TacticsOffset = 1710696; // $1A1A68 in "sws.exe"
inline constexpr qint64 TacticsTargetMinSize = TacticsOffset + TacticsBlockSize;

enum class TTacticsPatchOutcome
{
    Patched,
    AlreadyInPlace, // the block already stands there: the file is not rewritten
    Skipped,        // the game folder has no "sws.exe", or the pack has no tactics block
    Refused         // the block or the target is missing, short or unwritable; nothing written
};

// Ok unless Refused; the Message of a refusal is what the user is told.
struct TTacticsPatchResult : platform::Result
{
    TTacticsPatchOutcome Outcome = TTacticsPatchOutcome::Skipped;
};

// Path of the tactics block for Tactics (1: the new tactics, else the original ones).
QString TacticsBlockPath(const QString& launcher_dir, int tactics);

// Writes the 4512-byte tactics block into game_dir + "sws.exe" at TacticsOffset. The block is only
// read; the program is rewritten whole through a temporary file, or not at all.
TTacticsPatchResult PatchPcTactics(const QString& launcher_dir, const QString& game_dir,
                                   int tactics);

} // namespace launcher
