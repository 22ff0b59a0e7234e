// Writes what the Prince of Persia demo pack's statistics window and certificate show before
// anyone has played:
//   launcher\capture\<G>\prince_NNN.png   320 x 200 screenshots of our own drawing, named as DOSBox
//                                         names its captures
//   launcher\capture\<G>\prince_NNN.avi   a one-frame uncompressed video
//   run\<G>\prince.hof                    halls of fame laid out as the game writes them
//   launcher\stat\<G>.run, <G>.tim        run counts and seconds played
// Every picture is drawn here, so that no picture of any existing game is needed.
//
// Usage: make_pop_stats PACK_DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <png.h>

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

// A screenshot: a dungeon wall of stone blocks in the set's colour, a floor, a pillar whose place
// tells the shots apart, all at DOSBox's 320 x 200.
void WriteScreenshot(const fs::path& path, int red, int green, int blue, int pillar_x)
{
    const int width = 320;
    const int height = 200;
    fs::create_directories(path.parent_path());
    FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file)
    {
        Fail(path);
        return;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        Fail(path);
        return;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(width * 3);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            int shade = 0;
            if (y >= 160)
                shade = y < 166 ? 200 : 60; // the floor's edge, then its face
            else if (x >= pillar_x && x < pillar_x + 24)
                shade = x < pillar_x + 4 || x >= pillar_x + 20 ? 90 : 170; // the pillar
            else
            {
                // Blocks of 32 x 16, every other course offset by half a block.
                const int course = y / 16;
                const int bx = (x + (course % 2) * 16) % 32;
                shade = (y % 16 == 0 || bx == 0) ? 40 : 110 + ((x / 32 + course) % 3) * 15;
            }
            row[x * 3 + 0] = static_cast<png_byte>(red * shade / 255);
            row[x * 3 + 1] = static_cast<png_byte>(green * shade / 255);
            row[x * 3 + 2] = static_cast<png_byte>(blue * shade / 255);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0)
        Fail(path);
}

void PutU16(std::string& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string Chunk(const char* id, const std::string& data)
{
    std::string chunk(id, 4);
    PutU32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk += data;
    if (data.size() % 2)
        chunk.push_back('\0');
    return chunk;
}

std::string List(const char* type, const std::string& content)
{
    return Chunk("LIST", std::string(type, 4) + content);
}

// A video as DOSBox saves one, reduced to one uncompressed 16 x 16 frame at 10 frames a second.
std::string OneFrameAvi(int red, int green, int blue)
{
    const std::uint32_t size = 16;
    const std::uint32_t frame_bytes = size * size * 3;
    std::string avih;
    for (std::uint32_t value : {100000u, frame_bytes * 10, 0u, 0x10u, 1u, 0u, 1u, frame_bytes, size,
                                size, 0u, 0u, 0u, 0u})
        PutU32(avih, value);
    std::string strh = "vidsDIB ";
    for (std::uint32_t value : {0u, 0u, 0u, 1u, 10u, 0u, 1u, frame_bytes, 0xFFFFFFFFu, 0u})
        PutU32(strh, value);
    for (std::uint16_t value : {0, 0, 16, 16})
        PutU16(strh, value);
    std::string strf;
    PutU32(strf, 40);
    PutU32(strf, size);
    PutU32(strf, size);
    PutU16(strf, 1);
    PutU16(strf, 24);
    for (std::uint32_t value : {0u, frame_bytes, 0u, 0u, 0u, 0u})
        PutU32(strf, value);
    std::string frame;
    for (std::uint32_t i = 0; i < size * size; ++i)
    {
        // Bottom-up BGR rows.
        frame.push_back(static_cast<char>(blue));
        frame.push_back(static_cast<char>(green));
        frame.push_back(static_cast<char>(red));
    }
    std::string index = "00db";
    PutU32(index, 0x10); // a key frame
    PutU32(index, 4);    // from the start of the movi list's type
    PutU32(index, frame_bytes);
    const std::string body =
        List("hdrl",
             Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf))) +
        List("movi", Chunk("00db", frame)) + Chunk("idx1", index);
    return Chunk("RIFF", "AVI " + body);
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
    const fs::path capture = pack / "launcher" / "capture";
    WriteScreenshot(capture / "p01_demo" / "prince_000.png", 120, 130, 200, 40);
    WriteScreenshot(capture / "p01_demo" / "prince_001.png", 120, 130, 200, 150);
    WriteScreenshot(capture / "p01_demo" / "prince_002.png", 120, 130, 200, 260);
    WriteBytes(capture / "p01_demo" / "prince_000.avi", OneFrameAvi(120, 130, 200));
    WriteScreenshot(capture / "p02_4d" / "prince_000.png", 210, 180, 110, 100);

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
