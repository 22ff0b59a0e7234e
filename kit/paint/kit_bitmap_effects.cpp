/*
 * Applies per-pixel colour effects and a two-image blend to 24- and 32-bit bitmaps by walking the
 * scan lines of their QImages. Each operation first gives the destination the source's pixel
 * format (PrepareDest), then cuts the rectangle to every bitmap involved (Clip), writes only the
 * three colour bytes of a pixel and calls Changed on the destination at the end. Plain byte
 * mappings share MapBytes. The flips copy pairs of rows or pixels out before writing them, so a
 * bitmap may be its own destination. The blend looks up a table of rounded products per byte
 * difference.
 */
#include "kit/paint/kit_bitmap_effects.h"

#include "kit/core/kit_bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

bool IsTrueColor(const KitBitmap& bitmap)
{
    return bitmap.PixelFormat() == Kit::pf24bit || bitmap.PixelFormat() == Kit::pf32bit;
}

int BytesPerPixel(const KitBitmap& bitmap)
{
    return bitmap.PixelFormat() == Kit::pf24bit ? 3 : 4;
}

// One image taking part in an effect: where the rectangle starts in it and its size.
struct Place
{
    int x;
    int y;
    int width;
    int height;
};

// Cuts a w x h area that starts at places[k] in every image so that it lies inside each of
// them; the starts move with the cut. False when nothing is left.
template <std::size_t N> bool Clip(std::array<Place, N>& places, int& w, int& h)
{
    // A negative start in any image moves every start by the same amount and shortens the area;
    // then each image limits the area to what remains from its start. Example: source x -3, dest x
    // 5 and w 10 give source 0, dest 8 and w 7, and a dest 12 wide then cuts w to 4.
    for (const Place& place : places)
    {
        if (place.x < 0)
        {
            const int cut = -place.x;
            for (Place& other : places)
                other.x += cut;
            w -= cut;
        }
        if (place.y < 0)
        {
            const int cut = -place.y;
            for (Place& other : places)
                other.y += cut;
            h -= cut;
        }
    }
    for (const Place& place : places)
    {
        w = std::min(w, place.width - place.x);
        h = std::min(h, place.height - place.y);
    }
    return w > 0 && h > 0;
}

// Gives dest the source's pixel format; false when the source is no true-colour bitmap, in which
// case dest has become a copy of it.
bool PrepareDest(const KitBitmap& source, KitBitmap& dest)
{
    // A source in another format is copied whole, ignoring rect and dest_point, and MapBytes and
    // the flips then stop.
    if (!IsTrueColor(source))
    {
        dest.Assign(&source);
        return false;
    }
    if (dest.PixelFormat() != source.PixelFormat())
        dest.SetPixelFormat(source.PixelFormat());
    // Own the pixels before taking pointers, so a shared picture is copied now and not while
    // the rows are being written.
    if (!dest.Empty())
        dest.Image().bits();
    return true;
}

Place PlaceOf(const KitBitmap& bitmap, int x, int y)
{
    return {x, y, bitmap.Width(), bitmap.Height()};
}

// Applies op to each colour byte of a direct (unflipped) mapping.
template <typename Op>
void MapBytes(const KitBitmap& source, const KitRect& rect, KitBitmap& dest, QPoint dest_point,
              Op op)
{
    if (!PrepareDest(source, dest))
        return;
    // rect's top-left in the source and dest_point in dest are clipped together, so both pointers
    // below advance in step over the same w x h pixels.
    std::array<Place, 2> places{PlaceOf(source, rect.left, rect.top),
                                PlaceOf(dest, dest_point.x(), dest_point.y())};
    int w = rect.Width();
    int h = rect.Height();
    if (!Clip(places, w, h))
        return;
    const int bpp = BytesPerPixel(source);
    const QImage& src_image = source.Image();
    QImage& dst_image = dest.Image();
    for (int row = 0; row < h; ++row)
    {
        const uchar* s = src_image.constScanLine(places[0].y + row) + places[0].x * bpp;
        uchar* d = dst_image.scanLine(places[1].y + row) + places[1].x * bpp;
        for (int x = 0; x < w; ++x, s += bpp, d += bpp)
            op(s, d);
    }
    dest.Changed();
}

std::array<std::uint8_t, 256> PercentTable(int percent)
{
    // Entry i is i * percent / 100 rounded by nearbyint, which under the default rounding mode
    // sends halves to even: with percent 30, 255 gives 76 (from 76.5).
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::nearbyint(static_cast<double>(i * percent) / 100.0));
    return table;
}

} // namespace

void BmpGrayscale(const KitBitmap& source, const KitRect& rect, KitBitmap& dest, QPoint dest_point)
{
    // These are built on the first call and reused by later ones. The weights sum to 100, so white
    // gives 76 + 28 + 150 = 254.
    static const auto t30 = PercentTable(30);
    static const auto t11 = PercentTable(11);
    static const auto t59 = PercentTable(59);
    MapBytes(source, rect, dest, dest_point, [](const uchar* s, uchar* d) {
        const int g = t30[s[0]] + t11[s[1]] + t59[s[2]];
        d[0] = d[1] = d[2] = static_cast<uchar>(std::min(g, 255));
    });
}

void BmpInvert(const KitBitmap& source, const KitRect& rect, KitBitmap& dest, QPoint dest_point)
{
    MapBytes(source, rect, dest, dest_point, [](const uchar* s, uchar* d) {
        d[0] = static_cast<uchar>(255 - s[0]);
        d[1] = static_cast<uchar>(255 - s[1]);
        d[2] = static_cast<uchar>(255 - s[2]);
    });
}

void BmpBrightness(const KitBitmap& source, const KitRect& rect, KitBitmap& dest, QPoint dest_point,
                   int delta)
{
    delta = std::clamp(delta, -255, 255);
    // Each sum is clamped, so 200 with delta 80 gives 255, and 30 with delta -80 gives 0.
    MapBytes(source, rect, dest, dest_point, [delta](const uchar* s, uchar* d) {
        for (int k = 0; k < 3; ++k)
            d[k] = static_cast<uchar>(std::clamp(s[k] + delta, 0, 255));
    });
}

void BmpFlipVertical(const KitBitmap& source, const KitRect& rect, KitBitmap& dest,
                     QPoint dest_point)
{
    if (!PrepareDest(source, dest) || rect.IsEmpty())
        return;
    // Columns map straight across; clip them on both pictures. Rows are checked pair by pair.
    std::array<Place, 2> columns{Place{rect.left, 0, source.Width(), 1},
                                 Place{dest_point.x(), 0, dest.Width(), 1}};
    int w = rect.Width();
    // Clip works on a height of 1 here, so only the columns are cut; source and destination rows
    // are checked one by one in read and write.
    int one = 1;
    if (!Clip(columns, w, one))
        return;
    const int bpp = BytesPerPixel(source);
    const int h = rect.Height();
    const QImage& src_image = source.Image();
    QImage& dst_image = dest.Image();
    // read copies one clipped row into a buffer and answers false for a row outside the source.
    // write puts it back 3 bytes a pixel and skips rows outside dest.
    const auto read = [&](int src_row, std::vector<uchar>& buffer) {
        if (src_row < 0 || src_row >= source.Height())
            return false;
        const uchar* s = src_image.constScanLine(src_row) + columns[0].x * bpp;
        buffer.assign(s, s + static_cast<std::ptrdiff_t>(w) * bpp);
        return true;
    };
    const auto write = [&](int dst_row, const std::vector<uchar>& buffer) {
        if (dst_row < 0 || dst_row >= dest.Height())
            return;
        uchar* d = dst_image.scanLine(dst_row) + columns[1].x * bpp;
        for (int x = 0; x < w; ++x)
            std::memcpy(d + x * bpp, buffer.data() + x * bpp, 3);
    };
    std::vector<uchar> first;
    std::vector<uchar> last;
    // Row i of rect is paired with row j = h - 1 - i, and both are copied out before either is
    // written, so the swap holds when dest is source. For h 5, i runs 0..2 and the middle row 2 is
    // written once because j equals i; for h 4, i runs 0..1.
    for (int i = 0; i <= (h - 1) / 2; ++i)
    {
        const int j = h - 1 - i;
        const bool have_first = read(rect.top + i, first);
        const bool have_last = read(rect.top + j, last);
        if (have_last)
            write(dest_point.y() + i, last);
        if (have_first && j != i)
            write(dest_point.y() + j, first);
    }
    dest.Changed();
}

void BmpFlipHorizontal(const KitBitmap& source, const KitRect& rect, KitBitmap& dest,
                       QPoint dest_point)
{
    if (!PrepareDest(source, dest) || rect.IsEmpty())
        return;
    // Rows map straight across; pixels are checked pair by pair.
    std::array<Place, 2> rows{Place{0, rect.top, 1, source.Height()},
                              Place{0, dest_point.y(), 1, dest.Height()}};
    // Here the rows are clipped and the columns are checked pixel by pixel, the mirror of the
    // vertical flip.
    int one = 1;
    int h = rect.Height();
    if (!Clip(rows, one, h))
        return;
    const int bpp = BytesPerPixel(source);
    const int w = rect.Width();
    const QImage& src_image = source.Image();
    QImage& dst_image = dest.Image();
    const auto inside = [](int x, int width) { return x >= 0 && x < width; };
    for (int row = 0; row < h; ++row)
    {
        const uchar* s = src_image.constScanLine(rows[0].y + row);
        uchar* d = dst_image.scanLine(rows[1].y + row);
        // Dest column dest_point.x + i takes source column rect.left + j, and the other way round.
        // Each of the four columns is checked against its own bitmap. Both source pixels are
        // copied to a and b first, so an in-place flip never reads a pixel it has already
        // overwritten.
        for (int i = 0; i <= (w - 1) / 2; ++i)
        {
            const int j = w - 1 - i;
            const int si = rect.left + i;
            const int sj = rect.left + j;
            uchar a[3] = {};
            uchar b[3] = {};
            const bool have_a = inside(si, source.Width());
            const bool have_b = inside(sj, source.Width());
            if (have_a)
                std::memcpy(a, s + si * bpp, 3);
            if (have_b)
                std::memcpy(b, s + sj * bpp, 3);
            if (have_b && inside(dest_point.x() + i, dest.Width()))
                std::memcpy(d + (dest_point.x() + i) * bpp, b, 3);
            if (have_a && j != i && inside(dest_point.x() + j, dest.Width()))
                std::memcpy(d + (dest_point.x() + j) * bpp, a, 3);
        }
    }
    dest.Changed();
}

void BlendBitmaps(const KitBitmap& source1, const KitBitmap& source2, const KitRect& rect,
                  QPoint source2_point, KitBitmap& target, float factor, QPoint target_point)
{
    if (!IsTrueColor(source1))
        throw EKitWrongPixelFormat("Wrong PixelFormat in Source 1 bitmap!");
    if (!IsTrueColor(source2))
        throw EKitWrongPixelFormat("Wrong PixelFormat in Source 2 bitmap!");
    if (!IsTrueColor(target))
        throw EKitWrongPixelFormat("Wrong PixelFormat in Target bitmap!");
    // All three formats are true colour by now, so this only gives target source1's pixel format
    // and unshares its pixels.
    PrepareDest(source1, target);
    // Beyond 256 either way every difference of at least 1 reaches a byte's end: the results are
    // the same, and the products stay inside an int. Not a number keeps source1.
    factor = std::isnan(factor) ? 1.0f : std::clamp(factor, -256.0f, 256.0f);

    // One entry per difference -255..255; the single-precision factor times a small integer is
    // exact in double, as the platform's wide arithmetic has it.
    std::array<int, 511> table{};
    // Index d + 255 holds round(d * factor). Example with factor 0.5: s1 200 and s2 100 give d
    // 100, entry 50 and result 150.
    for (int d = -255; d <= 255; ++d)
        table[static_cast<std::size_t>(d + 255)] =
            static_cast<int>(std::nearbyint(static_cast<double>(d) * static_cast<double>(factor)));

    std::array<Place, 3> places{PlaceOf(source1, rect.left, rect.top),
                                PlaceOf(source2, source2_point.x(), source2_point.y()),
                                PlaceOf(target, target_point.x(), target_point.y())};
    int w = rect.Width();
    int h = rect.Height();
    if (!Clip(places, w, h))
        return;
    const int bpp1 = BytesPerPixel(source1);
    const int bpp2 = BytesPerPixel(source2);
    const int bppt = BytesPerPixel(target);
    QImage& out = target.Image();
    for (int row = 0; row < h; ++row)
    {
        const uchar* s1 = source1.Image().constScanLine(places[0].y + row) + places[0].x * bpp1;
        const uchar* s2 = source2.Image().constScanLine(places[1].y + row) + places[1].x * bpp2;
        uchar* t = out.scanLine(places[2].y + row) + places[2].x * bppt;
        for (int x = 0; x < w; ++x, s1 += bpp1, s2 += bpp2, t += bppt)
        {
            for (int k = 0; k < 3; ++k)
            {
                // A factor outside 0..1 can push the sum out of byte range: s1 10 and s2 250 with
                // factor -0.5 give d -240, entry 120 and 250 + 120 = 370, stored as 255.
                const int value = s2[k] + table[static_cast<std::size_t>(s1[k] - s2[k] + 255)];
                t[k] = static_cast<uchar>(std::clamp(value, 0, 255));
            }
        }
    }
    target.Changed();
}
