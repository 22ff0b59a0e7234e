// The files a pack brings in its launcher and updater folders, read as start-up and Play read
// them. The first input byte picks the file, the rest is its content:
//   0  "launcher\launcher_p.ini", the pack definition (the version file names a "PoP1" pack)
//   1  the same for a "PoP2" pack, which reads one game whatever the count says
//   2  "updater\current_ver_2.ini", the version file (with a valid definition)
//   3  "launcher\os.ini", the operating environments
//   4  "launcher\oe.ini", the language name
//   5  "launcher\exec.ini", the screenshot describer's exec line
//   6  "launcher\fixed_screen.ini", the title word of the fixed-screen pack
//   7  "updater\update_server.ini", the pack's update server
//   8  "updater\update_ver_2.ini", the version description the update check downloads
// A bad file must end in the reader's own error (a Result with a message, EInOutError) and leave
// the shared state as it was; what reads must be usable: the game lists, the statistics files of
// the games (inside the pack), the describer's arguments, the update offer and the updater's
// arguments.
#include "fuzz/program_files.h"
#include "launcher/info_documents.h"
#include "launcher/play_run.h"
#include "launcher/update_check.h"
#include "platform/errors.h"
#include "platform/process.h"
#include "state/pack_title.h"
#include "state/settings_files.h"

namespace {

void WriteFile(const char* relative, const std::uint8_t* data, std::size_t size)
{
    fuzz::WriteScratchFile(relative, data, size);
}

void WriteFile(const char* relative, const std::string& text)
{
    fuzz::WriteScratchFile(relative, text);
}

// Reads the definition as start-up does, then uses it as the main window does.
void ReadDefinition()
{
    state::SharedState& st = state::shared();
    const state::TLIni before = st.LIni;
    const platform::Result read = state::ReadPackDefinition();
    if (!read.Ok)
    {
        if (read.Message.isEmpty())
            fuzz::Fault("a bad pack definition was refused without a message");
        if (st.LIni.GameCount != before.GameCount || st.LIni.GameFolder != before.GameFolder ||
            st.LIni.PackTitle != before.PackTitle)
            fuzz::Fault("a refused pack definition changed the shared state");
        return;
    }
    const state::TLIni& ini = st.LIni;
    if (ini.GameCount < 0 || ini.GameCount > 1000 ||
        static_cast<int>(ini.GameFolder.size()) != ini.GameCount ||
        static_cast<int>(ini.GameName.size()) != ini.GameCount ||
        state::GameListTexts().size() != ini.GameCount)
        fuzz::Fault("the game lists do not match the game count");
    state::SetDefaultSettings();
    launcher::ForumShortcut(ini.PackTitle, st.LanguageName, st.LauncherDir);
    launcher::UpdateTitle(launcher::ReadCurrentVersion(st.RootDir));
    // The statistics files of the first and the last game: their names come from the folders.
    if (ini.GameCount > 0)
    {
        state::LoadRunCount(0);
        state::LoadPlayTime(ini.GameCount - 1);
        const std::vector<std::string> strays = fuzz::FilesOutside({"launcher", "updater"});
        if (!strays.empty())
            fuzz::Fault("a game folder led a statistics file out of the pack: " +
                        QString::fromStdString(strays.front()));
        const QString stat = st.PackDir + "launcher\\stat\\";
        if (!platform::fs::FileExists(stat + ini.GameFolder.front() + ".run") ||
            !platform::fs::FileExists(stat + ini.GameFolder.back() + ".tim"))
            fuzz::Fault("the statistics files are not in the statistics folder");
    }
}

const char* const kDefinition = "Fuzz pack\r\n\r\n2\r\nAlpha\r\nBeta\r\nalpha\r\nbeta\r\n6\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 9;
    ++data;
    --size;
    fuzz::StartScratchPack({"updater"});
    state::SharedState& st = state::shared();
    try
    {
        switch (kind)
        {
        case 0:
        case 1:
            WriteFile("updater/current_ver_2.ini", kind == 0 ? "2.01 PoP1\r\n" : "1.0 PoP2\r\n");
            WriteFile("launcher/launcher_p.ini", data, size);
            ReadDefinition();
            break;
        case 2:
            WriteFile("updater/current_ver_2.ini", data, size);
            WriteFile("launcher/launcher_p.ini", kDefinition);
            ReadDefinition();
            break;
        case 3:
            WriteFile("launcher/os.ini", data, size);
            state::ReadOperatingEnvironments();
            break;
        case 4:
            WriteFile("launcher/oe.ini", data, size);
            launcher::ForumShortcut("PC VEZE-Zelvatine 1.0", state::LoadLanguageNameFile(),
                                    st.LauncherDir);
            break;
        case 5: {
            WriteFile("launcher/exec.ini", data, size);
            const QString exec_line = launcher::ReadExecLine(st.LauncherDir);
            platform::process::SplitArgs(launcher::DescriberParams(st.PackDir, "alpha", exec_line));
            break;
        }
        case 6:
            WriteFile("launcher/fixed_screen.ini", data, size);
            state::IsFixedScreenPack();
            break;
        case 7: {
            WriteFile("updater/update_server.ini", data, size);
            const launcher::UpdateServer server = launcher::ReadUpdateServer(st.RootDir);
            if (server.url.isValid() && !launcher::IsAcceptedUpdateUrl(server.url))
                fuzz::Fault("an update server that is not accepted: " + server.url.toString());
            break;
        }
        case 8: {
            WriteFile("updater/update_ver_2.ini", data, size);
            const auto info = launcher::ReadUpdateInfo(st.RootDir + "updater\\update_ver_2.ini");
            if (launcher::DecideUpdate("2.01", info) == launcher::UpdateVerdict::Offer)
            {
                launcher::UpdateOfferText(*info);
                launcher::UpdaterArguments(*info, st.LauncherDir);
            }
            break;
        }
        }
    }
    catch (const platform::EInOutError& error)
    {
        if (error.Message().isEmpty())
            fuzz::Fault("an input/output error without a message");
    }
    platform::notices::Take();
    return 0;
}
