/*
 * Tests the album's GIF path: an octree quantizer that reduces colours to a palette,
 * EncodeAlbumGif, which turns a resampled picture into GIF bytes, and ScaleScreenshot writing a
 * GIF file. Pictures are built in code, passed through Resample and the encoder, and then decoded
 * with Qt or inspected with giflib's giftext. Each test therefore compares the file with the
 * picture as it was before quantizing. Tests that need giftext or ImageMagick's convert skip
 * themselves when the tool is not found.
 */
#include "captures/gif_writer.h"
#include "captures/octree_quantizer.h"
#include "captures/resampler.h"
#include "captures/screenshot_scaling.h"

#include "tests/captures/album_fixture.h"
#include "tests/support/temp_dir.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Three distinct colours fed 1000 times must come back as exactly those three, with the duplicates
// merged. A spread of thousands of colours must be cut to no more than the limit without
// collapsing far below it.
TEST(OctreeQuantizer, KeepsAtMostItsColoursAndFindsFewExactly)
{
    // 236 is 256 less the 20 static-colour entries that the GIF tests below expect at the two ends
    // of the colour map.
    captures::OctreeQuantizer few(236);
    for (int i = 0; i < 1000; ++i)
        few.Add(i % 3 == 0 ? 0x102030 : (i % 3 == 1 ? 0xFF8000 : 0x00FF7F));
    std::vector<uint32_t> colours = few.Colours();
    // Sorting makes the comparison independent of the order in which Colours() returns them.
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<uint32_t>{0x00FF7F, 0x102030, 0xFF8000}));

    captures::OctreeQuantizer many(236);
    // Steps of 4099 over the 24-bit range add 4094 colours (0, 4099, ... 16777207), spread over
    // the whole cube and far more than 236.
    for (uint32_t rgb = 0; rgb < (1u << 24); rgb += 4099)
        many.Add(rgb);
    // The leaf count must land in (150, 236]: reduction has to stop at the limit without merging
    // far past it.
    EXPECT_LE(many.LeafCount(), 236);
    EXPECT_GT(many.LeafCount(), 150);
    // Each leaf yields exactly one palette colour.
    EXPECT_EQ(static_cast<int>(many.Colours().size()), many.LeafCount());
}

// The GIF as giflib's own giftext reads it: one 256-entry global colour map whose ends are the
// Windows static colours, and an image of the album's size.
TEST(AlbumGif, GiftextShowsOneColourMapWithTheStaticColours)
{
    // An empty path from Tool means the program was not found, which becomes a skip rather than a
    // failure.
    const QString giftext = albumtest::Tool("giftext");
    if (giftext.isEmpty())
        GTEST_SKIP() << "giflib-tools is not installed (scripts/install-deps.sh installs it)";
    testsupport::TempDir dir;
    // The fixture screenshot is scaled into full.gif; its size and its colour map are read back
    // below.
    albumtest::WriteScreenshot(dir.Native("shot.png"), 2);
    ASSERT_TRUE(captures::ScaleScreenshot(dir.Native("shot.png"), dir.Native("full.gif"), 4, 2.0f,
                                          0, 0, captures::AlbumPictureFormat::Gif)
                    .Ok);
    const QString text = QString::fromUtf8(albumtest::RunTool(giftext, {dir.Native("full.gif")}));
    // giftext prints the screen size and the colour resolution; 8 bits per pixel means a 256-entry
    // map.
    EXPECT_TRUE(text.contains(QRegularExpression("Width = 640, Height = 400")))
        << text.left(400).toStdString();
    EXPECT_TRUE(text.contains("BitsPerPixel = 8")) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains("Has Global Color Map"));
    // One image block and no local map: every pixel's colour comes from the global map.
    EXPECT_EQ(text.count("Image #"), 1);
    EXPECT_TRUE(text.contains("No Image Color Map"));

    // Qt's own GIF reader must agree on the size.
    EXPECT_EQ(QImage(dir.Native("full.gif")).size(), QSize(640, 400));

    // The global colour map as giftext -c lists it: "  0: 00h 00h 00h     1: 80h 00h 00h ...".
    const QString map =
        QString::fromUtf8(albumtest::RunTool(giftext, {"-c", dir.Native("full.gif")}));
    EXPECT_TRUE(map.contains("Global Color Map:"));
    // entries collects the map as 0xRRGGBB values, in the order giftext lists them.
    QList<uint32_t> entries;
    const QRegularExpression entry("(\\d+): ([0-9a-f]{2})h ([0-9a-f]{2})h ([0-9a-f]{2})h");
    for (const QRegularExpressionMatch& m : entry.globalMatch(map))
    {
        // Each index must follow the previous one with no gap, so entries[i] is map entry i.
        EXPECT_EQ(m.captured(1).toInt(), entries.size());
        // Packs the three hex bytes: 80h 00h 00h becomes 0x800000.
        entries << (m.captured(2).toUInt(nullptr, 16) << 16 |
                    m.captured(3).toUInt(nullptr, 16) << 8 | m.captured(4).toUInt(nullptr, 16));
    }
    ASSERT_EQ(entries.size(), 256) << map.left(300).toStdString();
    const auto& fixed = captures::WindowsStaticColours();
    // The 20 static colours are split ten and ten. fixed[0..9] fill entries 0 to 9 and
    // fixed[10..19] fill entries 246 to 255, leaving the 236 entries between them for the picture.
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(entries[i], fixed[i]) << i;
        EXPECT_EQ(entries[246 + i], fixed[10 + i]) << 246 + i;
    }
}

// A game scene: flat areas of a few colours; scaling makes new colours only along the edges.
QImage Scene()
{
    // A blue sky, a ground of 16-pixel checker squares from row 120 down, and six 40 by 8 bars
    // whose colour changes with i: nine flat colours in all.
    QImage scene(320, 200, QImage::Format_RGB32);
    scene.fill(qRgb(20, 40, 160));
    for (int y = 120; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            scene.setPixel(x, y, (x / 16 + y / 16) % 2 ? qRgb(120, 80, 20) : qRgb(100, 160, 40));
    for (int i = 0; i < 6; ++i)
        for (int y = 30 + i * 12; y < 38 + i * 12; ++y)
            for (int x = 20 + i * 45; x < 60 + i * 45; ++x)
                scene.setPixel(x, y, qRgb(230, 200 - i * 20, 90 + i * 25));
    return scene;
}

TEST(AlbumGif, DecodesBackCloseToThePictureBeforeQuantizing)
{
    // Kernels 0, 4 and 7 are the ones resampler_test pairs with ImageMagick's Box, Catrom and
    // Lanczos; each makes different blended edge colours for the quantizer.
    for (const int kernel : {0, 4, 7})
    {
        const QImage scaled = captures::Resample(Scene(), 640, 400, kernel);
        const std::optional<QByteArray> gif = captures::EncodeAlbumGif(scaled);
        ASSERT_TRUE(gif);
        QBuffer buffer(const_cast<QByteArray*>(&*gif));
        QImageReader reader(&buffer, "gif");
        const QImage decoded = reader.read();
        // The reader's error text explains a failed decode, which shows up as an image of the
        // wrong size.
        ASSERT_EQ(decoded.size(), QSize(640, 400)) << reader.errorString().toStdString();
        // The comparison is against scaled, not Scene(), so only the loss from quantizing and
        // encoding is measured.
        EXPECT_LT(albumtest::MeanAbsoluteDifference(decoded, scaled), 1.0) << kernel;
        // The same picture gives the same file.
        EXPECT_EQ(captures::EncodeAlbumGif(scaled), gif);
    }
}

// A picture of many unrelated colours is the hard case: dithering trades exact colours for the
// right average. ImageMagick's 256-colour Floyd-Steinberg GIF of the same picture is the yardstick
// (ours keeps 20 entries for the static colours).
TEST(AlbumGif, AHardPictureComesCloseToImageMagicksReduction)
{
    // Only a convert under /usr/bin is used; any other hit from Tool counts as not installed.
    const QString convert = albumtest::Tool("convert");
    if (convert.isEmpty() || !convert.startsWith("/usr/bin"))
        GTEST_SKIP() << "ImageMagick is not installed (scripts/install-deps.sh installs it)";
    testsupport::TempDir dir;
    // The resampled screenshot is saved as PNG so that convert and the encoder start from the same
    // pixels.
    const QImage scaled = captures::Resample(albumtest::Screenshot(4), 640, 400, 4);
    ASSERT_TRUE(scaled.save(dir.Native("scaled.png")));
    // convert reduces the picture to 256 colours with Floyd-Steinberg error diffusion, which gives
    // the yardstick.
    albumtest::RunTool(convert, {dir.Native("scaled.png"), "-dither", "FloydSteinberg", "-colors",
                                 "256", dir.Native("theirs.gif")});
    const double theirs =
        albumtest::MeanAbsoluteDifference(QImage(dir.Native("theirs.gif")), scaled);
    // Both GIFs are decoded by Qt and measured against the same scaled picture.
    const double ours = albumtest::MeanAbsoluteDifference(
        QImage::fromData(*captures::EncodeAlbumGif(scaled), "gif"), scaled);
    // Ours may be up to half again worse: with theirs at 2.0, ours must stay below 3.0.
    EXPECT_LT(ours, 1.5 * theirs) << "ours " << ours << ", ImageMagick's " << theirs;
}

TEST(AlbumGif, APictureOfFewColoursComesBackExactly)
{
    // Two colours, split at x = 32, sit well within the palette, so nothing should be
    // approximated.
    QImage picture(64, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, x < 32 ? qRgb(12, 200, 77) : qRgb(250, 5, 140));
    const std::optional<QByteArray> gif = captures::EncodeAlbumGif(picture);
    ASSERT_TRUE(gif);
    // Converting to RGB32 puts the decoded image in the source's format before the exact
    // comparison.
    const QImage decoded = QImage::fromData(*gif, "gif").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(decoded, picture);
}

} // namespace
