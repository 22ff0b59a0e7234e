/*
 * Tests for the kit's bitmap placement and alpha blending; each draws onto a solid canvas and
 * checks exact pixels. The placement tests use a 4 x 3 bitmap whose cells all differ, so a probed
 * canvas pixel tells which cell landed there. They cover alignment, state indexes,
 * transparent-colour masks, the FillRectByStyle modes and a bitmap's own transparency. The blend
 * tests hold AlphaBlendRect to the integer rule for constant alpha, and also cover per-pixel
 * alpha, stretching, painter translation and a pixmap target.
 */
#include "kit/core/kit_bitmap.h"
#include "kit/paint/kit_alpha_blend.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "tests/kit/paint/kit_paint_fixture.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace painttest;

namespace {

// A 4 x 3 bitmap of distinct colours: pixel (x, y) is 0x10 * (y * 4 + x + 1) in red, 0x40 in
// green, 0x80 in blue.
QRgb Cell(int x, int y)
{
    // The red index runs 1 to 12, so red tops out at 0xC0 and stays in its byte; for example
    // Cell(3, 2) is 0xC04080.
    return (static_cast<QRgb>(0x10 * (y * 4 + x + 1)) << 16) | 0x4080;
}

void FillCells(KitBitmap& bitmap)
{
    bitmap.SetSize(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            bitmap.Image().setPixel(x, y, 0xFF000000 | Cell(x, y));
}

} // namespace

// Outer 25 minus inner 10 leaves 15, halved to 7 for the centre. The table assumes the alignments
// are ordered with the column changing fastest: top-left, top, top-right, then the middle row,
// then the bottom row.
TEST(KitPlacement, AlignRectInRect)
{
    const KitRect outer{0, 0, 25, 25};
    const KitRect inner{0, 0, 10, 10};
    const QPoint expected[] = {{0, 0},  {7, 0},  {15, 0}, {0, 7},  {7, 7},
                               {15, 7}, {0, 15}, {7, 15}, {15, 15}};
    for (int a = 0; a <= Kit::agBottomRight; ++a)
    {
        const KitRect placed = AlignRectInRect(static_cast<Kit::TKitAlignment>(a), inner, outer);
        EXPECT_EQ(placed, (KitRect{expected[a].x(), expected[a].y(), expected[a].x() + 10,
                                   expected[a].y() + 10}))
            << a;
    }
    // A larger inner rectangle: the halved difference truncates toward zero.
    EXPECT_EQ(AlignRectInRect(Kit::agCenter, {0, 0, 13, 13}, {10, 10, 20, 20}),
              (KitRect{9, 9, 22, 22}));
}

TEST(KitPlacement, ItemStateIndexAndPrepareBitmap)
{
    EXPECT_EQ(ItemStateIndex(0, 0, 0), 0);
    EXPECT_EQ(ItemStateIndex(1, 0, 0), 0);
    EXPECT_EQ(ItemStateIndex(0, 1, 0), 1);
    EXPECT_EQ(ItemStateIndex(1, 1, 0), 2);
    EXPECT_EQ(ItemStateIndex(1, 1, 1), 1);
    EXPECT_EQ(ItemStateIndex(5, 2, 0), 0);

    KitBitmap bitmap;
    // The rectangle {3, 4, 8, 10} sets the size to 5 x 6. The colour is in the kit's byte order,
    // so 0x0000FF reads back as red 0xFF0000.
    PrepareBitmap(bitmap, {3, 4, 8, 10}, 0x0000FF);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 6);
    EXPECT_EQ(Rgb(bitmap.Image(), 4, 5), 0xFF0000u);
    bitmap.Image().fill(0xFF123456);
    PrepareBitmap(bitmap, {0, 0, 5, 6}, kitClNone); // no colour: left as it is
    EXPECT_EQ(Rgb(bitmap.Image(), 4, 5), 0x123456u);
}

TEST(KitPlacement, TransparentImageAndMaskedCopy)
{
    QImage source = Canvas(3, 2, 0xFF00FF);
    source.setPixel(1, 0, 0xFF112233);
    source.setPixel(2, 1, 0xFF445566);
    QImage image;
    QImage mask;
    // 0xFF00FF is the transparent key: of the six source pixels, only (1, 0) and (2, 1) differ
    // from it.
    MakeTransparentImage(source, {0, 0, 3, 2}, image, 0xFF00FF, mask);
    EXPECT_EQ(Rgb(image, 0, 0), 0x000000u); // transparent pixels black
    EXPECT_EQ(Rgb(image, 1, 0), 0x112233u);
    EXPECT_EQ(Rgb(mask, 0, 0), 0xFFFFFFu); // white where transparent
    EXPECT_EQ(Rgb(mask, 1, 0), 0x000000u);

    QImage target = Canvas(6, 4);
    {
        QPainter painter(&target);
        // The 3 x 2 image lands at (1, 1), so source (1, 0) goes to (2, 1) and source (2, 1) goes
        // to (3, 2).
        DrawMaskedImage(painter, {1, 1, 4, 3}, image, mask);
    }
    EXPECT_EQ(Rgb(target, 1, 1), kBack); // the masked colour's pixels stay untouched
    EXPECT_EQ(Rgb(target, 2, 1), 0x112233u);
    EXPECT_EQ(Rgb(target, 3, 2), 0x445566u);
    // The canvas has 6 x 4 = 24 pixels, and only the two non-key source pixels change any of them.
    EXPECT_EQ(CountOf(target, kBack), 24 - 2);
}

TEST(KitPlacement, PlacementModes)
{
    KitBitmap bitmap;
    FillCells(bitmap);
    struct Case
    {
        const char* name;
        unsigned flags;
        KitRect r;
        KitRect covered;
        QPoint probe;   // a pixel of the canvas
        QPoint of_cell; // the cell of the bitmap it shows
    };
    // Worked placements on the 4 x 3 bitmap. Own size covers 4 x 3 from (2, 2), so (5, 4) shows
    // cell (3, 2). Centred offsets (10 - 4) / 2 = 3 and (10 - 3) / 2 = 3, giving a top-left of (5,
    // 5). Stretched doubles each cell into 8 x 6. The proportional modes shrink the 8 x 20 or 20 x
    // 6 area to 8 x 6 to keep 4:3. Tiled probe (6, 5) is offset (5, 4) from r's corner, which
    // wraps to cell (1, 1).
    const Case cases[] = {
        {"own size", 0, {2, 2, 12, 12}, {2, 2, 6, 5}, {5, 4}, {3, 2}},
        {"centred", KitPlace::Center, {2, 2, 12, 12}, {5, 5, 9, 8}, {5, 5}, {0, 0}},
        {"stretched", KitPlace::Stretch, {0, 0, 8, 6}, {0, 0, 8, 6}, {7, 5}, {3, 2}},
        {"stretched half", KitPlace::Stretch, {0, 0, 8, 6}, {0, 0, 8, 6}, {2, 2}, {1, 1}},
        {"fitted",
         KitPlace::Stretch | KitPlace::ProportionalWidth | KitPlace::ProportionalHeight,
         {0, 0, 8, 20},
         {0, 0, 8, 6},
         {7, 5},
         {3, 2}},
        {"width kept",
         KitPlace::Stretch | KitPlace::ProportionalWidth,
         {0, 0, 8, 20},
         {0, 0, 8, 6},
         {0, 5},
         {0, 2}},
        {"height kept",
         KitPlace::Stretch | KitPlace::ProportionalHeight,
         {0, 0, 20, 6},
         {0, 0, 8, 6},
         {7, 0},
         {3, 0}},
        {"tiled", KitPlace::Tile, {1, 1, 11, 8}, {1, 1, 11, 8}, {6, 5}, {1, 1}},
    };
    for (const Case& c : cases)
    {
        QImage canvas = Canvas(24, 24);
        // Preset to a value no case expects, so a call that left covered unwritten would fail the
        // check.
        KitRect covered{9, 9, 9, 9};
        {
            QPainter painter(&canvas);
            FillRectByStyle(painter, c.r, bitmap, covered, 0, c.flags | KitPlace::Palette);
        }
        EXPECT_EQ(covered, c.covered) << c.name;
        EXPECT_EQ(Rgb(canvas, c.probe.x(), c.probe.y()), Cell(c.of_cell.x(), c.of_cell.y()))
            << c.name;
        EXPECT_TRUE(UntouchedOutside(canvas, c.r, kBack)) << c.name; // tiles stop at r
    }
    // An empty rectangle draws nothing and covers nothing.
    QImage canvas = Canvas(8, 8);
    KitRect covered{1, 1, 2, 2};
    QPainter painter(&canvas);
    // The rectangle {5, 5, 5, 9} has zero width; covered is expected to be reset to a default
    // KitRect, not left at {1, 1, 2, 2}.
    FillRectByStyle(painter, {5, 5, 5, 9}, bitmap, covered, 0, 0);
    painter.end();
    EXPECT_EQ(covered, KitRect{});
    // 8 x 8 = 64: no pixel was drawn.
    EXPECT_EQ(CountOf(canvas, kBack), 64);
}

TEST(KitPlacement, TransparentPlacementKeepsTheMaskedColoursPixels)
{
    KitBitmap bitmap;
    FillCells(bitmap);
    // The key is given in the kit's byte order, with blue in the high byte, so it matches Cell(1,
    // 0), which is 0x204080 as RGB.
    const KitColor key = 0x804020 | 0; // the colour of cell (1, 0): red 0x20, green 0x40, blue 0x80
    QImage canvas = Canvas(16, 12);
    {
        QPainter painter(&canvas);
        KitRect covered;
        FillRectByStyle(painter, {0, 0, 8, 6}, bitmap, covered, key,
                        KitPlace::Stretch | KitPlace::TransparentColor);
    }
    EXPECT_EQ(Rgb(canvas, 2, 0), kBack); // cell (1, 0) stretched to 2 x 2
    EXPECT_EQ(Rgb(canvas, 3, 1), kBack);
    EXPECT_EQ(Rgb(canvas, 4, 0), Cell(2, 0));
    // Stretching 4 x 3 to 8 x 6 paints 48 pixels, except the 2 x 2 block of the keyed cell, so 4
    // of them keep the background.
    EXPECT_EQ(CountOf(canvas, kBack), 16 * 12 - 48 + 4);

    // A bitmap drawn as an object uses its own transparency.
    bitmap.SetTransparent(true);
    bitmap.SetTransparentColor(key);
    QImage other = Canvas(8, 8);
    {
        QPainter painter(&other);
        // Flags carry only BitmapObject and the colour argument is 0, so the skipped pixel at (1,
        // 0) can only come from the transparency set on the bitmap itself.
        DrawBitmapInRect(painter, {0, 0, 8, 8}, bitmap, {0, 0, 4, 3}, 0, KitPlace::BitmapObject);
    }
    EXPECT_EQ(Rgb(other, 1, 0), kBack);
    EXPECT_EQ(Rgb(other, 0, 0), Cell(0, 0));
}

// Alpha runs 0, 15, ..., 255, so both ends are included. Sources vary by column and destinations
// by row, so all 16 source and destination pairs meet at every alpha.
TEST(KitAlphaBlend, EveryChannelFollowsTheIntegerRule)
{
    // Source and destination pixels across a grid of alphas: c = (s * a + d * (256 - a)) >> 8.
    const QRgb sources[] = {0xFFFFFF, 0x000000, 0x10E080, 0x7F017F};
    const QRgb dests[] = {0x000000, 0xFFFFFF, 0x336699, 0x80FF00};
    for (int alpha = 0; alpha <= 255; alpha += 15)
    {
        QImage src(4, 4, QImage::Format_RGB32);
        QImage dest(4, 4, QImage::Format_RGB32);
        for (int i = 0; i < 16; ++i)
        {
            src.setPixel(i % 4, i / 4, 0xFF000000 | sources[i % 4]);
            dest.setPixel(i % 4, i / 4, 0xFF000000 | dests[i / 4]);
        }
        // Kept because dest is overwritten in place and the expected values need the old pixels.
        const QImage before = dest;
        {
            QPainter painter(&dest);
            AlphaBlendRect(painter, {0, 0, 4, 4}, src, true, static_cast<std::uint8_t>(alpha),
                           {0, 0, 4, 4});
        }
        for (int i = 0; i < 16; ++i)
        {
            const QRgb s = src.pixel(i % 4, i / 4);
            const QRgb d = before.pixel(i % 4, i / 4);
            // The weight is 256 - a, not 255 - a: alpha 0 returns d exactly, but alpha 255 gives
            // 255 * 255 >> 8 = 254 for white over black.
            const auto mix = [&](int sc, int dc) { return (sc * alpha + dc * (256 - alpha)) >> 8; };
            const QRgb want =
                qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
            ASSERT_EQ(dest.pixel(i % 4, i / 4), want) << "alpha " << alpha << " pixel " << i;
        }
    }
}

TEST(KitAlphaBlend, EdgeValuesPerPixelAlphaStretchAndPlacement)
{
    QImage white(2, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage dest = Canvas(6, 6, 0x000000);
    {
        QPainter painter(&dest);
        // The boolean true selects the single alpha argument for the whole rectangle. Here it is
        // 0, so the top-left 2 x 2 must stay black.
        AlphaBlendRect(painter, {0, 0, 2, 2}, white, true, 0, {0, 0, 2, 2});
        AlphaBlendRect(painter, {2, 2, 4, 4}, white, true, 255, {0, 0, 2, 2});
    }
    EXPECT_EQ(Rgb(dest, 0, 0), 0x000000u); // alpha 0 leaves the destination
    EXPECT_EQ(Rgb(dest, 2, 2), 0xFEFEFEu); // 255: white over black is 254
    // The blended pixel keeps a fully opaque alpha byte.
    EXPECT_EQ(qAlpha(dest.pixel(2, 2)), 255);

    // Per-pixel alpha from the source's fourth byte; the source stretched to the destination.
    QImage source(1, 2, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(255, 255, 255, 128));
    source.setPixel(0, 1, qRgba(255, 255, 255, 0));
    QImage target = Canvas(4, 4, 0x000000);
    {
        QPainter painter(&target);
        painter.translate(1, 0); // the painter's translation is followed
        // The boolean false takes alpha from each source pixel. The 1 x 2 source is stretched to 2
        // x 4, so rows 0 and 1 use alpha 128 and rows 2 and 3 use alpha 0, landing in columns 1
        // and 2 after the translation.
        AlphaBlendRect(painter, {0, 0, 2, 4}, source, false, 0, {0, 0, 1, 2});
    }
    EXPECT_EQ(Rgb(target, 1, 0), 0x7F7F7Fu); // 255 * 128 >> 8 = 127
    EXPECT_EQ(Rgb(target, 2, 1), 0x7F7F7Fu);
    EXPECT_EQ(Rgb(target, 1, 3), 0x000000u);
    EXPECT_EQ(Rgb(target, 0, 0), 0x000000u);
    EXPECT_EQ(Rgb(target, 3, 0), 0x000000u);

    // On a pixmap the destination is read back too.
    QPixmap pixmap(2, 2);
    pixmap.fill(Qt::black);
    {
        QPainter painter(&pixmap);
        AlphaBlendRect(painter, {0, 0, 2, 2}, white, true, 128, {0, 0, 2, 2});
    }
    // Black under white at 128 gives 255 * 128 >> 8 = 127 per channel, so the pixmap's existing
    // content was read and blended, not ignored.
    EXPECT_EQ(pixmap.toImage().pixel(1, 1) & 0xFFFFFF, 0x7F7F7Fu);
}
