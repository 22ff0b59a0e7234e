/*
 * Gets a Prince of Persia pack ready for Play in three steps, in this order: the random level set,
 * the options window, then the game's files. The random set is generated and copied only for a
 * "p40_rand" game folder. Each step that fails or is cancelled returns false, and the later steps
 * are skipped. Both dialogs read and write the shared state's DialogResult, which is set to
 * "CANCEL" before each modal exec.
 */
#include "levels/ui/pop_preparation.h"

#include "levels/level_engines.h"
#include "levels/pop_game_files.h"
#include "levels/ui/frm_prince_color.h"
#include "levels/ui/frm_randomness.h"
#include "platform/display_path.h"
#include "platform/fs.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "state/ui/shown_while_in_scope.h"
#include "state/ui/window_registry.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QWidget>

namespace levels {

namespace {

// The random tournament's seed and generation; false when Play must end.
bool GenerateRandomTournament(const GenerationProgress& progress)
{
    state::SharedState& state = state::shared();
    // The command-line value "force_to_randomize" skips the seed dialog and the saved options and
    // goes straight to a fresh seed.
    if (state.CommandLine.value(0) == "force_to_randomize")
    {
        platform::Randomize();
    }
    else
    {
        state::LoadRandomOptions();
        // Preset so that a dialog closed without setting a result counts as cancelled.
        state.DialogResult = "CANCEL";
        state::windows().frmRandomness->exec();
        // The options are saved before the result is checked, so they are kept even when the
        // dialog is cancelled.
        state::SaveRandomOptions();
        if (state.DialogResult != "OK")
            return false;
        // Randomize 0 means the fixed seed from the options, cut down to 32 bits by the cast.
        if (state.RandomOptions.Randomize == 0)
            platform::RandSeed = static_cast<std::uint32_t>(state.RandomOptions.Seed);
        else
            platform::Randomize();
    }

    // Lets the events left by the closed dialog be handled before generation blocks this thread.
    QCoreApplication::processEvents();
    TRandomTourna& tourna = RandomTourna();
    TGenerateResult result;
    {
        const state::ShownWhileInScope shown(progress.window);
        if (progress.bar)
        {
            progress.bar->setRange(0, 13);
            progress.bar->setValue(0);
        }
        // The bar is captured by value, so the callback does not refer to the caller's
        // GenerationProgress.
        tourna.OnProgress = [bar = progress.bar](int position) {
            if (bar)
                bar->setValue(position);
        };
        tourna.OnMessage = [](const QString& message) { platform::dialogs::ShowMessage(message); };
        result = tourna.Generate(state.LauncherDir);
        // The tournament object is returned by RandomTourna(), so these callbacks are cleared
        // here, before the bar they capture can go away.
        tourna.OnProgress = nullptr;
        tourna.OnMessage = nullptr;
    }
    if (!result.Ok)
    {
        platform::dialogs::ShowMessage(result.Message);
        return false;
    }
    // The directories are joined to the names without a separator, so LauncherDir and PackDir must
    // end with one.
    const QString generated = state.LauncherDir + "rand_tourna_new\\rand_tourna_levels.dat";
    const QString target = state.PackDir + "run\\p40_rand\\levels.org";
    // The game must not run last time's set as if it were the new one.
    if (!platform::fs::CopyFile(generated, target, false))
    {
        platform::dialogs::ShowMessage(
            platform::fs::WithReason("Cannot copy " + platform::fs::DisplayPath(generated) +
                                     " to " + platform::fs::DisplayPath(target) + "."));
        return false;
    }
    return true;
}

} // namespace

bool PreparePrinceOfPersiaRun(const GenerationProgress& progress)
{
    state::SharedState& state = state::shared();
    if (!state.LIni.PackTitle.contains("PoP1"))
        return true;
    // at() throws when GameIndex is outside GameFolder.
    const QString game_folder = state.LIni.GameFolder.at(static_cast<size_t>(state.GameIndex));

    if (game_folder.contains("p40_rand") && !GenerateRandomTournament(progress))
        return false;

    state.DialogResult = "CANCEL";
    state::windows().frmPrinceColor->exec();
    // Only "CANCEL" ends Play here; any other result goes on, unlike the seed dialog, which needs
    // "OK".
    if (state.DialogResult == "CANCEL")
        return false;

    // These folders still show the options window but skip the file preparation.
    if (SkipsGameFilePreparation(game_folder))
        return true;
    // Notices are shown and preparation goes on; only a failed result ends Play.
    const platform::Result result = PrepareGameFiles(
        Tweak(), [](const QString& notice) { platform::dialogs::ShowMessage(notice); });
    if (!result.Ok)
    {
        platform::dialogs::ShowMessage(result.Message);
        return false;
    }
    return true;
}

} // namespace levels
