/*
 * Positions rectangles and draws bitmaps by placement flags. DrawBitmapInRect asks Placement for
 * the target (centred, stretched, tiled or top-left at natural size), clips painting to r, and
 * hands each rectangle to DrawPicture. DrawPicture picks plain, masked or key-colour drawing.
 * Key-colour transparency takes two raster passes: MakeTransparentImage builds a mask that is
 * white where transparent and blacks out those pixels; DrawMaskedImagePart then ANDs the mask onto
 * the canvas and ORs the image over it.
 */
#include "kit/paint/kit_bitmap_placement.h"

#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_geometry.h"
#include "kit/paint/kit_canvas.h"

#include <QImage>
#include <QPainter>

KitRect AlignRectInRect(Kit::TKitAlignment alignment, const KitRect& inner, const KitRect& outer)
{
    const int w = inner.Width();
    const int h = inner.Height();
    // alignment is read as a 3 x 3 grid: value % 3 picks the column and value / 3 the row. Value 4
    // places a 30-wide inner in a 100-wide outer at dx (100 - 30) / 2 = 35.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const int dx = column == 0 ? 0 : column == 1 ? (outer.Width() - w) / 2 : outer.Width() - w;
    const int dy = row == 0 ? 0 : row == 1 ? (outer.Height() - h) / 2 : outer.Height() - h;
    return {outer.left + dx, outer.top + dy, outer.left + dx + w, outer.top + dy + h};
}

int ItemStateIndex(int a, int b, int c)
{
    if (b != 1)
        return 0;
    return a != 0 && c == 0 ? 2 : 1;
}

void PrepareBitmap(KitBitmap& bitmap, const KitRect& r, KitColor color)
{
    bitmap.SetSize(r.Width(), r.Height());
    // The bitmap is resized even when no fill follows.
    if (color == kitClNone || bitmap.Empty())
        return;
    bitmap.Image().fill(KitColorToQColor(color));
    bitmap.Changed();
}

void MakeTransparentImage(const QImage& src, const KitRect& r, QImage& image,
                          KitColor transparent_color, QImage& mask)
{
    image = KitOpaqueImage(src).copy(r.ToQRect()).convertToFormat(QImage::Format_RGB32);
    mask = QImage(image.size(), QImage::Format_RGB32);
    const QRgb key = KitColorToRgb(transparent_color) & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y)
    {
        QRgb* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        QRgb* bit = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const bool transparent = (pixel[x] & 0xFFFFFF) == key;
            // Key pixels become white in the mask and black in the image, so the AND pass keeps
            // the canvas there and the OR pass adds nothing. Other pixels are cleared to black by
            // the mask and then filled by the image.
            bit[x] = transparent ? 0xFFFFFFFF : 0xFF000000;
            if (transparent)
                pixel[x] = 0xFF000000;
        }
    }
}

void DrawMaskedImagePart(QPainter& canvas, const KitRect& target, const QImage& image,
                         const QImage& mask, const KitRect& src_rect)
{
    if (target.IsEmpty() || src_rect.IsEmpty())
        return;
    canvas.save();
    // Smoothing stays off so a scaled mask stays purely black and white.
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    canvas.drawImage(target.ToQRect(), mask.convertToFormat(QImage::Format_RGB32),
                     src_rect.ToQRect());
    canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    canvas.drawImage(target.ToQRect(), KitOpaqueImage(image), src_rect.ToQRect());
    canvas.restore();
}

void DrawMaskedImage(QPainter& canvas, const KitRect& target, const QImage& image,
                     const QImage& mask)
{
    DrawMaskedImagePart(canvas, target, image, mask, {0, 0, image.width(), image.height()});
}

namespace {

// Where the picture goes in d by the placement flags; tiles are listed in tiles.
KitRect Placement(const KitRect& d, int sw, int sh, unsigned flags, std::vector<KitRect>& tiles)
{
    if (flags & KitPlace::Center)
    {
        // A picture larger than d gets a negative offset and is cut by the clip set in
        // DrawBitmapInRect.
        const int x = d.left + (d.Width() - sw) / 2;
        const int y = d.top + (d.Height() - sh) / 2;
        return {x, y, x + sw, y + sh};
    }
    if (flags & KitPlace::Stretch)
    {
        const bool by_width = flags & KitPlace::ProportionalWidth;
        const bool by_height = flags & KitPlace::ProportionalHeight;
        if (by_width && by_height)
            return RectFitInto({0, 0, sw, sh}, d);
        if (by_width && sw > 0)
            return {d.left, d.top, d.right, d.top + KitMulDiv(sh, d.Width(), sw)};
        if (by_height && sh > 0)
            return {d.left, d.top, d.left + KitMulDiv(sw, d.Height(), sh), d.bottom};
        return d;
    }
    if (flags & KitPlace::Tile)
    {
        if (sw <= 0 || sh <= 0)
            return {};
        // d.Height() / sh + 1 rows, and likewise columns, cover d: height 100 with sh 30 gives 4
        // rows reaching 120, and the overhang is clipped. d is returned so the placement counts as
        // non-empty.
        for (int row = 0; row < d.Height() / sh + 1; ++row)
        {
            for (int column = 0; column < d.Width() / sw + 1; ++column)
            {
                const int x = d.left + column * sw;
                const int y = d.top + row * sh;
                tiles.push_back({x, y, x + sw, y + sh});
            }
        }
        return d;
    }
    return {d.left, d.top, d.left + sw, d.top + sh};
}

void DrawPicture(QPainter& canvas, const KitRect& target, const KitBitmap& bitmap,
                 const KitRect& src_rect, KitColor transparent_color, unsigned flags,
                 const QImage* mask)
{
    const QImage& picture = bitmap.Image();
    // The order of precedence is BitmapObject, then Masked with a usable mask, then
    // TransparentColor, then a plain copy; each scales src_rect to target.
    if (flags & KitPlace::BitmapObject)
    {
        // A bitmap drawn as an object shows its own transparency.
        if (bitmap.Transparent())
        {
            QImage image;
            QImage own_mask;
            MakeTransparentImage(picture, src_rect, image, bitmap.TransparentColor(), own_mask);
            DrawMaskedImage(canvas, target, image, own_mask);
        }
        else
        {
            canvas.drawImage(target.ToQRect(), KitOpaqueImage(picture), src_rect.ToQRect());
        }
        return;
    }
    if ((flags & KitPlace::Masked) && mask && !mask->isNull())
    {
        DrawMaskedImagePart(canvas, target, picture, *mask, src_rect);
        return;
    }
    if (flags & KitPlace::TransparentColor)
    {
        QImage image;
        QImage own_mask;
        MakeTransparentImage(picture, src_rect, image, transparent_color, own_mask);
        DrawMaskedImage(canvas, target, image, own_mask);
        return;
    }
    canvas.drawImage(target.ToQRect(), KitOpaqueImage(picture), src_rect.ToQRect());
}

} // namespace

void DrawBitmapInRect(QPainter& canvas, const KitRect& r, const KitBitmap& bitmap,
                      const KitRect& src_rect, KitColor transparent_color, unsigned flags,
                      const QImage* mask, KitRect* covered)
{
    if (r.IsEmpty())
        return;
    std::vector<KitRect> tiles;
    const KitRect placement = Placement(r, src_rect.Width(), src_rect.Height(), flags, tiles);
    // covered falls back to r when the placement is empty and is set before the empty-picture
    // checks, so callers get an area even when nothing is drawn.
    if (covered)
        *covered = placement.IsEmpty() ? r : placement;
    if (bitmap.Empty() || src_rect.IsEmpty() || placement.IsEmpty())
        return;
    canvas.save();
    // Pictures larger than r, tiles past its edges and offsets never paint outside r.
    canvas.setClipRect(r.ToQRect(), canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // With Tile, the returned d is not drawn itself; only the listed tiles are.
    if (tiles.empty())
        DrawPicture(canvas, placement, bitmap, src_rect, transparent_color, flags, mask);
    for (const KitRect& tile : tiles)
        DrawPicture(canvas, tile, bitmap, src_rect, transparent_color, flags, mask);
    canvas.restore();
}

void FillRectByStyle(QPainter& canvas, const KitRect& r, const KitBitmap& bitmap, KitRect& covered,
                     KitColor transparent_color, unsigned flags, const QImage* mask)
{
    // This is reset first so that an empty r, which returns before covered is written, leaves
    // covered empty.
    covered = {};
    DrawBitmapInRect(canvas, r, bitmap, {0, 0, bitmap.Width(), bitmap.Height()}, transparent_color,
                     flags, mask, &covered);
}
