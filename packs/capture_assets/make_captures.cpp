// Writes what DOSBox would have left in a game's capture folder after a few runs of a demo game:
// screenshots named as DOSBox names them (PREFIX_000.png, ...: 320 x 200, 256-colour palette),
// a description beside some of them (PREFIX_000.txt, as the album editor writes them) and one
// video (PREFIX_000.avi) in DOSBox's own video format, ZMBV in an AVI file. The pictures are a
// simple landscape of our own drawing with a figure that walks across it.
//
// Usage: make_captures FOLDER PREFIX SHOTS FRAMES SEED [DESCRIPTION ...]
//   SHOTS screenshots, a video of FRAMES frames (0: none), SEED varies the colours; the i-th
//   DESCRIPTION becomes the description of screenshot i.
#include <png.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <utime.h>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

struct Picture
{
    std::vector<std::uint8_t> palette; // 256 RGB triples
    std::vector<std::uint8_t> pixels;  // kWidth * kHeight indexes, top row first
};

// Sky in indexes 0-63, ground in 64-127, the sun 128, the figure 129-131.
Picture Scene(int seed, int step)
{
    Picture picture;
    picture.palette.resize(256 * 3);
    auto set = [&](int index, int r, int g, int b) {
        picture.palette[std::size_t(index) * 3] = std::uint8_t(r);
        picture.palette[std::size_t(index) * 3 + 1] = std::uint8_t(g);
        picture.palette[std::size_t(index) * 3 + 2] = std::uint8_t(b);
    };
    const int hue = (seed * 53) % 96;
    for (int i = 0; i < 64; ++i)
        set(i, 20 + i + hue / 3, 40 + i * 2, 120 + i * 2);
    for (int i = 0; i < 64; ++i)
        set(64 + i, 30 + i / 2 + hue, 90 + i * 2, 20 + i / 2);
    set(128, 250, 220, 80);
    set(129, 200, 40, 40);
    set(130, 240, 200, 160);
    set(131, 40, 40, 90);

    picture.pixels.assign(std::size_t(kWidth) * kHeight, 0);
    auto at = [&](int x, int y) -> std::uint8_t& {
        return picture.pixels[std::size_t(y) * kWidth + std::size_t(x)];
    };
    // Rolling hills: the ground line rises and falls with the seed.
    auto ground = [&](int x) {
        return 136 + int(12.0 * std::sin(x / (18.0 + seed % 5 * 4) + seed) +
                         5.0 * std::sin(x / 7.0 + seed * 3));
    };
    for (int y = 0; y < kHeight; ++y)
    {
        for (int x = 0; x < kWidth; ++x)
        {
            const int top = ground(x);
            at(x, y) = y < top ? std::uint8_t(y * 64 / kHeight)
                               : std::uint8_t(64 + std::min(63, (y - top) * 2));
        }
    }
    const int sun_x = 40 + (seed * 67) % 240;
    for (int y = 10; y < 50; ++y)
    {
        for (int x = sun_x - 20; x < sun_x + 20; ++x)
        {
            if ((x - sun_x) * (x - sun_x) + (y - 30) * (y - 30) < 300 && x >= 0 && x < kWidth)
                at(x, y) = 128;
        }
    }
    // The figure: body, head and legs that swing with the step.
    const int fx = 20 + (step * 6 + seed * 29) % 270;
    const int fy = ground(fx + 5) - 34; // the feet on the ground
    for (int y = fy; y < fy + 24; ++y)
        for (int x = fx; x < fx + 10; ++x)
            at(x, y) = 129;
    for (int y = fy - 10; y < fy; ++y)
        for (int x = fx + 2; x < fx + 8; ++x)
            at(x, y) = 130;
    const int swing = (step % 4) - 2;
    for (int y = fy + 24; y < fy + 36; ++y)
    {
        at(fx + 2 + swing, y) = 131;
        at(fx + 3 + swing, y) = 131;
        at(fx + 7 - swing, y) = 131;
        at(fx + 8 - swing, y) = 131;
    }
    return picture;
}

bool WritePng(const std::string& path, const Picture& picture)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours(256);
    for (int i = 0; i < 256; ++i)
    {
        colours[std::size_t(i)] = {picture.palette[std::size_t(i) * 3],
                                   picture.palette[std::size_t(i) * 3 + 1],
                                   picture.palette[std::size_t(i) * 3 + 2]};
    }
    png_set_PLTE(png, info, colours.data(), 256);
    png_write_info(png, info);
    for (int y = 0; y < kHeight; ++y)
        png_write_row(png, picture.pixels.data() + std::size_t(y) * kWidth);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

void Patch32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// A ZMBV key frame: the flag byte (1: key frame), the version 0.1, zlib compression (1), 8 bits a
// pixel (4), 16 x 16 blocks, then the palette and the pixels, deflated. Every frame is a key
// frame with a zlib stream of its own, which decoders read like DOSBox's own key frames.
std::vector<std::uint8_t> ZmbvKeyFrame(const Picture& picture)
{
    std::vector<std::uint8_t> raw(picture.palette);
    raw.insert(raw.end(), picture.pixels.begin(), picture.pixels.end());
    uLongf packed_size = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), uLong(raw.size()), 6) != Z_OK)
        std::exit(1);
    std::vector<std::uint8_t> frame = {1, 0, 1, 1, 4, 16, 16};
    frame.insert(frame.end(), packed.begin(), packed.begin() + std::ptrdiff_t(packed_size));
    return frame;
}

bool WriteAvi(const std::string& path, int frames, int seed)
{
    constexpr std::uint32_t kFramesPerSecond = 10;
    std::vector<std::vector<std::uint8_t>> chunks;
    std::uint32_t largest = 0;
    for (int step = 0; step < frames; ++step)
    {
        chunks.push_back(ZmbvKeyFrame(Scene(seed, step)));
        largest = std::max(largest, std::uint32_t(chunks.back().size()));
    }

    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, 0); // patched at the end
    PutTag(out, "AVI ");

    PutTag(out, "LIST");
    const std::size_t hdrl_size_at = out.size();
    Put32(out, 0);
    PutTag(out, "hdrl");
    PutTag(out, "avih");
    Put32(out, 56);
    Put32(out, 1000000 / kFramesPerSecond);
    Put32(out, largest * kFramesPerSecond);
    Put32(out, 0);
    Put32(out, 0x10); // AVIF_HASINDEX
    Put32(out, std::uint32_t(frames));
    Put32(out, 0);
    Put32(out, 1); // streams
    Put32(out, largest);
    Put32(out, kWidth);
    Put32(out, kHeight);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);

    PutTag(out, "LIST");
    Put32(out, 4 + 8 + 56 + 8 + 40);
    PutTag(out, "strl");
    PutTag(out, "strh");
    Put32(out, 56);
    PutTag(out, "vids");
    PutTag(out, "ZMBV");
    Put32(out, 0); // flags
    Put16(out, 0); // priority
    Put16(out, 0); // language
    Put32(out, 0); // initial frames
    Put32(out, 1); // scale
    Put32(out, kFramesPerSecond);
    Put32(out, 0); // start
    Put32(out, std::uint32_t(frames));
    Put32(out, largest);
    Put32(out, 0xFFFFFFFF); // quality
    Put32(out, 0);          // sample size
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, kWidth);
    Put16(out, kHeight);
    PutTag(out, "strf");
    Put32(out, 40);
    Put32(out, 40);
    Put32(out, kWidth);
    Put32(out, kHeight);
    Put16(out, 1);
    Put16(out, 8);
    PutTag(out, "ZMBV");
    Put32(out, kWidth * kHeight);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    Patch32(out, hdrl_size_at, std::uint32_t(out.size() - hdrl_size_at - 4));

    PutTag(out, "LIST");
    const std::size_t movi_size_at = out.size();
    Put32(out, 0);
    const std::size_t movi_at = out.size();
    PutTag(out, "movi");
    std::vector<std::uint8_t> index;
    for (const std::vector<std::uint8_t>& chunk : chunks)
    {
        PutTag(index, "00dc");
        Put32(index, 0x10); // AVIIF_KEYFRAME
        Put32(index, std::uint32_t(out.size() - movi_at));
        Put32(index, std::uint32_t(chunk.size()));
        PutTag(out, "00dc");
        Put32(out, std::uint32_t(chunk.size()));
        out.insert(out.end(), chunk.begin(), chunk.end());
        if (chunk.size() % 2 != 0)
            out.push_back(0);
    }
    Patch32(out, movi_size_at, std::uint32_t(out.size() - movi_size_at - 4));
    PutTag(out, "idx1");
    Put32(out, std::uint32_t(index.size()));
    out.insert(out.end(), index.begin(), index.end());
    Patch32(out, 4, std::uint32_t(out.size() - 8));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(file);
}

// Screenshot i was taken ten seconds after screenshot i - 1, on a fixed day, so the pages order
// them the same way on every build.
void DateFile(const std::string& path, int i)
{
    std::tm when = {};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 1;
    when.tm_hour = 12;
    when.tm_sec = i * 10;
    when.tm_isdst = -1;
    const std::time_t time = std::mktime(&when);
    const utimbuf times = {time, time};
    utime(path.c_str(), &times);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6)
    {
        std::fprintf(stderr,
                     "usage: make_captures FOLDER PREFIX SHOTS FRAMES SEED [DESCRIPTION ...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string prefix = argv[2];
    const int shots = std::atoi(argv[3]);
    const int frames = std::atoi(argv[4]);
    const int seed = std::atoi(argv[5]);
    std::filesystem::create_directories(folder);
    auto name = [&](int i, const char* suffix) {
        char number[8];
        std::snprintf(number, sizeof number, "_%03d", i);
        return (folder / (prefix + number + suffix)).string();
    };
    for (int i = 0; i < shots; ++i)
    {
        const std::string png = name(i, ".png");
        if (!WritePng(png, Scene(seed + i, i * 7)))
        {
            std::fprintf(stderr, "make_captures: cannot write %s\n", png.c_str());
            return 1;
        }
        if (6 + i < argc)
        {
            std::ofstream text(name(i, ".txt"), std::ios::binary | std::ios::trunc);
            text << argv[6 + i] << "\r\n";
        }
        DateFile(png, i);
    }
    if (frames > 0)
    {
        const std::string avi = name(0, ".avi");
        if (!WriteAvi(avi, frames, seed))
        {
            std::fprintf(stderr, "make_captures: cannot write %s\n", avi.c_str());
            return 1;
        }
        DateFile(avi, shots + 1);
    }
    return 0;
}
