#include "launcher/omf_xcom_preparation.h"

#include "platform/fs.h"
#include "state/set_folders.h"
#include "state/shared_state.h"

#include <algorithm>

namespace launcher {

namespace {

// Applies one of XCOM's switches: 0 restores the live file, anything else removes it.
void ApplyXcomSwitch(int disabled, const QString& kept, const QString& live)
{
    if (state::shared().GameIndex != 0)
        return;
    if (disabled == 0)
    {
        if (platform::fs::FileExists(kept))
            platform::fs::CopyFile(kept, live, false);
    }
    else
    {
        RemoveKeepingCopy(live, kept);
    }
}

QString ParentFolder(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return cut < 0 ? QString() : path.left(cut);
}

} // namespace

bool RemoveKeepingCopy(const QString& live, const QString& kept)
{
    if (!platform::fs::FileExists(live))
        return false;
    if (!platform::fs::FileExists(kept))
    {
        const QString folder = ParentFolder(kept);
        if (!folder.isEmpty())
            platform::fs::MakePath(folder);
        if (!platform::fs::CopyFile(live, kept, true))
            return false;
    }
    return platform::fs::DeleteFile(live);
}

platform::Result PrepareOmfFiles()
{
    const state::SharedState& state = state::shared();
    const int index = state.GameIndex;
    if (index < 0 || index >= int(state.LIni.GameFolder.size()))
        return {};
    const QString game = state.PackDir + "run\\" + state.LIni.GameFolder[index] + "\\";
    const QString turn_off = state.LauncherDir + "turn_off\\";
    if (state.OmfOptions.TurnOffIntro == 1)
    {
        RemoveKeepingCopy(game + "intro.bk", turn_off + "intro.bk");
        RemoveKeepingCopy(game + "credits.bk", turn_off + "credits.bk");
    }
    else if (platform::Result restored =
                 state::CopySetFolder("intro and credit screens", turn_off, game);
             !restored.Ok)
    {
        return restored;
    }
    if (state.OmfOptions.NewMusic == 1)
        return state::CopySetFolder("new music set", state.LauncherDir + "music\\new\\", game);
    return state::CopySetFolder("original music set", state.LauncherDir + "music\\original\\",
                                game);
}

void PrepareXcomMenuSound()
{
    const state::SharedState& state = state::shared();
    ApplyXcomSwitch(state.Settings.DSound, state.LauncherDir + "TEMP_XCOM_1_SAMPLE.CAT",
                    state.PackDir + "run\\xcom_1\\sound\\SAMPLE.CAT");
}

void PrepareXcomIntro()
{
    const state::SharedState& state = state::shared();
    ApplyXcomSwitch(state.Settings.DIntro, state.LauncherDir + "TEMP_XCOM_1_UFOINT.FLI",
                    state.PackDir + "run\\xcom_1\\ufointro\\UFOINT.FLI");
}

} // namespace launcher
