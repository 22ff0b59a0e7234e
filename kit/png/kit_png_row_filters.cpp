/*
 * Applies and undoes the PNG row filters Sub, Up, Average and Paeth. The public functions switch
 * on bpp to a template with a compile-time pixel size, and any bpp other than 1, 2, 3, 4 or 6
 * takes the 8-byte instantiation. Filtering subtracts and unfiltering adds the same predictor
 * modulo 256, both treating the left neighbour of the first bpp bytes as 0. KitPNGFilterScore
 * rates a filtered row so a caller can compare filters.
 */
#include "kit/png/kit_png_row_filters.h"

#include <cstdlib>
#include <cstring>

namespace {

// The Paeth predictor without branches, so that noisy rows cost no mispredictions: the nearest
// of a, b, c to a + b - c, ties going to a, then b.
inline int Paeth(int a, int b, int c)
{
    // a + b - c minus a is b - c, minus b is a - c, and minus c is their sum. For example, a 10, b
    // 20, c 12 gives distances 8, 2 and 6, so b (20) wins.
    const int p = b - c;
    const int q = a - c;
    const int pa = std::abs(p);
    const int pb = std::abs(q);
    const int pc = std::abs(p + q);
    const int nearer = pb < pa ? b : a;
    const int smaller = pb < pa ? pb : pa;
    return pc < smaller ? c : nearer;
}

template <int Bpp>
void UnfilterFixed(int filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t size)
{
    switch (filter)
    {
    // The first Bpp bytes have no left neighbour and stay as they are. Going left to right means
    // row[i - Bpp] is already unfiltered.
    case 1:
        for (std::size_t i = Bpp; i < size; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + row[i - Bpp]);
        break;
    case 2:
        for (std::size_t i = 0; i < size; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + prior[i]);
        break;
    case 3:
        // With a left neighbour of 0 the average is prior / 2. The sums, up to 510, are formed in
        // int before the shift, so they do not wrap.
        for (std::size_t i = 0; i < Bpp && i < size; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + (prior[i] >> 1));
        for (std::size_t i = Bpp; i < size; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - Bpp] + prior[i]) >> 1));
        break;
    case 4:
        // Paeth with a = c = 0 picks b, so the first bytes just add prior.
        for (std::size_t i = 0; i < Bpp && i < size; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + prior[i]);
        for (std::size_t i = Bpp; i < size; ++i)
            row[i] =
                static_cast<std::uint8_t>(row[i] + Paeth(row[i - Bpp], prior[i], prior[i - Bpp]));
        break;
    default:
        break;
    }
}

template <int Bpp>
void FilterFixed(int filter, const std::uint8_t* row, const std::uint8_t* prior, std::uint8_t* out,
                 std::size_t size)
{
    // Clamps the first-pixel span for rows shorter than one pixel.
    const std::size_t head = size < Bpp ? size : Bpp;
    switch (filter)
    {
    case 1:
        std::memcpy(out, row, head);
        for (std::size_t i = Bpp; i < size; ++i)
            out[i] = static_cast<std::uint8_t>(row[i] - row[i - Bpp]);
        break;
    case 2:
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<std::uint8_t>(row[i] - prior[i]);
        break;
    case 3:
        for (std::size_t i = 0; i < head; ++i)
            out[i] = static_cast<std::uint8_t>(row[i] - (prior[i] >> 1));
        for (std::size_t i = Bpp; i < size; ++i)
            out[i] = static_cast<std::uint8_t>(row[i] - ((row[i - Bpp] + prior[i]) >> 1));
        break;
    case 4:
        for (std::size_t i = 0; i < head; ++i)
            out[i] = static_cast<std::uint8_t>(row[i] - prior[i]);
        for (std::size_t i = Bpp; i < size; ++i)
            out[i] =
                static_cast<std::uint8_t>(row[i] - Paeth(row[i - Bpp], prior[i], prior[i - Bpp]));
        break;
    default:
        // Type 0 and any unknown type copy the row unchanged.
        std::memcpy(out, row, size);
        break;
    }
}

} // namespace

void KitPNGUnfilterRow(int filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t size,
                       int bpp)
{
    switch (bpp)
    {
    case 1:
        return UnfilterFixed<1>(filter, row, prior, size);
    case 2:
        return UnfilterFixed<2>(filter, row, prior, size);
    case 3:
        return UnfilterFixed<3>(filter, row, prior, size);
    case 4:
        return UnfilterFixed<4>(filter, row, prior, size);
    case 6:
        return UnfilterFixed<6>(filter, row, prior, size);
    default:
        return UnfilterFixed<8>(filter, row, prior, size);
    }
}

void KitPNGFilterRow(int filter, const std::uint8_t* row, const std::uint8_t* prior,
                     std::uint8_t* out, std::size_t size, int bpp)
{
    switch (bpp)
    {
    case 1:
        return FilterFixed<1>(filter, row, prior, out, size);
    case 2:
        return FilterFixed<2>(filter, row, prior, out, size);
    case 3:
        return FilterFixed<3>(filter, row, prior, out, size);
    case 4:
        return FilterFixed<4>(filter, row, prior, out, size);
    case 6:
        return FilterFixed<6>(filter, row, prior, out, size);
    default:
        return FilterFixed<8>(filter, row, prior, out, size);
    }
}

int KitPNGFilterScore(const std::uint8_t* filtered, std::size_t size)
{
    int score = 0;
    // Each byte is compared with the two before it, so counting starts at 2 and rows under 3 bytes
    // score 0. For example, 5, 5, 7, 5 scores 1, from the last byte matching position 1.
    for (std::size_t j = 2; j < size; ++j)
        score += (filtered[j] == filtered[j - 1] || filtered[j] == filtered[j - 2]) ? 1 : 0;
    return score;
}
