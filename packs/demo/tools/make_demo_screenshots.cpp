// Makes the demo pack's screenshots (launcher\capture\<game>\<game>_NNN.png): 320 x 200 paletted
// PNG files as DOSBox writes them, drawn here from simple shapes, with a description file for
// some of them. Each screenshot gets its own modification time, oldest first, so the screenshot
// lists show them in a known order.
//   make_demo_screenshots <capture folder> <game> <count>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The size DOSBox gives its screenshots.
constexpr int kWidth = 320;
constexpr int kHeight = 200;

// A VGA-like palette: a 6x6x6 colour cube, then a grey ramp.
std::vector<png_color> Palette()
{
    std::vector<png_color> colours;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours.push_back({static_cast<png_byte>(r * 51), static_cast<png_byte>(g * 51),
                                   static_cast<png_byte>(b * 51)});
    // Fills indexes 216 to 255 with greys. Index 216 gives 0 (black) and index 255 gives 39 * 255
    // / 39 = 255 (white).
    while (colours.size() < 256)
    {
        const auto v = static_cast<png_byte>((colours.size() - 216) * 255 / 39);
        colours.push_back({v, v, v});
    }
    return colours;
}

// For example, Cube(5, 0, 0) = 180 is pure red.
int Cube(int r, int g, int b) // each 0..5
{
    return r * 36 + g * 6 + b;
}

// Clips the rectangle to the picture, so a shape that reaches past an edge draws only its visible
// part.
void Rect(std::vector<png_byte>& pixels, int x0, int y0, int w, int h, int colour)
{
    for (int y = std::max(0, y0); y < std::min(kHeight, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(kWidth, x0 + w); ++x)
            pixels[static_cast<size_t>(y) * kWidth + x] = static_cast<png_byte>(colour);
}

// A scene: sky bands, hills, platforms and a small figure, varied by game and shot.
std::vector<png_byte> Scene(int game, int shot)
{
    std::vector<png_byte> pixels(static_cast<size_t>(kWidth) * kHeight);
    const int sky[3][3] = {{0, 1, 3}, {1, 0, 2}, {0, 2, 2}};
    for (int y = 0; y < kHeight; ++y)
    {
        // band runs from 0 to 4; y = 199 gives 995 / 200 = 4, so the sky grows bluer towards the
        // ground.
        const int band = y * 5 / kHeight;
        const int* s = sky[game % 3];
        Rect(pixels, 0, y, kWidth, 1,
             Cube(s[0], std::min(5, s[1] + band / 2), std::min(5, s[2] + band)));
    }
    for (int x = 0; x < kWidth; ++x)
    {
        const double phase = shot * 0.7 + game;
        // The ground line stays within 130 ± 27, so it lies between rows 103 and 157. The rows
        // below it are ground, and its top 3 rows are green.
        const int top = 130 + static_cast<int>(18 * std::sin(x / 37.0 + phase) +
                                               9 * std::sin(x / 13.0 + 2 * phase));
        Rect(pixels, x, top, 1, kHeight - top, Cube(game == 1 ? 3 : 1, 3 - game % 2, 0));
        Rect(pixels, x, top, 1, 3, Cube(1, 5, 1));
    }
    for (int p = 0; p < 4; ++p)
    {
        // x is at most 279, so a 44-wide platform can run past 320; Rect clips it.
        const int x = (p * 83 + shot * 29 + game * 17) % 280;
        const int y = 60 + (p * 31 + shot * 13) % 60;
        Rect(pixels, x, y, 44, 8, Cube(4, 2, 1));
        Rect(pixels, x, y, 44, 2, Cube(5, 4, 2));
    }
    // Evaluates as (shot * 41) % 240. For example, shot 6 gives 246 % 240 = 6, so fx = 46.
    const int fx = 40 + shot * 41 % 240;
    Rect(pixels, fx, 100, 10, 18, Cube(5, 0, 0));
    Rect(pixels, fx + 2, 92, 6, 8, Cube(5, 4, 3));
    Rect(pixels, fx + 1, 118, 3, 6, Cube(0, 0, 3));
    Rect(pixels, fx + 6, 118, 3, 6, Cube(0, 0, 3));
    // Index 216 is the first grey, black.
    Rect(pixels, 0, 0, kWidth, 10, 216); // status bar
    // Draws shot + 1 marks 8 pixels apart. From shot 40 on, the extra marks fall past the right
    // edge and are clipped away.
    for (int i = 0; i <= shot; ++i)
        Rect(pixels, 4 + i * 8, 2, 6, 6, Cube(5, 5, 0)); // score marks
    return pixels;
}

bool WritePng(const std::string& path, const std::vector<png_byte>& pixels)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on an error, and the file is closed with nothing more written.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const std::vector<png_color> palette = Palette();
    // 216 cube colours plus 40 greys, 256 entries in all.
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    for (int y = 0; y < kHeight; ++y)
        png_write_row(png, pixels.data() + static_cast<size_t>(y) * kWidth);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: make_demo_screenshots <capture folder> <game> <count>\n");
        return 2;
    }
    // Each game's screenshots go in a subfolder named after the game.
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / argv[2];
    const std::string game = argv[2];
    // std::stoi throws when the count is not a number.
    const int count = std::stoi(argv[3]);
    // The first character's code, modulo 3, picks the sky and ground colours; an empty name uses
    // 0. For example, 'a' (97) gives 1.
    const int game_number = game.empty() ? 0 : game[0] % 3;
    std::filesystem::create_directories(folder);
    // Shot n is dated base_time + n minutes, so later shots are newer and every time lies in the
    // past.
    const auto base_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (int shot = 0; shot < count; ++shot)
    {
        char name[64];
        // A name longer than 63 characters is cut short.
        std::snprintf(name, sizeof name, "%s_%03d", game.c_str(), shot);
        const std::filesystem::path png = folder / (std::string(name) + ".png");
        // A write failure ends the program with exit code 1 and no message.
        if (!WritePng(png.string(), Scene(game_number, shot)))
            return 1;
        std::filesystem::last_write_time(png, base_time + std::chrono::minutes(shot));
        // Only the even-numbered shots (0, 2, 4, ...) get a description file.
        if (shot % 2 == 0)
        {
            std::ofstream text(folder / (std::string(name) + ".txt"), std::ios::binary);
            text << "Screenshot " << shot + 1 << " of the " << game << " demo.\r\n"
                 << "A description file beside the picture.\r\n";
        }
    }
    return 0;
}
