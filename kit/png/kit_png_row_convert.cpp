/*
 * Converts pixel rows between the PNG sample layout and the picture's layout. Grey and palette
 * rows stay packed: 16-bit samples keep their high byte, and 2-bit samples are widened to 4-bit
 * nibbles. Grey plus alpha splits into the picture row and a separate alpha plane. Colour rows are
 * reordered from red-green-blue to blue-green-red, optionally through a gamma table. Decode and
 * encode switch on the colour type, and colour rows go to templates fixed on bytes per sample,
 * alpha and gamma, so the per-pixel loops have no runtime branches on these.
 */
#include "kit/png/kit_png_row_convert.h"

#include <cstring>

namespace {

// Samples per pixel for a PNG colour type: 2 has three, 4 has two, 6 has four, and grey (0),
// palette (3) and any other value count as one.
int Channels(int color_type)
{
    switch (color_type)
    {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

// Reads sample i from a row packed high bits first. For example, with bits 2 and i 5 it reads byte
// 1 with shift 6 - 2 = 4, giving bits 5..4 of row[1]. Any depth other than 1, 2 or 4 is read as
// one whole byte.
inline int GetPacked(const std::uint8_t* row, int i, int bits)
{
    switch (bits)
    {
    case 1:
        return (row[i >> 3] >> (7 - (i & 7))) & 1;
    case 2:
        return (row[i >> 2] >> (6 - 2 * (i & 3))) & 3;
    case 4:
        return (row[i >> 1] >> ((i & 1) ? 0 : 4)) & 15;
    default:
        return row[i];
    }
}

// Clears only sample i's bits before ORing value in, so the neighbouring samples in the same byte
// survive. value is not masked, so it must already fit in bits. For example, bits 4 and i 3 write
// the low nibble of row[1].
inline void SetPacked(std::uint8_t* row, int i, int bits, int value)
{
    switch (bits)
    {
    case 1: {
        const int shift = 7 - (i & 7);
        row[i >> 3] = static_cast<std::uint8_t>((row[i >> 3] & ~(1 << shift)) | (value << shift));
        break;
    }
    case 2: {
        const int shift = 6 - 2 * (i & 3);
        row[i >> 2] = static_cast<std::uint8_t>((row[i >> 2] & ~(3 << shift)) | (value << shift));
        break;
    }
    case 4: {
        const int shift = (i & 1) ? 0 : 4;
        row[i >> 1] = static_cast<std::uint8_t>((row[i >> 1] & ~(15 << shift)) | (value << shift));
        break;
    }
    default:
        row[i] = static_cast<std::uint8_t>(value);
        break;
    }
}

// Colour rows: Step is the bytes per PNG sample (1 or 2, the high byte first), Alpha whether an
// alpha sample follows the colour.
template <int Step, bool Alpha, bool Gamma>
void DecodeColor(const std::uint8_t* png, int count, std::uint8_t* dib, std::uint8_t* alpha, int x0,
                 int dx, const std::uint8_t* gamma, std::uint8_t* source)
{
    // Bytes of one PNG pixel: for example, 16-bit colour with alpha is 2 * 4 = 8.
    constexpr int pixel = Step * (Alpha ? 4 : 3);
    std::uint8_t* out = dib + 3 * x0;
    std::uint8_t* kept = source ? source + 3 * x0 : nullptr;
    std::uint8_t* a = Alpha ? alpha + x0 : nullptr;
    const int out_step = 3 * dx;
    // The PNG row is read contiguously while the picture steps 3 * dx bytes, so an interlace pass
    // lands on every dx-th column.
    for (int i = 0; i < count; ++i, png += pixel, out += out_step)
    {
        if constexpr (Gamma)
        {
            // PNG stores red first and the picture stores blue first. At 16 bits, offsets 0, 2 and
            // 4 are the high bytes, and the low bytes are dropped.
            out[0] = gamma[png[2 * Step]];
            out[1] = gamma[png[Step]];
            out[2] = gamma[png[0]];
        }
        else
        {
            out[0] = png[2 * Step];
            out[1] = png[Step];
            out[2] = png[0];
        }
        if (kept)
        {
            // Keeps the raw file samples, before gamma, so that encoding can tell whether a shown
            // value is still what decoding made of it.
            kept[0] = png[2 * Step];
            kept[1] = png[Step];
            kept[2] = png[0];
            kept += out_step;
        }
        if constexpr (Alpha)
        {
            *a = png[3 * Step];
            a += dx;
        }
    }
}

// Gamma: the components go through KitPNGFileSample (an encoding table or kept file samples).
template <int Step, bool Alpha, bool Gamma>
void EncodeColor(const std::uint8_t* dib, const std::uint8_t* alpha, int count, int x0, int dx,
                 std::uint8_t* png, const std::uint8_t* gamma, const std::uint8_t* decode,
                 const std::uint8_t* source)
{
    constexpr int pixel = Step * (Alpha ? 4 : 3);
    const std::uint8_t* in = dib + 3 * x0;
    const std::uint8_t* kept = source ? source + 3 * x0 : nullptr;
    const std::uint8_t* a = Alpha ? alpha + x0 : nullptr;
    const int in_step = 3 * dx;
    // Only the high bytes are written below at 16 bits, so zeroing first gives every low byte 0.
    if constexpr (Step == 2)
        std::memset(png, 0, static_cast<std::size_t>(count) * pixel);
    for (int i = 0; i < count; ++i, png += pixel, in += in_step)
    {
        if constexpr (Gamma)
        {
            // source has the picture's blue-green-red layout, so kept + 2 holds the file's red and
            // matches in[2].
            png[0] = KitPNGFileSample(in[2], kept ? kept + 2 : nullptr, decode, gamma);
            png[Step] = KitPNGFileSample(in[1], kept ? kept + 1 : nullptr, decode, gamma);
            png[2 * Step] = KitPNGFileSample(in[0], kept, decode, gamma);
            if (kept)
                kept += in_step;
        }
        else
        {
            png[0] = in[2];
            png[Step] = in[1];
            png[2 * Step] = in[0];
        }
        if constexpr (Alpha)
        {
            png[3 * Step] = *a;
            a += dx;
        }
    }
}

template <bool Alpha, bool Gamma>
void DecodeColorStep(int bit_depth, const std::uint8_t* png, int count, std::uint8_t* dib,
                     std::uint8_t* alpha, int x0, int dx, const std::uint8_t* gamma,
                     std::uint8_t* source)
{
    // 16 bits means 2 bytes per sample. Any other depth takes the one-byte path, since PNG allows
    // only 8 or 16 bits for these colour types.
    if (bit_depth == 16)
        DecodeColor<2, Alpha, Gamma>(png, count, dib, alpha, x0, dx, gamma, source);
    else
        DecodeColor<1, Alpha, Gamma>(png, count, dib, alpha, x0, dx, gamma, source);
}

template <bool Alpha, bool Gamma>
void EncodeColorStep(int bit_depth, const std::uint8_t* dib, const std::uint8_t* alpha, int count,
                     int x0, int dx, std::uint8_t* png, const std::uint8_t* gamma,
                     const std::uint8_t* decode, const std::uint8_t* source)
{
    if (bit_depth == 16)
        EncodeColor<2, Alpha, Gamma>(dib, alpha, count, x0, dx, png, gamma, decode, source);
    else
        EncodeColor<1, Alpha, Gamma>(dib, alpha, count, x0, dx, png, gamma, decode, source);
}

} // namespace

std::int64_t KitPNGRowBytes(int color_type, int bit_depth, int width)
{
    // Rounds the row's bits up to whole bytes. For example, a 4-bit palette row of width 5 has 20
    // bits, and (20 + 7) / 8 = 3 bytes. Widening to 64 bits first keeps the product from
    // overflowing int.
    return (static_cast<std::int64_t>(width) * Channels(color_type) * bit_depth + 7) / 8;
}

const std::uint8_t* KitPNGGammaOrNull(const std::array<std::uint8_t, 256>& table)
{
    // Returns the table as soon as one entry differs from its index; an identity table yields
    // null, so callers can take the path without lookups.
    for (int i = 0; i < 256; ++i)
    {
        if (table[i] != i)
            return table.data();
    }
    return nullptr;
}

int KitPNGPixelBytes(int color_type, int bit_depth)
{
    const int bits = Channels(color_type) * bit_depth;
    // Sub-byte pixels count as one byte: for example, 2-bit grey gives 1, while 16-bit colour
    // gives 48 / 8 = 6.
    return bits < 8 ? 1 : bits / 8;
}

void KitPNGDecodeRow(int color_type, int bit_depth, const std::uint8_t* png, int count,
                     std::uint8_t* dib, std::uint8_t* alpha, int x0, int dx,
                     const std::uint8_t* gamma, std::uint8_t* source)
{
    switch (color_type)
    {
    case 0:
    case 3: {
        // Keeps only each sample's high byte, one byte per picture column.
        if (bit_depth == 16)
        {
            for (int i = 0; i < count; ++i)
                dib[x0 + i * dx] = png[2 * i];
            return;
        }
        // When the depths match and the columns are contiguous from 0, the packed bytes are
        // identical. Colour type 3 is passed to get the one-sample row size. 2-bit rows always
        // need the widening loop.
        if (bit_depth != 2 && dx == 1 && x0 == 0)
        {
            std::memcpy(dib, png, static_cast<std::size_t>(KitPNGRowBytes(3, bit_depth, count)));
            return;
        }
        // 2-bit samples are kept as 4-bit indices: grey levels spread over the 16-level ramp
        // (0, 5, 10, 15, as the format expands them), palette indices unchanged.
        const int dib_bits = bit_depth == 2 ? 4 : bit_depth;
        // Grey 0..3 times 5 gives 0, 5, 10, 15; for example, 2 becomes nibble 10.
        const int scale = (bit_depth == 2 && color_type == 0) ? 5 : 1;
        for (int i = 0; i < count; ++i)
            SetPacked(dib, x0 + i * dx, dib_bits, GetPacked(png, i, bit_depth) * scale);
        return;
    }
    case 4: {
        // A PNG pixel is grey then alpha, each step bytes. For example, with step 2 and i 1, grey
        // is png[4] and alpha is png[6], both high bytes.
        const int step = bit_depth == 16 ? 2 : 1;
        for (int i = 0; i < count; ++i)
        {
            dib[x0 + i * dx] = png[2 * step * i];
            alpha[x0 + i * dx] = png[2 * step * i + step];
        }
        return;
    }
    case 2:
        // A null table selects the instantiation without table lookups.
        if (gamma)
            DecodeColorStep<false, true>(bit_depth, png, count, dib, alpha, x0, dx, gamma, source);
        else
            DecodeColorStep<false, false>(bit_depth, png, count, dib, alpha, x0, dx, gamma, source);
        return;
    case 6:
        if (gamma)
            DecodeColorStep<true, true>(bit_depth, png, count, dib, alpha, x0, dx, gamma, source);
        else
            DecodeColorStep<true, false>(bit_depth, png, count, dib, alpha, x0, dx, gamma, source);
        return;
    // Other colour types leave the picture row untouched.
    default:
        return;
    }
}

void KitPNGEncodeRow(int color_type, int bit_depth, const std::uint8_t* dib,
                     const std::uint8_t* alpha, int count, int x0, int dx, std::uint8_t* png,
                     const std::uint8_t* gamma, const std::uint8_t* decode,
                     const std::uint8_t* source)
{
    switch (color_type)
    {
    case 0:
    case 3: {
        // Writes the high byte from the picture and a low byte of 0.
        if (bit_depth == 16)
        {
            for (int i = 0; i < count; ++i)
            {
                png[2 * i] = dib[x0 + i * dx];
                png[2 * i + 1] = 0;
            }
            return;
        }
        const std::size_t bytes = static_cast<std::size_t>(KitPNGRowBytes(3, bit_depth, count));
        if (dx == 1 && x0 == 0)
        {
            std::memcpy(png, dib, bytes);
            return;
        }
        // Zeroing leaves the padding bits after the last sample at 0, since SetPacked touches only
        // each sample's own bits.
        std::memset(png, 0, bytes);
        for (int i = 0; i < count; ++i)
            SetPacked(png, i, bit_depth, GetPacked(dib, x0 + i * dx, bit_depth));
        return;
    }
    case 4: {
        const int step = bit_depth == 16 ? 2 : 1;
        // At 8 bits the loop writes every byte; at 16 the low bytes need zeroing.
        if (step == 2)
            std::memset(png, 0, static_cast<std::size_t>(count) * 4);
        for (int i = 0; i < count; ++i)
        {
            png[2 * step * i] = dib[x0 + i * dx];
            png[2 * step * i + step] = alpha[x0 + i * dx];
        }
        return;
    }
    case 2:
        // The lookup path is also taken when only source is given, so unchanged pixels still get
        // the file's own samples under an identity table.
        if (gamma || source)
            EncodeColorStep<false, true>(bit_depth, dib, alpha, count, x0, dx, png, gamma, decode,
                                         source);
        else
            EncodeColorStep<false, false>(bit_depth, dib, alpha, count, x0, dx, png, gamma, decode,
                                          source);
        return;
    case 6:
        if (gamma || source)
            EncodeColorStep<true, true>(bit_depth, dib, alpha, count, x0, dx, png, gamma, decode,
                                        source);
        else
            EncodeColorStep<true, false>(bit_depth, dib, alpha, count, x0, dx, png, gamma, decode,
                                         source);
        return;
    // Other colour types write nothing.
    default:
        return;
    }
}
