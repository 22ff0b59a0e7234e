#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_types.h"

class KitBitmap;
class QImage;
class QPainter;

// Placement flags of the bitmap routines.
namespace KitPlace {
constexpr unsigned Clip = 0x0001;
constexpr unsigned Center = 0x0008;
constexpr unsigned Stretch = 0x0010;
constexpr unsigned Tile = 0x0020;
constexpr unsigned TransparentColor = 0x0040;
constexpr unsigned BitmapObject = 0x0080;
constexpr unsigned Masked = 0x0100;
// Stretch in proportion: both together fit the picture into the rectangle; 0x0200 alone keeps
// the rectangle's width and sizes the height in proportion, 0x0400 alone the other way round.
constexpr unsigned ProportionalWidth = 0x0200;
constexpr unsigned ProportionalHeight = 0x0400;
// Realise the picture's palette first: nothing to do in true colour.
constexpr unsigned Palette = 0x1000;
} // namespace KitPlace

// Inner's size placed in outer: left, centre or right, top, centre or bottom (centre offsets
// are the halved difference, truncated).
KitRect AlignRectInRect(Kit::TKitAlignment alignment, const KitRect& inner, const KitRect& outer);

// 1 when b is 1, 2 when moreover a is non-zero and c is zero, else 0.
int ItemStateIndex(int a, int b, int c);

// Sizes bitmap to r and fills it with color, unless color is kitClNone.
void PrepareBitmap(KitBitmap& bitmap, const KitRect& r, KitColor color);

// Copies r of src into image and builds mask: white where src has transparent_color, black
// elsewhere. The transparent pixels of image turn black, so the mask (AND) and the image (OR)
// drawn one after the other show the picture with those pixels left out.
void MakeTransparentImage(const QImage& src, const KitRect& r, QImage& image,
                          KitColor transparent_color, QImage& mask);
// Draws a masked pair into target (stretched when the sizes differ): the mask with AND, then
// the image with OR.
void DrawMaskedImage(QPainter& canvas, const KitRect& target, const QImage& image,
                     const QImage& mask);
// The same for the part src_rect of the pair.
void DrawMaskedImagePart(QPainter& canvas, const KitRect& target, const QImage& image,
                         const QImage& mask, const KitRect& src_rect);

// Places src_rect of bitmap into r by the placement flags: centred, stretched (nearest pixel),
// tiled from r's top-left, or at its own size at r's top-left; transparent by
// transparent_color with TransparentColor, by the bitmap's own transparency with BitmapObject,
// through mask with Masked. Drawing never leaves r. Covered (when given) becomes the rectangle
// the picture takes, or r when that is empty; nothing is drawn for an empty r.
void DrawBitmapInRect(QPainter& canvas, const KitRect& r, const KitBitmap& bitmap,
                      const KitRect& src_rect, KitColor transparent_color, unsigned flags,
                      const QImage* mask = nullptr, KitRect* covered = nullptr);
// The same for the whole bitmap; Covered starts empty.
void FillRectByStyle(QPainter& canvas, const KitRect& r, const KitBitmap& bitmap, KitRect& covered,
                     KitColor transparent_color, unsigned flags, const QImage* mask = nullptr);
