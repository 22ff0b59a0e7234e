// The demo pack's stand-in for the Mac emulator's start script "start_with_cd.bat": Debian has no
// Basilisk II, so it only notes that it ran, in which folder and on how large a disk image, in
// "emulator_runs.txt" in the current folder (one line a run).
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

int main()
{
    std::error_code error;
    const auto image_size = fs::file_size("Starterdisk.hfv", error);
    std::ofstream log("emulator_runs.txt", std::ios::app);
    log << "Mac emulator stand-in ran in " << fs::current_path(error).string() << " at "
        << std::time(nullptr) << ", Starterdisk.hfv "
        << (error ? std::string("missing") : std::to_string(image_size) + " bytes") << "\n";
    return log ? 0 : 1;
}
