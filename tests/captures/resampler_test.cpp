/*
 * Tests the resampler at two levels. BuildWeightTable gives each destination pixel a run of source
 * taps with integer weights that must add up to 256, and Resample scales a QImage with a chosen
 * kernel. The taps of pixel i lie between first[i] and first[i + 1] in one flat taps array; TapsOf
 * unpacks them. The image tests check exact copies, kernel equivalences, flat colour,
 * whole-picture stretching and agreement with ImageMagick's resize.
 */
#include "captures/resampler.h"

#include "tests/captures/album_fixture.h"
#include "tests/support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using captures::BuildWeightTable;
using captures::WeightTable;

// Returns the (source, weight) pairs of destination pixel i. first must hold Size() + 1 offsets so
// that the last pixel has an end.
std::vector<std::pair<int, int>> TapsOf(const WeightTable& table, int i)
{
    std::vector<std::pair<int, int>> taps;
    for (int t = table.first[i]; t < table.first[i + 1]; ++t)
        taps.emplace_back(table.taps[t].source, table.taps[t].weight);
    return taps;
}

TEST(WeightTable, BoxShrinkingForcesTheSumAtTheMiddleTap)
{
    // 8 -> 3 (ratio 0.375): three taps of 96 become 96, 64, 96.
    const WeightTable table = BuildWeightTable(8, 3, 0);
    // Pixel 0 carries the forced sum: 96 * 3 = 288 overshoots 256 by 32, which is taken from the
    // middle tap, 96 - 32 = 64.
    ASSERT_EQ(table.Size(), 3);
    EXPECT_EQ(TapsOf(table, 0), (std::vector<std::pair<int, int>>{{0, 96}, {1, 64}, {2, 96}}));
}

TEST(WeightTable, BoxEnlargingAtAHalfPixelTakesTheLaterSourcePixel)
{
    // 2 -> 5: destination pixel 2 sits at source 2.5 / 2.5 - 0.5 = 0.5, so pixels 0 and 1 both
    // get 256; the sum is forced at the first of the two, and the later pixel wins.
    const WeightTable table = BuildWeightTable(2, 5, 0);
    EXPECT_EQ(TapsOf(table, 2), (std::vector<std::pair<int, int>>{{1, 256}}));
}

TEST(WeightTable, EveryPixelsWeightsAddUpTo256AndTapsStayInside)
{
    // The loop covers all 14 kernels over shrinking, enlarging, tripling and tiny sizes such as 1
    // to 4, where edge taps must still land inside the source.
    for (int k = 0; k < 14; ++k)
    {
        for (const auto& [from, to] : {std::pair{320, 120},
                                       {200, 75},
                                       {320, 640},
                                       {200, 350},
                                       {320, 960},
                                       {5, 3},
                                       {3, 17},
                                       {1, 4}})
        {
            const WeightTable table = BuildWeightTable(from, to, k);
            // There is one entry per destination pixel.
            ASSERT_EQ(table.Size(), to);
            for (int i = 0; i < to; ++i)
            {
                int sum = 0;
                for (const auto& [source, weight] : TapsOf(table, i))
                {
                    EXPECT_GE(source, 0);
                    EXPECT_LT(source, from);
                    sum += weight;
                }
                // A sum other than 256 would brighten or darken a flat area.
                EXPECT_EQ(sum, 256) << "k=" << k << " " << from << "->" << to << " i=" << i;
            }
        }
    }
}

TEST(Resample, EqualSizeCopiesAndHermiteEqualsCubic)
{
    const QImage shot = albumtest::Screenshot(3).convertToFormat(QImage::Format_ARGB32);
    // At equal size, kernel 7 must return the picture unchanged, pixel for pixel.
    EXPECT_EQ(captures::Resample(shot, 320, 200, 7), shot);
    // Kernel 13 must equal kernel 4 both when enlarging and when shrinking, matching their
    // KernelValue equality.
    EXPECT_EQ(captures::Resample(shot, 560, 350, 13), captures::Resample(shot, 560, 350, 4));
    EXPECT_EQ(captures::Resample(shot, 120, 75, 13), captures::Resample(shot, 120, 75, 4));
    // An unknown kernel is the default one.
    EXPECT_EQ(captures::Resample(shot, 120, 75, 99), captures::Resample(shot, 120, 75, 6));
}

TEST(Resample, AFlatPictureStaysFlatAndOpaqueWithEveryKernel)
{
    // A single flat colour: weights adding up to 256 keep it for every kernel, negative lobes
    // included, apart from truncation.
    QImage flat(320, 200, QImage::Format_RGB32);
    flat.fill(qRgb(200, 17, 99));
    for (int k = 0; k < 14; ++k)
    {
        const QImage scaled = captures::Resample(flat, 640, 400, k);
        const QImage small = captures::Resample(flat, 120, 75, k);
        for (const QImage& picture : {scaled, small})
        {
            // Two opposite corners and a point near the top middle cover both edges and the
            // interior.
            for (const QPoint p : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1),
                                   QPoint(picture.width() / 2, 3)})
            {
                // Truncation may lose one level.
                const QRgb c = picture.pixel(p);
                EXPECT_NEAR(qRed(c), 200, 1) << "k=" << k;
                EXPECT_NEAR(qGreen(c), 17, 1) << "k=" << k;
                EXPECT_NEAR(qBlue(c), 99, 1) << "k=" << k;
                // The RGB32 source is opaque, so the result must not turn translucent.
                EXPECT_GE(qAlpha(c), 254) << "k=" << k;
            }
        }
    }
}

TEST(Resample, ALargerOrSmallerScreenshotIsStretchedWhole)
{
    // Left half red, right half blue: the stretched picture keeps the split in its middle.
    for (const QSize source : {QSize(640, 400), QSize(160, 100)})
    {
        QImage shot(source, QImage::Format_RGB32);
        shot.fill(qRgb(0, 0, 255));
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width() / 2; ++x)
                shot.setPixel(x, y, qRgb(255, 0, 0));
        const QImage scaled = captures::Resample(shot, 320, 200, 1);
        EXPECT_EQ(scaled.size(), QSize(320, 200));
        // On a row near the bottom, x 10 lies well inside the red half and x 310 inside the blue
        // half, far from the blended middle.
        EXPECT_EQ(scaled.pixel(10, 190), qRgb(255, 0, 0)) << source.width();
        EXPECT_EQ(scaled.pixel(310, 190), qRgb(0, 0, 255)) << source.width();
    }
}

// ImageMagick's resize with the same kernels: the mean difference stays within 2 levels on
// real-sized screenshots, enlarged and shrunk.
TEST(Resample, AgreesWithImageMagicksResize)
{
    const QString convert = albumtest::Tool("convert");
    if (convert.isEmpty() || !convert.startsWith("/usr/bin"))
        GTEST_SKIP() << "ImageMagick is not installed (scripts/install-deps.sh installs it)";
    testsupport::TempDir dir;
    const QString source = dir.Native("shot.png");
    // The screenshot is written as PNG so that convert and Resample read the same pixels.
    albumtest::WriteScreenshot(source, 5);
    const QImage shot(source);

    struct Case
    {
        int k;
        QStringList filter;
    };
    // These options select a sinc with support 3 under the case's window, the form that kernels 9,
    // 10 and 11 are compared against.
    const QStringList windowed = {"-define", "filter:filter=Sinc", "-define", "filter:support=3"};
    // Each album kernel is paired with an ImageMagick filter; kernel 13 also uses Catrom, since it
    // equals kernel 4.
    const Case cases[] = {
        {0, {"-filter", "Box"}},
        {1, {"-filter", "Triangle"}},
        {3, {"-filter", "Cubic"}},
        {4, {"-filter", "Catrom"}},
        {5, {"-filter", "Mitchell"}},
        {7, {"-filter", "Lanczos"}},
        {9, windowed + QStringList{"-define", "filter:window=Blackman"}},
        {10, windowed + QStringList{"-define", "filter:window=Hann"}},
        {11, windowed + QStringList{"-define", "filter:window=Hamming"}},
        {13, {"-filter", "Catrom"}},
    };
    for (const Case& c : cases)
    {
        for (const QSize size : {QSize(640, 400), QSize(480, 300), QSize(120, 75)})
        {
            // Shrinking with Box is left out: the album's weights put the rounding remainder on
            // the middle tap (96, 64, 96 at 0.375; see BoxShrinkingForcesTheSumAtTheMiddleTap),
            // where ImageMagick weighs the three taps equally.
            if (c.k == 0 && size.width() < 320)
                continue;
            // There is one output file per kernel and width, e.g. im_4_480.png.
            const QString out = dir.Native(QString("im_%1_%2.png").arg(c.k).arg(size.width()));
            // The ! after the geometry makes convert ignore the aspect ratio, and PNG24: writes
            // 24-bit RGB so that only colours are compared.
            albumtest::RunTool(
                convert,
                QStringList{source} + c.filter +
                    QStringList{"-resize", QString("%1x%2!").arg(size.width()).arg(size.height()),
                                "PNG24:" + out});
            const QImage theirs(out);
            const QImage ours = captures::Resample(shot, size.width(), size.height(), c.k);
            const double difference = albumtest::MeanAbsoluteDifference(ours, theirs);
            EXPECT_LT(difference, 2.0)
                << "k=" << c.k << " " << size.width() << "x" << size.height();
        }
    }
}

} // namespace
