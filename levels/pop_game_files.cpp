#include "levels/pop_game_files.h"

#include "levels/custom_levels.h"
#include "levels/prince_options.h"
#include "levels/tweak_options.h"
#include "platform/display_path.h"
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

// What the level swaps belong to, as their message names it.
const QString kLevels = QStringLiteral("levels");

// The swaps replace a game file by a prepared one. A missing source leaves the target as it was:
// not every game has every prepared file. A prepared file that is there but cannot be copied (a
// full disk) ends the preparation like a set that cannot be copied, naming what it belongs to:
// the game would run with half of its graphics or the wrong levels.
platform::Result SwapFiles(const QString& run_dir, const Swaps& swaps, const QString& what)
{
    for (const auto& [from, to] : swaps)
    {
        if (!platform::fs::FileExists(run_dir + from) ||
            platform::fs::CopyFile(run_dir + from, run_dir + to, false))
            continue;
        return platform::Result::Failure(
            "The " + what + " could not be copied into the game. " +
            platform::fs::WithReason("\"" + platform::fs::DisplayPath(run_dir + to) +
                                     "\" could not be written.") +
            " The game was not started.");
    }
    return {};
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
    return {state::SetName(QString(kind) + " graphics", index) +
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

// Copies a chosen set into the game, then makes the swaps that belong to it.
platform::Result CopySet(const GraphicsSet& set, const QString& run_dir, const Swaps& swaps)
{
    if (platform::Result copied = state::CopySetFolder(set.name, set.folder, run_dir); !copied.Ok)
        return copied;
    return SwapFiles(run_dir, swaps, set.name);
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
    if (platform::Result copied = CopySet(
            sets.dungeon, run_dir, tourna ? Swaps{{"vdungeon.dat", "vgraphic.dat"}} : Swaps{});
        !copied.Ok)
    {
        return copied;
    }
    Swaps level_swaps;
    if (jora)
        level_swaps.push_back({"levels.dat", "ilusion.dat"});
    if (prison)
        level_swaps.push_back({"levels.dat", "prison.dat"});
    if (platform::Result swapped = SwapFiles(run_dir, level_swaps, kLevels); !swapped.Ok)
        return swapped;

    const int palace = state.DialogValue2;
    const bool wda = palace == 1 || palace == 2 || palace == 8;
    Swaps palace_swaps = {{wda ? "prince_wda.exe" : "prince_no_wda.exe", "prince.exe"}};
    if (tourna)
        palace_swaps.push_back({"vpalace.dat", "vlookin.dat"});
    if (platform::Result copied = CopySet(sets.palace, run_dir, palace_swaps); !copied.Ok)
        return copied;

    Swaps character_swaps;
    if (tourna)
    {
        character_swaps = {{"fat.dat", "bon.uso"},       {"guard.dat", "tour1.eno"},
                           {"guard1.dat", "badboy.pri"}, {"guard2.dat", "badboy.nce"},
                           {"kid.dat", "fre.trn"},       {"prince.dat", "tourna.fak"},
                           {"shadow.dat", "clones.piz"}, {"skel.dat", "infi.bel"}};
    }
    else if (prison)
    {
        character_swaps = {
            {"guard1.dat", "cgaurd.dat"}, {"guard2.dat", "eguard.dat"}, {"kid.dat", "prm.dat"}};
    }
    if (platform::Result copied = CopySet(sets.character, run_dir, character_swaps); !copied.Ok)
        return copied;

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
        return SwapFiles(run_dir, {{"levels.dat", "ilusion.dat"}}, kLevels);
    return {};
}

} // namespace levels
