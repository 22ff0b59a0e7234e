/*
 * Prepares the game folder before a DOSBox run of One Must Fall or XCOM by deleting or restoring
 * files, reading the user's choices from state::shared(). RemoveKeepingCopy is the only step that
 * deletes. When no kept copy exists it first saves the live file as that copy, and later restores
 * copy that file back. PrepareOmfFiles and ApplyXcomSwitch turn each switch into a removal or a
 * restore, and NotDone wraps any failure so its message ends by saying the game was not started.
 * PrepareXcomFiles runs the sound switch, then the intro switch, and stops at the first failure.
 */
#include "launcher/omf_xcom_preparation.h"

#include "platform/display_path.h"
#include "platform/fs.h"
#include "state/set_folders.h"
#include "state/shared_state.h"

#include <algorithm>

namespace launcher {

namespace {

QString Quoted(const QString& path)
{
    return "\"" + platform::fs::DisplayPath(path) + "\"";
}

// The message of a switch that could not be applied, as a set copy that fails tells it.
platform::Result NotDone(const QString& what, const platform::Result& failure)
{
    // For example, what "The menu sound could not be turned off." and a failure message M give
    // "The menu sound could not be turned off. M The game was not started."
    return platform::Result::Failure(what + " " + failure.Message + " The game was not started.");
}

// Applies one of XCOM's switches: 0 restores the live file, anything else removes it. what names
// the file for the user ("menu sound").
platform::Result ApplyXcomSwitch(int disabled, const QString& kept, const QString& live,
                                 const QString& what)
{
    // Only GameIndex 0 has these switches; for any other index no file is touched and the result
    // is Ok.
    if (state::shared().GameIndex != 0)
        return {};
    if (disabled != 0)
    {
        const platform::Result removed = RemoveKeepingCopy(live, kept);
        return removed.Ok ? removed : NotDone("The " + what + " could not be turned off.", removed);
    }
    // Restoring: with no kept copy there is nothing to restore, so the live file stays as it is
    // and the result is Ok. The kept file is copied, not moved, so it stays for later runs.
    if (!platform::fs::FileExists(kept) || platform::fs::CopyFile(kept, live, false))
        return {};
    return NotDone("The " + what + " could not be turned on again.",
                   platform::Result::Failure(platform::fs::CopyFailedText(kept, live)));
}

QString ParentFolder(const QString& path)
{
    // Both separators are looked for, so "a\b/c" cuts at '/' (index 3) and gives "a\b". A path
    // with neither gives empty, and the caller then creates no folder.
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return cut < 0 ? QString() : path.left(cut);
}

} // namespace

platform::Result RemoveKeepingCopy(const QString& live, const QString& kept)
{
    // A missing live file counts as done, whether or not a kept copy exists.
    if (!platform::fs::FileExists(live))
        return {};
    // An existing kept copy is never overwritten here, so the first saved version is the one later
    // restored.
    if (!platform::fs::FileExists(kept))
    {
        const QString folder = ParentFolder(kept);
        if (!folder.isEmpty() && !platform::fs::MakePath(folder))
            return platform::Result::Failure(platform::fs::WithReason(
                "The folder " + Quoted(folder) + " could not be created."));
        if (!platform::fs::CopyFile(live, kept, true))
            return platform::Result::Failure(platform::fs::CopyFailedText(live, kept));
    }
    // Deletion comes only after the copy exists, so any earlier failure leaves the live file in
    // place.
    if (!platform::fs::DeleteFile(live))
        return platform::Result::Failure(
            platform::fs::WithReason(Quoted(live) + " could not be deleted."));
    return {};
}

platform::Result PrepareOmfFiles()
{
    const state::SharedState& state = state::shared();
    const int index = state.GameIndex;
    // A negative index, or one past the folder list, changes nothing and counts as success.
    if (index < 0 || index >= int(state.LIni.GameFolder.size()))
        return {};
    const QString game = state.PackDir + "run\\" + state.LIni.GameFolder[index] + "\\";
    const QString turn_off = state.LauncherDir + "turn_off\\";
    // Only the value 1 turns the screens off. Any other value restores them by copying the set in
    // turn_off, where RemoveKeepingCopy saved them, back into the game folder.
    if (state.OmfOptions.TurnOffIntro == 1)
    {
        for (const char* screen : {"intro.bk", "credits.bk"})
        {
            const platform::Result removed = RemoveKeepingCopy(game + screen, turn_off + screen);
            if (!removed.Ok)
                return NotDone("The intro and credit screens could not be turned off.", removed);
        }
    }
    else if (platform::Result restored =
                 state::CopySetFolder("intro and credit screens", turn_off, game);
             !restored.Ok)
    {
        return restored;
    }
    // The music set is copied on every path that gets this far, and its result is the function's
    // result.
    if (state.OmfOptions.NewMusic == 1)
        return state::CopySetFolder("new music set", state.LauncherDir + "music\\new\\", game);
    return state::CopySetFolder("original music set", state.LauncherDir + "music\\original\\",
                                game);
}

platform::Result PrepareXcomMenuSound()
{
    const state::SharedState& state = state::shared();
    return ApplyXcomSwitch(state.Settings.DSound, state.LauncherDir + "TEMP_XCOM_1_SAMPLE.CAT",
                           state.PackDir + "run\\xcom_1\\sound\\SAMPLE.CAT", "menu sound");
}

platform::Result PrepareXcomIntro()
{
    const state::SharedState& state = state::shared();
    return ApplyXcomSwitch(state.Settings.DIntro, state.LauncherDir + "TEMP_XCOM_1_UFOINT.FLI",
                           state.PackDir + "run\\xcom_1\\ufointro\\UFOINT.FLI", "intro movie");
}

platform::Result PrepareXcomFiles()
{
    if (platform::Result sound = PrepareXcomMenuSound(); !sound.Ok)
        return sound;
    return PrepareXcomIntro();
}

} // namespace launcher
