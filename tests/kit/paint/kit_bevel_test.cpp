/*
 * Tests TKitBevel: its defaults, its extend, and the client rectangle that follows from styles,
 * widths, mode, border sides and the non-client flag. It also checks when OnChange fires and the
 * exact pixels PaintBevel draws. Paint draws one bevel on a fresh fixture canvas and hands back
 * the image, plus the inner rectangle PaintBevel returns. Letters turns pixels into legend letters
 * so whole pictures can be compared row by row.
 */
#include "kit/paint/kit_bevel.h"
#include "tests/kit/paint/kit_paint_fixture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace painttest;

namespace {

// Kit colours hold red in the low byte, so each of these names the same colour as a legend key
// with its bytes swapped.
constexpr KitColor kRedKit = 0x0000FF;
constexpr KitColor kBlueKit = 0xFF0000;
constexpr KitColor kYellowKit = 0x00FFFF;
// L, S and B mark the custom light, shadow and border colours; the rest are the fixture's system
// shades and background.
const std::map<QRgb, char> kLegend = {{0xFF0000, 'L'},   {0x0000FF, 'S'}, {0xFFFF00, 'B'},
                                      {kHighlight, 'W'}, {kShadow, 'G'},  {kDark, 'D'},
                                      {kFace, 'F'},      {kBack, '.'}};

// The canvas is r.right by r.bottom, so rectangles are expected to start at (0, 0). The brush is
// set first because edge mode fills its band with the painter's brush.
QImage Paint(TKitBevel& bevel, const KitRect& r, bool transparent, KitRect* inside,
             const QBrush& brush = Qt::NoBrush)
{
    QImage canvas = Canvas(r.right, r.bottom);
    QPainter painter(&canvas);
    painter.setBrush(brush);
    *inside = bevel.PaintBevel(painter, r, transparent);
    return canvas;
}

} // namespace

TEST(KitBevel, DefaultBevelHasNoFrame)
{
    TKitBevel bevel;
    EXPECT_EQ(bevel.Mode(), Kit::bmCustom);
    EXPECT_EQ(bevel.StyleInner(), Kit::bvNone);
    EXPECT_EQ(bevel.StyleOuter(), Kit::bvNone);
    EXPECT_EQ(bevel.WidthInner(), 1);
    EXPECT_EQ(bevel.EdgeStyle(), Kit::etEtched);
    EXPECT_EQ(bevel.StandardStyle(), Kit::lsSingleLowered);
    EXPECT_EQ(bevel.BorderSides(), Kit::fsBottom | Kit::fsLeft | Kit::fsRight | Kit::fsTop);
    EXPECT_EQ(bevel.GetExtend(), 0);
    EXPECT_EQ(bevel.SummaryText(), QStringLiteral("{Custom}"));
    KitRect inside;
    // Custom mode with no styles takes nothing and paints nothing: all 10 × 8 = 80 pixels stay
    // background.
    const QImage canvas = Paint(bevel, {0, 0, 10, 8}, false, &inside);
    EXPECT_EQ(inside, (KitRect{0, 0, 10, 8}));
    EXPECT_EQ(CountOf(canvas, kBack), 80);
}

TEST(KitBevel, ExtendsAndClientRectangles)
{
    TKitBevel bevel;
    bevel.SetStyleOuter(Kit::bvRaised);
    bevel.SetWidthOuter(2);
    bevel.SetBorderWidth(1);
    // Raised outer width 2 plus border 1 is 3 per side, so a 20 × 20 rectangle leaves (3, 3, 17,
    // 17).
    EXPECT_EQ(bevel.BevelExtend(), 3);
    EXPECT_EQ(bevel.BevelGetClientRect({0, 0, 20, 20}), (KitRect{3, 3, 17, 17}));

    TKitBevel frame;
    frame.SetStyleInner(Kit::bvFrameLowered);
    EXPECT_EQ(frame.BevelExtend(), 2); // frame styles take one pixel more

    // bvShadow goes on both styles together, and leaves both together.
    TKitBevel shadow;
    shadow.SetStyleOuter(Kit::bvShadow);
    EXPECT_EQ(shadow.StyleInner(), Kit::bvShadow);
    shadow.SetWidthOuter(3);
    // The shadow takes one pixel at left and top but width 3 + 1 = 4 at right and bottom. The
    // client rectangle of 20 × 20 is therefore (1, 1, 16, 16).
    EXPECT_EQ(shadow.BevelExtend(), 1);
    EXPECT_EQ(shadow.ClientExtend(), 4);
    EXPECT_EQ(shadow.BevelGetClientRect({0, 0, 20, 20}), (KitRect{1, 1, 16, 16}));
    // Setting the inner style to anything else drops the shadow from the outer style too.
    shadow.SetStyleInner(Kit::bvLowered);
    EXPECT_EQ(shadow.StyleOuter(), Kit::bvNone);

    struct Case
    {
        Kit::TKitBevelMode mode;
        bool non_client;
        Kit::TKitFrameSides sides;
        int extend;
    };
    // Each case adds the inner border width 2 except the non-client Windows one. Standard adds 1
    // and edge adds 2 with a top side or 0 with no sides; Windows adds 2.
    const Case cases[] = {
        {Kit::bmStandard, false, Kit::fsTop, 1 + 2},
        {Kit::bmEdge, false, Kit::fsTop, 2 + 2},
        {Kit::bmEdge, false, {}, 0 + 2},
        {Kit::bmWindows, false, Kit::fsTop, 2 + 2},
        {Kit::bmWindows, true, Kit::fsTop, 0},
    };
    for (const Case& c : cases)
    {
        TKitBevel b;
        b.SetBorderInnerWidth(2);
        b.SetBorderSides(c.sides);
        b.SetNonClientBorder(c.non_client);
        b.SetMode(c.mode);
        EXPECT_EQ(b.BevelExtend(), c.extend) << c.mode;
    }

    TKitScrollBoxBevel scroll_box;
    EXPECT_EQ(scroll_box.Mode(), Kit::bmWindows);
    EXPECT_TRUE(scroll_box.NonClientBorder());
    EXPECT_EQ(scroll_box.GetExtend(), 0);
    KitRect inside;
    // The scroll-box bevel defaults to non-client Windows mode, so it takes nothing and leaves all
    // 36 pixels of 6 × 6 untouched.
    EXPECT_EQ(CountOf(Paint(scroll_box, {0, 0, 6, 6}, false, &inside), kBack), 36);
    EXPECT_EQ(inside, (KitRect{0, 0, 6, 6}));
}

TEST(KitBevel, NotificationsOfModeAndStandardStyle)
{
    TKitBevel bevel;
    int changes = 0;
    bool mode_changing = false;
    // Records ModeChanging at the moment of each notification, to tell the change made by SetMode
    // apart from later ones.
    bevel.OnChange = [&](QObject*) {
        ++changes;
        mode_changing = bevel.ModeChanging();
    };
    bevel.SetStandardStyle(Kit::lsRaised); // custom mode: stored, no notification
    EXPECT_EQ(bevel.StandardStyle(), Kit::lsRaised);
    EXPECT_EQ(changes, 0);
    bevel.SetMode(Kit::bmStandard);
    EXPECT_EQ(changes, 1);
    // ModeChanging is true during the notification SetMode sends and false again once it returns.
    EXPECT_TRUE(mode_changing);
    EXPECT_FALSE(bevel.ModeChanging());
    // lsRaised in standard mode extends 2; switching to lsSingle below drops it to 1.
    EXPECT_EQ(bevel.BevelExtend(), 2);
    bevel.SetStandardStyle(Kit::lsSingle);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(mode_changing);
    EXPECT_EQ(bevel.BevelExtend(), 1);
    // Neither call changes the notification count.
    bevel.SetColor(2, bevel.ShadowColor());
    bevel.SetWidthOuter(1);
    EXPECT_EQ(changes, 2);
    bevel.SetWidthOuter(99);
    // The outer width is held to at most 50.
    EXPECT_EQ(bevel.WidthOuter(), 50);

    TKitBevel copy;
    int copy_changes = 0;
    copy.OnChange = [&](QObject*) { ++copy_changes; };
    // Assign sends a single notification and carries mode, standard style and widths, so the
    // copy's extend and summary match the source's.
    copy.Assign(&bevel);
    EXPECT_EQ(copy_changes, 1);
    EXPECT_EQ(copy.Mode(), Kit::bmStandard);
    EXPECT_EQ(copy.StandardStyle(), Kit::lsSingle);
    EXPECT_EQ(copy.WidthOuter(), 50);
    EXPECT_EQ(copy.BevelExtend(), 1);
    EXPECT_EQ(copy.SummaryText(), QStringLiteral("{Standard}"));
}

TEST(KitBevel, CustomFramePixelForPixel)
{
    TKitBevel bevel;
    bevel.SetLightColor(kRedKit);
    bevel.SetShadowColor(kBlueKit);
    bevel.SetBorderColor(kYellowKit);
    bevel.SetStyleOuter(Kit::bvRaised);
    bevel.SetBorderWidth(1);
    bevel.SetStyleInner(Kit::bvLowered);
    KitRect inside;
    const QImage canvas = Paint(bevel, {0, 0, 8, 7}, false, &inside);
    // Rows show the raised outer (light top and left, shadow bottom and right), a one-pixel border
    // ring, then the lowered inner. Taking 3 per side from 8 × 7 leaves (3, 3, 5, 4).
    EXPECT_EQ(Letters(canvas, kLegend),
              (std::vector<std::string>{"LLLLLLLS", "LBBBBBBS", "LBSSSLBS", "LBS..LBS", "LBSLLLBS",
                                        "LBBBBBBS", "LSSSSSSS"}));
    EXPECT_EQ(inside, (KitRect{3, 3, 5, 4}));
    EXPECT_EQ(inside, bevel.BevelGetClientRect({0, 0, 8, 7}));

    // Transparent: the border lines are left out, the rectangle still moves in.
    const QImage see_through = Paint(bevel, {0, 0, 8, 7}, true, &inside);
    EXPECT_EQ(CountOf(see_through, 0xFFFF00), 0);
    EXPECT_EQ(inside, (KitRect{3, 3, 5, 4}));

    // The drop shadow: shadow right and below, the open corners in the border colour, then
    // WidthInner frames of the light colour.
    TKitBevel shadow;
    shadow.SetLightColor(kRedKit);
    shadow.SetShadowColor(kBlueKit);
    shadow.SetBorderColor(kYellowKit);
    shadow.SetStyleOuter(Kit::bvShadow);
    shadow.SetWidthOuter(2);
    const QImage shadowed = Paint(shadow, {0, 0, 8, 6}, false, &inside);
    EXPECT_EQ(Letters(shadowed, kLegend),
              (std::vector<std::string>{"LLLLLLBB", "L....LBB", "L....LSS", "LLLLLLSS", "BBSSSSSS",
                                        "BBSSSSSS"}));
    // Width 2 of shadow comes off right and bottom and one light frame off every side, leaving (1,
    // 1, 5, 3) of 8 × 6.
    EXPECT_EQ(inside, (KitRect{1, 1, 5, 3}));
}

TEST(KitBevel, EdgeStandardAndWindowsModes)
{
    TKitBevel edge;
    edge.SetMode(Kit::bmEdge);
    edge.SetBorderSides(Kit::fsTop);
    KitRect inside;
    const QImage top_only = Paint(edge, {0, 0, 8, 6}, false, &inside, QColor(0xFFFF00));
    // An etched edge on top; the two-pixel band along the other sides in the canvas brush.
    EXPECT_EQ(Letters(top_only, kLegend),
              (std::vector<std::string>{"BBGGGGBB", "BBWWWWBB", "BB....BB", "BB....BB", "BBBBBBBB",
                                        "BBBBBBBB"}));
    // Only the top moves in, by the etched edge's 2 pixels.
    EXPECT_EQ(inside, (KitRect{0, 2, 8, 6}));
    // Transparent painting skips the brush band, so no yellow pixel appears.
    const QImage clear = Paint(edge, {0, 0, 8, 6}, true, &inside, QColor(0xFFFF00));
    EXPECT_EQ(CountOf(clear, 0xFFFF00), 0);

    edge.SetBorderSides(Kit::fsLeft | Kit::fsBottom);
    edge.SetEdgeStyle(Kit::etSunkenOuter);
    const QImage corner = Paint(edge, {0, 0, 6, 5}, true, &inside);
    EXPECT_EQ(Letters(corner, kLegend),
              (std::vector<std::string>{"G.....", "G.....", "G.....", "G.....", "WWWWWW"}));
    // Each edge draws a single line, yet the rectangle still moves in by 2 on the left and at the
    // bottom.
    EXPECT_EQ(inside, (KitRect{2, 0, 6, 3}));

    TKitBevel windows;
    windows.SetBorderInnerWidth(1);
    windows.SetBorderColor(kYellowKit);
    windows.SetMode(Kit::bmWindows);
    const QImage client_edge = Paint(windows, {0, 0, 7, 7}, false, &inside);
    EXPECT_EQ(Letters(client_edge, kLegend),
              (std::vector<std::string>{"GGGGGGW", "GDDDDDW", "GDBBB.W", "GDB.B.W", "GDBBB.W",
                                        "GD....W", "WWWWWWW"}));
    // The client edge takes 2 and the inner border 1, so 7 × 7 leaves (3, 3, 4, 4), matching
    // BevelExtend's 3.
    EXPECT_EQ(inside, (KitRect{3, 3, 4, 4}));
    EXPECT_EQ(windows.BevelExtend(), 3);

    TKitBevel standard;
    standard.SetMode(Kit::bmStandard);
    standard.SetStandardStyle(Kit::lsRaised);
    Paint(standard, {0, 0, 9, 9}, false, &inside);
    // lsRaised takes 2 per side, so 9 × 9 leaves (2, 2, 7, 7).
    EXPECT_EQ(inside, (KitRect{2, 2, 7, 7}));
}
