#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_exception.h"
#include "kit/store/kit_bmp_image.h"
#include "kit/store/kit_stream_payload.h"
#include "tests/kit/store/kit_store_fixture.h"
#include "tests/support/temp_dir.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using storetest::FromHex;
using storetest::Hex;

// Top row red, green; bottom row blue, white.
std::unique_ptr<KitBitmap> TwoByTwo(Kit::TPixelFormat format)
{
    auto bitmap = std::make_unique<KitBitmap>();
    bitmap->SetPixelFormat(format);
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    bitmap->SetImage(image);
    return bitmap;
}

QImage QtRead(const QByteArray& bmp)
{
    return QImage::fromData(bmp, "BMP");
}

TEST(KitBmpImage, HandBuiltVectorsByteForByte)
{
    const QByteArray rgb = FromHex(
        "42 4D 46 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00 02 00 00 00 02 00 00 00 01 00 18 00 "
        "00 00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | FF 00 00 FF FF "
        "FF 00 00 | 00 00 FF 00 FF 00 00 00");
    for (Kit::TPixelFormat format : {Kit::pfDevice, Kit::pf24bit, Kit::pf32bit})
    {
        EXPECT_EQ(Hex(BitmapToBmpFileImage(*TwoByTwo(format), {}, 0)), Hex(rgb)) << format;
    }
    // The own save of a 24-bit bitmap is the same writer.
    EXPECT_EQ(Hex(KitBitmapSaveToBytes(*TwoByTwo(Kit::pf24bit))), Hex(rgb));

    const QByteArray mono = FromHex(
        "42 4D 42 00 00 00 00 00 00 00 3E 00 00 00 28 00 00 00 02 00 00 00 01 00 00 00 01 00 01 00 "
        "00 00 00 00 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 00 00 00 00 FF "
        "FF FF 00 | 40 00 00 00");
    KitBitmap black_white;
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    black_white.SetImage(image);
    EXPECT_EQ(Hex(BitmapToBmpFileImage(black_white, {}, 2)), Hex(mono));
    black_white.SetPixelFormat(Kit::pf1bit);
    EXPECT_EQ(Hex(KitBitmapSaveToBytes(black_white)), Hex(mono));
}

TEST(KitBmpImage, LibmagicRecognisesWhatWeWrite)
{
    if (!storetest::HasTool(QStringLiteral("file")))
        GTEST_SKIP() << "file is not installed";
    testsupport::TempDir dir;
    dir.Write(QStringLiteral("rgb.bmp"), BitmapToBmpFileImage(*TwoByTwo(Kit::pf24bit), {}, 0));
    const std::optional<QByteArray> out =
        storetest::RunTool(QStringLiteral("file"), {dir.Native(QStringLiteral("rgb.bmp"))});
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->contains("PC bitmap")) << out->constData();
    EXPECT_TRUE(out->contains("2 x 2 x 24")) << out->constData();
    EXPECT_TRUE(out->contains("cbSize 70")) << out->constData();
}

TEST(KitBmpImage, InfoHeaderBitCountsByColourCountAndFormat)
{
    struct Case
    {
        Kit::TPixelFormat format;
        int colours;
        int bit_count;
        int info_size;
    };
    const Case cases[] = {
        {Kit::pfDevice, 2, 1, 48},      {Kit::pfDevice, 16, 4, 104}, {Kit::pfDevice, 256, 8, 1064},
        {Kit::pfDevice, 65536, 24, 40}, {Kit::pfDevice, 0, 24, 40},  {Kit::pf32bit, 0, 24, 40},
        {Kit::pf16bit, 0, 24, 40},      {Kit::pf15bit, 0, 24, 40},   {Kit::pf8bit, 0, 8, 1064},
        {Kit::pf4bit, 0, 4, 104},       {Kit::pf1bit, 0, 1, 48},     {Kit::pf1bit, 256, 8, 1064},
        {Kit::pf24bit, 7, 24, 40},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<KitBitmap> owned = TwoByTwo(c.format);
        const KitBitmap& bitmap = *owned;
        const KitBitmapInfoHeader header = BitmapInfoHeaderFor(bitmap, c.colours);
        EXPECT_EQ(header.bit_count, c.bit_count)
            << "format " << c.format << " colours " << c.colours;
        EXPECT_EQ(header.info_size, c.info_size)
            << "format " << c.format << " colours " << c.colours;
        EXPECT_EQ(header.width, 2);
        EXPECT_EQ(header.image_size,
                  static_cast<std::uint32_t>(((2 * c.bit_count + 31) / 32) * 4 * 2));
        EXPECT_EQ(BitmapToBmpFileImage(bitmap, {}, c.colours).size(),
                  14 + c.info_size + static_cast<int>(header.image_size));
    }
    EXPECT_THROW(BitmapInfoHeaderFor(KitBitmap(), 0), EInvalidGraphic);
    try
    {
        BitmapToBmpFileImage(KitBitmap(), {}, 256);
        FAIL();
    }
    catch (const EInvalidGraphic& error)
    {
        EXPECT_STREQ(error.what(), "Bitmap image is not valid");
    }
}

TEST(KitBmpImage, StandardPalettesArePinned)
{
    const QList<QRgb> vga = KitStandardPalette(4);
    ASSERT_EQ(vga.size(), 16);
    EXPECT_EQ(vga[1], qRgb(0x80, 0, 0));
    EXPECT_EQ(vga[7], qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(vga[8], qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(vga[12], qRgb(0, 0, 0xFF));
    EXPECT_EQ(vga[15], qRgb(0xFF, 0xFF, 0xFF));
    const QList<QRgb> fixed = KitStandardPalette(8);
    ASSERT_EQ(fixed.size(), 256);
    EXPECT_EQ(fixed.mid(0, 16), vga);
    EXPECT_EQ(fixed[16], qRgb(0, 0, 0));
    EXPECT_EQ(fixed[16 + 36 * 5 + 6 * 2 + 1], qRgb(0xFF, 0x66, 0x33));
    EXPECT_EQ(fixed[231], qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(fixed[232], qRgb(8, 8, 8));
    EXPECT_EQ(fixed[255], qRgb(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(KitStandardPalette(1), (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // Nearest colour, the lower index on ties.
    EXPECT_EQ(KitNearestPaletteIndex(vga, qRgb(0x90, 0x10, 0x10)), 1);
    EXPECT_EQ(KitNearestPaletteIndex(fixed, qRgb(0, 0, 0)), 0);
}

// What the kit writes, Qt's reader reads to the same pixels, at every depth: colours that the
// depth's palette holds survive exactly.
TEST(KitBmpImage, QtReadsWhatWeWriteToTheSamePixels)
{
    const QImage rgb = storetest::Pattern(13, 7);
    for (int colours : {0, 65536})
    {
        KitBitmap bitmap;
        bitmap.SetImage(rgb);
        EXPECT_TRUE(storetest::SamePixels(QtRead(BitmapToBmpFileImage(bitmap, {}, colours)), rgb))
            << colours;
    }
    KitBitmap argb;
    argb.SetPixelFormat(Kit::pf32bit);
    argb.SetImage(rgb);
    const QImage read32 = QtRead(KitBitmapSaveToBytes(argb));
    EXPECT_TRUE(storetest::SamePixels(read32, rgb));

    // Palette colours only, so 1, 4 and 8 bits are exact.
    for (int bits : {1, 4, 8})
    {
        const QList<QRgb> palette = KitStandardPalette(bits);
        QImage image(11, 5, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, palette[(x * 7 + y * 3) % palette.size()]);
        }
        KitBitmap bitmap;
        bitmap.SetImage(image);
        const QByteArray bmp = BitmapToBmpFileImage(bitmap, {}, 1 << bits);
        EXPECT_TRUE(storetest::SamePixels(QtRead(bmp), image)) << bits;
        EXPECT_TRUE(storetest::SamePixels(KitBmpDecode(bmp).image, image)) << bits;
        EXPECT_EQ(KitBmpDecode(bmp).bit_count, bits);
    }
}

// An indexed bitmap keeps its own palette and indices in its own save, and reads back with it.
TEST(KitBmpImage, IndexedBitmapsKeepTheirPalette)
{
    QImage indexed(9, 4, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 16; ++i)
        table.append(qRgb(i * 16, 255 - i * 16, (i * 97) & 0xFF));
    indexed.setColorTable(table);
    for (int y = 0; y < indexed.height(); ++y)
    {
        for (int x = 0; x < indexed.width(); ++x)
            indexed.setPixel(x, y, static_cast<uint>((x + 5 * y) % 16));
    }
    KitBitmap bitmap;
    bitmap.SetPixelFormat(Kit::pf4bit);
    bitmap.SetImage(indexed);
    const QByteArray bmp = KitBitmapSaveToBytes(bitmap);
    EXPECT_EQ(bmp[28], 4);
    KitBitmap loaded;
    KitBitmapLoadFromBytes(loaded, bmp);
    EXPECT_EQ(loaded.PixelFormat(), Kit::pf4bit);
    EXPECT_EQ(loaded.Image().colorTable(), table);
    for (int y = 0; y < indexed.height(); ++y)
    {
        for (int x = 0; x < indexed.width(); ++x)
            EXPECT_EQ(loaded.Image().pixelIndex(x, y), indexed.pixelIndex(x, y));
    }
    EXPECT_TRUE(storetest::SamePixels(QtRead(bmp), indexed));
}

// Pictures Qt writes (and a top-down one) read here as Qt reads them.
TEST(KitBmpImage, ReadsBmpFilesOfOtherWritersAsQtDoes)
{
    const QImage rgb = storetest::Pattern(10, 6);
    QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8);
    QImage mono = rgb.convertToFormat(QImage::Format_Mono);
    for (const QImage& source : {rgb, indexed, mono})
    {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(source.save(&buffer, "BMP"));
        EXPECT_TRUE(storetest::SamePixels(KitBmpDecode(bmp).image, QtRead(bmp))) << source.format();
    }
    // Rows stored top-down (negative height).
    KitBitmap bitmap;
    bitmap.SetImage(rgb);
    QByteArray top_down = BitmapToBmpFileImage(bitmap, {}, 0);
    const int row = ((10 * 24 + 31) / 32) * 4;
    QByteArray rows;
    for (int y = 5; y >= 0; --y)
        rows += top_down.mid(54 + y * row, row);
    top_down = top_down.left(54) + rows;
    const qint32 height = -6;
    std::memcpy(top_down.data() + 22, &height, 4);
    EXPECT_TRUE(storetest::SamePixels(KitBmpDecode(top_down).image, rgb));
}

// Headers and sizes of damaged pictures: refused with the graphics error, never read outside
// the data (the sanitizers watch).
TEST(KitBmpImage, DamagedPicturesAreRefused)
{
    KitBitmap bitmap;
    bitmap.SetImage(storetest::Pattern(5, 3));
    const QByteArray good = BitmapToBmpFileImage(bitmap, {}, 256);
    const auto patched = [&](int at, qint32 value) {
        QByteArray bytes = good;
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    const QByteArray cases[] = {
        QByteArray(),
        good.left(53),
        QByteArray("XM") + good.mid(2),
        patched(18, 0),             // width 0
        patched(18, 0x7FFFFFFF),    // width far beyond the data
        patched(22, 0x40000000),    // height far beyond the data
        patched(10, 0x7FFFFFF0),    // bits beyond the end
        patched(10, 20),            // bits inside the header
        patched(46, 200).left(300), // colour table cut short
        good.left(good.size() - 1), // last row short
        // 32 bits of 0x7FFFFFFF x 0x7FFFFFFF pixels: rows times height do not fit 64 bits
        FromHex(
            "42 4D 00 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00 FF FF FF 7F FF FF FF 7F "
            "01 00 20 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
    };
    int index = 0;
    for (const QByteArray& bytes : cases)
    {
        EXPECT_THROW(KitBmpDecode(bytes), EInvalidGraphic) << "case " << index;
        ++index;
    }
}

// A header of a few bytes can ask for a picture far larger than its data (RLE, or 1 bit a pixel
// drawn at 32): pictures above the pixel limit are refused before they are allocated.
TEST(KitBmpImage, PicturesAboveThePixelLimitAreRefused)
{
    const auto header = [](qint32 width, qint32 height, int bits, int compression,
                           qsizetype data_size) {
        QByteArray bmp = FromHex("42 4D 00 00 00 00 00 00 00 00 3E 00 00 00 28 00 00 00");
        const auto put = [&](qint32 value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                bmp.append(static_cast<char>(static_cast<quint32>(value) >> (8 * i)));
        };
        put(width, 4);
        put(height, 4);
        put(1, 2);
        put(bits, 2);
        put(compression, 4);
        bmp.append(QByteArray(20, '\0'));
        bmp.append(FromHex("00 00 00 00 FF FF FF 00")); // black, white
        return bmp + QByteArray(data_size, '\x55');
    };
    const qsizetype rows_4096 = 512LL * 4096; // 1 bit, 4096 pixels: 512 bytes a row
    struct Case
    {
        const char* name;
        QByteArray bmp;
        bool loads;
    };
    const Case cases[] = {
        {"1 bit, 4096 x 4096, at the limit", header(4096, 4096, 1, 0, rows_4096), true},
        {"1 bit, 4096 x 4097, with all its rows", header(4096, 4097, 1, 0, rows_4096 + 512), false},
        {"RLE, 20000 x 20000 from a few bytes", header(20000, 20000, 8, 1, 64), false},
    };
    for (const Case& c : cases)
    {
        if (c.loads)
        {
            EXPECT_EQ(KitBmpDecode(c.bmp).image.size(), QSize(4096, 4096)) << c.name;
            continue;
        }
        EXPECT_THROW(KitBmpDecode(c.bmp), EInvalidGraphic) << c.name;
    }
}

// An RLE picture (read by Qt) whose table lists two colours but whose pixels use index 5: every
// index has a colour, black where the table has none, as in the pictures the kit reads itself.
TEST(KitBmpImage, ShortColourTablesArePaddedWithBlack)
{
    const QByteArray rle = FromHex(
        "42 4D 42 00 00 00 00 00 00 00 3E 00 00 00 28 00 00 00 02 00 00 00 01 00 00 00 01 00 08 00 "
        "01 00 00 00 04 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 "
        "FF 00 00 00 00 FF 00 00 " // blue, green
        "02 05 00 01");            // two pixels of index 5, end of the picture
    const KitBmpPicture picture = KitBmpDecode(rle);
    ASSERT_EQ(picture.image.size(), QSize(2, 1));
    ASSERT_EQ(picture.image.colorCount(), 256);
    EXPECT_EQ(picture.image.colorTable().at(1), qRgb(0, 255, 0));
    EXPECT_EQ(picture.image.pixel(0, 0), qRgb(0, 0, 0));
}

// What a reader charges before it decodes a picture is what the decoded picture takes.
TEST(KitBmpImage, DecodedBytesAreToldByTheHeaders)
{
    KitBitmap bitmap;
    bitmap.SetImage(storetest::Pattern(13, 5));
    std::vector<QByteArray> pictures;
    for (const int colours : {2, 16, 256, 0})
        pictures.push_back(BitmapToBmpFileImage(bitmap, {}, colours));
    bitmap.SetPixelFormat(Kit::pf32bit);
    pictures.push_back(KitBitmapSaveToBytes(bitmap));
    // RLE 8 bits, 2 x 1, read by Qt.
    pictures.push_back(FromHex(
        "42 4D 42 00 00 00 00 00 00 00 3E 00 00 00 28 00 00 00 02 00 00 00 01 00 00 00 01 00 08 00 "
        "01 00 00 00 04 00 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 "
        "FF 00 00 00 00 FF 00 00 02 05 00 01"));
    for (const QByteArray& picture : pictures)
    {
        EXPECT_EQ(KitBmpDecodedBytes(picture), KitBmpDecode(picture).image.sizeInBytes())
            << Hex(picture.left(32));
    }
    EXPECT_EQ(KitBmpDecodedBytes(QByteArray("BM")), 0);
}

} // namespace
