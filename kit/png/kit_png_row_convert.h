#pragma once

#include <array>
#include <cstdint>

// Conversion between PNG sample rows and the picture's rows (KitPNGDib): palette indices and grey
// samples stay packed (2 bits become 4, 16 bits keep the high byte), colour becomes blue, green,
// red through a gamma table, alpha goes to the alpha plane. count pixels are converted; the
// picture's columns are x0, x0 + dx, ... (dx > 1 for the interlace passes). A null gamma table is
// the identity. A colour row can also keep the file's own samples (source, laid out as the
// picture's row, high bytes at 16 bits; null when not kept).

void KitPNGDecodeRow(int color_type, int bit_depth, const std::uint8_t* png, int count,
                     std::uint8_t* dib, std::uint8_t* alpha, int x0, int dx,
                     const std::uint8_t* gamma, std::uint8_t* source = nullptr);

// The reverse: bit_depth is the depth written (2 is written as 4); 16-bit samples get a low byte
// of 0. Colour components are written as KitPNGFileSample gives them, with gamma the encoding
// table and decode the table they were read through.
void KitPNGEncodeRow(int color_type, int bit_depth, const std::uint8_t* dib,
                     const std::uint8_t* alpha, int count, int x0, int dx, std::uint8_t* png,
                     const std::uint8_t* gamma, const std::uint8_t* decode = nullptr,
                     const std::uint8_t* source = nullptr);

// A gamma table, or null when it is the identity.
const std::uint8_t* KitPNGGammaOrNull(const std::array<std::uint8_t, 256>& table);

// The sample a colour component is written as: the file's own (*source) while the shown value is
// still what decoding made of it, else the shown value through the encoding table. So a picture
// nobody changed is written back with the file's samples, though decoding maps several samples to
// one shown value. Null tables are the identity; a null source has no file sample.
inline std::uint8_t KitPNGFileSample(std::uint8_t shown, const std::uint8_t* source,
                                     const std::uint8_t* decode, const std::uint8_t* encode)
{
    if (source && (decode ? decode[*source] : *source) == shown)
        return *source;
    return encode ? encode[shown] : shown;
}

// Bytes of a PNG row of width pixels, and of one complete pixel (at least 1).
std::int64_t KitPNGRowBytes(int color_type, int bit_depth, int width);
int KitPNGPixelBytes(int color_type, int bit_depth);
