// The demo pack's stand-in for the second engine's level converter "Pr12convP.exe" (a Windows
// program of the pack): it notes its arguments, one a line, in "last_conversion.txt" beside itself,
// and hands the level set over as it is (copies the first file to the second).
//
// Usage: Pr12convP LEVELS_DAT PRINCE_DAT OPTION...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: Pr12convP LEVELS_DAT PRINCE_DAT OPTION...\n");
        return 2;
    }
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    std::ofstream log(error ? fs::path("last_conversion.txt")
                            : self.parent_path() / "last_conversion.txt");
    for (int i = 1; i < argc; ++i)
        log << argv[i] << "\n";
    fs::copy_file(argv[1], argv[2], fs::copy_options::overwrite_existing, error);
    if (error)
    {
        std::fprintf(stderr, "Pr12convP: %s\n", error.message().c_str());
        return 1;
    }
    return log ? 0 : 1;
}
