/*
 * Tests the border-style and bevel-style drawers. They check how far each moves in the rectangle
 * passed by reference, what each answers, and the exact pixels of one-pixel edges, frames, wide
 * polygon bevels and the drop shadow. Each picture is painted with a painter scoped or ended
 * before the image is read, so all drawing is finished. Letters then maps pixels to legend letters
 * from the fixture's system shades and the custom bevel colours.
 */
#include "kit/paint/kit_bevel_style.h"
#include "kit/paint/kit_border_style.h"
#include "tests/kit/paint/kit_paint_fixture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace painttest;

namespace {

const std::map<QRgb, char> kEdgeLegend = {
    {kHighlight, 'W'}, {kLight, 'L'}, {kShadow, 'S'}, {kDark, 'D'}, {kBack, '.'}};

// Custom colours of a bevel (0x00BBGGRR values and their RGB).
constexpr KitColor kRed = 0x0000FF;
constexpr KitColor kBlue = 0xFF0000;
constexpr KitColor kYellow = 0x00FFFF;
constexpr QRgb kRedRgb = 0xFF0000;
constexpr QRgb kBlueRgb = 0x0000FF;
constexpr QRgb kYellowRgb = 0xFFFF00;
const std::map<QRgb, char> kBevelLegend = {
    {kRedRgb, 'L'}, {kBlueRgb, 'S'}, {kYellowRgb, 'B'}, {0x000000, 'K'}, {kBack, '.'}};

} // namespace

TEST(KitBorderStyle, EachStyleShrinksTheRectangleByItsWidth)
{
    struct Case
    {
        int style;
        KitRect left;
    };
    // lsSingle and the spb styles move in unevenly: lsSingle by 1 at top-left only, lsRaisedspb 1
    // then 2, lsLoweredspb 2 then 1. Style 15 lies past the last style, leaves the rectangle as it
    // was and still answers true.
    const Case cases[] = {
        {Kit::lsNone, {0, 0, 10, 10}},        {Kit::lsSingle, {1, 1, 10, 10}},
        {Kit::lsLowered, {2, 2, 8, 8}},       {Kit::lsRaised, {2, 2, 8, 8}},
        {Kit::lsRaisedspb, {1, 1, 8, 8}},     {Kit::lsLoweredspb, {2, 2, 9, 9}},
        {Kit::lsRaisedExt, {2, 2, 8, 8}},     {Kit::lsLoweredExt, {2, 2, 8, 8}},
        {Kit::lsFrameInset, {2, 2, 8, 8}},    {Kit::lsFrameOffset, {2, 2, 8, 8}},
        {Kit::lsWindowBorder, {2, 2, 8, 8}},  {Kit::lsSingleRaised, {1, 1, 9, 9}},
        {Kit::lsSingleLowered, {1, 1, 9, 9}}, {Kit::lsDoubleRaised, {2, 2, 8, 8}},
        {Kit::lsDoubleLowered, {2, 2, 8, 8}}, {15, {0, 0, 10, 10}},
    };
    for (const Case& c : cases)
    {
        QImage image = Canvas(10, 10);
        KitRect r{0, 0, 10, 10};
        QPainter painter(&image);
        EXPECT_TRUE(DrawBorderStyleCanvas(painter, r, c.style, 0));
        EXPECT_EQ(r, c.left) << "style " << c.style;
        // Skips style 15 and the three uneven styles, whose results the cases already state.
        if (c.style <= Kit::lsDoubleLowered && c.style != Kit::lsSingle &&
            c.style != Kit::lsRaisedspb && c.style != Kit::lsLoweredspb)
        {
            // The rest shrink evenly by their width.
            const int w = BorderStyleWidth(static_cast<Kit::TKitBorderStyle>(c.style));
            EXPECT_EQ(r, (KitRect{w, w, 10 - w, 10 - w})) << "style " << c.style;
        }
    }
    EXPECT_EQ(BorderStyleWidth(Kit::lsNone), 0);
    EXPECT_EQ(BorderStyleWidth(Kit::lsSingle), 1);
    EXPECT_EQ(BorderStyleWidth(Kit::lsLowered), 2);
}

TEST(KitBorderStyle, PicturesOfTheClientEdgeAndTheSingleLine)
{
    struct Case
    {
        int style;
        unsigned flags;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {Kit::lsLoweredExt, 0, {"SSSSSW", "SDDDDW", "SD...W", "SD...W", "WWWWWW"}},
        {Kit::lsSingle, 0, {"DDDDDD", "D....D", "D....D", "D....D", "DDDDDD"}},
        {Kit::lsFrameInset, 0, {"SSSSSW", "SWWWSW", "SW..SW", "SSSSSW", "WWWWWW"}},
        // The caller's flags go to the first edge only: here it fills the middle.
        {Kit::lsSingleLowered, 0x0800, {"SSSSSW", "SLLLLW", "SLLLLW", "SLLLLW", "WWWWWW"}},
    };
    for (const Case& c : cases)
    {
        QImage image = Canvas(6, 5);
        KitRect r{0, 0, 6, 5};
        {
            QPainter painter(&image);
            DrawBorderStyle(painter, r, c.style, c.flags);
        }
        EXPECT_EQ(Letters(image, kEdgeLegend), c.picture) << "style " << c.style;
    }
}

TEST(KitBevelStyle, StylesThatDrawNothingAnswerFalse)
{
    struct Case
    {
        int style;
        int width;
    };
    for (const Case c : {Case{Kit::bvNone, 2}, Case{Kit::bvShadow, 2}, Case{Kit::bvSpace, 2},
                         Case{Kit::bvRaised, 0}, Case{99, 1}})
    {
        QImage image = Canvas(8, 8);
        KitRect r{0, 0, 8, 8};
        QPainter painter(&image);
        // None, shadow and space styles, a zero width and an unknown style all answer false, leave
        // the rectangle alone and paint nothing on the 8 × 8 canvas.
        EXPECT_FALSE(DrawBevelStyle(painter, r, c.style, kRed, kBlue, c.width));
        painter.end();
        EXPECT_EQ(r, (KitRect{0, 0, 8, 8}));
        EXPECT_EQ(CountOf(image, kBack), 64) << "style " << c.style;
    }
    // bvFlat fills with the shadow colour and still answers false.
    QImage image = Canvas(8, 8);
    KitRect r{1, 1, 7, 7};
    QPainter painter(&image);
    EXPECT_FALSE(DrawBevelStyle(painter, r, Kit::bvFlat, kRed, kBlue, 3));
    painter.end();
    // The rectangle is not moved in, yet all 6 × 6 = 36 pixels inside it take the shadow colour.
    EXPECT_EQ(r, (KitRect{1, 1, 7, 7}));
    EXPECT_EQ(BoundsOf(image, kBlueRgb), (KitRect{1, 1, 7, 7}));
    EXPECT_EQ(CountOf(image, kBlueRgb), 36);
}

TEST(KitBevelStyle, OnePixelAndFrameBevelsPixelForPixel)
{
    struct Case
    {
        int style;
        KitRect left;
        std::vector<std::string> picture;
    };
    // The light colour lights the top and left of a raised bevel, the bottom and right of a
    // lowered one; the one-pixel lines leave the top-right corner to the bottom/right colour and
    // the bottom-left one to the top/left colour.
    const Case cases[] = {
        {Kit::bvRaised, {1, 1, 5, 4}, {"LLLLLS", "L....S", "L....S", "L....S", "LSSSSS"}},
        {Kit::bvLowered, {1, 1, 5, 4}, {"SSSSSL", "S....L", "S....L", "S....L", "SLLLLL"}},
        {Kit::bvNormal, {1, 1, 5, 4}, {"KKKKKK", "K....K", "K....K", "K....K", "KKKKKK"}},
        {Kit::bvFrameRaised, {2, 2, 4, 3}, {"LLLLL.", "LLLLLS", "LLLLLS", "LLLLLS", ".SSSSS"}},
        {Kit::bvFrameLowered, {2, 2, 4, 3}, {"SSSSS.", "SSSSSL", "SSSSSL", "SSSSSL", ".LLLLL"}},
    };
    for (const Case& c : cases)
    {
        QImage image = Canvas(6, 5);
        KitRect r{0, 0, 6, 5};
        {
            QPainter painter(&image);
            EXPECT_TRUE(DrawBevelStyle(painter, r, c.style, kRed, kBlue, 1));
        }
        // One-pixel styles move in by 1 and frame styles by 2; the frame pictures leave the
        // top-right and bottom-left corners untouched.
        EXPECT_EQ(r, c.left) << "style " << c.style;
        EXPECT_EQ(Letters(image, kBevelLegend), c.picture) << "style " << c.style;
    }
}

TEST(KitBevelStyle, WideBevelsFillTheirBandsWithPolygons)
{
    // Polygon edges rasterise a little differently on the platform, so only the bands' insides
    // and the untouched middle are checked.
    for (const int style : {Kit::bvRaised, Kit::bvLowered})
    {
        QImage image = Canvas(20, 16);
        KitRect r{0, 0, 20, 16};
        {
            QPainter painter(&image);
            EXPECT_TRUE(DrawBevelStyle(painter, r, style, kRed, kBlue, 3));
        }
        // Width 3 comes off every side.
        EXPECT_EQ(r, (KitRect{3, 3, 17, 13}));
        const QRgb top_left = style == Kit::bvRaised ? kRedRgb : kBlueRgb;
        const QRgb bottom_right = style == Kit::bvRaised ? kBlueRgb : kRedRgb;
        for (int x = 4; x <= 15; ++x)
        {
            EXPECT_EQ(Rgb(image, x, 1), top_left) << x;
            EXPECT_EQ(Rgb(image, x, 14), bottom_right) << x;
        }
        for (int y = 4; y <= 11; ++y)
        {
            EXPECT_EQ(Rgb(image, 1, y), top_left) << y;
            EXPECT_EQ(Rgb(image, 18, y), bottom_right) << y;
        }
        // The middle stays untouched down to the row above the bottom band, which the
        // returned rectangle still holds; the diagonal corners may leave a pixel or two.
        for (const std::string& row : Letters(image, kBevelLegend, {3, 3, 17, 12}))
            EXPECT_EQ(row, std::string(14, '.'));
        // At most the 14 × 9 middle plus 6 corner pixels can still be background.
        EXPECT_LE(CountOf(image, kBack), 14 * 9 + 2 * 3);
    }
}

TEST(KitShadowBevel, ShadowCornersAndFrame)
{
    const std::vector<std::string> opaque = {"LLLLLLBB", "L....LBB", "L....LSS",
                                             "LLLLLLSS", "BBSSSSSS", "BBSSSSSS"};
    const std::vector<std::string> transparent = {"LLLLLL..", "L....L..", "L....LSS",
                                                  "LLLLLLSS", "..SSSSSS", "..SSSSSS"};
    for (const bool see_through : {false, true})
    {
        QImage image = Canvas(8, 6);
        KitRect r{0, 0, 8, 6};
        {
            QPainter painter(&image);
            // Shadow width 2 and one frame move the rectangle in to (1, 1, 5, 3). A see-through
            // call leaves the two open corners as background instead of filling them with the
            // border colour.
            EXPECT_TRUE(DrawShadowBevel(painter, r, kRed, kBlue, kYellow, 2, 1, see_through, 0));
        }
        EXPECT_EQ(r, (KitRect{1, 1, 5, 3}));
        EXPECT_EQ(Letters(image, kBevelLegend), see_through ? transparent : opaque);
    }
}
