/*
 * Checks that the kit saves PNG files which other decoders accept and which hold the intended
 * pixels. Helpers collect the IDAT payloads with SplitChunks, inflate them with zlib and read the
 * filter byte that opens each row. Other helpers build repeatable RGB pictures, either a smooth
 * gradient or hard-to-compress noise. Each test saves a TKitPNGObject with SavePng and then
 * compares the result with a strict libpng decode, with the kit's own reload, or with raw chunk
 * bytes. The suite test also needs pngcheck on the PATH and fails, quoting its report, when
 * pngcheck is missing.
 */
#include "kit_png_test_io.h"
#include "libpng_reference.h"

#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_idat_writer.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

// Joins the payloads of all IDAT chunks in file order, because PNG may split one zlib stream over
// many chunks; a file without IDAT gives an empty array.
QByteArray ImageData(const QByteArray& file)
{
    QByteArray data;
    for (const RawChunk& chunk : SplitChunks(file))
    {
        if (chunk.type == "IDAT")
            data += chunk.data;
    }
    return data;
}

// Decompresses a whole zlib stream in 64 KiB steps and returns an empty array unless inflate
// reached Z_STREAM_END, so truncated or damaged data reads as empty rather than partial.
QByteArray Inflate(const QByteArray& data)
{
    // Zero-initialising leaves zalloc, zfree and opaque null, so zlib uses its default allocator.
    z_stream z{};
    inflateInit(&z);
    QByteArray out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    // Any result other than Z_OK ends the loop, including Z_BUF_ERROR when the input runs out
    // before the stream ends.
    while (result == Z_OK)
    {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        // The bytes produced in this step are the buffer size minus the space inflate left unused.
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? out : QByteArray();
}

// The filter type of every row of a non-interlaced file.
std::vector<int> RowFilterTypes(const QByteArray& file, int row_bytes)
{
    // Every filtered row is one filter-type byte followed by row_bytes of samples, so a 300-pixel
    // RGB8 row (900 bytes) puts the type bytes at offsets 0, 901, 1802 and so on. Interlaced
    // passes have other row lengths, hence non-interlaced only.
    const QByteArray raw = Inflate(ImageData(file));
    std::vector<int> types;
    for (qsizetype i = 0; i < raw.size(); i += row_bytes + 1)
        types.push_back(static_cast<std::uint8_t>(raw[i]));
    return types;
}

// Runs Debian's pngcheck -vv over the files; answers its report when any file has an error.
QString PngcheckErrors(const std::vector<QString>& files)
{
    // findExecutable searches PATH; an empty result means the tool is absent.
    const QString pngcheck = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
    if (pngcheck.isEmpty())
        return QStringLiteral("pngcheck is not installed");
    QProcess process;
    QStringList arguments{QStringLiteral("-vv")};
    for (const QString& f : files)
        arguments << f;
    process.start(pngcheck, arguments);
    process.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // pngcheck prints "No errors detected" once per clean file, so the count must equal the number
    // of files and the exit code must be 0. Otherwise the last 4000 characters of the report are
    // returned, and an empty string means success.
    if (process.exitCode() != 0 ||
        output.count(QLatin1String("No errors detected")) != static_cast<int>(files.size()))
        return output.right(4000);
    return {};
}

// Fills count bytes from a linear congruential sequence, keeping bits 16 to 23 of each state; the
// same seed always gives the same bytes.
QByteArray Noise(std::size_t count, std::uint32_t seed)
{
    QByteArray bytes(static_cast<qsizetype>(count), Qt::Uninitialized);
    for (char& b : bytes)
    {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Builds a width×height RGB888 image, filled with seed-7 noise or a gradient of x, y and x*y
// modulo 256, loads it into png and returns png so calls can be chained.
TKitPNGObject& RgbPicture(TKitPNGObject& png, int width, int height, bool noise)
{
    QImage image(width, height, QImage::Format_RGB888);
    const QByteArray bytes = Noise(static_cast<std::size_t>(width) * height * 3, 7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Offset of the pixel's three bytes in the row-major noise buffer.
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
            image.setPixel(x, y,
                           noise ? qRgb(uchar(bytes[i]), uchar(bytes[i + 1]), uchar(bytes[i + 2]))
                                 : qRgb(x % 256, y % 256, (x * y) % 256));
        }
    png.AssignFromBitmap(image, false, 0);
    return png;
}

// Every suite picture loaded and saved again: pngcheck finds nothing wrong, libpng decodes the file
// in strict CRC mode to the pixels the kit had, and the kit reads back exactly what it wrote.
TEST(KitPNGEncoder, SavedSuitePicturesPassPngcheckAndDecodeWithLibpng)
{
    // Saved copies go into a temporary folder that is removed when the test ends, and pngcheck
    // checks them all in one run at the end.
    QTemporaryDir dir;
    std::vector<QString> written;
    std::vector<QString> sources;
    for (const char* folder : {"primary", "16bit", "unused"})
        for (const QString& path : PngSuiteFiles(QString::fromLatin1(folder)))
            sources.push_back(path);
    sources.push_back(QStringLiteral("pngtest.png"));
    for (const QString& path : sources)
    {
        SCOPED_TRACE(path.toStdString());
        TKitPNGObject png;
        LoadPng(png, ReadFixture(path));
        const QByteArray saved = SavePng(png);

        const ReferencePicture ref = DecodeWithLibpng(saved, /*strict=*/true);
        ASSERT_TRUE(ref.ok) << ref.error.toStdString();
        // When the file has a gamma, the reference sample is first gamma-corrected the way libpng
        // does it, and the kit may differ from it by one level per channel. Without a gamma the
        // match must be exact.
        const int tolerance = ref.fileGamma ? 1 : 0;
        TKitPNGObject again;
        LoadPng(again, saved);
        // At most three failing pixels are reported per file, so one broken picture does not flood
        // the output.
        int failures = 0;
        for (int y = 0; y < ref.height && failures < 3; ++y)
            for (int x = 0; x < ref.width && failures < 3; ++x)
            {
                const KitColor c = png.ReadPixel(x, y);
                const std::uint8_t* p = ref.Pixel(x, y);
                const auto level = [&](int s) {
                    return ref.fileGamma ? LibpngGammaCorrect(s, ref.fileGamma) : s;
                };
                // The reload of the saved file must also give the very colour the first load had.
                if (std::abs(Red(c) - level(p[0])) > tolerance ||
                    std::abs(Green(c) - level(p[1])) > tolerance ||
                    std::abs(Blue(c) - level(p[2])) > tolerance || again.ReadPixel(x, y) != c)
                {
                    ++failures;
                    ADD_FAILURE() << "pixel " << x << "," << y;
                }
            }
        // pngcheck refuses tIME years before 1990 (a quirk of its own); the year is kept as read.
        if (path.endsWith(QLatin1String("cm7n0g04.png")))
            continue;
        const QString file = dir.filePath(QFileInfo(path).fileName());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(saved);
        written.push_back(file);
    }
    EXPECT_EQ(PngcheckErrors(written), QString());
}

// Each case pairs a filter set with a test that says which row filter types may appear in the
// output.
TEST(KitPNGEncoder, RowFilterSetDecidesTheFilterOfEachRow)
{
    struct Case
    {
        std::uint8_t filters;
        std::function<bool(int)> expected;
        const char* name;
    };
    const Case cases[] = {
        {TKitPNGObject::pfSub, [](int t) { return t == 1; }, "default Sub"},
        {0, [](int t) { return t == 0; }, "empty set"},
        {TKitPNGObject::pfNone, [](int t) { return t == 0; }, "None"},
        {TKitPNGObject::pfPaeth, [](int t) { return t == 4; }, "Paeth alone"},
        {TKitPNGObject::pfUp | TKitPNGObject::pfAverage,
         [](int t) { return t == 0 || t == 2 || t == 3; }, "Up or Average, None when no score"},
        {31, [](int t) { return t >= 0 && t <= 4; }, "all five"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TKitPNGObject png;
        RgbPicture(png, 300, 300, false);
        png.SetRowFilters(c.filters);
        const QByteArray saved = SavePng(png);
        // 300 RGB pixels at 3 bytes each make 900 bytes per row, and there must be exactly one
        // type per row.
        const std::vector<int> types = RowFilterTypes(saved, 900);
        ASSERT_EQ(types.size(), 300u);
        for (int t : types)
            ASSERT_TRUE(c.expected(t)) << t;
        const ReferencePicture ref = DecodeWithLibpng(saved, true);
        ASSERT_TRUE(ref.ok);
        // Spot-checks every seventh row and fifth column against libpng, packing red into the low
        // byte, then green, then blue at bits 16 to 23.
        for (int y = 0; y < 300; y += 7)
            for (int x = 0; x < 300; x += 5)
                ASSERT_EQ(png.ReadPixel(x, y), ref.Pixel(x, y)[0] | (ref.Pixel(x, y)[1] << 8) |
                                                   (ref.Pixel(x, y)[2] << 16));
    }
    // With every filter allowed a smooth picture does not stay with None.
    TKitPNGObject png;
    RgbPicture(png, 300, 300, false);
    png.SetRowFilters(31);
    const std::vector<int> types = RowFilterTypes(SavePng(png), 900);
    // Passes as long as at least one of the 300 rows uses a filter other than None.
    EXPECT_NE(std::count(types.begin(), types.end(), 0), 300);
}

TEST(KitPNGEncoder, DataChunksAreSplitAtMaxDataChunkSize)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    KitStream stream(buffer);
    // Feeds the IDAT writer directly, with no PNG around it, to check only how it splits data into
    // chunks.
    KitPNGIdatWriter writer(stream, 65535);
    const QByteArray compressed = Noise(200000, 3);
    // In uneven pieces, as the compressor hands them over.
    for (qsizetype at = 0; at < compressed.size(); at += 7777)
        writer.Append(reinterpret_cast<const std::uint8_t*>(compressed.constData()) + at,
                      static_cast<std::size_t>(std::min<qsizetype>(7777, compressed.size() - at)));
    writer.Finish();
    std::vector<qsizetype> sizes;
    QByteArray joined;
    // Eight bytes go in front so the writer's output sits where chunks follow a file signature.
    for (const RawChunk& chunk : SplitChunks(QByteArray(8, 0) + buffer.data()))
    {
        EXPECT_EQ(chunk.type, "IDAT");
        EXPECT_TRUE(chunk.crcOk);
        sizes.push_back(chunk.data.size());
        joined += chunk.data;
    }
    // Three full chunks hold 196605 bytes, which leaves 3395 of the 200000.
    EXPECT_EQ(sizes, (std::vector<qsizetype>{65535, 65535, 65535, 3395}));
    EXPECT_EQ(joined, compressed);

    // A real picture that does not compress: full chunks, then one shorter.
    struct Case
    {
        int set, expected;
    };
    // A limit of 1000 reads back as 65535, while 65535 and 100000 are kept as set.
    for (const Case& c : {Case{1000, 65535}, Case{65535, 65535}, Case{100000, 100000}})
    {
        TKitPNGObject png;
        // 300×300×3 = 270000 bytes of noise barely compress, so even the 100000 limit needs at
        // least two IDAT chunks.
        RgbPicture(png, 300, 300, true);
        png.SetMaxDataChunkSize(c.set);
        EXPECT_EQ(png.MaxDataChunkSize(), c.expected);
        const std::vector<RawChunk> chunks = SplitChunks(SavePng(png));
        std::vector<qsizetype> idat;
        for (const RawChunk& chunk : chunks)
            if (chunk.type == "IDAT")
                idat.push_back(chunk.data.size());
        ASSERT_GE(idat.size(), 2u);
        for (std::size_t i = 0; i + 1 < idat.size(); ++i)
            EXPECT_EQ(idat[i], c.expected);
        EXPECT_LE(idat.back(), c.expected);
        EXPECT_EQ(chunks.front().type, "IHDR");
        EXPECT_EQ(chunks.back().type, "IEND");
    }
}

TEST(KitPNGEncoder, SixteenBitSamplesAreWrittenWithALowByteOfZeroAndTwoBitGreyAsFourBit)
{
    TKitPNGObject png;
    LoadPng(png, ReadFixture(QStringLiteral("pngsuite/16bit/basn2c16.png")));
    QByteArray saved = SavePng(png);
    // Byte 8 of the IHDR data is the bit depth.
    EXPECT_EQ(SplitChunks(saved)[0].data[8], 16);
    const QByteArray raw = Inflate(ImageData(saved));
    const int row_bytes = 32 * 6;
    // The fixture is 32×32 with 6 bytes per pixel, and each row carries its own filter byte.
    ASSERT_EQ(raw.size(), 32 * (row_bytes + 1));
    for (int y = 0; y < 32; ++y)
        for (int i = 1; i < row_bytes; i += 2)
            ASSERT_EQ(raw[y * (row_bytes + 1) + 1 + i], 0) << y << "," << i;

    LoadPng(png, ReadFixture(QStringLiteral("pngsuite/primary/basn0g02.png")));
    // The 2-bit grey picture reports 4 bits per pixel and is saved with bit depth 4.
    EXPECT_EQ(png.HeaderChunk().Dib().BitsPerPixel(), 4);
    saved = SavePng(png);
    EXPECT_EQ(SplitChunks(saved)[0].data[8], 4);
    const ReferencePicture ref = DecodeWithLibpng(saved, true);
    ASSERT_TRUE(ref.ok);
    // The four levels land on 0, 85, 170 and 255, as a 2-bit grey expands.
    std::set<int> levels;
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            levels.insert(ref.Pixel(x, y)[0]);
    EXPECT_EQ(levels, (std::set<int>{0, 85, 170, 255}));
}

// Rows equal to the ones before them (blank rows after data that ended early, a plain
// background) are handed to the compressor without being converted again: with every filter
// set, interlaced or not, libpng reads back the rows as they were.
TEST(KitPNGEncoder, RunsOfEqualRowsAreWrittenAsTheyAre)
{
    // 37×29 is not a multiple of 8 in either direction, so the interlace passes end in partial
    // blocks.
    QImage image(37, 29, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            // Runs of 1 to 6 equal rows, and a blank stretch at the bottom.
            const int run = y < 21 ? y / 6 + y % 3 : 99;
            image.setPixel(x, y, run == 99 ? 0 : qRgba(x * 7, run * 40, 255 - x * 5, 60 + run));
        }
    // Four filter sets, each saved both plain and interlaced.
    for (std::uint8_t filters :
         {std::uint8_t{TKitPNGObject::pfSub}, std::uint8_t{TKitPNGObject::pfUp},
          std::uint8_t{TKitPNGObject::pfPaeth}, std::uint8_t{31}})
        for (std::uint8_t interlacing : {0, 1})
        {
            SCOPED_TRACE(std::to_string(filters) + " " + std::to_string(interlacing));
            TKitPNGObject png;
            png.AssignFromBitmap(image, false, 0);
            png.SetRowFilters(filters);
            png.SetInterlacing(interlacing);
            const ReferencePicture ref = DecodeWithLibpng(SavePng(png), true);
            ASSERT_TRUE(ref.ok) << ref.error.toStdString();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                {
                    const std::uint8_t* p = ref.Pixel(x, y);
                    // Exact match including alpha, so none of the eight saves may change any
                    // pixel.
                    ASSERT_EQ(qRgba(p[0], p[1], p[2], p[3]), image.pixel(x, y)) << x << "," << y;
                }
        }
}

TEST(KitPNGEncoder, InterlacedPicturesAreWrittenInterlaced)
{
    // Each fixture is saved interlaced; byte 12 of the IHDR data is the interlace method.
    for (const char* name : {"basn6a08", "basn3p01", "basn0g04", "s35n3p04"})
    {
        SCOPED_TRACE(name);
        TKitPNGObject png;
        LoadPng(png, ReadFixture(QStringLiteral("pngsuite/primary/%1.png").arg(name)));
        png.SetInterlacing(1);
        const QByteArray saved = SavePng(png);
        EXPECT_EQ(SplitChunks(saved)[0].data[12], 1);
        TKitPNGObject again;
        LoadPng(again, saved);
        EXPECT_EQ(again.Interlacing(), 1);
        // The interlaced save must reload with every pixel equal to the original load.
        for (int y = 0; y < png.GetHeight(); ++y)
            for (int x = 0; x < png.GetWidth(); ++x)
                ASSERT_EQ(again.ReadPixel(x, y), png.ReadPixel(x, y)) << x << "," << y;
        EXPECT_TRUE(DecodeWithLibpng(saved, true).ok);
    }
}

} // namespace
