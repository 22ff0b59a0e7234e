/*
 * Tests the colour ramp builder, the ramp palette, the gradient settings object and DrawGradient.
 * The first test runs an independent script of the ramp and band rule, and compares every column
 * and row of horizontal and vertical strips, painted both directly and off screen. The other tests
 * cover band arithmetic, edge cases of ramps and palettes, notifications and clamping,
 * multi-colour list mode, Assign and form writing, shape gradients staying inside their rectangle,
 * and calls that must paint nothing.
 */
#include "kit/core/kit_filer.h"
#include "kit/paint/kit_color_ramp.h"
#include "kit/paint/kit_draw_gradient.h"
#include "kit/paint/kit_gradient.h"
#include "tests/kit/paint/kit_paint_fixture.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace painttest;

namespace {

constexpr KitColor kBlack = 0x000000;
constexpr KitColor kBlue = 0xFF0000;
constexpr KitColor kRed = 0x0000FF;
constexpr KitColor kGreen = 0x00FF00;
constexpr KitColor kWhite = 0xFFFFFF;
constexpr KitColor kBtnFace = static_cast<KitColor>(0xFF00000F);
constexpr KitColor kBtnShadow = static_cast<KitColor>(0xFF000010);

QRgb ToRgb(KitColor color)
{
    // Swaps the low and high bytes, because KitColor keeps red in the low byte and QRgb in the
    // high one. So 0x0000FF, red, becomes 0xFF0000.
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

// The ramp and the band rule as the platform's MulDiv computes them, written independently in
// Python: for each case one line of hex colours, one per column (horizontal) or row (vertical).
const char* kReferenceScript = R"(
import sys
def muldiv(a, b, c):
    if c == 0:
        return -1
    p = a * b
    q, r = divmod(abs(p), abs(c))
    if 2 * r >= abs(c):
        q += 1
    return q if (p >= 0) == (c > 0) else -q
def channels(c):
    return [c & 255, (c >> 8) & 255, (c >> 16) & 255]
def ramp(c1, c2, count):
    a, b, n = channels(c1), channels(c2), count - 1
    out = []
    for i in range(count):
        ch = [(a[k] + muldiv(i, b[k] - a[k], n)) % 256 for k in range(3)]
        out.append(ch[0] | ch[1] << 8 | ch[2] << 16)
    return out
for case in sys.argv[1:]:
    c1, c2, count, size = [int(v, 0) for v in case.split(',')]
    colors = ramp(c1, c2, count)
    n = len(colors)
    bands = [None] * size
    for i in range(n):
        for x in range(muldiv(i, size, n), muldiv(i + 1, size, n)):
            bands[x] = colors[i]
    print(' '.join('%06X' % c for c in bands))
)";

// One script case: the two end colours, the number of ramp steps, and the strip length in pixels.
struct RampCase
{
    KitColor from;
    KitColor to;
    int count;
    int size;
};

} // namespace

TEST(KitGradient, RampsAndBandsMatchAnIndependentComputation)
{
    // The system colours resolve through the fixed table: button face D4D0C8, shadow 808080.
    const RampCase cases[] = {
        {kBlack, kBlue, 64, 100},   {kBlue, kBlack, 16, 37},      {kRed, kGreen, 30, 7},
        {kWhite, kBlack, 255, 300}, {0x123456, 0xABCDEF, 50, 77}, {0xC8D0D4, 0x808080, 5, 64},
        {kGreen, kRed, 2, 1},       {0x00FF7F, 0x7F0000, 65, 64},
    };
    // Colours are passed in decimal, which the script's int(v, 0) accepts. In the case {kGreen,
    // kRed, 2, 1}, muldiv(0, 1, 2) = 0 and muldiv(1, 1, 2) = 1, so the single pixel takes the
    // first colour and the second colour's band is empty.
    QStringList arguments;
    for (const RampCase& c : cases)
        arguments << QStringLiteral("%1,%2,%3,%4").arg(c.from).arg(c.to).arg(c.count).arg(c.size);
    const std::optional<QByteArray> output = RunPython(kReferenceScript, arguments);
    // Without an interpreter the test is skipped rather than failed.
    if (!output)
        GTEST_SKIP() << "python3 is not installed";
    const QList<QByteArray> lines = output->trimmed().split('\n');
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(cases)));

    for (std::size_t k = 0; k < std::size(cases); ++k)
    {
        const RampCase& c = cases[k];
        const QList<QByteArray> expected = lines[static_cast<qsizetype>(k)].split(' ');
        ASSERT_EQ(expected.size(), c.size);
        KitColorList ramp;
        // Each case's ramp is built once and painted four ways: horizontal and vertical, each
        // directly and off screen.
        BuildColorRamp(c.from, c.to, c.count, true, &ramp);
        ASSERT_EQ(static_cast<int>(ramp.size()), c.count);
        for (const bool vertical : {false, true})
        {
            const int w = vertical ? 3 : c.size;
            const int h = vertical ? c.size : 3;
            // A 2-pixel margin on every side lets UntouchedOutside catch bands that spill past the
            // strip. The same image is painted over for the second flag.
            QImage image = Canvas(w + 4, h + 4);
            for (const unsigned flags : {0u, KitGradientFlag::OffScreen})
            {
                {
                    QPainter painter(&image);
                    DrawGradient(painter, {2, 2, 2 + w, 2 + h},
                                 vertical ? Kit::gstVertical : Kit::gstHorizontal, 0, flags,
                                 nullptr, &ramp);
                }
                EXPECT_TRUE(UntouchedOutside(image, {2, 2, 2 + w, 2 + h}, kBack));
                for (int i = 0; i < c.size; ++i)
                {
                    const QRgb want = ToRgb(expected[i].toInt(nullptr, 16));
                    // The middle of the 3-pixel-wide strip is sampled, one pixel for each band
                    // position.
                    const int x = vertical ? 3 : 2 + i;
                    const int y = vertical ? 2 + i : 3;
                    ASSERT_EQ(Rgb(image, x, y), want)
                        << "case " << k << (vertical ? " row " : " column ") << i;
                }
            }
        }
    }
}

TEST(KitGradient, TitleBarBandsCoverEveryColumnOnce)
{
    KitColorList ramp;
    BuildColorRamp(kBlack, kBlue, 64, true, &ramp);
    EXPECT_EQ(ramp.front(), kBlack);
    EXPECT_EQ(ramp.back(), kBlue);
    // 32 * 255 = 8160, and 8160 / 63 is about 129.5, which rounds up to 130.
    EXPECT_EQ((ramp[32] >> 16) & 0xFF, 130); // MulDiv(32, 255, 63)
    // Appending a second ramp does not repeat the joining colour.
    BuildColorRamp(kBlue, kRed, 64, false, &ramp);
    // 64 colours plus 63 new ones, since the joining blue is not added again: 127.
    EXPECT_EQ(ramp.size(), 127u);

    int previous_end = 0;
    for (int i = 0; i < 64; ++i)
    {
        // Band i covers columns MulDiv(i, 100, 64) up to MulDiv(i + 1, 100, 64). Band 0 is columns
        // 0 to 2, because 100 / 64 = 1.5625 rounds to 2.
        const int start = KitMulDiv(i, 100, 64);
        const int end = KitMulDiv(i + 1, 100, 64);
        EXPECT_EQ(start, previous_end);
        EXPECT_TRUE(end - start == 1 || end - start == 2) << i;
        previous_end = end;
    }
    // The bands meet end to start with no gap or overlap and stop at column 100.
    EXPECT_EQ(previous_end, 100);
}

TEST(KitGradient, RampEdgeCases)
{
    KitColorList ramp{kRed};
    BuildColorRamp(kBlack, kBlue, 0, true, &ramp);
    EXPECT_EQ(ramp, KitColorList{kRed}); // count 0 adds nothing, not even clearing
    // A call with a null list must return normally.
    BuildColorRamp(kBlack, kBlue, 4, true, nullptr);
    // One step is its start colour alone; the platform's MulDiv(0, x, 0) = -1 would have made
    // it one less in every channel.
    BuildColorRamp(kRed, kGreen, 1, true, &ramp);
    EXPECT_EQ(ramp, KitColorList{kRed});
    // Appending skips the joining start colour, so a one-step ramp adds nothing. The true call
    // above replaced the list; appending would have given {kRed, kRed}.
    BuildColorRamp(kRed, kGreen, 1, false, &ramp);
    EXPECT_EQ(ramp, KitColorList{kRed});
    // System colours are resolved through the fixed table.
    BuildColorRamp(kBtnFace, kBtnShadow, 2, true, &ramp);
    // The true flag replaces the list, so exactly the two resolved colours remain.
    EXPECT_EQ(ramp, (KitColorList{0xC8D0D4, 0x808080}));

    EXPECT_EQ(MakeRampPalette(nullptr), nullptr);
    KitColorList empty;
    EXPECT_EQ(MakeRampPalette(&empty), nullptr);
    const KitColorList two{0x332211, 0xCCBBAA};
    // Each palette entry lists the colour's bytes low byte first, so 0x332211 gives 0x11, 0x22,
    // 0x33. Both entries carry the same flag value, 4.
    const KitPalette palette = MakeRampPalette(&two);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->version, 0x300);
    EXPECT_EQ(palette->entries,
              (std::vector<KitPaletteEntry>{{0x11, 0x22, 0x33, 4}, {0xAA, 0xBB, 0xCC, 4}}));

    EXPECT_EQ(ColorBetween(kBlack, kWhite, 1, 2), 0x808080);   // 127.5 rounds to even 128
    EXPECT_EQ(ColorBetween(kBlack, 0x030303, 1, 2), 0x020202); // 1.5 rounds to 2
    EXPECT_EQ(ColorBetween(kRed, kBlue, 0, 0), kRed);          // no steps: the first colour
}

TEST(KitGradient, SettingsObjectKeepsItsRamp)
{
    TKitGradient gradient;
    // By default the ramp has 16 steps from blue to black, runs vertically, and has no palette
    // until PaletteRealize is set.
    EXPECT_EQ(gradient.ColorCount(), 16);
    EXPECT_EQ(gradient.Style(), Kit::gstVertical);
    ASSERT_EQ(gradient.Colors().size(), 16u);
    EXPECT_EQ(gradient.Colors().front(), kBlue);
    EXPECT_EQ(gradient.Colors().back(), kBlack);
    EXPECT_EQ(gradient.GetPalette(), nullptr);

    int changes = 0;
    gradient.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &gradient);
        ++changes;
    };
    gradient.SetStyle(Kit::gstVertical);
    // Setting the style already held does not notify.
    EXPECT_EQ(changes, 0);
    gradient.SetColor(kBlack);
    gradient.SetEndColor(kBlue);
    gradient.SetColorCount(64);
    gradient.SetStyle(Kit::gstHorizontal);
    EXPECT_EQ(changes, 4);
    ASSERT_EQ(gradient.Colors().size(), 64u);
    // 130 in the high byte: the blue channel at step 32, as in the band test.
    EXPECT_EQ(gradient.Colors()[32], 130 << 16);
    EXPECT_EQ(gradient.SummaryText(), QStringLiteral("Horizontal, Col: 64, 2 col mode"));

    // The owner's lock silences the notification, not the ramp.
    gradient.BeginUpdate();
    gradient.SetColorCount(8);
    EXPECT_EQ(gradient.Colors().size(), 8u);
    gradient.EndUpdate(false);
    EXPECT_EQ(changes, 4);

    gradient.SetColorCount(1);
    // The count is clamped to the range 2 to 65535, so 1 becomes 2 and 70000 becomes 65535, and
    // the ramp is resized to match.
    EXPECT_EQ(gradient.ColorCount(), 2);
    gradient.SetColorCount(70000);
    EXPECT_EQ(gradient.ColorCount(), 65535);
    EXPECT_EQ(gradient.Colors().size(), 65535u);

    gradient.SetColorCount(3);
    gradient.SetPaletteRealize(true);
    // The palette is built from the current 3-step ramp, and its last entry is blue in
    // low-byte-first order.
    ASSERT_NE(gradient.GetPalette(), nullptr);
    EXPECT_EQ(gradient.GetPalette()->entries.size(), 3u);
    EXPECT_EQ(gradient.GetPalette()->entries[2], (KitPaletteEntry{0, 0, 0xFF, 4}));
}

TEST(KitGradient, ColorListMode)
{
    struct Case
    {
        const char* name;
        KitColorList stops;
        int count;
        KitColorList expected_at; // checked entries: index, colour pairs
        std::size_t size;
    };
    TKitGradient gradient;
    gradient.SetTwoColors(false);
    EXPECT_EQ(gradient.SummaryText(), QStringLiteral("Vertical, Col: 16, mult. col mode"));
    // List mode paints from ColorList, and with fewer than two stops the ramp is empty.
    EXPECT_TRUE(gradient.Colors().empty()); // fewer than two stops: nothing to paint

    // expected_at packs index and colour pairs into a KitColorList. A kitClNone between two stops
    // makes a hard step: green at index 3 is followed directly by blue at index 4.
    const Case cases[] = {
        {"three stops", {kRed, kGreen, kBlue}, 30, {0, kRed, 9, kGreen, 18, kBlue}, 19},
        {"hard step", {kRed, kGreen, kitClNone, kBlue}, 16, {0, kRed, 3, kGreen, 4, kBlue}, 5},
        // A marker as the second stop ends the first segment in its RGB value, white.
        {"marker second", {kRed, kitClNone, kBlue}, 16, {0, kRed, 1, kWhite, 8, kBlue}, 9},
        // Too few colours for the stops: a one-step segment is its start colour alone.
        {"one step", {kRed, kGreen, kBlue}, 4, {0, kRed}, 1},
        {"too few", {kRed, kGreen, kBlue}, 2, {}, 0},
        {"markers only", {kitClNone, kitClNone}, 16, {0, kWhite, 1, kWhite}, 2},
    };
    for (const Case& c : cases)
    {
        gradient.SetColorCount(c.count);
        gradient.SetColorList(c.stops);
        // The ramp is read after both setters, so it reflects the new count and the new stops.
        ASSERT_EQ(gradient.Colors().size(), c.size) << c.name;
        for (std::size_t k = 0; k + 1 < c.expected_at.size(); k += 2)
        {
            EXPECT_EQ(gradient.Colors()[static_cast<std::size_t>(c.expected_at[k])],
                      c.expected_at[k + 1])
                << c.name << " entry " << c.expected_at[k];
        }
    }
}

TEST(KitGradient, AssignAndFormProperties)
{
    TKitGradient source;
    source.SetColor(kRed);
    source.SetEndColor(kGreen);
    source.SetColorCount(40);
    source.SetStyle(Kit::gstElliptic);
    source.SetPaletteRealize(true);
    source.SetTwoColors(false);
    source.SetColorList({kRed, kitClNone, kGreen, kBlue});

    TKitGradient target;
    int changes = 0;
    target.OnChange = [&](QObject*) { ++changes; };
    target.Assign(&source);
    // The whole copy gives one notification, including the list and the rebuilt ramp.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.Color(), kRed);
    EXPECT_EQ(target.EndColor(), kGreen);
    EXPECT_EQ(target.ColorCount(), 40);
    EXPECT_EQ(target.Style(), Kit::gstElliptic);
    EXPECT_TRUE(target.PaletteRealize());
    EXPECT_FALSE(target.TwoColors());
    EXPECT_EQ(target.ColorList(), source.ColorList());
    EXPECT_EQ(target.Colors(), source.Colors());

    // Collects the names of the properties written and skips values of other types.
    const auto names = [](const KitFilerValues& values) {
        std::vector<std::string> found;
        for (const KitFilerValue& value : values)
            if (value.type == KitValueType::Name)
                found.push_back(value.text);
        return found;
    };
    KitFilerValues plain;
    KitWriter(plain).WriteObject(&target);
    const std::vector<std::string> with_list = names(plain);
    // A gradient with a colour list writes it under the name ColorList.
    EXPECT_NE(std::ranges::find(with_list, "ColorList"), with_list.end());

    TKitGradient read;
    KitReader reader(plain);
    reader.ReadObject(&read);
    EXPECT_EQ(read.ColorList(), source.ColorList());
    // Reading the values back rebuilds the same ramp from the list.
    EXPECT_EQ(read.Colors(), source.Colors());

    TKitGradient empty;
    KitFilerValues none;
    KitWriter(none).WriteObject(&empty);
    const std::vector<std::string> written = names(none);
    EXPECT_EQ(std::ranges::find(written, "ColorList"), written.end());
    // An empty list is not written at all, while ColorCount is written even at its default of 16.
    EXPECT_NE(std::ranges::find(written, "ColorCount"), written.end());
}

TEST(KitGradient, ShapesStayInsideTheRectangle)
{
    // Two colours: colour 0 at the shape's origin, colour 1 where only the largest shape
    // reaches. Squares and ellipses reach past the rectangle; nothing may show outside it.
    KitColorList colors{kRed, kBlue};
    // r is 28 x 20 pixels inside a 40 x 30 canvas, which leaves 1200 - 560 = 640 kBack pixels when
    // nothing spills.
    const KitRect r{5, 4, 33, 24};
    struct Case
    {
        Kit::TKitGradientStyle style;
        QPoint first; // a pixel of colour 0
        QPoint last;  // a pixel of colour 1
    };
    const Case cases[] = {
        {Kit::gstSquare, {19, 14}, {5, 4}},          {Kit::gstElliptic, {19, 14}, {5, 4}},
        {Kit::gstTopLeft, {5, 4}, {32, 23}},         {Kit::gstTopRight, {32, 4}, {5, 23}},
        {Kit::gstBottomLeft, {5, 23}, {32, 4}},      {Kit::gstBottomRight, {32, 23}, {5, 4}},
        {Kit::gstTopLeftDiagonal, {5, 4}, {32, 23}}, {Kit::gstTopRightDiagonal, {32, 4}, {5, 23}},
    };
    for (const Case& c : cases)
    {
        // Each shape is drawn plain, with the clip flag, and off screen, and none may touch a
        // pixel outside r.
        for (const unsigned flags : {0u, KitGradientFlag::Clip, KitGradientFlag::OffScreen})
        {
            QImage image = Canvas(40, 30);
            {
                QPainter painter(&image);
                DrawGradient(painter, r, c.style, 0, flags, nullptr, &colors);
            }
            EXPECT_TRUE(UntouchedOutside(image, r, kBack)) << c.style << " flags " << flags;
            EXPECT_EQ(Rgb(image, c.first.x(), c.first.y()), ToRgb(kRed)) << c.style;
            EXPECT_EQ(Rgb(image, c.last.x(), c.last.y()), ToRgb(kBlue)) << c.style;
            // Ellipses and diagonals leave some pixels of r unpainted, so full coverage is checked
            // only for the other shapes.
            if (c.style != Kit::gstElliptic && c.style != Kit::gstTopLeftDiagonal &&
                c.style != Kit::gstTopRightDiagonal)
            {
                // Rectangles leave no pixel unpainted.
                EXPECT_EQ(CountOf(image, kBack), 40 * 30 - 28 * 20) << c.style;
            }
        }
    }
    // The corner rectangles are exact: colour 0 covers the dx x dy block at its corner.
    QImage image = Canvas(40, 30);
    {
        QPainter painter(&image);
        DrawGradient(painter, r, Kit::gstTopRight, 0, 0, nullptr, &colors);
    }
    // Half of 28 x 20 is 14 x 10, measured from the top-right corner: left 33 - 14 = 19 and bottom
    // 4 + 10 = 14.
    EXPECT_EQ(BoundsOf(image, ToRgb(kRed)), (KitRect{19, 4, 33, 14}));
}

TEST(KitGradient, NothingForEmptyInputsAndTheClipOffset)
{
    KitColorList colors{kRed, kBlue};
    KitColorList none;
    QImage image = Canvas(20, 20);
    QPainter painter(&image);
    DrawGradient(painter, {2, 2, 18, 18}, Kit::gstHorizontal, 0, 0, nullptr, nullptr);
    DrawGradient(painter, {2, 2, 18, 18}, Kit::gstHorizontal, 0, 0, nullptr, &none);
    DrawGradient(painter, {18, 2, 2, 18}, Kit::gstHorizontal, 0, 0, nullptr, &colors);
    // A null colour list, an empty list and an inverted rectangle each leave all 20 x 20 = 400
    // pixels untouched.
    EXPECT_EQ(CountOf(image, kBack), 400);
    // The clip flag moves the clip rectangle by the offset (low word x, high word y).
    DrawGradient(painter, {2, 2, 18, 18}, Kit::gstHorizontal, 5 | (3u << 16), KitGradientFlag::Clip,
                 nullptr, &colors);
    // The painter is ended before the image is inspected.
    painter.end();
    // The offset 5, 3 moves the clip to start at (7, 5). The horizontal gradient's first colour
    // covers columns 2 to 9, so (7, 5) is red.
    EXPECT_TRUE(UntouchedOutside(image, {7, 5, 18, 18}, kBack));
    EXPECT_EQ(Rgb(image, 7, 5), ToRgb(kRed));
}
