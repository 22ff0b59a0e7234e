// Writes what the Prince of Persia demo pack's statistics window and certificate show before
// anyone has played (the captures come from packs/capture_assets):
//   run\<G>\prince.hof                    halls of fame laid out as the game writes them
//   launcher\stat\<G>.run, <G>.tim        run counts and seconds played
//
// Usage: make_pop_stats PACK_DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool g_failed = false;

void Fail(const fs::path& path)
{
    std::fprintf(stderr, "make_pop_stats: cannot write %s\n", path.string().c_str());
    g_failed = true;
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out)
        Fail(path);
}

void PutU16(std::string& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

struct HofEntry
{
    std::string name; // written NUL-terminated, as the game writes it
    std::uint16_t minutes;
    std::uint16_t ticks;
};

// The entry count, then six records of a 25-byte name, the minutes and the ticks (12 a second)
// left when the game was won, all little-endian: 176 bytes.
std::string HallOfFame(const std::vector<HofEntry>& entries)
{
    std::string bytes;
    PutU16(bytes, static_cast<std::uint16_t>(entries.size()));
    for (size_t k = 0; k < 6; ++k)
    {
        std::string name(25, '\0');
        if (k < entries.size())
            name.replace(0, entries[k].name.size(), entries[k].name);
        bytes += name;
        PutU16(bytes, k < entries.size() ? entries[k].minutes : 0);
        PutU16(bytes, k < entries.size() ? entries[k].ticks : 0);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: make_pop_stats PACK_DIR\n");
        return 2;
    }
    const fs::path pack = argv[1];
    WriteBytes(pack / "run" / "p01_demo" / "prince.hof",
               HallOfFame({{"QUORVID", 41, 300}, {"ADA", 12, 516}, {"GRACE", 3, 60}}));
    WriteBytes(pack / "run" / "p02_4d" / "prince.hof", HallOfFame({{"LINUS", 27, 144}}));
    WriteBytes(pack / "run" / "pxx_custom" / "prince.hof", HallOfFame({}));

    const struct
    {
        const char* folder;
        int runs;
        long seconds;
    } stats[] = {{"p01_demo", 4, 5425}, {"p02_4d", 1, 1312}, {"p07_ara", 2, 301}};
    for (const auto& s : stats)
    {
        const fs::path folder = pack / "launcher" / "stat";
        WriteBytes(folder / (std::string(s.folder) + ".run"), std::to_string(s.runs) + "\r\n");
        WriteBytes(folder / (std::string(s.folder) + ".tim"), std::to_string(s.seconds) + "\r\n");
    }
    return g_failed ? 1 : 0;
}
