#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace captures {

// One axis of a stretch: for each destination pixel the source taps and their integer weights
// (in 1/256), which always add up to 256. Built once per call and shared by every row or column.
struct WeightTable
{
    struct Tap
    {
        int source;
        int weight;
    };
    std::vector<int> first; // index into taps of each destination pixel's first tap, plus an end
    std::vector<Tap> taps;

    int Size() const { return static_cast<int>(first.size()) - 1; }
};

// The weights that stretch src_len pixels onto dst_len with kernel k (an invalid k is taken as
// the default kernel). Destination pixel i looks at source position (i + 0.5) / ratio - 0.5;
// shrinking widens the kernel by 1 / ratio; weights are rounded half to even and forced to a sum
// of 256 at the middle tap; taps beyond an edge repeat the edge pixel.
WeightTable BuildWeightTable(int src_len, int dst_len, int k);

// The whole source stretched onto width x height with kernel k, as a Format_ARGB32 picture.
// Equal sizes copy the pixels. Every channel, alpha too, is resampled with integer weights,
// columns first, and the result truncated (and clamped for the kernels with negative lobes).
QImage Resample(const QImage& source, int width, int height, int k);

} // namespace captures
