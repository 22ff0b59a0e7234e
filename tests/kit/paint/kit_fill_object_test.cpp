/*
 * Tests the fill object, which paints a rectangle with a brush, gradient, bitmap, list bitmap,
 * bitmap brush or PNG picture, and its shape-fill base. Every paint goes through
 * FillObjectPaintRect onto a fresh fixture canvas. Pixels are then read back by colour, by count
 * or as letter pictures, and the tests check that nothing outside the rectangle changes. Other
 * tests cover the defaults, which setters and owned objects raise OnChange, what Assign copies,
 * and how the PNG is written to and read from filer values.
 */
#include "kit/core/kit_filer.h"
#include "kit/paint/kit_draw_gradient.h"
#include "kit/paint/kit_fill_object.h"
#include "kit/png/kit_png_object.h"
#include "tests/kit/paint/kit_paint_fixture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace painttest;

namespace {

// KitColor keeps red in the low byte and blue in the high byte, and QRgb does the reverse. So
// kBlue and kRed share one number but name different colours.
constexpr KitColor kBlack = 0x000000;
constexpr KitColor kBlue = 0xFF0000;
constexpr KitColor kRedKit = 0x0000FF;
constexpr KitColor kYellowKit = 0x00FFFF;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kYellow = 0xFFFF00;

// A 2 x 2 picture: red, green / blue, white.
void TwoByTwo(KitBitmap& bitmap)
{
    // Pixels are written through Image(), which does not notify. The Changed() call afterwards
    // reports the drawing as the second change.
    bitmap.SetSize(2, 2);
    bitmap.Image().setPixel(0, 0, 0xFFFF0000);
    bitmap.Image().setPixel(1, 0, 0xFF00FF00);
    bitmap.Image().setPixel(0, 1, 0xFF0000FF);
    bitmap.Image().setPixel(1, 1, 0xFFFFFFFF);
    bitmap.Changed();
}

QImage Paint(TKitFillObject& fill, const KitRect& r, KitColor back = kYellowKit, int w = 12,
             int h = 10)
{
    // The fixture canvas starts in kBack. Rectangles are left, top, right, bottom, so {2, 2, 10,
    // 8} covers 8 x 6 = 48 pixels.
    QImage canvas = Canvas(w, h);
    QPainter painter(&canvas);
    // The back colour shows behind hatches and around unscaled bitmaps, and it fills an empty
    // bitmap when foFillInner is set.
    fill.FillObjectPaintRect(painter, r, back);
    return canvas;
}

} // namespace

TEST(KitFillObject, DefaultsAndNotifications)
{
    TKitShapeFill shape;
    EXPECT_EQ(shape.Style(), Kit::sfBrush);
    EXPECT_EQ(shape.TileMode(), Kit::tmTile);
    EXPECT_FALSE(shape.IsFillEmpty());

    TKitFillObject fill;
    EXPECT_EQ(fill.Style(), Kit::sfNone);
    EXPECT_TRUE(fill.IsFillEmpty());
    EXPECT_EQ(fill.TileMode(), Kit::tmTile);
    EXPECT_EQ(fill.Options(), Kit::foFillInner | Kit::foGrUseBitmap);
    EXPECT_EQ(fill.AlphaLevel(), 255);
    EXPECT_EQ(fill.Alignment(), Kit::agTopLeft);
    EXPECT_EQ(fill.SummaryText(), QStringLiteral("{None}"));
    // All 12 x 10 = 120 pixels are still kBack.
    EXPECT_EQ(CountOf(Paint(fill, {0, 0, 12, 10}), kBack), 120); // paints nothing

    int changes = 0;
    fill.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &fill);
        ++changes;
    };
    fill.SetStyle(Kit::sfGradient);
    EXPECT_EQ(changes, 1);
    // Placement settings show (and notify) only for an unscaled bitmap.
    fill.SetOffsetX(5);
    fill.SetAlignment(Kit::agCenter);
    EXPECT_EQ(fill.OffsetX(), 5);
    EXPECT_EQ(changes, 1);
    fill.SetStyle(Kit::sfBitmap);
    fill.SetTileMode(Kit::tmNone);
    changes = 0;
    fill.SetOffsetY(2);
    fill.SetAlignment(Kit::agTopLeft);
    // Only now, with an unscaled bitmap, do the offset and the alignment notify, one each.
    EXPECT_EQ(changes, 2);
    fill.SetAlphaLevel(100); // never notifies
    EXPECT_EQ(changes, 2);
    // Owned objects report their changes; the list bitmap and the PNG do not.
    fill.Brush()->SetColor(kRedKit);
    // The brush is owned, so its colour change reaches the fill's OnChange with the fill as
    // sender.
    EXPECT_EQ(changes, 3);
    TwoByTwo(*fill.Bitmap()); // sizing and drawing: two changes of the bitmap
    EXPECT_EQ(changes, 5);
    fill.Gradient()->SetColorCount(4);
    EXPECT_EQ(changes, 6);
    TwoByTwo(*fill.ListBitmap());
    fill.Png()->AssignFromBitmap(QImage(2, 2, QImage::Format_RGB32), false, 0);
    // Neither the list bitmap nor the PNG is connected to OnChange, so the count stays at 6.
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(fill.SummaryText(), QStringLiteral("{Bitmap}"));
}

TEST(KitFillObject, AssignKeepsPlacementAndAlpha)
{
    TKitFillObject source;
    source.SetStyle(Kit::sfGradient);
    source.SetTileMode(Kit::tmStretch);
    source.SetOptions(Kit::foQuickDraw);
    source.Brush()->SetStyle(Kit::bsCross);
    source.Gradient()->SetColorCount(64);
    TwoByTwo(*source.Bitmap());
    source.SetAlphaLevel(10);
    source.SetAlignment(Kit::agCenter);
    source.SetOffsetX(3);
    source.Png()->AssignFromBitmap(QImage(2, 2, QImage::Format_RGB32), false, 0);

    TKitFillObject target;
    target.SetAlphaLevel(200);
    target.SetOffsetY(9);
    int changes = 0;
    target.OnChange = [&](QObject*) { ++changes; };
    target.Assign(&source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.Style(), Kit::sfGradient);
    EXPECT_EQ(target.TileMode(), Kit::tmStretch);
    EXPECT_EQ(target.Options(), Kit::TKitFillOptions(Kit::foQuickDraw));
    EXPECT_EQ(target.Brush()->Style(), Kit::bsCross);
    EXPECT_EQ(target.Gradient()->ColorCount(), 64);
    EXPECT_EQ(target.Bitmap()->Width(), 2);
    // Alpha, alignment and offsets stay the target's own. The alpha 200 and offset Y 9 are kept,
    // alignment and offset X stay at their defaults, and the PNG is not copied.
    EXPECT_EQ(target.AlphaLevel(), 200);
    EXPECT_EQ(target.Alignment(), Kit::agTopLeft);
    EXPECT_EQ(target.OffsetX(), 0);
    EXPECT_EQ(target.OffsetY(), 9);
    EXPECT_TRUE(target.Png()->GetEmpty());

    // A plain shape fill takes the shared part of a fill object.
    TKitShapeFill shape;
    // Assigning from the derived fill to its base copies the style and the owned objects the two
    // share.
    shape.Assign(&source);
    EXPECT_EQ(shape.Style(), Kit::sfGradient);
    EXPECT_EQ(shape.Gradient()->ColorCount(), 64);
}

TEST(KitFillObject, TitleBarGradient)
{
    TKitFillObject fill;
    fill.SetStyle(Kit::sfGradient);
    fill.Gradient()->SetColor(kBlack);
    fill.Gradient()->SetEndColor(kBlue);
    fill.Gradient()->SetColorCount(64);
    fill.Gradient()->SetStyle(Kit::gstHorizontal);
    const KitRect r{0, 0, 100, 17};
    for (const bool off_screen : {true, false})
    {
        // The gradient is painted once through the off-screen bitmap path and once directly. Both
        // results must match a direct DrawGradient pixel for pixel.
        fill.SetOptions(off_screen ? Kit::TKitFillOptions(Kit::foGrUseBitmap)
                                   : Kit::TKitFillOptions());
        const QImage panel = Paint(fill, r, kYellowKit, 100, 17);
        QImage expected = Canvas(100, 17);
        {
            QPainter painter(&expected);
            // The reference uses the fill's own ramp, so only the painting path is being compared.
            DrawGradient(painter, r, Kit::gstHorizontal, 0, 0, nullptr, &fill.Gradient()->Colors());
        }
        EXPECT_EQ(panel, expected);
        EXPECT_EQ(Rgb(panel, 0, 8), 0x000000u);
        EXPECT_EQ(Rgb(panel, 99, 8), 0x0000FFu);
        // 64 bands from left to right, one colour per column, blue rising.
        int bands = 1;
        for (int x = 1; x < 100; ++x)
        {
            EXPECT_GE(qBlue(panel.pixel(x, 0)), qBlue(panel.pixel(x - 1, 0)));
            // 64 colours over 100 columns give bands of 1 or 2 columns, and the top and bottom
            // rows must agree.
            bands += panel.pixel(x, 0) != panel.pixel(x - 1, 0) ? 1 : 0;
            EXPECT_EQ(panel.pixel(x, 0), panel.pixel(x, 16));
        }
        EXPECT_EQ(bands, 64);
    }
}

TEST(KitFillObject, BrushesAndAlpha)
{
    TKitFillObject fill;
    fill.SetStyle(Kit::sfBrush);
    fill.Brush()->SetColor(kRedKit);
    QImage solid = Paint(fill, {2, 2, 10, 8});
    // The rectangle {2, 2, 10, 8} holds 8 x 6 = 48 red pixels.
    EXPECT_EQ(CountOf(solid, kRed), 48);
    EXPECT_TRUE(UntouchedOutside(solid, {2, 2, 10, 8}, kBack));

    // Hatches show on the back colour.
    fill.Brush()->SetStyle(Kit::bsCross);
    QImage hatched = Paint(fill, {0, 0, 12, 10});
    EXPECT_GT(CountOf(hatched, kRed), 10);
    EXPECT_GT(CountOf(hatched, kYellow), 10);
    // Every pixel is either a hatch line in the brush colour or a gap in the back colour, so none
    // keeps kBack.
    EXPECT_EQ(CountOf(hatched, kRed) + CountOf(hatched, kYellow), 120);

    fill.Brush()->SetStyle(Kit::bsClear);
    // bsClear leaves the canvas as it was.
    EXPECT_EQ(CountOf(Paint(fill, {0, 0, 12, 10}), kBack), 120);

    // Below 255 the fill is blended: (s * a + d * (256 - a)) >> 8 with the canvas green.
    fill.Brush()->SetStyle(Kit::bsSolid);
    fill.SetAlphaLevel(128);
    QImage blended = Paint(fill, {1, 1, 5, 5});
    // 255 * 128 = 32640, and shifting right by 8 gives 127. This holds for red from the brush and
    // for green from the canvas alike, while blue stays 0.
    EXPECT_EQ(Rgb(blended, 2, 2), qRgb((255 * 128) >> 8, (255 * 128) >> 8, 0) & 0xFFFFFF);
    EXPECT_TRUE(UntouchedOutside(blended, {1, 1, 5, 5}, kBack));
    // An inverted rectangle is painted directly, that is not at all.
    EXPECT_EQ(CountOf(Paint(fill, {5, 5, 1, 1}), kBack), 120);
}

TEST(KitFillObject, BitmapLayouts)
{
    TKitFillObject fill;
    fill.SetStyle(Kit::sfBitmap);
    // An empty bitmap: the back colour with foFillInner, else nothing.
    EXPECT_EQ(CountOf(Paint(fill, {1, 1, 11, 9}), kYellow), 80);
    fill.SetOptions(Kit::foGrUseBitmap);
    EXPECT_EQ(CountOf(Paint(fill, {1, 1, 11, 9}), kBack), 120);
    // Only foFillInner is kept for the layouts, so any part of the rectangle the picture leaves
    // uncovered shows yellow.
    fill.SetOptions(Kit::foFillInner);

    TwoByTwo(*fill.Bitmap());
    struct Case
    {
        Kit::TKitTileMode mode;
        const char* picture[4]; // rows 1 to 4 of columns 1 to 6 of the 6 x 4 rectangle
    };
    // R red, G green, B blue, W white, Y the back colour.
    const Case cases[] = {
        {Kit::tmNone, {"RGYYYY", "BWYYYY", "YYYYYY", "YYYYYY"}},
        {Kit::tmCenter, {"YYYYYY", "YYRGYY", "YYBWYY", "YYYYYY"}},
        {Kit::tmStretch, {"RRRGGG", "RRRGGG", "BBBWWW", "BBBWWW"}},
        {Kit::tmTile, {"RGRGRG", "BWBWBW", "RGRGRG", "BWBWBW"}},
        {Kit::tmVerticalTile, {"RRRGGG", "BBBWWW", "RRRGGG", "BBBWWW"}},
        {Kit::tmHorizontalTile, {"RGRGRG", "RGRGRG", "BWBWBW", "BWBWBW"}},
    };
    // Maps read-back QRgb values to the letters used in the pictures, so red is keyed as 0xFF0000
    // here.
    const std::map<QRgb, char> legend = {{0xFF0000, 'R'}, {0x00FF00, 'G'}, {0x0000FF, 'B'},
                                         {0xFFFFFF, 'W'}, {kYellow, 'Y'},  {kBack, '.'}};
    // The 2 x 2 picture sits in a 6 x 4 rectangle. tmNone puts it at the top left and tmCenter at
    // column 3, row 2. tmStretch makes each pixel 3 x 2, and the two one-way tile modes stretch
    // along one axis while repeating along the other.
    for (const Case& c : cases)
    {
        fill.SetTileMode(c.mode);
        // The 8 x 6 canvas leaves a one-pixel kBack border around the rectangle for
        // UntouchedOutside to check.
        const QImage canvas = Paint(fill, {1, 1, 7, 5}, kYellowKit, 8, 6);
        EXPECT_EQ(Letters(canvas, legend, {1, 1, 7, 5}),
                  (std::vector<std::string>(std::begin(c.picture), std::end(c.picture))))
            << "tile mode " << c.mode;
        EXPECT_TRUE(UntouchedOutside(canvas, {1, 1, 7, 5}, kBack)) << c.mode;
    }

    // The unscaled bitmap by alignment and offset, cut at the rectangle.
    fill.SetTileMode(Kit::tmNone);
    fill.SetAlignment(Kit::agBottomRight);
    fill.SetOffsetX(1);
    fill.SetOffsetY(-1);
    const QImage shifted = Paint(fill, {1, 1, 7, 5}, kYellowKit, 8, 6);
    // Bottom-right alignment puts the picture in columns 5-6 and rows 3-4. Offset X +1 moves it to
    // columns 6-7 and offset Y -1 to rows 2-3, so only its left column, R over B, shows at column
    // 6.
    EXPECT_EQ(Letters(shifted, legend, {1, 1, 7, 5}),
              (std::vector<std::string>{"YYYYYY", "YYYYYR", "YYYYYB", "YYYYYY"}));
    EXPECT_TRUE(UntouchedOutside(shifted, {1, 1, 7, 5}, kBack));

    // The list bitmap for sfBitmapList.
    fill.SetStyle(Kit::sfBitmapList);
    // sfBitmapList paints the list bitmap rather than Bitmap(), so the fill stays empty until a
    // list bitmap is set.
    EXPECT_TRUE(fill.IsFillEmpty());
    fill.SetListBitmap(fill.Bitmap());
    EXPECT_FALSE(fill.IsFillEmpty());
    fill.SetTileMode(Kit::tmStretch);
    // Stretched over 4 x 4, each source pixel covers 2 x 2, so (3, 3) takes the white bottom-right
    // pixel.
    EXPECT_EQ(Rgb(Paint(fill, {0, 0, 4, 4}), 3, 3), 0xFFFFFFu);

    // A bitmap used as a brush is repeated from the canvas origin.
    fill.SetStyle(Kit::sfBrushBitmap);
    const QImage brushed = Paint(fill, {1, 1, 5, 5});
    // The pattern is anchored at canvas (0, 0), not at the rectangle. So (2, 2) maps to picture
    // pixel (0, 0), red; (3, 2) to (1, 0), green; and (1, 1) to (1, 1), white.
    EXPECT_EQ(Rgb(brushed, 2, 2), 0xFF0000u);
    EXPECT_EQ(Rgb(brushed, 3, 2), 0x00FF00u);
    EXPECT_EQ(Rgb(brushed, 1, 1), 0xFFFFFFu);
}

TEST(KitFillObject, PngPicture)
{
    TKitFillObject fill;
    fill.SetStyle(Kit::sfPng);
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(0xFF0000FF);
    // A 1 x 1 picture. 0xFF0000FF is a QRgb here, so the pixel is blue.
    fill.Png()->AssignFromBitmap(picture, false, 0);
    ASSERT_FALSE(fill.Png()->GetEmpty());
    for (const Kit::TKitTileMode mode : {Kit::tmNone, Kit::tmStretch})
    {
        fill.SetTileMode(mode);
        // The rectangle is 4 x 3 = 12 pixels, and all of them are blue in both modes.
        const QImage canvas = Paint(fill, {2, 2, 6, 5});
        EXPECT_EQ(CountOf(canvas, 0x0000FF), 12) << mode; // scaled to the rectangle
    }
    // Other tile modes paint nothing, also through the blend.
    fill.SetTileMode(Kit::tmTile);
    // With tmTile, and again at alpha 128, all 120 pixels stay kBack.
    EXPECT_EQ(CountOf(Paint(fill, {2, 2, 6, 5}), kBack), 120);
    fill.SetAlphaLevel(128);
    EXPECT_EQ(CountOf(Paint(fill, {2, 2, 6, 5}), kBack), 120);

    // Forms keep the picture as its file's bytes, only when there is one.
    KitFilerValues values;
    KitWriter(values).WriteObject(&fill);
    TKitFillObject read;
    KitReader reader(values);
    reader.ReadObject(&read);
    // After a round trip through filer values, the picture's blue pixel comes back.
    EXPECT_EQ(read.Png()->AssignTo().pixel(0, 0), 0xFF0000FFu);
    TKitFillObject empty;
    KitFilerValues none;
    KitWriter(none).WriteObject(&empty);
    // A fill with an empty PNG writes no value whose text is Png.
    for (const KitFilerValue& value : none)
        EXPECT_NE(value.text, "Png");
}
