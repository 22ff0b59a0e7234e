/*
 * Tests DrawEdge by drawing onto a green canvas and turning each pixel into a letter for its
 * system colour. The result is compared with hand-drawn pictures and with an independent per-pixel
 * model. Draw paints one edge on a fresh canvas sized to reach the rectangle's far corner, and
 * hands back the rectangle as DrawEdge left it, which the Adjust cases read. The model test runs
 * every outer and inner kind, side set and Soft/Adjust choice on three rectangles, and requires
 * the images and adjusted rectangles to match exactly.
 */
#include "tests/platform/qt_printers.h"

#include "platform/draw_edge.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using platform::DrawEdge;

namespace {

// The system colours the edges use, from the fixed table.
constexpr QRgb kHighlight = 0xFFFFFF; // button highlight
constexpr QRgb kLight = 0xD4D0C8;     // 3-D light (the same as the button face)
constexpr QRgb kShadow = 0x808080;    // button shadow
constexpr QRgb kDark = 0x404040;      // 3-D dark shadow
// A background no system colour has, so undrawn pixels show.
constexpr QRgb kBack = 0x00FF00;

// Lookups mask off the alpha byte first, since pixels of the RGB32 canvas read back with 0xFF on
// top.
const std::map<QRgb, char> kLegend = {
    {kHighlight, 'W'}, {kLight, 'L'}, {kShadow, 'S'}, {kDark, 'D'}, {kBack, '.'}};

QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(kBack));
    return image;
}

// The picture as rows of letters, one per pixel; '?' for a colour the legend does not name.
std::vector<std::string> Letters(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y)
    {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
        {
            const auto found = kLegend.find(image.pixel(x, y) & 0xFFFFFF);
            row += found == kLegend.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// The default 6x5 rectangle gives pictures of five rows of six letters. DrawEdge can change r, and
// out receives it afterwards, which is how the Adjust test reads the shrunken rectangle.
std::vector<std::string> Draw(unsigned edge, unsigned flags, QRect r = {0, 0, 6, 5},
                              QRect* out = nullptr)
{
    // The canvas reaches the rectangle's right and bottom edges, so an offset rectangle still
    // fits.
    QImage image = Canvas(r.x() + r.width(), r.y() + r.height());
    {
        QPainter painter(&image);
        // The painter ends with this inner scope, before the image is read back.
        EXPECT_TRUE(DrawEdge(painter, r, edge, flags));
    }
    if (out)
        *out = r;
    return Letters(image);
}

} // namespace

// The classic 3-D edges, checked by hand against the platform's documented colours: raised
// outer light/dark shadow, sunken outer shadow/highlight, raised inner highlight/shadow, sunken
// inner dark shadow/light; soft takes the lighter top-left colour; the bottom and right lines
// are drawn last.
TEST(DrawEdge, ClassicEdgesPixelForPixel)
{
    using namespace platform::edge;
    using namespace platform::edge::flag;
    struct Case
    {
        const char* name;
        unsigned edge;
        unsigned flags;
        std::vector<std::string> picture;
    };
    // Each picture lists rows from the top. In raised, row 0 ends in D, not L, because the right
    // line is drawn after the top line; the two centre pixels stay background.
    const Case cases[] = {
        {"raised", Raised, Rect, {"LLLLLD", "LWWWSD", "LW..SD", "LSSSSD", "DDDDDD"}},
        {"sunken", Sunken, Rect, {"SSSSSW", "SDDDLW", "SD..LW", "SLLLLW", "WWWWWW"}},
        {"etched", Etched, Rect, {"SSSSSW", "SWWWSW", "SW..SW", "SSSSSW", "WWWWWW"}},
        {"bump", Bump, Rect, {"LLLLLD", "LDDDLD", "LD..LD", "LLLLLD", "DDDDDD"}},
        {"raised inner alone",
         RaisedInner,
         Rect,
         {"WWWWWS", "W....S", "W....S", "W....S", "SSSSSS"}},
        {"sunken outer alone",
         SunkenOuter,
         Rect,
         {"SSSSSW", "S....W", "S....W", "S....W", "WWWWWW"}},
        {"raised outer alone",
         RaisedOuter,
         Rect,
         {"LLLLLD", "L....D", "L....D", "L....D", "DDDDDD"}},
        {"sunken inner alone",
         SunkenInner,
         Rect,
         {"DDDDDL", "D....L", "D....L", "D....L", "LLLLLL"}},
        {"soft raised", Raised, Rect | Soft, {"WWWWWD", "WLLLSD", "WL..SD", "WSSSSD", "DDDDDD"}},
        {"soft sunken", Sunken, Rect | Soft, {"DDDDDW", "DSSSLW", "DS..LW", "DLLLLW", "WWWWWW"}},
        {"raised top and left",
         Raised,
         TopLeft,
         {"LLLLLL", "LWWWWW", "LW....", "LW....", "LW...."}},
        {"raised bottom and right",
         Raised,
         BottomRight,
         {"....SD", "....SD", "....SD", "SSSSSD", "DDDDDD"}},
        {"sunken top only", Sunken, Top, {"SSSSSS", "DDDDDD", "......", "......", "......"}},
        {"middle filled",
         Sunken,
         Rect | Middle,
         {"SSSSSW", "SDDDLW", "SDLLLW", "SLLLLW", "WWWWWW"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Draw(c.edge, c.flags), c.picture) << c.name;
}

TEST(DrawEdge, AdjustShrinksTheDrawnSidesByTheNumberOfLines)
{
    using namespace platform::edge;
    using namespace platform::edge::flag;
    struct Case
    {
        unsigned edge;
        unsigned flags;
        QRect expected; // x, y, width, height
    };
    // On a 10x10 rectangle Raised has two lines per side, so Rect|Adjust moves every side in by
    // two: origin 2,2 and size 10-4=6. TopLeft moves only the left and top, leaving 8x8. Edge 0
    // draws no line and shrinks nothing.
    const Case cases[] = {
        {Raised, Rect | Adjust, {2, 2, 6, 6}},
        {Sunken, TopLeft | Adjust, {2, 2, 8, 8}},
        {RaisedInner, Rect | Adjust, {1, 1, 8, 8}},
        {SunkenOuter, BottomRight | Adjust, {0, 0, 9, 9}},
        {Etched, Top | Adjust, {0, 2, 10, 8}},
        {Raised, Rect, {0, 0, 10, 10}}, // without Adjust the rectangle stays
        {0, Rect | Adjust, {0, 0, 10, 10}},
    };
    for (const Case& c : cases)
    {
        QRect r{0, 0, 10, 10};
        // r is both the rectangle drawn and the one read back, so it holds the adjusted result
        // afterwards.
        Draw(c.edge, c.flags, r, &r);
        EXPECT_EQ(r, c.expected) << "edge " << c.edge << " flags " << std::hex << c.flags;
    }
}

namespace {

// A rectangle by its edges, right and bottom exclusive, as the model counts.
struct Box
{
    int left;
    int top;
    int right;
    int bottom;
    // right and bottom are exclusive, so the width is right - left; QRect::right() would be one
    // less.
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
};

// An independent per-pixel model of the documented edges: which line covers a pixel, later
// lines winning (outer top, left, bottom, right, then inner top, left, bottom, right).
struct PartColors
{
    // System colour indices for the top-left and bottom-right lines; -1 means the part draws
    // nothing.
    int lt = -1;
    int rb = -1;
};

// Indices as SystemRgb maps them: 16 shadow, 20 highlight, 21 dark shadow, 22 light. Soft changes
// only the top-left colour, and a kind of 0 or 3 gives a part that draws nothing.
PartColors PartOf(bool outer, int kind, bool soft)
{
    // kind 1 raised, 2 sunken.
    if (outer && kind == 1)
        return {soft ? 20 : 22, 21};
    if (outer && kind == 2)
        return {soft ? 21 : 16, 20};
    if (!outer && kind == 1)
        return {soft ? 22 : 20, 16};
    if (!outer && kind == 2)
        return {soft ? 16 : 21, 22};
    return {};
}

// Any other index falls back to the background colour.
QRgb SystemRgb(int index)
{
    switch (index)
    {
    case 16:
        return kShadow;
    case 20:
        return kHighlight;
    case 21:
        return kDark;
    case 22:
        return kLight;
    }
    return kBack;
}

QImage Model(unsigned edge, unsigned flags, const Box& r, int width, int height)
{
    using namespace platform::edge::flag;
    // Bits 0-1 give the outer kind and bits 2-3 the inner kind; for example, edge 5 = 1 | 1<<2 is
    // a raised outer and a raised inner part.
    const int outer_kind = edge & 3;
    const int inner_kind = (edge >> 2) & 3;
    const bool soft = flags & Soft;
    PartColors outer = PartOf(true, outer_kind, soft);
    PartColors inner = PartOf(false, inner_kind, soft);
    // With no outer part, the inner part's colours take the outer ring, as in the "raised inner
    // alone" picture where the border pixels carry them.
    if (outer_kind == 0)
    {
        outer = inner; // a part alone is drawn at the outer position
        inner = {};
    }
    const bool top = flags & Top, left = flags & Left, bottom = flags & Bottom,
               right = flags & Right;
    // Each is 1 when both of its sides are drawn. The inner line then keeps off the adjacent
    // side's outer line; with Top and Left, the inner top line starts at x = left+1.
    const int lt_plus = top && left, rt_plus = top && right, rb_plus = bottom && right,
              lb_plus = bottom && left;
    QImage image = Canvas(width, height);
    for (int y = r.top; y < r.bottom; ++y)
    {
        for (int x = r.left; x < r.right; ++x)
        {
            int color = -1;
            // Every cover that applies overwrites color, so the last applicable line in the order
            // below decides the pixel.
            const auto cover = [&](bool on, int c) {
                if (on && c >= 0)
                    color = c;
            };
            cover(top && y == r.top, outer.lt);
            cover(left && x == r.left, outer.lt);
            cover(bottom && y == r.bottom - 1, outer.rb);
            cover(right && x == r.right - 1, outer.rb);
            cover(top && y == r.top + 1 && x >= r.left + lt_plus && x < r.right - rt_plus,
                  inner.lt);
            cover(left && x == r.left + 1 && y >= r.top + lt_plus && y < r.bottom - lb_plus,
                  inner.lt);
            cover(bottom && y == r.bottom - 2 && x >= r.left + lb_plus && x < r.right - rb_plus,
                  inner.rb);
            cover(right && x == r.right - 2 && y >= r.top + rt_plus && y < r.bottom - rb_plus,
                  inner.rb);
            // Only covered pixels are set, with alpha 0xFF so they compare equal to pixels painted
            // on the RGB32 canvas.
            if (color >= 0)
                image.setPixel(x, y, SystemRgb(color) | 0xFF000000u);
        }
    }
    return image;
}

} // namespace

TEST(DrawEdge, EveryEdgeAndFlagCombinationMatchesTheModel)
{
    int compared = 0;
    for (unsigned outer = 0; outer <= 2; ++outer)
    {
        for (unsigned inner = 0; inner <= 2; ++inner)
        {
            const unsigned edge = outer | (inner << 2);
            for (unsigned sides = 0; sides <= 0xF; ++sides)
            {
                // On top of each side set, Soft and Adjust are each tried alone, together, and not
                // at all.
                for (unsigned extra : {0u, platform::edge::flag::Soft, platform::edge::flag::Adjust,
                                       platform::edge::flag::Soft | platform::edge::flag::Adjust})
                {
                    // The rectangles are 7x6, 2x2 and 3x3; in the small ones, opposite and inner
                    // lines fall on the same pixels.
                    for (const Box r : {Box{1, 1, 8, 7}, Box{2, 1, 4, 3}, Box{1, 2, 4, 5}})
                    {
                        const unsigned flags = sides | extra;
                        QImage image = Canvas(10, 9);
                        QRect drawn = r.ToQRect();
                        {
                            QPainter painter(&image);
                            DrawEdge(painter, drawn, edge, flags);
                        }
                        ASSERT_EQ(image, Model(edge, flags, r, 10, 9))
                            << "edge " << edge << " flags " << std::hex << flags << " rect "
                            << std::dec << r.right - r.left << "x" << r.bottom - r.top;
                        // Lines on each drawn side: 2 when both parts exist, 1 when only one does,
                        // 0 for none.
                        const int lines = (outer && inner ? 1 : 0) + (outer || inner ? 1 : 0);
                        if (extra & platform::edge::flag::Adjust)
                        {
                            // Side bits 1, 2, 4 and 8 move left, top, right and bottom. For
                            // example, raised outer with raised inner and sides 3 turns
                            // Box{1,1,8,7} into {3,3,8,7}.
                            const Box expected{r.left + ((sides & 1) ? lines : 0),
                                               r.top + ((sides & 2) ? lines : 0),
                                               r.right - ((sides & 4) ? lines : 0),
                                               r.bottom - ((sides & 8) ? lines : 0)};
                            ASSERT_EQ(drawn, expected.ToQRect());
                        }
                        ++compared;
                    }
                }
            }
        }
    }
    // 3 outer times 3 inner kinds, 16 side sets, 4 extras and 3 rectangles make 1728: the count
    // shows no failed assertion cut the loops short.
    EXPECT_EQ(compared, 9 * 16 * 4 * 3);
}
