#pragma once

#include "kit/core/kit_exception.h"
#include "kit/core/kit_types.h"

#include <QPoint>

class KitBitmap;

// A bitmap that is neither 24 nor 32 bits per pixel where the blend needs one
// ("Wrong PixelFormat in Target bitmap!").
KIT_FIXED_ERROR(EKitWrongPixelFormat, KitException, "Wrong PixelFormat")

// Per-pixel effects on 24- and 32-bit bitmaps. Each reads rect of source and writes the result to
// dest with rect's top-left at dest_point. Only the three colour bytes of a pixel are written; a
// 32-bit pixel keeps its fourth byte. dest takes source's pixel format first; a source of any
// other format is simply copied into dest whole. The work is clipped to both bitmaps, so a
// rectangle or point reaching past either never touches memory outside them. dest may be source.

// g = T30[byte 0] + T11[byte 1] + T59[byte 2] on every colour byte, Tn[i] = round(i * n / 100)
// half to even: white turns 254, pure blue (byte 0) 76.
void BmpGrayscale(const KitBitmap& source, const KitRect& rect, KitBitmap& dest, QPoint dest_point);
// The rows of rect in reverse order.
void BmpFlipVertical(const KitBitmap& source, const KitRect& rect, KitBitmap& dest,
                     QPoint dest_point);
// Each row's pixels in reverse order.
void BmpFlipHorizontal(const KitBitmap& source, const KitRect& rect, KitBitmap& dest,
                       QPoint dest_point);
// Each colour byte b becomes 255 - b.
void BmpInvert(const KitBitmap& source, const KitRect& rect, KitBitmap& dest, QPoint dest_point);
// Each colour byte b becomes b + delta (-255..255), kept within 0..255.
void BmpBrightness(const KitBitmap& source, const KitRect& rect, KitBitmap& dest, QPoint dest_point,
                   int delta);
// t = s2 + round((s1 - s2) * factor) per colour byte: factor 1 gives source1, 0 source2. rect is
// in source1, source2_point its match in source2, target_point where it goes in target. All three
// bitmaps must be 24 or 32 bits (checked in the order Source 1, Source 2, Target, before
// anything else); each is read with its own pixel size. Results outside 0..255 (a factor outside
// 0..1) are kept within it, whatever the factor; a factor that is not a number gives source1.
void BlendBitmaps(const KitBitmap& source1, const KitBitmap& source2, const KitRect& rect,
                  QPoint source2_point, KitBitmap& target, float factor, QPoint target_point);
