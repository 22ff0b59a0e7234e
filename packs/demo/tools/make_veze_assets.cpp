// Makes the demo pack's VEZE material, all of our own making, laid out as a real pack lays it out:
// every set the VEZE dialog offers (17 team databases, each with its program in the folders of
// both patch choices, 7 graphics sets, 10 sound sets; small text and binary files), each set's
// files with a date of their own (the folder sync copies by date), the two 4512-byte tactics
// blocks, a picture for each tactic (a pitch seen from above with the formation's players as
// dots), and the game folders holding the first team set's program, as installed.
//
// The programs print which team set and patch they are; the graphics and sound sets carry a line
// that the games' configurations show after the game, so the sets chosen can be seen in DOSBox.
//
// Usage: make_veze_assets PACK_DIR GAME_FOLDER...
#include "launcher/veze_set_rows.h"
#include "packs/demo/tools/dos_program.h"
#include "packs/demo/tools/padded_exe.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// jpeglib.h expects size_t and FILE to be declared before it.
#include <jpeglib.h>

namespace fs = std::filesystem;

namespace {

bool g_failed = false;

void WriteBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
    {
        std::fprintf(stderr, "make_veze_assets: cannot write %s\n", path.c_str());
        g_failed = true;
    }
}

void WriteText(const fs::path& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

std::vector<unsigned char> Pattern(std::size_t size, unsigned seed)
{
    std::vector<unsigned char> bytes(size);
    unsigned value = seed;
    for (std::size_t i = 0; i < size; ++i)
    {
        value = value * 1103515245u + 12345u;
        bytes[i] = static_cast<unsigned char>(value >> 16);
    }
    return bytes;
}

// A short 8-bit unsigned tone, standing in for a sound file.
std::vector<unsigned char> Tone(std::size_t size, double period)
{
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(128 + 100 * std::sin(i * 6.2831853 / period));
    return bytes;
}

struct Picture
{
    int width = 320;
    int height = 200;
    std::vector<unsigned char> rgb = std::vector<unsigned char>(320 * 200 * 3);

    void Set(int x, int y, unsigned char r, unsigned char g, unsigned char b)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        unsigned char* p = &rgb[(y * width + x) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    void Fill(int x0, int y0, int x1, int y1, unsigned char r, unsigned char g, unsigned char b)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Set(x, y, r, g, b);
    }
    void Dot(int cx, int cy, int radius, unsigned char r, unsigned char g, unsigned char b)
    {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                if (x * x + y * y <= radius * radius)
                    Set(cx + x, cy + y, r, g, b);
    }
};

void WriteJpeg(const fs::path& path, const Picture& picture)
{
    fs::create_directories(path.parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        std::fprintf(stderr, "make_veze_assets: cannot write %s\n", path.c_str());
        g_failed = true;
        return;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = picture.width;
    cinfo.image_height = picture.height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height)
    {
        JSAMPROW row = const_cast<JSAMPROW>(&picture.rgb[cinfo.next_scanline * picture.width * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

// Lines of players from defence to attack: "4-4-2" has three lines; a named tactic gets a shape.
std::vector<int> Lines(const std::string& tactic)
{
    if (tactic == "Sweep")
        return {1, 4, 3, 2};
    if (tactic == "Attack")
        return {3, 3, 4};
    if (tactic == "Defend")
        return {5, 4, 1};
    std::vector<int> lines;
    for (char c : tactic)
        if (c >= '0' && c <= '9')
            lines.push_back(c - '0');
    return lines;
}

Picture TacticPicture(const std::string& tactic, bool new_set)
{
    Picture picture;
    picture.Fill(0, 0, 319, 199, 40, 120, 50);
    for (int stripe = 0; stripe < 320; stripe += 40)
        picture.Fill(stripe, 0, stripe + 19, 199, 46, 132, 56);
    // Touch lines, halfway line, centre spot and the two goals.
    picture.Fill(8, 8, 311, 9, 235, 235, 235);
    picture.Fill(8, 190, 311, 191, 235, 235, 235);
    picture.Fill(8, 8, 9, 191, 235, 235, 235);
    picture.Fill(310, 8, 311, 191, 235, 235, 235);
    picture.Fill(159, 8, 160, 191, 235, 235, 235);
    picture.Dot(160, 100, 3, 235, 235, 235);
    picture.Fill(2, 80, 8, 120, 220, 220, 220);
    picture.Fill(311, 80, 317, 120, 220, 220, 220);

    const unsigned char r = new_set ? 250 : 30;
    const unsigned char g = new_set ? 200 : 60;
    const unsigned char b = new_set ? 40 : 200;
    picture.Dot(24, 100, 6, 240, 240, 60); // keeper
    const std::vector<int> lines = Lines(tactic);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int x = 24 + static_cast<int>((i + 1) * 270 / (lines.size() + 1));
        for (int k = 0; k < lines[i]; ++k)
        {
            const int y = 10 + (k + 1) * 180 / (lines[i] + 1);
            picture.Dot(x, y, 6, r, g, b);
        }
    }
    return picture;
}

std::string TwoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The game program's size: the tactics patch writes 4512 bytes at offset 1710696.
constexpr std::size_t kProgramSize = 1710696 + 4512;

// A date of each set's own: noon of a day counted from 1 June 2006.
std::filesystem::file_time_type SetDate(int day, int hour = 12)
{
    using namespace std::chrono;
    const sys_seconds time = sys_days{year{2006} / June / 1} + days{day} + hours{hour};
    return file_clock::from_sys(time);
}

// Gives every file under folder the date.
void Date(const fs::path& folder, fs::file_time_type date)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file())
            fs::last_write_time(entry.path(), date);
    }
}

void WriteProgram(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    if (!demo::PrintableText(text) ||
        !demo::WritePaddedExe(path, demo::PrintingComImage(text), kProgramSize))
    {
        std::fprintf(stderr, "make_veze_assets: cannot write %s\n", path.c_str());
        g_failed = true;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: make_veze_assets PACK_DIR GAME_FOLDER...\n");
        return 2;
    }
    const fs::path pack = argv[1];
    const fs::path launcher = pack / "launcher";

    int set = 0;
    for (const char* row : launcher::kVezeTeamRows)
    {
        ++set;
        const std::string nn = TwoDigits(set);
        const fs::path team = launcher / "TEAM_SETS" / nn;
        fs::remove_all(team);
        WriteText(team / "data" / "TEAMS.DAT", {"Quorvid demo team database " + nn + ": " + row,
                                                "Teams: " + std::to_string(8 + set)});
        for (const bool plus_plus : {false, true})
        {
            const fs::path exe = team / (plus_plus ? "exe++" : "exe");
            WriteProgram(exe / "SWS.EXE", std::string(plus_plus ? "VEZE++" : "VEZE") +
                                              " demo program of team database " + nn + ": " + row);
            WriteText(exe / "LEAGUE.CFG",
                      {"league=demo" + nn, plus_plus ? "plusplus=1" : "plusplus=0"});
            Date(exe, SetDate(set, plus_plus ? 13 : 12));
        }
        Date(team / "data", SetDate(set));
    }

    set = 0;
    for (const char* row : launcher::kVezeGfxRows)
    {
        ++set;
        const std::string nn = TwoDigits(set);
        const fs::path gfx = launcher / "GFX_SETS" / nn;
        fs::remove_all(gfx);
        WriteBytes(gfx / "PITCH.GFX", Pattern(2048, 100 + set));
        WriteText(gfx / "GFXSET.TXT", {"Graphics set " + nn + ": " + row});
        Date(gfx, SetDate(40 + set));
    }

    set = 0;
    for (const char* row : launcher::kVezeSoundRows)
    {
        ++set;
        const std::string nn = TwoDigits(set);
        const fs::path sound = launcher / "SOUND_SETS" / nn;
        fs::remove_all(sound);
        WriteBytes(sound / "hard" / "SPEECH.RAW", Tone(4000, 20.0 + set));
        WriteText(sound / "hard" / "SOUNDSET.TXT", {"Sound set " + nn + ": " + row});
        WriteBytes(sound / "sfx" / "fx" / "KICK.RAW", Tone(1500, 6.0 + set));
        WriteBytes(sound / "sfx" / "merrow" / "COMMENT.RAW", Tone(3000, 30.0 + set));
        Date(sound, SetDate(80 + set));
    }

    const fs::path tactics = launcher / "TACTICS";
    WriteBytes(tactics / "PC_normal_tactics.part", Pattern(4512, 7));
    WriteBytes(tactics / "PC_new_tactics.part", Pattern(4512, 11));
    const char* normal[] = {"4-4-2", "5-4-1", "4-5-1", "5-3-2", "3-5-2",  "4-3-3",
                            "4-2-4", "3-4-3", "Sweep", "5-2-3", "Attack", "Defend"};
    const char* fresh[] = {"4-1-3-2", "5-1-3-1", "4-1-4-1", "5-1-2-2", "3-2-3-2", "4-1-2-3",
                           "4-1-1-4", "3-1-3-3", "4-2-2-2", "5-1-1-3", "3-1-1-5", "4-1-1-1"};
    for (int row = 0; row < 12; ++row)
    {
        const std::string nn = TwoDigits(row + 1);
        WriteJpeg(tactics / "screenshots" / "normal" / (nn + "-" + normal[row] + ".jpg"),
                  TacticPicture(normal[row], false));
        WriteJpeg(tactics / "screenshots" / "new" / (nn + "-" + fresh[row] + ".jpg"),
                  TacticPicture(fresh[row], true));
    }

    // Each game folder as installed: the first team set's program (the same file, the same date,
    // so the first Play with that set copies no program) and the folders the sets are copied into.
    const fs::path first_program = launcher / "TEAM_SETS" / "01" / "exe" / "SWS.EXE";
    for (int i = 2; i < argc; ++i)
    {
        const fs::path game = pack / "run" / argv[i];
        for (const char* sub : {"data", "hard", "sfx/fx", "sfx/merrow"})
            fs::create_directories(game / sub);
        WriteProgram(game / "SWS.EXE", std::string("VEZE demo program of team database 01: ") +
                                           launcher::kVezeTeamRows[0]);
        fs::last_write_time(game / "SWS.EXE", fs::last_write_time(first_program));
    }
    return g_failed ? 1 : 0;
}
