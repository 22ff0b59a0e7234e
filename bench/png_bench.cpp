// The kit's PNG codec against libpng on the same pictures: decoding, encoding with the same filter
// and zlib level, and libpng's own defaults. Sizes are reported as counters ("bytes").
#include "kit/png/kit_png_object.h"

#include <QBuffer>

#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// Holds an uncompressed picture at bit depth 8 in PNG sample order. Rows run top to bottom, each
// width * channels() bytes long, so row y starts at byte y * width * channels().
struct Picture
{
    // color_type uses PNG's colour type codes as this file sets them: 3 for the palette
    // screenshot, 6 for RGBA and 2 for RGB.
    int width, height, color_type;
    bool interlaced;
    // The palette is filled only for colour type 3. LibpngEncode writes a PLTE chunk only when it
    // is not empty.
    std::vector<png_color> palette;
    std::vector<std::uint8_t> samples; // PNG rows, no filter bytes
    // Type 6 gives 4 samples a pixel and type 2 gives 3; any other type, here the palette type,
    // gives 1 index byte.
    int channels() const { return color_type == 6 ? 4 : color_type == 2 ? 3 : 1; }
};

// A game screenshot: 256-colour palette, flat areas, dithered gradients and small details.
Picture Screenshot()
{
    Picture p{320, 200, 3, false, {}, {}};
    // Entry i is (i, (i * 3) & 255, 255 - i). For example, i = 100 gives (100, 44, 155).
    for (int i = 0; i < 256; ++i)
        p.palette.push_back({static_cast<png_byte>(i), static_cast<png_byte>((i * 3) & 255),
                             static_cast<png_byte>(255 - i)});
    // A fixed seed makes the floor noise the same on every run, so all benchmarks read the same
    // picture.
    std::uint32_t seed = 5;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
        {
            // This is a linear congruential step modulo 2^32, taken from unsigned wraparound.
            seed = seed * 1103515245u + 12345u;
            int v;
            // There are three bands. The sky uses indexes 16 to 31, alternating by parity for the
            // dither. The walls use 200 to 207 or 90 to 97. The floor is 40, or, when the top bits
            // pick one case in four, 40 to 55.
            if (y < 60)
                v = 16 + y / 4 + ((x + y) & 1); // sky, dithered
            else if (y < 150)
                v = ((x / 16 + y / 10) % 5 == 0) ? 200 + (x % 8) : 90 + (x / 40); // walls
            else
                v = (seed >> 24) % 4 == 0 ? 40 + (seed >> 28) : 40; // floor with noise
            // Every index stays at 207 or below, so the cast loses nothing.
            p.samples.push_back(static_cast<std::uint8_t>(v));
        }
    return p;
}

// A photo-like RGBA picture: smooth gradients with light noise and a soft alpha edge.
Picture Rgba(int width, int height, bool interlaced, int color_type)
{
    Picture p{width, height, color_type, interlaced, {}, {}};
    std::uint32_t seed = 9;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            seed = seed * 1103515245u + 12345u;
            // The top two bits give a noise n of 0 to 3, which is added to each colour sample.
            const int n = static_cast<int>((seed >> 28) & 3);
            // Red ramps across the width. For example, x = 512 in a width of 1024 gives 127 + n.
            p.samples.push_back(static_cast<std::uint8_t>((x * 255 / width + n) & 255));
            p.samples.push_back(static_cast<std::uint8_t>((y * 255 / height + n) & 255));
            // Blue stays within 28 to 231: 128 plus or minus 100, plus n. So it fits a byte.
            p.samples.push_back(static_cast<std::uint8_t>(
                128 + 100 * std::sin(x * 0.02) * std::cos(y * 0.015) + n));
            // Alpha is written only for type 6, as min(255, x / 2 + y / 3). For example, (300,
            // 150) gives 200.
            if (color_type == 6)
                p.samples.push_back(static_cast<std::uint8_t>(std::min(255, x / 2 + y / 3)));
        }
    return p;
}

// This is libpng's write callback. It appends each chunk of output to the vector that
// png_set_write_fn registered as the io pointer.
void WriteData(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Flushing has nothing to do, because the output stays in memory.
void Flush(png_structp) {}

// filters < 0 and level < 0 leave libpng's defaults.
std::vector<std::uint8_t> LibpngEncode(const Picture& p, int filters, int level)
{
    std::vector<std::uint8_t> out;
    out.reserve(p.samples.size());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On any libpng error, control longjmps back here. The structs are freed and an empty vector
    // is returned, which FileFor treats as not yet made.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteData, Flush);
    // Negative arguments skip these calls, so libpng keeps its own filter and level choice.
    if (filters >= 0)
        png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    if (level >= 0)
        png_set_compression_level(png, level);
    png_set_IHDR(png, info, p.width, p.height, 8, p.color_type,
                 p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (!p.palette.empty())
        png_set_PLTE(png, info, const_cast<png_colorp>(p.palette.data()),
                     static_cast<int>(p.palette.size()));
    png_write_info(png, info);
    // libpng takes non-const row pointers, hence the casts into the const samples.
    std::vector<png_bytep> rows(p.height);
    // For example, 1024 RGBA pixels give a stride of 4096 bytes.
    const std::size_t stride = static_cast<std::size_t>(p.width) * p.channels();
    for (int y = 0; y < p.height; ++y)
        rows[y] = const_cast<png_bytep>(p.samples.data()) + y * stride;
    // png_write_image runs the Adam7 passes itself when the header asks for interlacing.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// This is a read cursor over an in-memory file; at is the next unread byte.
struct Source
{
    const std::vector<std::uint8_t>* data;
    std::size_t at = 0;
};

// A request past the end calls png_error, which longjmps to LibpngDecode's setjmp, so the decode
// returns false instead of reading out of bounds.
void ReadData(png_structp png, png_bytep out, png_size_t length)
{
    auto* s = static_cast<Source*>(png_get_io_ptr(png));
    if (s->at + length > s->data->size())
        png_error(png, "short");
    std::memcpy(out, s->data->data() + s->at, length);
    s->at += length;
}

// libpng's decoding into its own sample layout, no conversions asked for.
bool LibpngDecode(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& pixels)
{
    Source source{&file};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadData);
    png_read_info(png, info);
    // This makes png_read_image run every Adam7 pass, so the interlaced picture also arrives as
    // full rows.
    png_set_interlace_handling(png);
    // Info is updated after the transforms are set, so png_get_rowbytes reflects them.
    png_read_update_info(png, info);
    const std::size_t stride = png_get_rowbytes(png, info);
    const int height = static_cast<int>(png_get_image_height(png, info));
    // The buffer keeps the same size across iterations, so only the first call allocates.
    pixels.resize(stride * height);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = pixels.data() + y * stride;
    png_read_image(png, rows.data());
    png_read_end(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

QByteArray AsBytes(const std::vector<std::uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

// The QBuffer lives only in this function, so the kit must finish reading before it returns.
void KitLoad(TKitPNGObject& png, const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    KitStream stream(buffer);
    png.LoadFromStream(stream);
}

QByteArray KitSave(TKitPNGObject& png)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    KitStream stream(buffer);
    png.SaveToStream(stream);
    return buffer.data();
}

// The array is built once, on first use, and its order matches NameOf and the DenseRange(0, 2)
// arguments.
const Picture& PictureFor(int index)
{
    static const Picture pictures[] = {Screenshot(), Rgba(1024, 768, false, 6),
                                       Rgba(640, 480, true, 2)};
    return pictures[index];
}

const char* NameOf(int index)
{
    static const char* names[] = {"screenshot_320x200_8bit", "rgba_1024x768",
                                  "interlaced_rgb_640x480"};
    return names[index];
}

// The file both decoders read: libpng's own output with its defaults.
const std::vector<std::uint8_t>& FileFor(int index)
{
    // An empty slot means not encoded yet. A failed encode leaves it empty, so it is tried again
    // on the next call.
    static std::vector<std::uint8_t> files[3];
    if (files[index].empty())
        files[index] = LibpngEncode(PictureFor(index), -1, -1);
    return files[index];
}

void BM_DecodeKit(benchmark::State& state)
{
    const QByteArray file = AsBytes(FileFor(static_cast<int>(state.range(0))));
    for (auto _ : state)
    {
        // A fresh object for each iteration makes each decode start from an empty state.
        TKitPNGObject png;
        KitLoad(png, file);
        // Using the width keeps the compiler from dropping the decode.
        benchmark::DoNotOptimize(png.GetWidth());
    }
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

void BM_DecodeLibpng(benchmark::State& state)
{
    const std::vector<std::uint8_t>& file = FileFor(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> pixels;
    for (auto _ : state)
    {
        LibpngDecode(file, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

// The kit with its defaults: Sub filter, zlib level 7.
void BM_EncodeKit(benchmark::State& state)
{
    TKitPNGObject png;
    // The kit picture is decoded once, outside the timed loop, so only encoding is measured.
    KitLoad(png, AsBytes(FileFor(static_cast<int>(state.range(0)))));
    QByteArray out;
    for (auto _ : state)
    {
        out = KitSave(png);
        benchmark::DoNotOptimize(out.data());
    }
    // The reported size is that of the last iteration's output.
    state.counters["bytes"] = static_cast<double>(out.size());
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

// libpng given the same choice: Sub filter, zlib level 7.
void BM_EncodeLibpngSameChoice(benchmark::State& state)
{
    // libpng encodes straight from the generated samples, with no decode first.
    const Picture& p = PictureFor(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> out;
    for (auto _ : state)
    {
        out = LibpngEncode(p, PNG_FILTER_SUB, 7);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

// libpng's defaults: adaptive filtering over all five filters, its default level.
void BM_EncodeLibpngDefault(benchmark::State& state)
{
    const Picture& p = PictureFor(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> out;
    for (auto _ : state)
    {
        out = LibpngEncode(p, -1, -1);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

// The kit with every filter allowed, for the size its own choice gives.
void BM_EncodeKitAllFilters(benchmark::State& state)
{
    TKitPNGObject png;
    KitLoad(png, AsBytes(FileFor(static_cast<int>(state.range(0)))));
    png.SetRowFilters(31);
    QByteArray out;
    for (auto _ : state)
    {
        out = KitSave(png);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
    state.SetLabel(NameOf(static_cast<int>(state.range(0))));
}

// Each encoder and decoder runs for arguments 0, 1 and 2, one per picture of PictureFor.
BENCHMARK(BM_DecodeKit)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLibpng)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeKit)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeLibpngSameChoice)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeLibpngDefault)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeKitAllFilters)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
