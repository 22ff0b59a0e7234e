// Writes the Prince of Persia demo pack's graphics sets and their preview pictures:
//   launcher\graphics\{dungeon,palace,character}\NN\   one small data file per set, named as the
//                                                       game's graphics files are, telling its set
//   launcher\gfx_option\{dungeon,palace,character}\NN.jpg   a 320 x 200 preview per set
// NN counts from 01. The pictures are plain colour fields with a band per set number, made here
// so that no picture of any existing game is needed.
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

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text << "\r\n";
    if (!out)
    {
        std::fprintf(stderr, "make_pop_assets: cannot write %s\n", path.string().c_str());
        g_failed = true;
    }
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
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // One light band per set number across a field shaded from top to bottom.
            const bool band = (x / 16) < number && (x % 16) < 10 && y > 150 && y < 180;
            const int shade = 60 + y * 120 / height;
            row[x * 3 + 0] = band ? 240 : static_cast<unsigned char>(list.red * shade / 255);
            row[x * 3 + 1] = band ? 240 : static_cast<unsigned char>(list.green * shade / 255);
            row[x * 3 + 2] = band ? 220 : static_cast<unsigned char>(list.blue * shade / 255);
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
    return g_failed ? 1 : 0;
}
