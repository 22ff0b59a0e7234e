/*
 * Stretches a picture in two separable passes driven by integer weight tables. BuildWeightTable
 * turns a kernel into a run of source taps for each destination pixel along one axis. Resample
 * builds one table per axis, applies the row table to whole source rows into an int32 buffer, then
 * applies the column table to that buffer. It finally shifts the product of the two 1/256 scales
 * back to bytes.
 */
#include "captures/resampler.h"

#include "captures/resample_kernels.h"

#include <algorithm>
#include <cmath>

namespace captures {

namespace {

// Delphi's Round: half to even, which nearbyint gives in the default rounding mode.
int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

WeightTable BuildWeightTable(int src_len, int dst_len, int k)
{
    k = ValidKernelIndex(k);
    WeightTable table;
    table.first.reserve(static_cast<size_t>(dst_len) + 1);
    // Above 1 enlarges and below 1 shrinks: 320 onto 640 gives 2, and 320 onto 160 gives 0.5.
    const double ratio = static_cast<double>(dst_len) / src_len;
    const bool shrinking = ratio < 1.0;
    // When shrinking, the kernel is spread over 1/ratio source pixels so that every source pixel
    // is reached; a ratio of 0.5 doubles the width.
    const double width = shrinking ? KernelWidth(k) / ratio : KernelWidth(k);
    std::vector<WeightTable::Tap> pixel_taps;
    for (int i = 0; i < dst_len; ++i)
    {
        // Maps pixel centres onto source positions: with ratio 2, i = 0 gives -0.25 and i = 1
        // gives 0.25; with ratio 0.5, i = 0 gives 0.5.
        const double center = (i + 0.5) / ratio - 0.5;
        pixel_taps.clear();
        const int from = static_cast<int>(std::floor(center - width));
        const int to = static_cast<int>(std::ceil(center + width));
        for (int j = from; j <= to; ++j)
        {
            // Shrinking evaluates the kernel at the distance measured in destination pixels and
            // multiplies by ratio to offset the wider spread.
            const double weight = shrinking ? KernelValue(k, (center - j) * ratio) * ratio
                                            : KernelValue(k, center - j);
            // Weights are 1/256 fixed point, and taps that round to 0 are dropped.
            const int rounded = RoundHalfEven(256.0 * weight);
            if (rounded != 0)
                pixel_taps.push_back({std::clamp(j, 0, src_len - 1), rounded});
        }
        // If every tap rounded away, the source pixel at floor(center), clamped into the row,
        // takes the whole weight.
        if (pixel_taps.empty())
            pixel_taps.push_back(
                {std::clamp(static_cast<int>(std::floor(center)), 0, src_len - 1), 256});
        int sum = 0;
        for (const WeightTable::Tap& tap : pixel_taps)
            sum += tap.weight;
        // The rounding error goes to the middle kept tap: taps 64, 129, 64 sum to 257, so the
        // middle one becomes 128. A middle tap corrected to 0 is skipped below.
        pixel_taps[(pixel_taps.size() - 1) / 2].weight -= sum - 256;

        // Taps that the edge clamp made equal are merged; the sum stays the same.
        table.first.push_back(static_cast<int>(table.taps.size()));
        for (const WeightTable::Tap& tap : pixel_taps)
        {
            if (tap.weight == 0)
                continue;
            // Searching only from this pixel's first tap keeps merging from touching a neighbour's
            // taps.
            const auto begin = table.taps.begin() + table.first.back();
            auto same = std::find_if(begin, table.taps.end(), [&](const WeightTable::Tap& t) {
                return t.source == tap.source;
            });
            if (same != table.taps.end())
                same->weight += tap.weight;
            else
                table.taps.push_back(tap);
        }
    }
    // The closing entry lets first[i + 1] end pixel i's taps, the last pixel included.
    table.first.push_back(static_cast<int>(table.taps.size()));
    return table;
}

QImage Resample(const QImage& source, int width, int height, int k)
{
    // ARGB32 makes each pixel one uint32 with a channel per byte, which the shifts below read and
    // then write back in the same places.
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    if (src.isNull() || width <= 0 || height <= 0)
        return {};
    if (src.width() == width && src.height() == height)
        return src;
    k = ValidKernelIndex(k);

    const int src_w = src.width();
    const WeightTable rows = BuildWeightTable(src.height(), height, k);
    const WeightTable cols = BuildWeightTable(src_w, width, k);

    // Columns first: each destination row as weighted sums of source rows, four channels per
    // pixel in 1/256 units.
    std::vector<int32_t> between(static_cast<size_t>(src_w) * 4);
    // Row tap sources are clamped to 0..height-1, so every index into these cached scan lines is
    // in range.
    std::vector<const uint32_t*> lines(static_cast<size_t>(src.height()));
    for (int y = 0; y < src.height(); ++y)
        lines[y] = reinterpret_cast<const uint32_t*>(src.constScanLine(y));

    QImage result(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
    {
        std::fill(between.begin(), between.end(), 0);
        for (int t = rows.first[y]; t < rows.first[y + 1]; ++t)
        {
            const uint32_t* line = lines[rows.taps[t].source];
            const int32_t w = rows.taps[t].weight;
            int32_t* out = between.data();
            for (int x = 0; x < src_w; ++x, out += 4)
            {
                const uint32_t p = line[x];
                out[0] += w * static_cast<int32_t>(p & 0xFF);
                out[1] += w * static_cast<int32_t>((p >> 8) & 0xFF);
                out[2] += w * static_cast<int32_t>((p >> 16) & 0xFF);
                out[3] += w * static_cast<int32_t>(p >> 24);
            }
        }
        auto* target = reinterpret_cast<uint32_t*>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
        {
            int32_t sum[4] = {0, 0, 0, 0};
            for (int t = cols.first[x]; t < cols.first[x + 1]; ++t)
            {
                const int32_t* in = between.data() + static_cast<size_t>(cols.taps[t].source) * 4;
                const int32_t w = cols.taps[t].weight;
                sum[0] += w * in[0];
                sum[1] += w * in[1];
                sum[2] += w * in[2];
                sum[3] += w * in[3];
            }
            // Two passes of 1/256 weights leave sum in 1/65536 units, hence the shift by 16; a
            // full-weight 255 is 255 × 65536, well inside int32.
            uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c)
            {
                // Truncated, not rounded; only kernels with negative lobes can leave 0..255.
                const int32_t value = std::clamp(sum[c] >> 16, 0, 255);
                pixel |= static_cast<uint32_t>(value) << (8 * c);
            }
            target[x] = pixel;
        }
    }
    return result;
}

} // namespace captures
