#pragma once

// The program's own readers take paths in a pack. Their fuzz targets write each input to a file of
// a small scratch pack and call the reader as the program does. The pack lies in a folder made once
// per process (in RAM under /dev/shm when there is one) and removed when the process ends; it is
// emptied before every input, so nothing an earlier input left (defaults written, a damaged file
// kept aside) changes what the next one does.

#include "platform/fs.h"
#include "platform/notices.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fuzz {

// The process's scratch folder: native, without a final separator. It holds the pack ("pack") and
// what a target makes once per process beside it.
inline const std::string& ScratchRoot()
{
    // Never destroyed: the removal at exit still needs it.
    static const std::string* const root = [] {
        namespace fs = std::filesystem;
        std::error_code error;
        const std::string base =
            fs::is_directory("/dev/shm", error) ? "/dev/shm" : fs::temp_directory_path().string();
        auto* made = new std::string(base + "/quorvid-fuzz-XXXXXX");
        if (!::mkdtemp(made->data()))
        {
            std::perror("mkdtemp");
            std::abort();
        }
        // Qt's warnings about odd file names would flood the run's output.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return made;
    }();
    static const bool removed_at_exit = std::atexit([] {
                                            std::error_code ignored;
                                            std::filesystem::remove_all(*root, ignored);
                                        }) == 0;
    (void)removed_at_exit;
    return *root;
}

// The scratch pack's root: native, without a final separator.
inline const std::string& PackRoot()
{
    static const std::string root = ScratchRoot() + "/pack";
    return root;
}

// Writes bytes to a file of the scratch pack (relative, "/"-separated), replacing it.
inline void WriteScratchFile(const std::string& relative, const std::uint8_t* data,
                             std::size_t size)
{
    const std::filesystem::path path = std::filesystem::path(PackRoot()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

inline void WriteScratchFile(const std::string& relative, const std::string& text)
{
    WriteScratchFile(relative, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Empties the scratch pack and makes the folders given (relative, "/"-separated); then the state
// start-up leaves: the folder roots are set from the pack root, and the pack has the games alpha
// and beta (beta, the last one, is the custom slot of a level-set pack). The current folder is
// left as it was.
inline void StartScratchPack(std::initializer_list<const char*> folders = {})
{
    namespace fs = std::filesystem;
    const fs::path root(PackRoot());
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(root))
        fs::remove_all(entry.path());
    fs::create_directories(root / "launcher");
    for (const char* folder : folders)
        fs::create_directories(root / folder);
    // The roots come from the current folder, as at start-up; libFuzzer's own files (crashes,
    // new inputs) stay where the run was started.
    const QString started_in = platform::fs::CurrentDir();
    if (!platform::fs::SetCurrentDir(QString::fromStdString(PackRoot())))
        std::abort();
    state::ResetSharedState();
    state::SetFolderRoots();
    platform::fs::SetCurrentDir(started_in);
    state::SharedState& st = state::shared();
    st.PackDir = st.RootDir;
    st.DosBoxDir = st.PackDir + "dosbox\\";
    st.LIni.PackTitle = "PC VEZE-Zelvatine PoP1 fuzz";
    st.LIni.PackDir = st.PackDir;
    st.LIni.GameCount = 2;
    st.LIni.GameName = {"Alpha", "Beta"};
    st.LIni.GameFolder = {"alpha", "beta"};
    st.LIni.DefaultCycles = 6;
    platform::notices::Take();
}

// The files under the scratch root that lie outside the folders given (relative): what a reader
// or its caller wrote where it should not.
inline std::vector<std::string> FilesOutside(std::initializer_list<const char*> allowed)
{
    namespace fs = std::filesystem;
    std::vector<std::string> strays;
    const fs::path root(PackRoot());
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        if (entry.is_directory())
            continue;
        const std::string relative = fs::relative(entry.path(), root).string();
        bool inside = false;
        for (const char* folder : allowed)
        {
            const std::string prefix = std::string(folder) + "/";
            inside = inside || relative == folder || relative.rfind(prefix, 0) == 0;
        }
        if (!inside)
            strays.push_back(relative);
    }
    return strays;
}

// Ends the process with a message, as a sanitizer report does: the input is a fault.
[[noreturn]] inline void Fault(const QString& message)
{
    std::fprintf(stderr, "FAULT: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
