#pragma once

#include "kit/core/kit_types.h"

#include <QImage>

class QPainter;

// How the image lists put a picture into a rectangle. Flags (bits of a 16-bit word): 0x0001 clip
// to the rectangle; 0x0008 centred; 0x0010 stretched (with 0x0200 and 0x0400 both, fitted keeping
// its proportions at the top-left; 0x0200 alone keeps the width and scales the height, 0x0400
// alone the reverse); 0x0020 tiled from the top-left (rows and columns up to one past the
// rectangle); none of these: its own size at the top-left; 0x0040 transparent by a colour;
// 0x0100 the picture comes with a mask.
constexpr int kKitPlaceClip = 0x0001;
constexpr int kKitPlaceCenter = 0x0008;
constexpr int kKitPlaceStretch = 0x0010;
constexpr int kKitPlaceTile = 0x0020;
constexpr int kKitPlaceTransparent = 0x0040;
constexpr int kKitPlaceMasked = 0x0100;
constexpr int kKitPlaceKeepWidth = 0x0200;
constexpr int kKitPlaceKeepHeight = 0x0400;

// The masked copy: the mask (bit 0 black, bit 1 white) is ANDed onto the target, then the image
// ORed onto it, so mask bit 1 keeps the target (where the image is black). source is the region
// of image and mask; target may differ in size (stretched).
void KitMaskedCopy(QPainter& canvas, const QRect& target, const QImage& image, const QImage& mask,
                   const QRect& source);
// A mask of the pixels of image that are transparent_color (bit 1), and image with those pixels
// made black, ready for the masked copy.
void KitMakeTransparentImage(const QImage& image, KitColor transparent_color, QImage& masked_image,
                             QImage& mask);

// Draws the source region of image into r by flags; mask is used with 0x0100, transparent_color
// with 0x0040. Returns the rectangle covered (r when the placement is empty).
KitRect KitPlacePicture(QPainter& canvas, const KitRect& r, const QImage& image,
                        const KitRect& source, const QImage& mask, KitColor transparent_color,
                        int flags);
