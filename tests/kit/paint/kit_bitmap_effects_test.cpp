/*
 * Tests the bitmap effects (grayscale, invert, brightness, both flips and the two-source blend) on
 * 24- and 32-bit KitBitmaps. They check the arithmetic and rounding, what happens to the fourth
 * byte, flips done in place, and clipping to both bitmaps. They also check how the destination
 * takes on the source's format and the errors for other formats. Fill, At and SetAt work on raw
 * scan-line bytes, so results are compared as Bytes tuples instead of through colour calls.
 */
#include "kit/core/kit_bitmap.h"
#include "kit/paint/kit_bitmap_effects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A bitmap of the format whose pixel (x, y) has the bytes (blue, green, red) = (x, y, x + y)
// times 10, and a fourth byte 7 in 32-bit ones.
void Fill(KitBitmap& bitmap, Kit::TPixelFormat format, int w, int h)
{
    bitmap.SetPixelFormat(format);
    bitmap.SetSize(w, h);
    // Only the 24- and 32-bit formats are filled; any other format would be treated as 4 bytes per
    // pixel. With the small sizes used here, no byte exceeds (5 + 3) × 10 = 80.
    const int bpp = format == Kit::pf24bit ? 3 : 4;
    for (int y = 0; y < h; ++y)
    {
        uchar* row = bitmap.Image().scanLine(y);
        for (int x = 0; x < w; ++x)
        {
            uchar* p = row + x * bpp;
            p[0] = static_cast<uchar>(x * 10);
            p[1] = static_cast<uchar>(y * 10);
            p[2] = static_cast<uchar>((x + y) * 10);
            if (bpp == 4)
                p[3] = 7;
        }
    }
}

// a is the fourth byte, or -1 for 24-bit pixels so those never compare equal to a 32-bit read.
struct Bytes
{
    int b;
    int g;
    int r;
    int a;
    friend bool operator==(const Bytes&, const Bytes&) = default;
};

// Lets gtest print a Bytes value in failure messages.
void PrintTo(const Bytes& v, std::ostream* out)
{
    *out << "(" << v.b << ", " << v.g << ", " << v.r << ", " << v.a << ")";
}

Bytes At(const KitBitmap& bitmap, int x, int y)
{
    const int bpp = bitmap.PixelFormat() == Kit::pf24bit ? 3 : 4;
    const uchar* p = bitmap.Image().constScanLine(y) + x * bpp;
    return {p[0], p[1], p[2], bpp == 4 ? p[3] : -1};
}

// Writes only the first three bytes; a 32-bit pixel keeps whatever its fourth byte held.
void SetAt(KitBitmap& bitmap, int x, int y, int b, int g, int r)
{
    const int bpp = bitmap.PixelFormat() == Kit::pf24bit ? 3 : 4;
    uchar* p = bitmap.Image().scanLine(y) + x * bpp;
    p[0] = static_cast<uchar>(b);
    p[1] = static_cast<uchar>(g);
    p[2] = static_cast<uchar>(r);
}

} // namespace

TEST(KitBitmapEffects, GrayscaleWeightsAndRounding)
{
    for (const Kit::TPixelFormat format : {Kit::pf24bit, Kit::pf32bit})
    {
        KitBitmap source;
        source.SetPixelFormat(format);
        source.SetSize(4, 1);
        SetAt(source, 0, 0, 255, 255, 255); // white: 76 + 28 + 150
        SetAt(source, 1, 0, 255, 0, 0);     // byte 0 (blue) takes the 30 % table
        SetAt(source, 2, 0, 50, 150, 0);    // T30[50] = 15, T11[150] = 16.5 -> 16 (even)
        SetAt(source, 3, 0, 0, 50, 50);     // T11[50] = 5.5 -> 6, T59[50] = 29.5 -> 30
        KitBitmap dest;
        // The first call only gives the empty dest the source's format; it stays zero-sized.
        BmpGrayscale(source, {0, 0, 4, 1}, dest, {0, 0});
        EXPECT_EQ(dest.PixelFormat(), format); // dest takes the source's format
        ASSERT_EQ(dest.Width(), 0);            // and an empty dest gets nothing written
        dest.SetSize(4, 1);
        BmpGrayscale(source, {0, 0, 4, 1}, dest, {0, 0});
        // Grayscale writes 0 into the fourth byte of 32-bit pixels, unlike invert and brightness,
        // which keep the destination's.
        const int a = format == Kit::pf32bit ? 0 : -1;
        EXPECT_EQ(At(dest, 0, 0), (Bytes{254, 254, 254, a}));
        EXPECT_EQ(At(dest, 1, 0), (Bytes{76, 76, 76, a}));
        EXPECT_EQ(At(dest, 2, 0), (Bytes{31, 31, 31, a}));
        EXPECT_EQ(At(dest, 3, 0), (Bytes{36, 36, 36, a}));
    }
}

TEST(KitBitmapEffects, InvertBrightnessAndTheFourthByte)
{
    KitBitmap source;
    Fill(source, Kit::pf32bit, 6, 4);
    KitBitmap dest;
    dest.SetPixelFormat(Kit::pf32bit);
    dest.SetSize(6, 4);
    dest.Image().fill(0x11223344); // fourth byte 0x11 must survive
    // Source (1, 1) holds (10, 10, 20) and lands at dest (2, 1) as (245, 245, 235); source (3, 2)
    // holds (30, 20, 50) and lands at (4, 2).
    BmpInvert(source, {1, 1, 4, 3}, dest, {2, 1});
    EXPECT_EQ(At(dest, 2, 1), (Bytes{245, 245, 235, 0x11}));
    EXPECT_EQ(At(dest, 4, 2), (Bytes{255 - 30, 255 - 20, 255 - 50, 0x11}));
    EXPECT_EQ(At(dest, 1, 1), (Bytes{0x44, 0x33, 0x22, 0x11})); // outside the rectangle

    // 300 is expected to act as 255, and every pass covers the whole bitmap, so no value from the
    // previous delta survives.
    for (const int delta : {255, -255, 100, -100, 300})
    {
        BmpBrightness(source, {0, 0, 6, 4}, dest, {0, 0}, delta);
        for (int y = 0; y < 4; ++y)
        {
            for (int x = 0; x < 6; ++x)
            {
                const Bytes s = At(source, x, y);
                const auto clamp = [&](int v) {
                    return std::clamp(v + std::clamp(delta, -255, 255), 0, 255);
                };
                ASSERT_EQ(At(dest, x, y), (Bytes{clamp(s.b), clamp(s.g), clamp(s.r), 0x11}))
                    << delta;
            }
        }
    }
}

TEST(KitBitmapEffects, FlipsInPlaceAndAcross)
{
    for (const Kit::TPixelFormat format : {Kit::pf24bit, Kit::pf32bit})
    {
        // Sizes 4 and 5 cover an even count and an odd one whose middle row and column stay in
        // place.
        for (const int size : {4, 5})
        {
            KitBitmap original;
            Fill(original, format, size, size);

            KitBitmap in_place;
            in_place.Assign(&original);
            BmpFlipVertical(in_place, {0, 0, size, size}, in_place, {0, 0});
            KitBitmap across;
            BmpFlipHorizontal(original, {0, 0, size, size}, across, {0, 0});
            // A flip into an empty bitmap writes nothing and leaves it empty.
            EXPECT_TRUE(across.Empty()); // nothing to write into
            across.SetPixelFormat(Kit::pf24bit);
            across.SetSize(size, size);
            BmpFlipHorizontal(original, {0, 0, size, size}, across, {0, 0});
            // The 24-bit dest takes the 32-bit source's format; only the first three bytes are
            // compared.
            EXPECT_EQ(across.PixelFormat(), format);
            for (int y = 0; y < size; ++y)
            {
                for (int x = 0; x < size; ++x)
                {
                    const Bytes flipped_v = At(original, x, size - 1 - y);
                    const Bytes flipped_h = At(original, size - 1 - x, y);
                    ASSERT_EQ(At(in_place, x, y), flipped_v) << x << "," << y;
                    const Bytes h = At(across, x, y);
                    ASSERT_EQ((Bytes{h.b, h.g, h.r, 0}),
                              (Bytes{flipped_h.b, flipped_h.g, flipped_h.r, 0}))
                        << x << "," << y;
                }
            }
            // A sub-rectangle flipped in place swaps only its own rows.
            KitBitmap part;
            part.Assign(&original);
            // Columns 1..size-2 of rows 1 and 2 are reversed, so (1, 1) gets (size - 2, 1) while
            // column 0 and row 3 keep their bytes.
            BmpFlipHorizontal(part, {1, 1, size - 1, 3}, part, {1, 1});
            EXPECT_EQ(At(part, 1, 1), At(original, size - 2, 1));
            EXPECT_EQ(At(part, 0, 1), At(original, 0, 1));
            EXPECT_EQ(At(part, 1, 3), At(original, 1, 3));
        }
    }
}

TEST(KitBitmapEffects, EveryEffectIsClippedToBothBitmaps)
{
    // Rectangles and points reaching past either picture: the part inside both is done and
    // nothing outside either is touched (AddressSanitizer watches the rest).
    struct Case
    {
        KitRect rect;
        QPoint point;
    };
    // Cases cover a rectangle starting before the source, dest points that are offset, negative or
    // beyond the dest, and a rectangle running past the source. They also include one with right
    // below left and one wholly outside.
    const Case cases[] = {
        {{-3, -2, 9, 8}, {0, 0}},       {{0, 0, 6, 4}, {3, 2}},   {{0, 0, 6, 4}, {-4, -3}},
        {{4, 2, 40, 30}, {0, 0}},       {{0, 0, 6, 4}, {10, 10}}, {{2, 2, 1, 1}, {0, 0}},
        {{-50, -50, -40, -40}, {0, 0}},
    };
    KitBitmap source;
    Fill(source, Kit::pf24bit, 6, 4);
    KitBitmap small;
    Fill(small, Kit::pf24bit, 3, 2);
    for (const Case& c : cases)
    {
        KitBitmap dest;
        dest.SetPixelFormat(Kit::pf24bit);
        dest.SetSize(5, 3);
        dest.Image().fill(0);
        BmpGrayscale(source, c.rect, dest, c.point);
        BmpInvert(source, c.rect, dest, c.point);
        BmpBrightness(source, c.rect, dest, c.point, 10);
        BmpFlipVertical(source, c.rect, dest, c.point);
        BmpFlipHorizontal(source, c.rect, dest, c.point);
        // Blending with a 3 × 2 and a 6 × 4 source in either order checks clipping against both
        // sources and the target.
        BlendBitmaps(source, small, c.rect, c.point, dest, 0.5f, c.point);
        BlendBitmaps(small, source, c.rect, c.point, dest, 0.5f, c.point);
    }
    // The inside part is still right: the inverted pixel (1, 1) of the source lands at (4, 3)
    // of a bitmap that only has room for one row and one column of it.
    KitBitmap dest;
    dest.SetPixelFormat(Kit::pf24bit);
    dest.SetSize(5, 4);
    // From (1, 1) to (6, 4) is 5 × 3 pixels, but only one fits at (4, 3) of a 5 × 4 bitmap.
    BmpInvert(source, {1, 1, 6, 4}, dest, {4, 3});
    EXPECT_EQ(At(dest, 4, 3), (Bytes{245, 245, 235, -1}));
    // The neighbouring pixel is expected to keep the zero bytes of the freshly sized bitmap.
    EXPECT_EQ(At(dest, 3, 3), (Bytes{0, 0, 0, -1}));
}

TEST(KitBitmapEffects, BlendByFactor)
{
    KitBitmap one;
    KitBitmap two;
    one.SetPixelFormat(Kit::pf24bit);
    one.SetSize(3, 1);
    two.SetPixelFormat(Kit::pf32bit);
    two.SetSize(3, 1);
    SetAt(one, 0, 0, 255, 0, 101);
    SetAt(two, 0, 0, 0, 255, 100);
    SetAt(one, 1, 0, 3, 5, 7);
    SetAt(two, 1, 0, 0, 0, 0);
    KitBitmap target;
    target.SetPixelFormat(Kit::pf32bit);
    target.SetSize(3, 1);
    struct Case
    {
        float factor;
        Bytes first;
        Bytes second;
    };
    // The difference times the factor rounds half to even: 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
    const Case cases[] = {
        {1.0f, {255, 0, 101, -1}, {3, 5, 7, -1}},
        {0.0f, {0, 255, 100, -1}, {0, 0, 0, -1}},
        {0.5f, {128, 127, 100, -1}, {2, 2, 4, -1}}, // -127.5 -> -128
        {2.0f, {255, 0, 102, -1}, {6, 10, 14, -1}}, // past 1: kept within 0..255
        // Factors far out give the bytes' ends, never an overflow; not a number keeps source 1.
        {1e30f, {255, 0, 255, -1}, {255, 255, 255, -1}},
        {-INFINITY, {0, 255, 0, -1}, {0, 0, 0, -1}},
        {NAN, {255, 0, 101, -1}, {3, 5, 7, -1}},
    };
    for (const Case& c : cases)
    {
        // The rectangle covers two of the three pixels.
        BlendBitmaps(one, two, {0, 0, 2, 1}, {0, 0}, target, c.factor, {0, 0});
        EXPECT_EQ(target.PixelFormat(), Kit::pf24bit); // the target takes source 1's format
        EXPECT_EQ(At(target, 0, 0), c.first) << c.factor;
        EXPECT_EQ(At(target, 1, 0), c.second) << c.factor;
        // Resetting the target to 32-bit each pass makes every case check the format change again.
        target.SetPixelFormat(Kit::pf32bit);
    }
}

TEST(KitBitmapEffects, WrongPixelFormats)
{
    KitBitmap good;
    good.SetPixelFormat(Kit::pf24bit);
    good.SetSize(2, 2);
    KitBitmap bad;
    bad.SetPixelFormat(Kit::pf8bit);
    bad.SetSize(2, 2);
    // Returns the error text from BlendBitmaps, or "no error" when nothing is thrown.
    const auto message = [&](KitBitmap& s1, KitBitmap& s2, KitBitmap& t) {
        try
        {
            BlendBitmaps(s1, s2, {0, 0, 2, 2}, {0, 0}, t, 0.5f, {0, 0});
        }
        catch (const EKitWrongPixelFormat& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // Checked in the order Source 1, Source 2, Target.
    EXPECT_EQ(message(bad, bad, bad), "Wrong PixelFormat in Source 1 bitmap!");
    EXPECT_EQ(message(good, bad, bad), "Wrong PixelFormat in Source 2 bitmap!");
    KitBitmap also_good;
    also_good.Assign(&good);
    EXPECT_EQ(message(good, also_good, bad), "Wrong PixelFormat in Target bitmap!");
    // A rejected bitmap keeps its format.
    EXPECT_EQ(bad.PixelFormat(), Kit::pf8bit);

    // The other effects copy a source of another format whole.
    KitBitmap dest;
    dest.SetPixelFormat(Kit::pf24bit);
    dest.SetSize(9, 9);
    // The 8-bit source replaces dest whole, format and 2 × 2 size alike, whatever rectangle and
    // dest size were given.
    BmpInvert(bad, {0, 0, 1, 1}, dest, {0, 0});
    EXPECT_EQ(dest.PixelFormat(), Kit::pf8bit);
    EXPECT_EQ(dest.Width(), 2);
}
