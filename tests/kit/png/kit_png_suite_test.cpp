/*
 * Checks the kit's PNG codec against libpng over the PngSuite fixtures and libpng's pngtest.png:
 * decoded pixels, a load and save with no change, single-colour transparency, damaged files and
 * the texts of the kit's errors. ExpectSameAsLibpng compares ReadPixel colours with libpng's RGBA
 * bytes, gamma-corrected with libpng's formula when the file has gAMA. It checks alpha in the way
 * the picture's transparency kind calls for. HiddenWhenDrawn draws a picture at 1:1 on a black and
 * on a white canvas and marks the pixels that came out different, which is how the tests see what
 * drawing hides. SuitePictures gathers the fixture list for the tests that walk every picture.
 */
#include "kit_png_test_io.h"
#include "libpng_reference.h"

#include "kit/png/kit_png_chunk_ihdr.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Compares every pixel the kit decoded with libpng's decoding of the same file. Without gAMA the
// colours must be equal; with it libpng's samples go through libpng's gamma formula and may
// differ by one level (libpng rounds halves up, the kit to even).
void ExpectSameAsLibpng(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    const QByteArray bytes = ReadFixture(path);
    ASSERT_FALSE(bytes.isEmpty());
    // The fixture is decoded non-strict here, while the kit's own saved output elsewhere must pass
    // the strict decode.
    const ReferencePicture ref = DecodeWithLibpng(bytes, /*strict=*/false);
    ASSERT_TRUE(ref.ok) << ref.error.toStdString();

    TKitPNGObject png;
    ASSERT_NO_THROW(LoadPng(png, bytes));
    ASSERT_EQ(png.GetWidth(), ref.width);
    ASSERT_EQ(png.GetHeight(), ref.height);
    const int tolerance = ref.fileGamma ? 1 : 0;
    // libpng's reference samples carry no gamma, so the expectation applies libpng's formula to
    // them before comparing.
    const auto expected = [&](int sample) {
        return ref.fileGamma ? LibpngGammaCorrect(sample, ref.fileGamma) : sample;
    };
    const TKitPNGTransparencyKind kind = png.TransparencyKind();
    const QImage image = png.AssignTo();
    int failures = 0;
    // At most five mismatches are reported per file.
    for (int y = 0; y < ref.height && failures < 5; ++y)
    {
        for (int x = 0; x < ref.width && failures < 5; ++x)
        {
            const std::uint8_t* p = ref.Pixel(x, y);
            const KitColor c = png.ReadPixel(x, y);
            const bool colour_ok = std::abs(Red(c) - expected(p[0])) <= tolerance &&
                                   std::abs(Green(c) - expected(p[1])) <= tolerance &&
                                   std::abs(Blue(c) - expected(p[2])) <= tolerance;
            bool alpha_ok = true;
            // Partial transparency compares alpha exactly with the AssignTo image. Single-colour
            // transparency needs each pixel libpng makes transparent to carry the kit's
            // transparent colour. With none, libpng must find every pixel opaque.
            if (kind == TKitPNGTransparencyKind::ptmPartial)
                alpha_ok = qAlpha(image.pixel(x, y)) == p[3];
            else if (kind == TKitPNGTransparencyKind::ptmBit)
                alpha_ok = p[3] != 0 || c == png.TransparentColor();
            else
                alpha_ok = p[3] == 255;
            if (!colour_ok || !alpha_ok)
            {
                ++failures;
                ADD_FAILURE() << "pixel " << x << "," << y << " kit " << Red(c) << "/" << Green(c)
                              << "/" << Blue(c) << " libpng " << int(p[0]) << "/" << int(p[1])
                              << "/" << int(p[2]) << "/" << int(p[3]);
            }
        }
    }
}

TEST(KitPNGSuite, EveryPictureDecodesAsLibpngDecodesIt)
{
    int files = 0;
    for (const char* folder : {"primary", "16bit", "unused"})
    {
        for (const QString& path : PngSuiteFiles(QString::fromLatin1(folder)))
        {
            ExpectSameAsLibpng(path);
            ++files;
        }
    }
    // The count makes a missing or short fixture folder fail instead of passing with fewer files
    // checked.
    EXPECT_EQ(files, 160);
}

TEST(KitPNGSuite, LibpngsOwnTestPictureDecodesAsLibpngDecodesIt)
{
    ExpectSameAsLibpng(QStringLiteral("pngtest.png"));
}

// Every PngSuite picture from the three folders, plus pngtest.png, in one list.
std::vector<QString> SuitePictures()
{
    std::vector<QString> paths;
    for (const char* folder : {"primary", "16bit", "unused"})
        for (const QString& path : PngSuiteFiles(QString::fromLatin1(folder)))
            paths.push_back(path);
    paths.push_back(QStringLiteral("pngtest.png"));
    return paths;
}

// Which pixels a drawing at 1:1 leaves as the canvas was: drawn on two backgrounds, the pixels
// that differ.
std::vector<bool> HiddenWhenDrawn(TKitPNGObject& png)
{
    QImage first(png.GetWidth(), png.GetHeight(), QImage::Format_RGB32);
    // QImage shares data on copy and detaches on the first fill, so the two canvases end up
    // separate.
    QImage second = first;
    first.fill(qRgb(0, 0, 0));
    second.fill(qRgb(255, 255, 255));
    for (QImage* canvas : {&first, &second})
    {
        QPainter painter(canvas);
        png.Draw(painter, {0, 0, png.GetWidth(), png.GetHeight()});
    }
    std::vector<bool> hidden;
    for (int y = 0; y < png.GetHeight(); ++y)
        for (int x = 0; x < png.GetWidth(); ++x)
            hidden.push_back(first.pixel(x, y) != second.pixel(x, y));
    return hidden;
}

// A picture loaded and saved with no change decodes, under libpng, to what the file itself
// decodes to: every sample (gamma and all, 16-bit samples at their high byte, which is all the
// kit keeps of them) and the transparency; its palette is written as read. And the kit, reading
// what it wrote, hides the pixels libpng finds transparent.
TEST(KitPNGSuite, ALoadAndSaveWithNoChangeKeepsWhatLibpngDecodes)
{
    for (const QString& path : SuitePictures())
    {
        SCOPED_TRACE(path.toStdString());
        const QByteArray file = ReadFixture(path);
        // The fixture is decoded non-strict, but what the kit saves from it must pass the strict
        // decode.
        const ReferencePicture original = DecodeWithLibpng(file, false);
        ASSERT_TRUE(original.ok);
        TKitPNGObject png;
        LoadPng(png, file);
        const QByteArray saved_file = SavePng(png);
        const ReferencePicture saved = DecodeWithLibpng(saved_file, true);
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        ASSERT_EQ(saved.rgba.size(), original.rgba.size());
        int failures = 0;
        for (std::size_t i = 0; i < saved.rgba.size() && failures < 3; ++i)
        {
            if (saved.rgba[i] != original.rgba[i])
            {
                ++failures;
                // Each pixel is four bytes in RGBA order. In a 32-wide picture, byte 135 is pixel
                // 33, that is (1, 1), and sample 3, its alpha.
                const int pixel = static_cast<int>(i / 4);
                ADD_FAILURE() << "pixel " << pixel % original.width << "," << pixel / original.width
                              << " sample " << i % 4 << ": file " << int(original.rgba[i])
                              << ", saved " << int(saved.rgba[i]);
            }
        }

        // The palette, and the suggested palette of a colour picture, as read.
        const auto palette = [](const QByteArray& bytes) {
            // The first PLTE chunk's data, or an empty array for a picture with none.
            for (const RawChunk& chunk : SplitChunks(bytes))
                if (chunk.type == "PLTE")
                    return chunk.data;
            return QByteArray();
        };
        // As hex, a mismatch prints as readable text.
        EXPECT_EQ(palette(saved_file).toHex(), palette(file).toHex());

        TKitPNGObject again;
        LoadPng(again, saved_file);
        EXPECT_EQ(again.TransparencyKind(), png.TransparencyKind());
        // Only single-colour transparency gets the pixel-by-pixel check of what drawing hides.
        if (again.TransparencyKind() != TKitPNGTransparencyKind::ptmBit)
            continue;
        EXPECT_EQ(again.TransparentColor(), png.TransparentColor());
        const std::vector<bool> hidden = HiddenWhenDrawn(again);
        failures = 0;
        for (int y = 0; y < original.height && failures < 3; ++y)
            for (int x = 0; x < original.width && failures < 3; ++x)
            {
                // The kit's hidden pixels must be exactly those that libpng decoded from the
                // original with alpha 0.
                if (hidden[static_cast<std::size_t>(y) * original.width + x] !=
                    (original.Pixel(x, y)[3] == 0))
                {
                    ++failures;
                    ADD_FAILURE() << "transparency of pixel " << x << "," << y;
                }
            }
    }
}

// Single-colour transparency hides a pixel by the value the file stores for it, as libpng does,
// not by its colour after gamma, which several stored values can share.
TEST(KitPNGSuite, SingleColourTransparencyHidesThePixelsLibpngHides)
{
    int pictures = 0;
    for (const QString& path : SuitePictures())
    {
        TKitPNGObject png;
        const QByteArray file = ReadFixture(path);
        LoadPng(png, file);
        // Pictures without single-colour transparency are skipped; the count below makes sure
        // enough remain.
        if (png.TransparencyKind() != TKitPNGTransparencyKind::ptmBit)
            continue;
        SCOPED_TRACE(path.toStdString());
        ++pictures;
        const ReferencePicture ref = DecodeWithLibpng(file, false);
        const std::vector<bool> hidden = HiddenWhenDrawn(png);
        int failures = 0;
        for (int y = 0; y < ref.height && failures < 3; ++y)
            for (int x = 0; x < ref.width && failures < 3; ++x)
            {
                if (hidden[static_cast<std::size_t>(y) * ref.width + x] !=
                    (ref.Pixel(x, y)[3] == 0))
                {
                    ++failures;
                    ADD_FAILURE() << "pixel " << x << "," << y << " libpng alpha "
                                  << int(ref.Pixel(x, y)[3]);
                }
            }
    }
    // More than five pictures must have been checked, so the test cannot pass by finding none.
    EXPECT_GT(pictures, 5);
}

TEST(KitPNGSuite, DamagedFilesGiveTheirErrorsAndBadCrcsLoad)
{
    struct Case
    {
        const char* name;
        std::function<void(TKitPNGObject&, const QByteArray&)> check;
    };
    // raises makes a check that expects the load to throw that exception type, with the same
    // message as a freshly built one; any other type is not caught here and escapes the check.
    const auto raises = [](auto error) {
        return [error](TKitPNGObject& png, const QByteArray& bytes) {
            try
            {
                LoadPng(png, bytes);
                ADD_FAILURE() << "loaded";
            }
            catch (const decltype(error)& e)
            {
                EXPECT_STREQ(e.what(), error.what());
            }
        };
    };
    // loads expects a file with a bad CRC that the kit reads and libpng rejects.
    const auto loads = [](TKitPNGObject& png, const QByteArray& bytes) {
        EXPECT_NO_THROW(LoadPng(png, bytes));
        EXPECT_EQ(png.GetWidth(), 32);
        // libpng refuses the same file for its CRC.
        const ReferencePicture ref = DecodeWithLibpng(bytes, false);
        EXPECT_FALSE(ref.ok);
        EXPECT_TRUE(ref.error.contains(QLatin1String("CRC"))) << ref.error.toStdString();
    };
    // Each damaged fixture is paired with the error it must raise, or with loads.
    const Case cases[] = {
        {"xs1n0g01", raises(EKitPNGInvalidFileHeader())},
        {"xs2n0g01", raises(EKitPNGInvalidFileHeader())},
        {"xs4n0g01", raises(EKitPNGInvalidFileHeader())},
        {"xs7n0g01", raises(EKitPNGInvalidFileHeader())},
        {"xcrn0g04", raises(EKitPNGInvalidFileHeader())},
        {"xlfn0g04", raises(EKitPNGInvalidFileHeader())},
        {"xc1n0g08", raises(EKitPNGInvalidIHDR())},
        {"xc9n2c08", raises(EKitPNGInvalidIHDR())},
        {"xd0n2c08", raises(EKitPNGInvalidIHDR())},
        {"xd3n2c08", raises(EKitPNGInvalidIHDR())},
        {"xd9n2c08", raises(EKitPNGInvalidIHDR())},
        {"xdtn0g01", raises(EKitPNGNoImageData())},
        {"xhdn0g08", loads},
        {"xcsn0g01", loads},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TKitPNGObject png;
        c.check(png, ReadFixture(QStringLiteral("pngsuite/corrupt/%1.png").arg(c.name)));
    }
    // Every file in the corrupt folder must have a case, so a new fixture without one fails.
    EXPECT_EQ(PngSuiteFiles(QStringLiteral("corrupt")).size(), std::size(cases));
}

TEST(KitPNGSuite, ErrorTextsAreTheKitsOwn)
{
    struct Case
    {
        std::string actual;
        const char* expected;
    };
    // The texts are compared verbatim, spelling and "\r\n" included.
    const Case cases[] = {
        {EKitPNGInvalidFileHeader().what(),
         "The file being readed is not a valid \"Portable Network Graphics\" image because it "
         "contains an invalid header. This file may be corrupted, try obtaining it again."},
        {EKitPNGIHDRNotFirst().what(), "This \"Portable Network Graphics\" image is not supported "
                                       "or it might be invalid.\r\n(IHDR chunk is not the first)"},
        {EKitPNGInvalidIHDR().what(),
         "The \"Portable Network Graphics\" image could not be loaded because one of its main "
         "piece of data (ihdr) might be corrupted"},
        {EKitPNGSizeExceeds().what(),
         "This \"Portable Network Graphics\" image is not supported because either it's width "
         "or height exceeds the maximum size, which is 65535 pixels length."},
        {KitPNGZlibResultText(-3), "data error (-3)"},
        {KitPNGZlibResultText(0), "(0)"},
        {KitPNGZlibResultText(2), "need dictionary (2)"},
        {KitPNGZlibResultText(-6), "incompatible version (-6)"},
    };
    // A zlib result code gives its name followed by the code in parentheses; 0 has no name here
    // and gives only "(0)".
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    try
    {
        // The raised message joins the kit's decompression text with the same result text.
        RaiseKitPNGZlibError(-3);
    }
    catch (const EKitPNGZLIBError& e)
    {
        EXPECT_STREQ(e.what(), "Could not decompress the image because it contains invalid "
                               "compressed data.\r\n Description: data error (-3)");
    }
}

} // namespace
