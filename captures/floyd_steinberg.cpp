/*
 * Maps an RGB picture onto a 256-entry palette by Floyd-Steinberg error diffusion.
 * DitherFloydSteinberg walks the rows in serpentine order, adds the carried error to each pixel,
 * asks a NearestColour cache for the closest entry and spreads what is left over into two rolling
 * error rows kept in sixteenths. The cache lives for one call and keeps one search result for each
 * 5-5-5 cell of colour space.
 */
#include "captures/floyd_steinberg.h"

#include <algorithm>
#include <array>
#include <limits>

namespace captures {

namespace {

// The nearest palette entry of each 5-5-5 cell, found when the cell is first met.
class NearestColour
{
public:
    // Only a reference to the palette is kept, so the palette must outlive this object. The -1
    // fill marks cells not searched yet; entries 0..255 fit in int16_t.
    explicit NearestColour(const Palette& palette) : m_palette(palette) { m_cache.fill(-1); }

    int Find(int r, int g, int b)
    {
        // For (200, 100, 50) the cell parts are 25, 12 and 6, and the search runs on the cell
        // centre (204, 100, 52). So every colour in a cell gets the entry found for that centre.
        const int cell = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
        int16_t& cached = m_cache[cell];
        if (cached < 0)
            cached = static_cast<int16_t>(
                Search(((r >> 3) << 3) | 4, ((g >> 3) << 3) | 4, ((b >> 3) << 3) | 4));
        return cached;
    }

private:
    int Search(int r, int g, int b) const
    {
        int best = 0;
        int best_distance = std::numeric_limits<int>::max();
        // The distance is squared Euclidean, and the strict comparison keeps the lowest index
        // among equally near entries.
        for (int i = 0; i < 256; ++i)
        {
            const uint32_t c = m_palette[i];
            const int dr = r - static_cast<int>((c >> 16) & 0xFF);
            const int dg = g - static_cast<int>((c >> 8) & 0xFF);
            const int db = b - static_cast<int>(c & 0xFF);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < best_distance)
            {
                best_distance = distance;
                best = i;
            }
        }
        return best;
    }

    const Palette& m_palette;
    std::array<int16_t, 32768> m_cache;
};

} // namespace

IndexedPicture DitherFloydSteinberg(const QImage& picture, const Palette& palette)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    IndexedPicture result;
    result.width = rgb.width();
    result.height = rgb.height();
    result.indexes.resize(static_cast<size_t>(result.width) * result.height);
    NearestColour nearest(palette);

    // Error rows in sixteenths, three channels, with one guard pixel at each end.
    const int w = result.width;
    // Slot 0 and slot w + 1 are guards: the ahead and below writes at x - 1 and x + 1 on a row's
    // ends land there instead of out of range, and the error put there is never read.
    std::vector<int> current(static_cast<size_t>(w + 2) * 3, 0);
    std::vector<int> next(current.size(), 0);
    for (int y = 0; y < result.height; ++y)
    {
        const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        uint8_t* out = result.indexes.data() + static_cast<size_t>(y) * w;
        const bool forward = (y % 2) == 0;
        const int step = forward ? 1 : -1;
        // After the swap, next holds the row just finished, so it is cleared before it collects
        // the errors for the row below.
        std::fill(next.begin(), next.end(), 0);
        for (int i = 0; i < w; ++i)
        {
            const int x = forward ? i : w - 1 - i;
            const uint32_t p = line[x];
            const int pixel[3] = {static_cast<int>((p >> 16) & 0xFF),
                                  static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
            int* here = current.data() + static_cast<size_t>(x + 1) * 3;
            int value[3];
            for (int c = 0; c < 3; ++c)
                value[c] = std::clamp(pixel[c] + ((here[c] + 8) >> 4), 0, 255);
            const int index = nearest.Find(value[0], value[1], value[2]);
            out[x] = static_cast<uint8_t>(index);
            const uint32_t chosen = palette[index];
            const int got[3] = {static_cast<int>((chosen >> 16) & 0xFF),
                                static_cast<int>((chosen >> 8) & 0xFF),
                                static_cast<int>(chosen & 0xFF)};
            // ahead follows the scan direction, so a right-to-left row pushes its 7/16 to the
            // left. below[c - 3 * step] is the pixel behind in the next row, and below[c + 3 *
            // step] the one ahead of it.
            int* ahead = here + 3 * step;
            int* below = next.data() + static_cast<size_t>(x + 1) * 3;
            for (int c = 0; c < 3; ++c)
            {
                const int error = value[c] - got[c];
                ahead[c] += 7 * error;
                below[c - 3 * step] += 3 * error;
                below[c] += 5 * error;
                below[c + 3 * step] += error;
            }
        }
        std::swap(current, next);
    }
    return result;
}

} // namespace captures
