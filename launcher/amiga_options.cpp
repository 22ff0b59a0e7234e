/*
 * Holds the launcher's Amiga options and prepares a WinUAE run from them. The nine option fields
 * are read from and written to amiga_option.ini as one number per line in Fields order. The other
 * functions turn the options into a patched configuration file, a tactics file copied into the
 * game image, the emulator's arguments, and checks and copies of the chosen team and graphics set
 * folders.
 */
#include "launcher/amiga_options.h"

#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "state/formatting.h"
#include "state/set_folders.h"
#include "state/settings_files.h"
#include "state/shared_state.h"

#include <array>
#include <vector>

namespace launcher {

TAmigaOptions AmigaOptions;
std::uint8_t AmigaConfirmed = 0;

namespace {

QString OptionFile()
{
    return state::shared().LauncherDir + "amiga_option.ini";
}

// Load and save both walk this array, so its order is the order of lines in the file; reordering
// it would make existing files set the wrong fields.
std::array<int*, 9> Fields(TAmigaOptions& options)
{
    return {&options.NetplayMode, &options.TeamSet,    &options.GfxSet,
            &options.Tactics,     &options.Resolution, &options.Filter,
            &options.StatusBar,   &options.Cache,      &options.Sound};
}

} // namespace

void LoadAmigaOptions()
{
    // The defaults are those of a default-constructed TAmigaOptions, in Fields order.
    std::vector<int> defaults;
    TAmigaOptions loaded;
    for (int* field : Fields(loaded))
        defaults.push_back(*field);
    const std::vector<int> values =
        state::ReadOptionFile(OptionFile(), defaults, state::OptionFolder::MustExist);
    const auto fields = Fields(loaded);
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = values[i];
    // The global is replaced only after every field of the local copy is filled.
    AmigaOptions = loaded;
}

void SaveAmigaOptions()
{
    QStringList lines;
    for (int* field : Fields(AmigaOptions))
        lines.append(QString::number(*field));
    platform::WriteTextLines(OptionFile(), lines);
}

QStringList RewriteUaeLines(QStringList lines)
{
    // Entries 231 and 232 (zero-based) are overwritten when present; a file too short for either
    // is returned as it was.
    if (lines.size() >= 232)
        lines[231] = "filesystem2=rw,DH0:#GAME_IMAGE:.\\CUSTOM\\#GAME_IMAGE,0";
    if (lines.size() >= 233)
        lines[232] = "uaehf0=dir,rw,DH0:#GAME_IMAGE:.\\CUSTOM\\#GAME_IMAGE,0";
    return lines;
}

void RewriteUaeConfig(const QString& winuae_dir)
{
    const QString uae = winuae_dir + "Configurations\\VEZE_HDF_file.uae";
    const QString tmp = winuae_dir + "Configurations\\VEZE_HDF_file.tmp";
    // The rewritten text goes to a .tmp file beside the configuration and is then copied over it;
    // a failed copy raises EInOutError naming the .uae path.
    platform::WriteTextLines(tmp, RewriteUaeLines(platform::ReadTextLines(uae)));
    if (!platform::fs::CopyFile(tmp, uae, false))
        throw platform::EInOutError(platform::fs::WithReason(
            QString("Cannot write \"%1\".").arg(platform::fs::DisplayPath(uae))));
}

QString AmigaTacticsSource(const TAmigaOptions& options, const QString& launcher_dir)
{
    // Only the value 1 selects "1": TeamSet 1 with Tactics 0 gives "TACTICS\VEZE2-S1-T0.PACKED",
    // so there are four possible source files.
    const QString s = options.TeamSet == 1 ? "1" : "0";
    const QString t = options.Tactics == 1 ? "1" : "0";
    return launcher_dir + "TACTICS\\VEZE2-S" + s + "-T" + t + ".PACKED";
}

bool InstallAmigaTactics(const TAmigaOptions& options, const QString& launcher_dir,
                         const QString& winuae_dir)
{
    const QString source = AmigaTacticsSource(options, launcher_dir);
    // Deleting first would leave the image without its program file when the source is missing;
    // CopyFile writes a temporary file beside the target and renames it over the old one.
    if (!platform::fs::FileExists(source))
        return false;
    return platform::fs::CopyFile(source, winuae_dir + "CUSTOM\\#GAME_IMAGE\\VEZE2.", false);
}

QString AmigaArgumentText(const TAmigaOptions& options)
{
    QString args = " -f .\\Configurations\\VEZE_HDF_file.uae";
    // Resolutions 2 and 3 share 800x600; any other value adds no size option.
    switch (options.Resolution)
    {
    case 0:
        args += " -s gfx_width=640 -s gfx_height=480";
        break;
    case 1:
        args += " -s gfx_width=672 -s gfx_height=544";
        break;
    case 2:
    case 3:
        args += " -s gfx_width=800 -s gfx_height=600";
        break;
    default:
        break;
    }
    static const std::array<const char*, 7> s_filters = {
        "null", "Scale2X", "hq2X", "SuperEagle", "Super2xSaI", "2xSai", "pal"};
    // Filter indexes the name table; a value outside it adds no filter option.
    if (options.Filter >= 0 && options.Filter < int(s_filters.size()))
    {
        args += QString(" -s gfx_filter=") + s_filters[options.Filter] + " -s gfx_filter_mode=1x";
    }
    // StatusBar values other than 0 and 1 add nothing; Cache and Sound treat every non-zero value
    // as off.
    if (options.StatusBar == 0)
        args += " -s win32.statusbar=normal";
    else if (options.StatusBar == 1)
        args += " -s win32.statusbar=none";
    args += options.Cache == 0 ? " -s cachesize=8192" : " -s cachesize=0";
    args += options.Sound == 0 ? " -s sound_output=exact" : " -s sound_output=none";
    args += " -s gfx_api=directdraw -s sound_filter_type=enhanced -s collision_level=playfields"
            " -s floppy_speed=800";
    // WinUAE takes its configuration path and option values case-insensitively; the two options
    // appended after the conversion keep their spelling.
    return args.toLower() + " -s use_gui=no -s finegrain_cpu_speed=512";
}

QStringList AmigaArguments(const TAmigaOptions& options)
{
    return platform::process::SplitArgs(AmigaArgumentText(options));
}

namespace {

QString AmigaTeamSet(const TAmigaOptions& options, const QString& winuae_dir)
{
    // The folder number is the set index plus one, formatted by state::TwoDigits, so TeamSet 0
    // names folder 1.
    return winuae_dir + "CUSTOM\\TEAM_SETS\\" + state::TwoDigits(options.TeamSet + 1) + "\\";
}

QString AmigaGfxSet(const TAmigaOptions& options, const QString& winuae_dir)
{
    return winuae_dir + "CUSTOM\\GFX_SETS\\" + state::TwoDigits(options.GfxSet + 1) + "\\";
}

QString AmigaTeamSetName(const TAmigaOptions& options)
{
    return state::SetName("team database", options.TeamSet);
}

QString AmigaGfxSetName(const TAmigaOptions& options)
{
    return state::SetName("graphics", options.GfxSet);
}

} // namespace

platform::Result CheckAmigaSets(const TAmigaOptions& options, const QString& winuae_dir)
{
    const QString team = AmigaTeamSet(options, winuae_dir);
    const QString gfx = AmigaGfxSet(options, winuae_dir);
    const QString team_name = AmigaTeamSetName(options);
    const QString gfx_name = AmigaGfxSetName(options);
    // The team set is checked before the graphics set and the first failure is returned; a default
    // Result means both passed.
    for (const platform::Result& present :
         {state::CheckSetFolder(team_name, team, team), state::CheckSetFolder(gfx_name, gfx, gfx)})
    {
        if (!present.Ok)
            return present;
    }
    return {};
}

platform::Result SyncAmigaSets(const TAmigaOptions& options, const QString& winuae_dir)
{
    const QString team = AmigaTeamSet(options, winuae_dir);
    const QString gfx = AmigaGfxSet(options, winuae_dir);
    const QString image = winuae_dir + "CUSTOM\\#GAME_IMAGE\\";
    // In order: the team set into the image's data folder, its exe subfolder into the image root,
    // and the graphics set into grafs.
    const struct
    {
        QString set;
        QString source;
        QString target;
    } copies[] = {
        {AmigaTeamSetName(options), team, image + "data\\"},
        {AmigaTeamSetName(options), team + "exe\\", image},
        {AmigaGfxSetName(options), gfx, image + "grafs\\"},
    };
    for (const auto& copy : copies)
    {
        // Copying stops at the first failure, and copies already made stay in place.
        if (platform::Result copied = state::CopySetFolder(copy.set, copy.source, copy.target);
            !copied.Ok)
        {
            return copied;
        }
    }
    return {};
}

} // namespace launcher
