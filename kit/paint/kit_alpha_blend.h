#pragma once

#include "kit/core/kit_types.h"

#include <cstdint>

class QImage;
class QPainter;

// Blends src_rect of src onto dest_rect of the painter's picture by the kit's integer rule: the
// source region is brought to the destination's size (nearest pixel), a is alpha when
// constant_alpha, else the source pixel's fourth byte, and each colour channel becomes
// (s * a + d * (256 - a)) >> 8. So alpha 0 leaves the destination as it is and 255 over black
// gives 254 from white. The result is opaque: Qt reads the fourth byte as opacity, where the
// platform's devices ignore the 0 it would write there.
//
// The destination must be readable: a painter on a QImage (the kit's canvases are) or a
// QPixmap. On any other device the source is drawn with the painter's opacity a / 255, close to
// the rule but not exact. Only translations of the painter are followed exactly.
void AlphaBlendRect(QPainter& dest, const KitRect& dest_rect, const QImage& src,
                    bool constant_alpha, std::uint8_t alpha, const KitRect& src_rect);

// The rule itself on two pictures of the same size: dest becomes the blend of src over it.
// Both are 32 bits per pixel (RGB32 or ARGB32); dest's fourth byte is set to 0xFF.
void AlphaBlendPixels(QImage& dest, const QImage& src, bool constant_alpha, std::uint8_t alpha);
