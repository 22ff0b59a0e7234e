#include "levels/pop_game_files.h"

#include "levels/custom_levels.h"
#include "levels/prince_options.h"
#include "levels/tweak_options.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "state/formatting.h"
#include "state/list_index.h"
#include "state/messages.h"
#include "state/set_folders.h"
#include "state/shared_state.h"

#include <utility>
#include <vector>

namespace levels {

namespace {

using Swaps = std::vector<std::pair<const char*, const char*>>;

// The swaps replace a game file by a prepared one; like the design's copies they are not
// checked: a missing source leaves the target as it was.
void SwapFiles(const QString& run_dir, const Swaps& swaps)
{
    for (const auto& [from, to] : swaps)
        platform::fs::CopyFile(run_dir + from, run_dir + to, false);
}

QString SetFolder(const char* kind, int index)
{
    return state::shared().LauncherDir + "graphics\\" + kind + "\\" + state::TwoDigits(index + 1) +
           "\\";
}

// A graphics set the options window chose.
struct GraphicsSet
{
    QString name; // as messages name it: "palace graphics set 05 (MOD: The Revolution)"
    QString folder;
};

GraphicsSet ChosenSet(const char* kind, GfxList list, int index)
{
    const QString title = GraphicsListTexts(list).value(index);
    return {QString(kind) + " graphics set " + state::TwoDigits(index + 1) +
                (title.isEmpty() ? QString() : " (" + title + ")"),
            SetFolder(kind, index)};
}

struct ChosenSets
{
    GraphicsSet dungeon, palace, character;
};

ChosenSets ChosenGraphicsSets(const state::SharedState& state)
{
    return {ChosenSet("dungeon", GfxList::Dungeon, state.DialogValue1),
            ChosenSet("palace", GfxList::Palace, state.DialogValue2),
            ChosenSet("character", GfxList::Character, state.DialogValue3)};
}

// The three sets, each there or told as missing, before any is copied.
platform::Result CheckGraphicsSets(const ChosenSets& sets)
{
    for (const GraphicsSet* set : {&sets.dungeon, &sets.palace, &sets.character})
    {
        const platform::Result present = state::CheckSetFolder(set->name, set->folder, set->folder);
        if (!present.Ok)
            return present;
    }
    return {};
}

} // namespace

bool SkipsGameFilePreparation(const QString& game_folder)
{
    return game_folder.contains("_ara") || game_folder.contains("_afor") ||
           game_folder.contains("_evil");
}

TTweakSetup TweakSetupForGame(const QString& game_folder,
                              const std::function<void(const QString&)>& notify)
{
    const state::SharedState& state = state::shared();
    TTweakSetup setup;
    const bool custom = game_folder.contains("_custom");
    setup.Kind = custom ? "CUSTOM" : "NORMAL";
    setup.Is4D = game_folder.contains("p02_4d") ? 1 : 0;
    setup.LauncherDir = state.LauncherDir;
    setup.SetDir = state.PackDir + "run\\" + game_folder + "\\";
    setup.CustomDir = CustomDir();
    setup.CustomFile = custom ? state.CustomLevelName : QString("levels.dat");
    if (platform::fs::FileSize(setup.CustomDir + setup.CustomFile) == LevelFileSize4D)
        setup.Is4D = 1;

    const TTweakOptions& options = TweakOptions();
    if (game_folder.contains("_4d-2") || game_folder.contains("_doom"))
    {
        const QString name = state::EntryOrEmpty(state.LIni.GameName, state.GameIndex);
        if (notify)
            notify(name + " " + state.Msg[state::kNotAllowedToTweak]);
        return setup; // all seven flags stay 0
    }
    setup.Deco = game_folder.contains("_rand") ? 1 : options.Deco;
    setup.Confuser = options.Confuser;
    setup.Spikes = options.Spikes;
    setup.Mirroring = options.Mirroring;
    setup.Kid = options.Kid;
    setup.Guard = options.Guard;
    setup.Potion = options.Potion;
    return setup;
}

platform::Result PrepareGameFiles(TTweak& tweak, const std::function<void(const QString&)>& notify)
{
    const state::SharedState& state = state::shared();
    const QString game_folder = state.LIni.GameFolder.at(static_cast<size_t>(state.GameIndex));
    const QString run_dir = state.PackDir + "run\\" + game_folder + "\\";
    const bool tourna = game_folder.contains("_tourna");
    const bool jora = game_folder.contains("_jora");
    const bool prison = game_folder.contains("_prison");

    const ChosenSets sets = ChosenGraphicsSets(state);
    if (const platform::Result present = CheckGraphicsSets(sets); !present.Ok)
        return present;
    // A set that is not copied whole ends the preparation: the game must not run with half of it.
    if (platform::Result copied =
            state::CopySetFolder(sets.dungeon.name, sets.dungeon.folder, run_dir);
        !copied.Ok)
    {
        return copied;
    }
    if (tourna)
        SwapFiles(run_dir, {{"vdungeon.dat", "vgraphic.dat"}});
    if (jora)
        SwapFiles(run_dir, {{"levels.dat", "ilusion.dat"}});
    if (prison)
        SwapFiles(run_dir, {{"levels.dat", "prison.dat"}});

    if (platform::Result copied =
            state::CopySetFolder(sets.palace.name, sets.palace.folder, run_dir);
        !copied.Ok)
    {
        return copied;
    }
    const int palace = state.DialogValue2;
    const bool wda = palace == 1 || palace == 2 || palace == 8;
    SwapFiles(run_dir, {{wda ? "prince_wda.exe" : "prince_no_wda.exe", "prince.exe"}});
    if (tourna)
        SwapFiles(run_dir, {{"vpalace.dat", "vlookin.dat"}});

    if (platform::Result copied =
            state::CopySetFolder(sets.character.name, sets.character.folder, run_dir);
        !copied.Ok)
    {
        return copied;
    }
    if (tourna)
    {
        SwapFiles(run_dir, {{"fat.dat", "bon.uso"},
                            {"guard.dat", "tour1.eno"},
                            {"guard1.dat", "badboy.pri"},
                            {"guard2.dat", "badboy.nce"},
                            {"kid.dat", "fre.trn"},
                            {"prince.dat", "tourna.fak"},
                            {"shadow.dat", "clones.piz"},
                            {"skel.dat", "infi.bel"}});
    }
    else if (prison)
    {
        SwapFiles(
            run_dir,
            {{"guard1.dat", "cgaurd.dat"}, {"guard2.dat", "eguard.dat"}, {"kid.dat", "prm.dat"}});
    }

    try
    {
        tweak.Setup(TweakSetupForGame(game_folder, notify));
        tweak.Apply(state.MirrorOptions);
    }
    catch (const platform::EInOutError& error)
    {
        return platform::Result::Failure(error.Message());
    }

    if (jora)
        SwapFiles(run_dir, {{"levels.dat", "ilusion.dat"}});
    return {};
}

} // namespace levels
