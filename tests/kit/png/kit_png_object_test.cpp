/*
 * Exercises the kit's PNG picture object through its public methods, from its place in the kit's
 * graphic registry to drawing, the clipboard and file I/O. Each test builds its own TKitPNGObject
 * and fills it from a fixture through LoadPng or LoadFromFile, or from a QImage through
 * AssignFromBitmap. It then checks the object either with its own accessors or by decoding what
 * SavePng writes with libpng. Drawing tests paint onto QImage canvases with a QPainter and rebuild
 * each expected canvas pixel from ReadPixel, TransparentColor and the alpha that AssignTo returns.
 * KitColor keeps red in the low byte, so its values read reversed against QRgb.
 */
#include "allocation_probe.h"
#include "kit_png_test_io.h"
#include "libpng_reference.h"

#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_chunk_trns.h"
#include "tests/support/file_size_limit.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a width by height ARGB32 image whose pixel at (x, y) is pixel(x, y), so a test can give a
// picture as a formula, such as an alpha that grows by column.
QImage Argb(int width, int height, std::function<QRgb(int, int)> pixel)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixel(x, y));
    return image;
}

TEST(KitPNGObject, IsRegisteredInTheKitsOwnPictureRegistry)
{
    // The lookup takes a file name and goes by its extension; the upper-case extension here still
    // finds the class.
    const KitGraphicClass* found = FindKitGraphicClass(QStringLiteral("shot.PNG"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->description, QStringLiteral("Portable Network Graphics (Kit)"));
    std::unique_ptr<KitGraphic> graphic = CreateKitGraphic(QStringLiteral("png"));
    ASSERT_TRUE(dynamic_cast<TKitPNGObject*>(graphic.get()));
    // Registering the extension a second time returns false, and the next check shows the first
    // registration is still the one found.
    EXPECT_FALSE(RegisterKitGraphicClass(QStringLiteral(".png"), QStringLiteral("other"),
                                         [] { return std::unique_ptr<KitGraphic>(); }));
    EXPECT_EQ(FindKitGraphicClass(QStringLiteral("x.png"))->description,
              QStringLiteral("Portable Network Graphics (Kit)"));
    // An extension with no registered class gives no object rather than a fallback.
    EXPECT_EQ(CreateKitGraphic(QStringLiteral("gif")), nullptr);
}

TEST(KitPNGObject, DefaultsAndChunkClassRegistry)
{
    TKitPNGObject png;
    EXPECT_TRUE(png.GetEmpty());
    EXPECT_EQ(png.RowFilters(), TKitPNGObject::pfSub);
    EXPECT_EQ(png.DeflateLevel(), 7);
    EXPECT_EQ(png.MaxDataChunkSize(), 65535);
    png.SetMaxDataChunkSize(1000);
    EXPECT_EQ(png.MaxDataChunkSize(), 65535);
    EXPECT_EQ(png.GetWidth(), 0);
    // The vector comparison fixes both which ten chunk types are registered and the order the
    // registry returns them in.
    EXPECT_EQ(KitPNGChunkClassNames(),
              (std::vector<QByteArray>{"IEND", "IHDR", "IDAT", "PLTE", "gAMA", "tRNS", "pHYs",
                                       "tIME", "tEXt", "zTXt"}));
    // Chunk types are matched with their case.
    EXPECT_EQ(typeid(*CreateKitPNGChunk(&png, "idat")), typeid(TKitPNGChunk));
    // The generic chunk keeps the type exactly as asked for, lower case included.
    EXPECT_EQ(CreateKitPNGChunk(&png, "idat")->ChunkType(), "idat");
}

TEST(KitPNGObject, PixelsAreReadAndWrittenInsideThePictureOnly)
{
    TKitPNGObject png;
    LoadPng(png, ReadFixture("pngsuite/primary/basn2c08.png"));
    // basn2c08 is 32 by 32, so x = -1 and y = 32 both fall outside and read as 0.
    EXPECT_EQ(png.ReadPixel(-1, 0), 0);
    EXPECT_EQ(png.ReadPixel(0, 32), 0);
    // If the bytes saved after the out-of-range writes equal these, those writes changed nothing.
    const QByteArray before = SavePng(png);
    png.WritePixel(32, 0, 0xFFFFFF);
    png.WritePixel(0, -1, 0xFFFFFF);
    EXPECT_EQ(SavePng(png), before);
    png.WritePixel(3, 4, 0x123456);
    EXPECT_EQ(png.ReadPixel(3, 4), 0x123456);

    // Palette and grey pictures store the nearest entry; a 2-bit grey picture is kept, and
    // written, as a 4-bit one, so it has the 16 levels of the 4-bit ramp.
    LoadPng(png, ReadFixture("pngsuite/primary/basn0g02.png"));
    // The 4-bit ramp has levels 0, 17, 34 and so on. White stores 255 and reads back as 0xFFFFFF,
    // while 0x010101 is grey 1, whose nearest level is 0, so it reads back as black.
    png.WritePixel(0, 0, 0xFFFFFF);
    EXPECT_EQ(png.ReadPixel(0, 0), 0xFFFFFF);
    png.WritePixel(0, 0, 0x010101);
    EXPECT_EQ(png.ReadPixel(0, 0), 0);
    LoadPng(png, ReadFixture("pngsuite/primary/basn3p04.png"));
    // A colour taken from the palette maps back to the same entry, so writing it at another pixel
    // reads back unchanged.
    const KitColor colour = png.ReadPixel(5, 5);
    png.WritePixel(0, 0, colour);
    EXPECT_EQ(png.ReadPixel(0, 0), colour);
    // Grey with alpha stores the red component.
    LoadPng(png, ReadFixture("pngsuite/primary/basn4a08.png"));
    // 0x0000FF has red 255 and zero green and blue in KitColor's layout, so the stored grey is 255
    // and not a blend of the three.
    png.WritePixel(1, 1, 0x0000FF);
    EXPECT_EQ(png.HeaderChunk().Dib().Row(1)[1], 255);
}

TEST(KitPNGObject, ResizingKeepsTheCommonPartAndClearsNewAlpha)
{
    TKitPNGObject png;
    // An empty object has no header chunk to resize.
    EXPECT_THROW(png.ResizeImage(10, 10), EKitPNGHeaderNotPresent);
    LoadPng(png, ReadFixture("pngsuite/primary/basn6a08.png"));
    EXPECT_THROW(png.ResizeImage(0, 10), EKitPNGInvalidNewSize);
    // (19, 9) lies inside both the 32 by 32 original and the 20 by 40 result, so its colour and
    // alpha must survive the resize.
    const KitColor corner = png.ReadPixel(19, 9);
    const QImage before = png.AssignTo();
    png.ResizeImage(20, 40);
    EXPECT_EQ(png.GetWidth(), 20);
    EXPECT_EQ(png.GetHeight(), 40);
    EXPECT_EQ(png.ReadPixel(19, 9), corner);
    const QImage after = png.AssignTo();
    EXPECT_EQ(qAlpha(after.pixel(19, 9)), qAlpha(before.pixel(19, 9)));
    // (5, 35) is below the old height of 32, so it is new area and must be fully transparent.
    EXPECT_EQ(qAlpha(after.pixel(5, 35)), 0);
    // The strict decode also requires the resized file to pass every CRC and raise no libpng
    // warning.
    const ReferencePicture ref = DecodeWithLibpng(SavePng(png), true);
    ASSERT_TRUE(ref.ok);
    EXPECT_EQ(ref.width, 20);
    EXPECT_EQ(ref.height, 40);
}

TEST(KitPNGObject, BitmapsBecomeTheMatchingColourType)
{
    // Each source bitmap with the IHDR colour type and bit depth it must become. Mono becomes
    // palette type 3 at depth 1, Indexed8 becomes palette type 3 at depth 8, RGB888 becomes
    // truecolour type 2, and ARGB32 becomes truecolour with alpha, type 6.
    struct Case
    {
        QImage image;
        int color_type, bit_depth;
    };
    QImage mono(9, 3, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(1);
    mono.setPixel(4, 1, 0);
    QImage indexed(5, 5, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)});
    indexed.fill(2);
    QImage rgb(7, 4, QImage::Format_RGB888);
    rgb.fill(qRgb(10, 20, 30));
    const Case cases[] = {
        {mono, 3, 1},
        {indexed, 3, 8},
        {rgb, 2, 8},
        {Argb(6, 6, [](int x, int y) { return qRgba(x * 40, y * 40, 7, x * 50); }), 6, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.color_type);
        TKitPNGObject png;
        png.AssignFromBitmap(c.image, false, 0);
        EXPECT_EQ(png.HeaderChunk().ColorType(), c.color_type);
        EXPECT_EQ(png.HeaderChunk().BitDepth(), c.bit_depth);
        const QByteArray saved = SavePng(png);
        const ReferencePicture ref = DecodeWithLibpng(saved, true);
        ASSERT_TRUE(ref.ok) << ref.error.toStdString();
        // The source converted to ARGB32 is what libpng's RGBA bytes, rebuilt with qRgba, must
        // equal pixel for pixel.
        const QImage expected = c.image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < ref.height; ++y)
            for (int x = 0; x < ref.width; ++x)
            {
                const std::uint8_t* p = ref.Pixel(x, y);
                ASSERT_EQ(qRgba(p[0], p[1], p[2], p[3]), expected.pixel(x, y)) << x << "," << y;
            }
    }
}

TEST(KitPNGObject, ThirtyTwoBitBitmapsKeepTheirAlphaAndAllZeroAlphaIsOpaque)
{
    TKitPNGObject png;
    // Alphas of 0, 80, 160 and 240 across the columns give partial transparency, and column 2 must
    // keep its 160.
    png.AssignFromBitmap(Argb(4, 4, [](int x, int) { return qRgba(200, 100, 50, x * 80); }), false,
                         0);
    EXPECT_EQ(png.TransparencyKind(), TKitPNGTransparencyKind::ptmPartial);
    EXPECT_EQ(qAlpha(png.AssignTo().pixel(2, 0)), 160);

    // Every pixel gets alpha 0 with colour 0x112233, written straight into the scan lines.
    QImage zero(4, 4, QImage::Format_ARGB32);
    zero.fill(0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            reinterpret_cast<QRgb*>(zero.scanLine(y))[x] = 0x00112233;
    png.AssignFromBitmap(zero, false, 0);
    // A picture whose alpha is zero everywhere is still stored with an alpha channel but reads
    // back opaque.
    EXPECT_EQ(png.HeaderChunk().ColorType(), 6);
    EXPECT_EQ(qAlpha(png.AssignTo().pixel(1, 1)), 255);
    // QRgb 0x112233 is red 0x11, green 0x22 and blue 0x33; KitColor puts red in the low byte, so
    // the same colour reads as 0x332211.
    EXPECT_EQ(png.ReadPixel(1, 1), 0x332211);
}

TEST(KitPNGObject, BitmapTransparencyMarksOnlyColoursThePictureHas)
{
    QImage indexed(4, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 255, 0)});
    indexed.fill(0);
    indexed.setPixel(1, 0, 1);
    TKitPNGObject png;
    // 0x00FF00 is green in either layout and is palette entry 1, which only pixel (1, 0) uses, so
    // only that pixel must decode with alpha 0.
    png.AssignFromBitmap(indexed, true, 0x00FF00);
    EXPECT_EQ(png.TransparencyKind(), TKitPNGTransparencyKind::ptmBit);
    EXPECT_EQ(png.TransparentColor(), 0x00FF00);
    const ReferencePicture ref = DecodeWithLibpng(SavePng(png), true);
    ASSERT_TRUE(ref.ok);
    EXPECT_EQ(ref.Pixel(1, 0)[3], 0);
    EXPECT_EQ(ref.Pixel(0, 0)[3], 255);

    // A colour the palette lacks makes nothing transparent.
    png.AssignFromBitmap(indexed, true, 0xFF0000);
    // 0xFF0000 in KitColor is pure blue, which the red and green palette lacks, so no tRNS chunk
    // is written.
    EXPECT_EQ(png.TransparencyKind(), TKitPNGTransparencyKind::ptmNone);
    EXPECT_EQ(png.Chunks().FindChunk<TKitPNGChunktRNS>(), nullptr);

    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.setPixel(0, 0, qRgb(1, 2, 3));
    rgb.setPixel(1, 0, qRgb(4, 5, 6));
    // KitColor 0x060504 is red 4, green 5 and blue 6, the colour of pixel (1, 0) only.
    png.AssignFromBitmap(rgb, true, 0x060504);
    EXPECT_EQ(png.TransparentColor(), 0x060504);
    const ReferencePicture rgb_ref = DecodeWithLibpng(SavePng(png), true);
    EXPECT_EQ(rgb_ref.Pixel(1, 0)[3], 0);
    EXPECT_EQ(rgb_ref.Pixel(0, 0)[3], 255);
}

TEST(KitPNGObject, ACopyWritesTheSameFile)
{
    // For each fixture, a copy made with Assign must save byte for byte as its source, and
    // assigning null must leave the copy empty.
    for (const char* name :
         {"pngtest.png", "pngsuite/unused/g25n3p04.png", "pngsuite/primary/basi6a08.png"})
    {
        SCOPED_TRACE(name);
        TKitPNGObject png;
        LoadPng(png, ReadFixture(name));
        TKitPNGObject copy;
        copy.Assign(&png);
        EXPECT_EQ(SavePng(copy), SavePng(png));
        copy.Assign(nullptr);
        EXPECT_TRUE(copy.GetEmpty());
    }
}

TEST(KitPNGObject, DrawsWithNoneSingleColourOrAlphaTransparency)
{
    const QRgb background = qRgb(10, 200, 30);
    // No transparency: nearest-neighbour stretch to twice the size.
    TKitPNGObject png;
    LoadPng(png, ReadFixture("pngsuite/primary/basn2c08.png"));
    QImage canvas(64, 64, QImage::Format_RGB32);
    canvas.fill(background);
    {
        // The painter lives in its own block so it ends, and finishes painting, before the canvas
        // is read.
        QPainter painter(&canvas);
        png.Draw(painter, {0, 0, 64, 64});
    }
    const auto rgb = [](KitColor c) { return qRgb(Red(c), Green(c), Blue(c)); };
    // Stretching 32 pixels over 64 maps canvas pixel c to source pixel c / 2: (63, 63) comes from
    // (31, 31) and (21, 9) from (10, 4).
    EXPECT_EQ(canvas.pixel(63, 63), rgb(png.ReadPixel(31, 31)));
    EXPECT_EQ(canvas.pixel(21, 9), rgb(png.ReadPixel(10, 4)));

    // Single colour: pixels of the transparent colour leave the canvas as it was.
    LoadPng(png, ReadFixture("pngsuite/primary/tp1n3p08.png"));
    // The rest of this block only means something if tp1n3p08 loads with single-colour
    // transparency.
    ASSERT_EQ(png.TransparencyKind(), TKitPNGTransparencyKind::ptmBit);
    canvas.fill(background);
    {
        QPainter painter(&canvas);
        png.Draw(painter, {0, 0, 32, 32});
    }
    int kept = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            if (png.ReadPixel(x, y) == png.TransparentColor())
            {
                EXPECT_EQ(canvas.pixel(x, y), background);
                ++kept;
            }
            else
                EXPECT_EQ(canvas.pixel(x, y), rgb(png.ReadPixel(x, y)));
        }
    // At least one pixel had the transparent colour, so the loop above did test the hiding.
    EXPECT_GT(kept, 0);

    // Alpha: c = (s x A + 255 + (255 - A) x d) >> 8 against the canvas's own pixels.
    png.AssignFromBitmap(Argb(4, 1, [](int x, int) { return qRgba(200, 100, 0, x * 85); }), false,
                         0);
    canvas.fill(background);
    {
        QPainter painter(&canvas);
        // The translation puts the 4 by 1 picture at canvas (5, 5) to (8, 5), so the pixel at (4,
        // 5) to its left must stay background.
        painter.translate(5, 5);
        png.Draw(painter, {0, 0, 4, 1});
    }
    for (int x = 0; x < 4; ++x)
    {
        const int a = x * 85;
        // Alphas run 0, 85, 170 and 255 across the columns. With a = 85, red is (200 x 85 + 255 +
        // 170 x 10) >> 8 = 18955 >> 8 = 74.
        const auto mix = [a](int s, int d) { return (s * a + 255 + (255 - a) * d) >> 8; };
        EXPECT_EQ(canvas.pixel(5 + x, 5), qRgb(mix(200, 10), mix(100, 200), mix(0, 30))) << x;
    }
    EXPECT_EQ(canvas.pixel(4, 5), background);
}

// A drawing converts only what shows on the canvas: a small picture stretched far beyond a small
// canvas costs what the canvas holds, and what shows is the nearest-neighbour stretch, inside the
// clip, for each kind of transparency.
TEST(KitPNGObject, DrawingConvertsOnlyWhatTheCanvasShows)
{
    const QRgb background = qRgb(10, 200, 30);
    const QPoint offset(3, 5);      // the painter's translation
    const QRect clip(4, 2, 40, 30); // in canvas pixels
    // Targets as left, top, right, bottom: a 16 by 37 stretch, an 8000 by 8000 one reaching far
    // past the canvas on every side, and an 80000 by 70000 one whose edges are given in reverse.
    const KitRect targets[] = {
        {7, 3, 23, 40},
        {-3000, -2000, 5000, 6000},     // 8000 x 8000
        {40000, 40000, -40000, -30000}, // 80000 x 70000, given right to left
    };
    for (const char* name : {"pngsuite/primary/basn2c08.png", "pngsuite/primary/tp1n3p08.png",
                             "pngsuite/primary/basn6a08.png"})
    {
        TKitPNGObject png;
        LoadPng(png, ReadFixture(name));
        const QImage alpha = png.AssignTo();
        for (const KitRect& target : targets)
        {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(target.left));
            QImage canvas(48, 40, QImage::Format_RGB32);
            canvas.fill(background);
            // At four bytes a pixel, a full conversion of the 8000 by 8000 target would take 256
            // 000 000 bytes, while the largest single allocation during the draw must stay below 1
            // MiB.
            const std::optional<std::size_t> largest = LargestAllocationDuring([&] {
                QPainter painter(&canvas);
                painter.translate(offset);
                // The clip is set in painter coordinates, so moving it back by the offset makes it
                // cover canvas pixels (4, 2) to (43, 31).
                painter.setClipRect(clip.translated(-offset));
                png.Draw(painter, target);
            });
            // The bound is checked only when the probe reports a size.
            if (largest)
            {
                EXPECT_LT(*largest, std::size_t{1} << 20);
            }

            // The reversed target normalises to left -40000, top -30000, 80000 wide and 70000
            // high.
            const std::int64_t left = std::min(target.left, target.right);
            const std::int64_t top = std::min(target.top, target.bottom);
            const std::int64_t width = std::abs(target.right - target.left);
            const std::int64_t height = std::abs(target.bottom - target.top);
            int failures = 0;
            // Checking stops after three mismatches per target, so one broken case does not flood
            // the log.
            for (int cy = 0; cy < canvas.height() && failures < 3; ++cy)
                for (int cx = 0; cx < canvas.width() && failures < 3; ++cx)
                {
                    const int x = cx - offset.x(), y = cy - offset.y();
                    QRgb expected = background;
                    if (clip.contains(cx, cy) && x >= left && x < left + width && y >= top &&
                        y < top + height)
                    {
                        // Nearest-neighbour source pixel. For the first target, 16 wide over a
                        // 32-pixel picture, canvas x 20 is x 17 after the offset and 10 past left,
                        // giving source column 10 x 32 / 16 = 20.
                        const int sx = static_cast<int>((x - left) * png.GetWidth() / width);
                        const int sy = static_cast<int>((y - top) * png.GetHeight() / height);
                        const KitColor c = png.ReadPixel(sx, sy);
                        // Single-colour transparency makes alpha all or nothing by the pixel's
                        // colour; otherwise the alpha comes from the AssignTo image.
                        const int a = png.TransparencyKind() == TKitPNGTransparencyKind::ptmBit
                                          ? (c == png.TransparentColor() ? 0 : 255)
                                          : qAlpha(alpha.pixel(sx, sy));
                        const auto mix = [a](int s, int d) {
                            return (s * a + 255 + (255 - a) * d) >> 8;
                        };
                        // Opaque pixels must match the source exactly and fully transparent ones
                        // leave the background; only the rest are blended.
                        expected = a == 255 ? qRgb(Red(c), Green(c), Blue(c))
                                   : a == 0 ? background
                                            : qRgb(mix(Red(c), qRed(background)),
                                                   mix(Green(c), qGreen(background)),
                                                   mix(Blue(c), qBlue(background)));
                    }
                    if (canvas.pixel(cx, cy) != expected)
                    {
                        ++failures;
                        ADD_FAILURE() << "canvas pixel " << cx << "," << cy;
                    }
                }
        }
    }
}

TEST(KitPNGObject, ClipboardCarriesThePicture)
{
    TKitPNGObject png;
    LoadPng(png, ReadFixture("pngsuite/primary/basn2c08.png"));
    png.SaveToClipboardFormat();
    // When the clipboard holds no image after the save, the test is skipped instead of failing.
    if (QGuiApplication::clipboard()->image().isNull())
        GTEST_SKIP() << "no clipboard on this platform";
    TKitPNGObject pasted;
    pasted.LoadFromClipboardFormat();
    EXPECT_EQ(pasted.GetWidth(), 32);
    EXPECT_EQ(pasted.ReadPixel(7, 9), png.ReadPixel(7, 9));
}

TEST(KitPNGObject, FilesAreWrittenWhole)
{
    TKitPNGObject png;
    png.LoadFromFile(FixturePath("pngsuite/primary/basn0g08.png"));
    QTemporaryDir dir;
    const QString path = dir.filePath("copy.png");
    png.SaveToFile(path);
    TKitPNGObject again;
    again.LoadFromFile(path);
    EXPECT_EQ(again.ReadPixel(3, 3), png.ReadPixel(3, 3));
    // Loading a missing file throws EReadError, and saving into a folder that does not exist
    // throws EWriteError.
    EXPECT_THROW(again.LoadFromFile(dir.filePath("missing.png")), EReadError);
    EXPECT_THROW(png.SaveToFile(dir.filePath("no/such/folder/x.png")), EWriteError);
}

TEST(KitPNGObject, ASaveThatDoesNotFitOnTheDiskThrowsAndKeepsTheOldFile)
{
    TKitPNGObject png;
    png.LoadFromFile(FixturePath("pngsuite/primary/basn0g08.png"));
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    png.SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // Room for the signature and the header, not for the picture.
        const testsupport::FileSizeLimit full_disk(64);
        // With writes capped at 64 bytes, the save must throw rather than leave a short file.
        EXPECT_THROW(png.SaveToFile(path), EWriteError);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The earlier file's bytes are unchanged after the failed save.
    EXPECT_EQ(file.readAll(), before);
    // Hidden files are listed too, so no other file from the failed save may remain beside
    // picture.png.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.png"});
}

} // namespace
