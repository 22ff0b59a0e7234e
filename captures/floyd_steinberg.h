#pragma once

#include "captures/octree_quantizer.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace captures {

// Palette indexes of a picture, row after row.
struct IndexedPicture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indexes;
};

// Maps picture onto palette with Floyd-Steinberg error diffusion on a serpentine scan (each row
// runs the other way than the one before). Errors are carried in sixteenths (7, 3, 5, 1) and
// rounded as (error + 8) >> 4; the corrected colour is clamped to 0..255 and matched to the
// nearest palette entry, looked up once per 5-5-5 cell.
IndexedPicture DitherFloydSteinberg(const QImage& picture, const Palette& palette);

} // namespace captures
