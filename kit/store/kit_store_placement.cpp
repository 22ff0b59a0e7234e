/*
 * Draws a region of a picture into a rectangle through a QPainter: at its own size at the
 * top-left, centred, stretched or tiled, with or without a mask. KitPlacePicture works out the
 * target rectangle from the flags. When no usable mask is given, it builds one from a transparent
 * colour. It then draws through KitMaskedCopy, which ANDs the black-and-white mask onto the canvas
 * and then ORs the picture over it. The painter's state is saved and restored around the drawing,
 * so a clip set here does not outlast the call.
 */
#include "kit/store/kit_store_placement.h"

#include "kit/core/kit_color.h"
#include "kit/core/kit_geometry.h"

#include <QPainter>

namespace {

// The mask as black (bit 0) and white (bit 1) pixels, whatever its colour table says.
QImage BlackWhiteMask(const QImage& mask)
{
    QImage mono = mask.convertToFormat(QImage::Format_Mono);
    // Setting the table after the conversion fixes bit 0 as black and bit 1 as white, whatever
    // table the converted image carried.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return mono.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void KitMaskedCopy(QPainter& canvas, const QRect& target, const QImage& image, const QImage& mask,
                   const QRect& source)
{
    // Kept so the caller's composition mode returns after the two raster passes.
    const QPainter::CompositionMode old_mode = canvas.compositionMode();
    canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    canvas.drawImage(target, BlackWhiteMask(mask), source);
    canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    // Where the mask is white the picture is black, and ORing black leaves the kept target
    // unchanged.
    canvas.drawImage(target, image.convertToFormat(QImage::Format_RGB32), source);
    canvas.setCompositionMode(old_mode);
}

void KitMakeTransparentImage(const QImage& image, KitColor transparent_color, QImage& masked_image,
                             QImage& mask)
{
    masked_image = image.convertToFormat(QImage::Format_RGB32);
    mask = QImage(image.size(), QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Every pixel starts opaque (bit 0); only pixels matching the key get bit 1.
    mask.fill(0);
    // Alpha is masked off on both sides, so only the RGB value decides a match.
    const QRgb key = KitColorToRgb(transparent_color) & 0xFFFFFF;
    for (int y = 0; y < masked_image.height(); ++y)
    {
        auto* row = reinterpret_cast<QRgb*>(masked_image.scanLine(y));
        for (int x = 0; x < masked_image.width(); ++x)
        {
            if ((row[x] & 0xFFFFFF) != key)
                continue;
            // Blackened so that the OR pass of the masked copy leaves the target as it was under
            // these pixels.
            row[x] = qRgb(0, 0, 0);
            mask.setPixel(x, y, 1);
        }
    }
}

KitRect KitPlacePicture(QPainter& canvas, const KitRect& r, const QImage& image,
                        const KitRect& source, const QImage& mask, KitColor transparent_color,
                        int flags)
{
    if (r.IsEmpty() || image.isNull())
        return r;
    const int sw = source.Width();
    const int sh = source.Height();
    // The default is the source size at r's top-left: r (10,10,110,60) with a 40x20 source gives
    // (10,10,50,30).
    KitRect placement{r.left, r.top, r.left + sw, r.top + sh};
    if (flags & kKitPlaceCenter)
    {
        // Integer halving of the spare room: r 100 wide with a source 40 wide gives left = r.left
        // + 30. A source larger than r gets a negative offset and overhangs r on both sides.
        placement.left = r.left + (r.Width() - sw) / 2;
        placement.top = r.top + (r.Height() - sh) / 2;
        placement.right = placement.left + sw;
        placement.bottom = placement.top + sh;
    }
    else if (flags & kKitPlaceStretch)
    {
        placement = r;
        const bool keep_width = flags & kKitPlaceKeepWidth;
        const bool keep_height = flags & kKitPlaceKeepHeight;
        // With one keep flag, the other side is scaled by r's length over the source's: a 40x20
        // source kept to a width of 100 gets height 20*100/40 = 50. A zero source side leaves r
        // unscaled.
        if (keep_width && keep_height)
            placement = RectFitInto(source, r);
        else if (keep_width && sw > 0)
            placement.bottom = r.top + KitMulDiv(sh, r.Width(), sw);
        else if (keep_height && sh > 0)
            placement.right = r.left + KitMulDiv(sw, r.Height(), sh);
    }

    QImage picture = image;
    QImage picture_mask = mask;
    // A supplied mask takes precedence; the colour mask is built only when 0x0100 is absent or its
    // mask is null.
    bool masked = (flags & kKitPlaceMasked) && !mask.isNull();
    if (!masked && (flags & kKitPlaceTransparent))
    {
        KitMakeTransparentImage(image, transparent_color, picture, picture_mask);
        masked = true;
    }
    const auto draw = [&](const KitRect& target) {
        if (masked)
            KitMaskedCopy(canvas, target.ToQRect(), picture, picture_mask, source.ToQRect());
        else
            canvas.drawImage(target.ToQRect(), picture, source.ToQRect());
    };

    // The save/restore pair confines the clip to this call.
    canvas.save();
    if (flags & kKitPlaceClip)
        canvas.setClipRect(r.ToQRect(), Qt::IntersectClip);
    // Tiling is ignored when centring or stretching is asked for, and it needs both source sides
    // non-zero because they divide the counts below.
    if ((flags & kKitPlaceTile) && !(flags & (kKitPlaceCenter | kKitPlaceStretch)) && sw > 0 &&
        sh > 0)
    {
        // The counts run to width / sw inclusive, so a partial last tile is drawn too: width 100
        // with sw 40 gives columns at offsets 0, 40 and 80, and width 80 also gives three, the
        // last starting at r.right.
        for (int row = 0; row <= r.Height() / sh; ++row)
        {
            for (int column = 0; column <= r.Width() / sw; ++column)
            {
                const int x = r.left + column * sw;
                const int y = r.top + row * sh;
                draw({x, y, x + sw, y + sh});
            }
        }
        // A tiled picture reports r as the covered rectangle.
        placement = r;
    }
    else if (!placement.IsEmpty())
    {
        draw(placement);
    }
    canvas.restore();
    // An empty placement, such as one from a zero-sized source, reports r instead.
    return placement.IsEmpty() ? r : placement;
}
