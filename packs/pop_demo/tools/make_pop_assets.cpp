// Writes the Prince of Persia demo pack's graphics sets and their preview pictures:
//   launcher\graphics\{dungeon,palace,character}\NN\   one small data file per set, named as the
//                                                       game's graphics files are, telling its set
//   launcher\gfx_option\{dungeon,palace,character}\NN.jpg   a 320 x 200 preview per set
//   run\p01_demo\prince.sav, run\pxx_custom\demo.sav   saves for the Save File Edit tab and
//                                                       the custom slot's per-level save
// NN counts from 01. The pictures are colour fields with the set number drawn large in the middle,
// made here so that no picture of any existing game is needed.
//
// Usage: make_pop_assets PACK_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace fs = std::filesystem;

namespace {

struct SetList
{
    const char* kind;
    int count;
    std::vector<const char*> files; // the files a set of this kind replaces in a game folder
    unsigned char red, green, blue;
};

bool g_failed = false;

std::string TwoDigits(int n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// Digits 0 to 9 on a 3 x 5 grid, one row of three bits per line, the leftmost bit first.
constexpr unsigned char kDigitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Whether pixel (x, y) is ink of the two digits, drawn in 16-pixel cells, centred in the picture
// with one empty cell between them.
bool InDigits(const std::string& digits, int x, int y, int width, int height)
{
    const int cell = 16;
    const int text_width = (3 * 2 + 1) * cell;
    const int left = (width - text_width) / 2;
    const int top = (height - 5 * cell) / 2;
    if (x < left || y < top)
        return false;
    const int column = (x - left) / cell;
    const int line = (y - top) / cell;
    if (line >= 5 || column >= 7 || column == 3)
        return false;
    const int digit = digits[column < 3 ? 0 : 1] - '0';
    const int bit = column < 3 ? column : column - 4;
    return (kDigitRows[digit][line] >> (2 - bit)) & 1;
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out)
    {
        std::fprintf(stderr, "make_pop_assets: cannot write %s\n", path.string().c_str());
        g_failed = true;
    }
}

// One line of text, CR LF as the game's files end their lines.
void WriteText(const fs::path& path, const std::string& text)
{
    WriteBytes(path, text + "\r\n");
}

void WritePreview(const fs::path& path, const SetList& list, int number)
{
    const int width = 320;
    const int height = 200;
    fs::create_directories(path.parent_path());
    FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file)
    {
        std::fprintf(stderr, "make_pop_assets: cannot write %s\n", path.string().c_str());
        g_failed = true;
        return;
    }
    std::vector<unsigned char> row(width * 3);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const std::string digits = TwoDigits(number);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // The set number, light, on a field shaded from top to bottom.
            const bool ink = InDigits(digits, x, y, width, height);
            const int shade = 60 + y * 120 / height;
            row[x * 3 + 0] = ink ? 240 : static_cast<unsigned char>(list.red * shade / 255);
            row[x * 3 + 1] = ink ? 240 : static_cast<unsigned char>(list.green * shade / 255);
            row[x * 3 + 2] = ink ? 220 : static_cast<unsigned char>(list.blue * shade / 255);
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&cinfo, &pointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: make_pop_assets PACK_DIR\n");
        return 2;
    }
    const fs::path pack = argv[1];
    const std::vector<SetList> lists = {
        {"dungeon", 17, {"vdungeon.dat"}, 120, 130, 200},
        {"palace", 9, {"vpalace.dat"}, 210, 180, 110},
        {"character", 10, {"kid.dat", "guard.dat", "guard1.dat", "guard2.dat"}, 200, 90, 90},
    };
    for (const SetList& list : lists)
    {
        for (int number = 1; number <= list.count; ++number)
        {
            const fs::path set = pack / "launcher" / "graphics" / list.kind / TwoDigits(number);
            for (const char* name : list.files)
                WriteText(set / name, std::string("Quorvid demo ") + list.kind + " set " +
                                          TwoDigits(number) + ": " + name);
            WritePreview(pack / "launcher" / "gfx_option" / list.kind /
                             (TwoDigits(number) + ".jpg"),
                         list, number);
        }
    }
    // A save as the game writes it: four little-endian 16-bit values, minutes left, ticks left
    // (12 a second), level, hit points. 60 minutes, level 1 and 3 hit points in the first set; 25
    // minutes 30 seconds, level 2 and 4 hit points in the custom level "Demo.dat"'s own slot.
    WriteBytes(pack / "run" / "p01_demo" / "prince.sav",
               std::string("\x3C\x00\xD0\x02\x01\x00\x03\x00", 8));
    WriteBytes(pack / "run" / "pxx_custom" / "demo.sav",
               std::string("\x19\x00\x68\x01\x02\x00\x04\x00", 8));
    return g_failed ? 1 : 0;
}
