#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_types.h"
#include "kit/paint/kit_color_ramp.h"

class QPainter;

// Drawing flags of the gradient fill.
namespace KitGradientFlag {
// Clip the drawing to r, moved by the offset.
constexpr unsigned Clip = 0x0001;
// Draw into an off-screen picture of r's size, then copy it to the canvas.
constexpr unsigned OffScreen = 0x0004;
// Realise the palette first: nothing to do in true colour.
constexpr unsigned Palette = 0x1000;
} // namespace KitGradientFlag

// Fills r with one band or shape per colour of colors: horizontal bands from the first colour on
// the left, vertical bands from the top, squares and ellipses round the centre, rectangles and
// triangles from a corner, lower indexes on top. Band i of n spans MulDiv(i, size, n) to
// MulDiv(i + 1, size, n). Nothing for missing or empty colors or an empty r. offset is the clip
// offset of the Clip flag (low word x, high word y). Drawing never leaves r.
void DrawGradient(QPainter& canvas, const KitRect& r, Kit::TKitGradientStyle style,
                  std::uint32_t offset, unsigned flags, const KitPalette& palette,
                  const KitColorList* colors);
