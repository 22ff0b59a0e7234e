#pragma once

#include <cstdint>

// Conversion between PNG sample rows and the picture's rows (KitPNGDib): palette indices and grey
// samples stay packed (2 bits become 4, 16 bits keep the high byte), colour becomes blue, green,
// red through a gamma table, alpha goes to the alpha plane. count pixels are converted; the
// picture's columns are x0, x0 + dx, ... (dx > 1 for the interlace passes). A null gamma table is
// the identity.

void KitPNGDecodeRow(int color_type, int bit_depth, const std::uint8_t* png, int count,
                     std::uint8_t* dib, std::uint8_t* alpha, int x0, int dx,
                     const std::uint8_t* gamma);

// The reverse: bit_depth is the depth written (2 is written as 4); 16-bit samples get a low byte
// of 0.
void KitPNGEncodeRow(int color_type, int bit_depth, const std::uint8_t* dib,
                     const std::uint8_t* alpha, int count, int x0, int dx, std::uint8_t* png,
                     const std::uint8_t* gamma);

// Bytes of a PNG row of width pixels, and of one complete pixel (at least 1).
std::int64_t KitPNGRowBytes(int color_type, int bit_depth, int width);
int KitPNGPixelBytes(int color_type, int bit_depth);
