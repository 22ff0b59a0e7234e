/*
 * Tests for the kit's text output against text drawn by Qt alone. The KitDrawText tests check
 * measurement (line ends, prefixes, word breaks, tabs, ellipsis), placement by alignment flags,
 * prefix underlines and clipping; each drawn image is compared whole with a Plain reference. The
 * FX tests give TKit3DCaption or TKitFxCaption settings to DrawFxText and MeasureFxText. The
 * expected picture is built as a stack of Plain copies at offsets and colours, drawn back to
 * front. They cover 3-D styles, disabled looks, outlines, tracing and turned captions, all with
 * the crisp font so pixels match exactly.
 */
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_color_ramp.h"
#include "kit/paint/kit_draw_text.h"
#include "kit/paint/kit_fx_text.h"
#include "tests/kit/paint/kit_paint_fixture.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

using namespace painttest;
using namespace KitText;

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

// What a plain text output of text with its baseline start at (x, top + ascent) gives, drawn
// with Qt alone: the reference the kit's positions are checked against.
void Plain(QImage& image, const QFont& font, const QString& text, int x, int top, QRgb color)
{
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(color));
    // The baseline is top plus the font's ascent, so top is the top of the text's line box, the
    // same origin the kit's rectangles use.
    painter.drawText(QPoint(x, top + QFontMetrics(font).ascent()), text);
}

QImage Drawn(const QFont& font, const QString& text, KitRect r, unsigned flags, int w = 160,
             int h = 60)
{
    QImage image = Canvas(w, h, kWhite);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The kit reads the font and pen already set on the painter; nothing else passes them.
    KitDrawText(painter, text, r, flags);
    return image;
}

} // namespace

TEST(KitDrawText, MeasuresWithTheFontInUse)
{
    const QFont font = CrispFont();
    const QFontMetrics metrics(font);
    const int line = metrics.height();
    struct Case
    {
        const char* name;
        QString text;
        unsigned flags;
        int limit; // the width of the rectangle given
        int width;
        int height;
    };
    // A tab stop every eight average character widths. The tabs case moves to the next stop past
    // "a": with a 48-pixel tab and a 6-pixel "a", 6 / 48 + 1 = 1 stop, so "b" starts at 48.
    const int tab = 8 * metrics.averageCharWidth();
    // Line ends: "\r\n", "\n" and "\r" each end a line, giving four lines whose widest is "cc c".
    // With SingleLine the breaks are dropped, leaving "abb". "&" is hidden as a prefix and "&&"
    // shows as one "&". The long word is wider than the 10-pixel limit, so it stays whole and
    // widens the result. An empty text measures one line high with SingleLine and zero without.
    const Case cases[] = {
        {"one line", "Hello", SingleLine, 500, metrics.horizontalAdvance("Hello"), line},
        {"line ends", "a\r\nbb\ncc c\rd", 0, 500, metrics.horizontalAdvance("cc c"), 4 * line},
        {"single line keeps one", "a\r\nbb", SingleLine, 500, metrics.horizontalAdvance("abb"),
         line},
        {"prefix", "&File", SingleLine, 500, metrics.horizontalAdvance("File"), line},
        {"double prefix", "A&&B", SingleLine, 500, metrics.horizontalAdvance("A&B"), line},
        {"no prefix", "&File", SingleLine | NoPrefix, 500, metrics.horizontalAdvance("&File"),
         line},
        {"word break", "one two three", WordBreak, metrics.horizontalAdvance("one two"),
         metrics.horizontalAdvance("one two"), 2 * line},
        {"long word", "abcdefghij xy", WordBreak, 10, metrics.horizontalAdvance("abcdefghij"),
         2 * line},
        {"tabs", "a\tb", SingleLine | ExpandTabs, 500,
         (metrics.horizontalAdvance("a") / tab + 1) * tab + metrics.horizontalAdvance("b"), line},
        {"empty single line", "", SingleLine, 500, 0, line},
        {"empty", "", 0, 500, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Left and top start at 3 and 4 so the checks below show that only right and bottom are
        // rewritten.
        KitRect r{3, 4, 3 + c.limit, 100};
        KitDrawTextCalc(font, c.text, r, c.flags);
        EXPECT_EQ(r.left, 3) << c.name;
        EXPECT_EQ(r.top, 4) << c.name;
        EXPECT_EQ(r.Width(), c.width) << c.name;
        EXPECT_EQ(r.Height(), c.height) << c.name;
    }
    // The ellipsis shortens a line to the width with "...".
    KitRect r{0, 0, 40, 20};
    KitDrawTextCalc(font, QStringLiteral("a rather long caption"), r, SingleLine | EndEllipsis);
    EXPECT_LE(r.Width(), 40);
    // The shortened line fits in 40 pixels yet falls short by less than one wide character, so the
    // ellipsis is not cutting more than needed.
    EXPECT_GT(r.Width(), 40 - metrics.horizontalAdvance("W") - 1);
}

TEST(KitDrawText, PlacesLinesByTheFlags)
{
    const QFont font = CrispFont();
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("Caption");
    const int w = metrics.horizontalAdvance(text);
    const int line = metrics.height();
    const KitRect r{10, 5, 130, 45};
    struct Case
    {
        const char* name;
        unsigned flags;
        int x;
        int top;
    };
    // The rectangle is 120 x 40 from (10, 5): centring adds (120 - w) / 2 and bottom starts at 45
    // - line. VCenter without SingleLine leaves the text at the top.
    const Case cases[] = {
        {"left top", SingleLine, 10, 5},
        {"centre", SingleLine | Center, 10 + (120 - w) / 2, 5},
        {"right", SingleLine | Right, 130 - w, 5},
        {"vertical centre", SingleLine | VCenter | Center, 10 + (120 - w) / 2, 5 + (40 - line) / 2},
        {"bottom", SingleLine | Bottom, 10, 45 - line},
        {"vertical centre needs one line", VCenter, 10, 5},
    };
    for (const Case& c : cases)
    {
        QImage expected = Canvas(160, 60, kWhite);
        Plain(expected, font, text, c.x, c.top, 0x000000);
        EXPECT_EQ(Drawn(font, text, r, c.flags), expected) << c.name;
    }
    // Lines follow one another at the font's height; wrapped lines are centred each.
    QImage expected = Canvas(160, 60, kWhite);
    Plain(expected, font, "one", 10 + (120 - metrics.horizontalAdvance("one")) / 2, 5, 0);
    Plain(expected, font, "two", 10 + (120 - metrics.horizontalAdvance("two")) / 2, 5 + line, 0);
    // Each wrapped line is centred by its own width, not by the widest line's.
    EXPECT_EQ(Drawn(font, "one\ntwo", r, Center), expected);
}

TEST(KitDrawText, PrefixUnderlineAndClipping)
{
    const QFont font = CrispFont(16);
    const QFontMetrics metrics(font);
    const KitRect r{2, 2, 150, 40};
    const QImage with_prefix = Drawn(font, "&Ab", r, SingleLine);
    QImage plain = Canvas(160, 60, kWhite);
    Plain(plain, font, "Ab", 2, 2, 0);
    // The prefix underlines the A: extra black pixels on one row below the baseline, under it.
    const int row = 2 + metrics.ascent() + metrics.underlinePos();
    for (int x = 2; x < 2 + metrics.horizontalAdvance("A"); ++x)
        EXPECT_EQ(Rgb(with_prefix, x, row), 0x000000u) << x;
    // One pixel past the A the prefixed and plain images agree, so the underline stops at the A
    // and does not run under the b.
    EXPECT_EQ(Rgb(with_prefix, 2 + metrics.horizontalAdvance("A") + 1, row),
              Rgb(plain, 2 + metrics.horizontalAdvance("A") + 1, row));

    // Output is clipped to the rectangle unless NoClip.
    const KitRect narrow{20, 10, 30, 20};
    // "Wide text" is much wider than the 10 x 10 rectangle, so only clipping can keep every
    // outside pixel white.
    EXPECT_TRUE(UntouchedOutside(Drawn(font, "Wide text", narrow, SingleLine), narrow, kWhite));
    EXPECT_FALSE(
        UntouchedOutside(Drawn(font, "Wide text", narrow, SingleLine | NoClip), narrow, kWhite));
}

TEST(KitDrawText, TextExtent)
{
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(CrispFont(13));
    const QFontMetrics metrics(painter.font());
    EXPECT_EQ(TextExtentW(painter, "Hall of Fame"),
              QSize(metrics.horizontalAdvance("Hall of Fame"), metrics.height()));
    EXPECT_EQ(TextWidthW(painter, "x"), metrics.horizontalAdvance("x"));
    EXPECT_EQ(TextHeightW(painter, "x"), metrics.height());
}

namespace {

// Kit colours are in the kit's byte order, with red in the low byte, so 0x0000FF is red. The
// matching RGB values are given separately.
constexpr KitColor kLightKit = 0x0000FF;  // red
constexpr KitColor kShadowKit = 0xFF0000; // blue
constexpr QRgb kLightRgb = 0xFF0000;
constexpr QRgb kShadowRgb = 0x0000FF;

struct Layer
{
    int dx;
    int dy;
    QRgb color;
};

} // namespace

TEST(KitFxText, LayersOfEachStyleAtTheirOffsets)
{
    const QFont font = CrispFont(14);
    const QString text = QStringLiteral("Kit");
    const int l = 2;
    const int s = 3;
    // Converts the kit colour to RGB by swapping the low and high bytes, so the expected layers
    // use the same mixed colours that ColorBetween gives.
    const auto between = [](int k) {
        const KitColor c = ColorBetween(kLightKit, kShadowKit, k, 3);
        return static_cast<QRgb>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
    };
    struct Case
    {
        Kit::TKitThreeDStyle style;
        Kit::TKitThreeDOrientation orientation;
        std::vector<Layer> layers;
    };
    // Layers are listed back to front, ending with the black face. Light depth l is 2 and shadow
    // depth s is 3. Sunken puts the light copy l down-right of the face; raised puts the face l
    // down-right of the light copy. The shadow styles add a shadow copy s further out. Extrude
    // stacks three shadow copies one pixel apart toward the orientation's corner, with the face at
    // the far end from that corner.
    const Case cases[] = {
        {Kit::tdNone, Kit::toTopLeft, {{0, 0, 0}}},
        {Kit::tdSunken, Kit::toTopLeft, {{l, l, kLightRgb}, {0, 0, 0}}},
        {Kit::tdRaised, Kit::toTopLeft, {{0, 0, kLightRgb}, {l, l, 0}}},
        {Kit::tdSunkenShadow,
         Kit::toTopLeft,
         {{0, 0, kShadowRgb}, {l + s, l + s, kLightRgb}, {s, s, 0}}},
        {Kit::tdRaisedShadow,
         Kit::toTopLeft,
         {{l + s, l + s, kShadowRgb}, {0, 0, kLightRgb}, {l, l, 0}}},
        {Kit::tdShadow, Kit::toTopLeft, {{s, s, kShadowRgb}, {0, 0, 0}}},
        {Kit::tdExtrude,
         Kit::toTopLeft,
         {{3, 3, kShadowRgb}, {2, 2, kShadowRgb}, {1, 1, kShadowRgb}, {0, 0, 0}}},
        {Kit::tdExtrude,
         Kit::toBottomRight,
         {{0, 0, kShadowRgb}, {1, 1, kShadowRgb}, {2, 2, kShadowRgb}, {3, 3, 0}}},
        {Kit::tdExtrude,
         Kit::toTopRight,
         {{0, 3, kShadowRgb}, {1, 2, kShadowRgb}, {2, 1, kShadowRgb}, {3, 0, 0}}},
        {Kit::tdExtrudeEnh,
         Kit::toBottomLeft,
         {{3, 0, between(3)}, {2, 1, between(2)}, {1, 2, between(1)}, {0, 3, 0}}},
    };
    for (const Case& c : cases)
    {
        TKit3DCaption caption;
        caption.SetStyle(c.style);
        caption.SetOrientation(c.orientation);
        caption.SetLightColor(kLightKit);
        caption.SetShadowColor(kShadowKit);
        caption.SetLightDepth(l);
        caption.SetShadowDepth(s);
        QImage drawn = Canvas(120, 40, kWhite);
        {
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.setPen(Qt::black);
            // SingleLine and the rectangle's corner (4, 4) match the Plain references' origin, so
            // layer offsets are counted from (4, 4).
            DrawFxText(painter, text, {4, 4, 110, 36}, &caption, SingleLine, KitFxState::Enabled);
        }
        QImage expected = Canvas(120, 40, kWhite);
        for (const Layer& layer : c.layers)
            Plain(expected, font, text, 4 + layer.dx, 4 + layer.dy, layer.color);
        // Guards against a blank result passing by accident if the expected picture were also
        // empty.
        EXPECT_GT(CountOf(drawn, 0x000000), 20); // the face is there
        EXPECT_EQ(drawn, expected) << "style " << c.style << " orientation " << c.orientation;
        // The measured size holds every layer.
        KitRect box{4, 4, 400, 400};
        MeasureFxText(font, text, &caption, 0, false, false, box);
        const int growth = CaptionStyleExtra(&caption);
        // The measured box is the text's advance and height, grown by the style's extra depth,
        // plus 2 pixels.
        EXPECT_EQ(box.Width(), QFontMetrics(font).horizontalAdvance(text) + growth + 2);
        EXPECT_EQ(box.Height(), QFontMetrics(font).height() + growth + 2);
    }
}

TEST(KitFxText, DisabledLookAndParentColour)
{
    const QFont font = CrispFont(14);
    const QString text = QStringLiteral("Off");
    struct Case
    {
        const char* name;
        Kit::TKitDisabledStyle disabled;
        unsigned state;
        std::vector<Layer> layers;
    };
    constexpr QRgb kGrey = 0x808080;
    // Standard and none ignore the state. Auto embosses only when Look3D is set: a white copy one
    // pixel down-right under the grey face. ds3d embosses even with state 0.
    const Case cases[] = {
        {"standard", Kit::dsStandard, KitFxState::Look3D, {{0, 0, kGrey}}},
        {"auto flat", Kit::dsAuto, 0, {{0, 0, kGrey}}},
        {"auto 3-D", Kit::dsAuto, KitFxState::Look3D, {{1, 1, kWhite}, {0, 0, kGrey}}},
        {"3-D", Kit::ds3d, 0, {{1, 1, kWhite}, {0, 0, kGrey}}},
        {"none", Kit::dsNone, KitFxState::Look3D, {{0, 0, 0x000000}}},
    };
    for (const Case& c : cases)
    {
        TKit3DCaption caption;
        caption.SetDisabledStyle(c.disabled);
        // A green background, so the white emboss layer shows against it.
        QImage drawn = Canvas(80, 30, 0x00FF00);
        {
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.setPen(Qt::black);
            DrawFxText(painter, text, {2, 2, 78, 28}, &caption, SingleLine, c.state);
        }
        QImage expected = Canvas(80, 30, 0x00FF00);
        for (const Layer& layer : c.layers)
            Plain(expected, font, text, 2 + layer.dx, 2 + layer.dy, layer.color);
        EXPECT_EQ(drawn, expected) << c.name;
    }

    TKit3DCaption caption;
    caption.SetStyle(Kit::tdPColorRaised);
    QImage drawn = Canvas(80, 30, kWhite);
    {
        QPainter painter(&drawn);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The trailing colour is the parent font's colour; with tdPColorRaised the face takes it
        // instead of the painter's black pen.
        DrawFxText(painter, text, {2, 2, 78, 28}, &caption, SingleLine, KitFxState::Enabled,
                   0x00FF00);
    }
    EXPECT_GT(CountOf(drawn, 0x00FF00), 10); // the face in the parent font's colour
    EXPECT_EQ(CountOf(drawn, 0x000000), 0);
}

TEST(KitFxText, OutlineTracingAndMeasuring)
{
    const QFont font = CrispFont(40);
    TKit3DCaption outline;
    outline.SetStyle(Kit::tdOutline);
    QImage filled = Canvas(120, 60, kWhite);
    QImage stroked = Canvas(120, 60, kWhite);
    for (QImage* image : {&filled, &stroked})
    {
        QPainter painter(image);
        painter.setFont(font);
        painter.setPen(QColor(0xFF0000));
        // The same "O" is drawn filled when no caption is given and outlined with tdOutline, so
        // the two can be compared.
        DrawFxText(painter, "O", {2, 2, 118, 58}, image == &filled ? nullptr : &outline, SingleLine,
                   KitFxState::Enabled);
    }
    const KitRect filled_box = BoundsOf(filled, 0xFF0000);
    const KitRect stroked_box = BoundsOf(stroked, 0xFF0000);
    EXPECT_FALSE(stroked_box.IsEmpty());
    // The outline follows the glyph's edge: about the same box, the inside left empty.
    EXPECT_LE(std::abs(stroked_box.left - filled_box.left), 2);
    EXPECT_LE(std::abs(stroked_box.right - filled_box.right), 2);
    const int centre_x = (filled_box.left + filled_box.right) / 2;
    const int ring_y = (filled_box.top + filled_box.bottom) / 2;
    int filled_row = 0;
    int stroked_row = 0;
    for (int x = filled_box.left; x < filled_box.right; ++x)
    {
        filled_row += Rgb(filled, x, ring_y) == 0xFF0000 ? 1 : 0;
        stroked_row += Rgb(stroked, x, ring_y) == 0xFF0000 ? 1 : 0;
    }
    // On the middle row the outline's thin edges hold fewer red pixels than the filled glyph's
    // strokes.
    EXPECT_LT(stroked_row, filled_row);
    EXPECT_EQ(Rgb(stroked, centre_x, ring_y), kWhite);

    // Tracing spaces the characters: measured line by line with the spacing.
    const QFont small = CrispFont(12);
    TKitFxCaption traced;
    traced.SetTracing(3);
    traced.SetPosition(7, 7);
    KitRect box{0, 0, 300, 300};
    // The fourth argument here is 1, and the width and height come out 4 larger rather than 2. The
    // box takes the widest line, "abc", and two lines, both measured with 3 pixels of letter
    // spacing.
    MeasureFxText(small, "abc\nde", &traced, 1, false, true, box);
    QFont spaced = small;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QFontMetrics spaced_metrics(spaced);
    EXPECT_EQ(box.Width(), spaced_metrics.horizontalAdvance("abc") + 4);
    EXPECT_EQ(box.Height(), 2 * spaced_metrics.height() + 4);
    // The position set to (7, 7) before measuring is reset to the box's corner.
    EXPECT_EQ(traced.PosX(), 0); // an unturned FX caption starts at its box's corner
    EXPECT_EQ(traced.PosY(), 0);
    // Confirms the spacing really widens the text, so the width check cannot pass with the
    // unspaced font.
    EXPECT_GT(spaced_metrics.horizontalAdvance("abc"),
              QFontMetrics(small).horizontalAdvance("abc") + 6);

    // No settings: formatted measuring, an empty text as one blank, word breaking on request.
    KitRect empty{5, 5, 100, 100};
    MeasureFxText(small, "", nullptr, 0, false, true, empty);
    // An empty text is measured as one space: its advance and one line height, each plus 2.
    EXPECT_EQ(empty, (KitRect{5, 5, 5 + QFontMetrics(small).horizontalAdvance(" ") + 2,
                              5 + QFontMetrics(small).height() + 2}));
    KitRect wrapped{0, 0, QFontMetrics(small).horizontalAdvance("one two"), 100};
    MeasureFxText(small, "one two three", nullptr, 0, true, true, wrapped);
    // The width fits "one two", so "three" wraps and the height is two lines plus 2.
    EXPECT_EQ(wrapped.Height(), 2 * QFontMetrics(small).height() + 2);
}

TEST(KitFxText, TurnedCaptions)
{
    const QFont font = CrispFont(14);
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("Turned");
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    struct Case
    {
        int angle;
        int box_w;
        int box_h;
        int pos_x;
        int pos_y;
    };
    // The start of the text (its block's top-left) inside the turned box: bottom-left for a
    // quarter turn counter-clockwise, bottom-right upside down.
    const Case cases[] = {
        {90, 2 * (h / 2), 2 * (w / 2), 0, 2 * (w / 2)},
        {180, 2 * (w / 2), 2 * (h / 2), 2 * (w / 2), 2 * (h / 2)},
        {270, 2 * (h / 2), 2 * (w / 2), 2 * (h / 2), 0},
    };
    for (const Case& c : cases)
    {
        TKitFxCaption caption;
        caption.SetAngle(c.angle);
        // An empty box at (10, 10); measuring sets its size, and the caption's position is set
        // relative to it.
        KitRect box{10, 10, 10, 10};
        MeasureFxText(font, text, &caption, 0, false, false, box);
        EXPECT_EQ(box.Width(), c.box_w + 2) << c.angle;
        EXPECT_EQ(box.Height(), c.box_h + 2) << c.angle;
        EXPECT_EQ(caption.PosX(), c.pos_x) << c.angle;
        EXPECT_EQ(caption.PosY(), c.pos_y) << c.angle;

        QImage image = Canvas(120, 120, kWhite);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            DrawFxText(painter, text, box, &caption, SingleLine, KitFxState::Enabled);
        }
        const KitRect ink = BoundsOf(image, 0x000000);
        ASSERT_FALSE(ink.IsEmpty()) << c.angle;
        // The ink lies in the measured box (a pixel of rounding either way) and is turned.
        EXPECT_GE(ink.left, box.left - 1) << c.angle;
        EXPECT_GE(ink.top, box.top - 1) << c.angle;
        EXPECT_LE(ink.right, box.right + 1) << c.angle;
        EXPECT_LE(ink.bottom, box.bottom + 1) << c.angle;
        // Upside down the ink stays wider than tall; at a quarter turn either way it becomes
        // taller than wide.
        if (c.angle == 180)
            EXPECT_GT(ink.Width(), ink.Height()) << c.angle;
        else
            EXPECT_GT(ink.Height(), ink.Width()) << c.angle;
    }
}
