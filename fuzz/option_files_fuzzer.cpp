// The settings and option files of one value a line, read as the program reads them. The first
// input byte picks the file, the rest is its content:
//   0  "launcher_p.dat", the settings           5  "amiga_option.ini"
//   1  "mirror.ini"                              6  "tweak.ini"
//   2  "omf_option.ini"                          7  "custom.ini"
//   3  "veze_option_2.ini"                       8  "launcher\dpc\<game>.dpc", the graphics choice
//   4  "random.ini"                              9  "launcher\cmodec\<game>.cmc", the cheat mode
// A file that does not read is kept aside with a notice and the defaults take its place, written
// whole; what reads is used as its callers use it, saved by its writer and must read back the same.
#include "fuzz/program_files.h"
#include "launcher/amiga_options.h"
#include "launcher/dosbox_config.h"
#include "levels/level_random.h"
#include "levels/pop_game_files.h"
#include "levels/prince_options.h"
#include "levels/tweak.h"
#include "levels/tweak_options.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "state/settings_files.h"

#include <cstring>
#include <functional>

namespace {

const char* const kFiles[] = {
    "launcher/launcher_p.dat",    "launcher/mirror.ini", "launcher/omf_option.ini",
    "launcher/veze_option_2.ini", "launcher/random.ini", "launcher/amiga_option.ini",
    "launcher/tweak.ini",         "launcher/custom.ini", "launcher/dpc/alpha.dpc",
    "launcher/cmodec/alpha.cmc",
};
constexpr int kKinds = sizeof(kFiles) / sizeof(kFiles[0]);

template <typename T> bool Same(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Loads with load (which leaves its values where get finds them), saves them with save and loads
// again: the values must come back the same, and the second load must find nothing to complain of.
template <typename T>
void RoundTrip(const std::function<void()>& load, const std::function<T()>& get,
               const std::function<void()>& save)
{
    load();
    platform::notices::Take();
    const T first = get();
    save();
    load();
    if (!Same(first, get()))
        fuzz::Fault("the values read do not survive a save and a read");
    if (!platform::notices::Take().isEmpty())
        fuzz::Fault("a file the program wrote was found damaged");
}

void Settings()
{
    state::SharedState& st = state::shared();
    if (!state::ReadLauncherSettingsFile())
    {
        state::SetDefaultSettings();
        state::WriteLauncherSettingsFile();
    }
    // The configuration writers take the settings (through the Setup page).
    launcher::MachineLine(st.Settings.GraphicsCard);
    launcher::CardWord(st.Settings.GraphicsCard);
    levels::ModeTabsFor(st.Settings.EnvironmentIndex, st.Settings.GraphicsCard);
    try
    {
        const launcher::DosBoxConfigInput input =
            launcher::DosBoxConfigInputFromShared("normal2x", "max");
        QStringList lines;
        for (int i = 1; i <= 90; ++i)
            lines << QString("line %1").arg(i);
        launcher::PatchDosBoxConfig(lines, input);
        launcher::PatchPop2DosBoxConfig(lines, input);
        launcher::PatchCdGameDosBoxConfig(lines, input);
    }
    catch (const platform::EInOutError&)
    {
        // A game number the pack does not have: Play tells it.
    }
    struct Values
    {
        int game;
        state::TLauncherSettings settings;
    };
    RoundTrip<Values>([] { state::ReadLauncherSettingsFile(); },
                      [&st] {
                          return Values{st.GameIndex, st.Settings};
                      },
                      state::WriteLauncherSettingsFile);
}

void Options(int kind)
{
    state::SharedState& st = state::shared();
    switch (kind)
    {
    case 1:
        RoundTrip<state::TMirrorOptions>(
            state::LoadMirrorOptions, [&st] { return st.MirrorOptions; }, state::SaveMirrorOptions);
        break;
    case 2:
        RoundTrip<state::TOmfOptions>(
            state::LoadOmfOptions, [&st] { return st.OmfOptions; }, state::SaveOmfOptions);
        break;
    case 3:
        RoundTrip<state::TVezeOptions>(
            state::LoadVezeOptions, [&st] { return st.VezeOptions; }, state::SaveVezeOptions);
        break;
    case 4:
        RoundTrip<state::TRandomOptions>(
            state::LoadRandomOptions, [&st] { return st.RandomOptions; }, state::SaveRandomOptions);
        // Play seeds the generator with a fixed seed, then the tournament draws.
        if (st.RandomOptions.Randomize == 0)
            platform::RandSeed = static_cast<std::uint32_t>(st.RandomOptions.Seed);
        levels::RandomBetween(1, 100);
        break;
    case 5:
        RoundTrip<launcher::TAmigaOptions>(
            launcher::LoadAmigaOptions, [] { return launcher::AmigaOptions; },
            launcher::SaveAmigaOptions);
        launcher::AmigaArguments(launcher::AmigaOptions);
        launcher::AmigaTacticsSource(launcher::AmigaOptions, st.LauncherDir);
        break;
    case 6: {
        RoundTrip<levels::TTweakOptions>(levels::ReadTweakOptionsFile, levels::TweakOptions,
                                         levels::WriteTweakOptionsFile);
        // Play fills the tweaker's setup from them (here for the custom slot's level file).
        st.CustomLevelName = "Demo.dat";
        levels::TTweak().Setup(levels::TweakSetupForGame("pxx_custom", {}));
        break;
    }
    case 7: {
        int index = 0;
        RoundTrip<int>([&index] { index = levels::ReadCustomLevelIndex(); },
                       [&index] { return index; },
                       [&index] { levels::WriteCustomLevelIndex(index); });
        break;
    }
    case 8: {
        levels::TGfxSelection selection;
        RoundTrip<levels::TGfxSelection>([&selection] { selection = levels::ReadGfxSelection(0); },
                                         [&selection] { return selection; },
                                         [&selection] { levels::WriteGfxSelection(0, selection); });
        // The lists select the sets, the previews and the mod-graphics hint follow.
        levels::PreviewPicturePath(levels::GfxList::Dungeon, selection.DungeonSet);
        levels::PreviewPicturePath(levels::GfxList::Palace, selection.PalaceSet);
        levels::PreviewPicturePath(levels::GfxList::Character, selection.CharacterSet);
        for (const int game_number : {1, 6, 9, 47})
        {
            levels::CheckModGraphics(game_number, selection);
            levels::ApplyModGraphics(game_number, selection);
        }
        break;
    }
    case 9: {
        int active = 0;
        RoundTrip<int>([&active] { active = levels::ReadCheatModeFlag(0); },
                       [&active] { return active; },
                       [&active] { levels::WriteCheatModeFlag(0, active); });
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % kKinds;
    fuzz::StartScratchPack({"launcher/dpc", "launcher/cmodec"});
    fuzz::WriteScratchFile(kFiles[kind], data + 1, size - 1);
    try
    {
        if (kind == 0)
            Settings();
        else
            Options(kind);
    }
    catch (const platform::EInOutError& error)
    {
        fuzz::Fault("an option file ended in an error instead of its defaults: " + error.Message());
    }
    return 0;
}
