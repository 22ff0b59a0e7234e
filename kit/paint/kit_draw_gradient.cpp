/*
 * Paints a colour list as a gradient. Paint turns each colour into a band, square, ellipse, corner
 * rectangle or corner triangle whose size grows with its index. DrawGradient checks its input,
 * then runs Paint either onto the canvas clipped to r, or into an off-screen image that is copied
 * to r. Vertical bands and all shapes are drawn from the last colour to the first. Shapes that
 * overlap therefore end with the smaller, lower-indexed ones on top.
 */
#include "kit/paint/kit_draw_gradient.h"

#include "kit/core/kit_color.h"
#include "kit/paint/kit_canvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace {

// i must lie within the list.
QColor ColorAt(const KitColorList& colors, int i)
{
    return QColor::fromRgb(KitColorToRgb(colors[static_cast<std::size_t>(i)]));
}

// Paints the gradient with R's top-left corner at (x0, y0) of the canvas.
void Paint(QPainter& canvas, int x0, int y0, int w, int h, Kit::TKitGradientStyle style,
           const KitColorList& colors)
{
    const int n = static_cast<int>(colors.size());
    if (style == Kit::gstHorizontal)
    {
        for (int i = 0; i < n; ++i)
        {
            // Neighbouring bands share their boundary value, so they tile the width with no gap or
            // overlap. Band n - 1 ends at MulDiv(n, w, n), which is w.
            KitFillRect(canvas, {x0 + KitMulDiv(i, w, n), y0, x0 + KitMulDiv(i + 1, w, n), y0 + h},
                        ColorAt(colors, i));
        }
        return;
    }
    if (style == Kit::gstVertical)
    {
        for (int i = n - 1; i >= 0; --i)
        {
            KitFillRect(canvas, {x0, y0 + KitMulDiv(i, h, n), x0 + w, y0 + KitMulDiv(i + 1, h, n)},
                        ColorAt(colors, i));
        }
        return;
    }
    // Shape centre, truncated: w 7 gives cx 3.
    const int cx = w / 2;
    const int cy = h / 2;
    for (int i = n - 1; i >= 0; --i)
    {
        const QColor color = ColorAt(colors, i);
        // Extent of shape i. The outermost shape (i = n - 1) gets the full w and h.
        const int dx = KitMulDiv(i + 1, w, n);
        const int dy = KitMulDiv(i + 1, h, n);
        // Shapes are drawn without outline, one pixel short of their right and bottom corner;
        // the origin cell of each corner style is one pixel wide to make up for it.
        const auto rect = [&](int x1, int y1, int x2, int y2) {
            KitFillShapeRect(canvas, x0 + x1, y0 + y1, x0 + x2, y0 + y2, color);
        };
        switch (style)
        {
        case Kit::gstSquare:
            // Half-extents dx/2 and dy/2 around the centre. The +2 on the far corner makes up for
            // the pixel that shape fills leave out.
            rect(cx - dx / 2, cy - dy / 2, cx + dx / 2 + 2, cy + dy / 2 + 2);
            break;
        case Kit::gstElliptic: {
            // Semi-axes are the scaled size divided by 1.4 and rounded. Example: with w 99 the
            // outermost gets 100 / 1.4, about 71, so its ellipse is wider than r and also covers
            // r's corners.
            const int a = KitRound(KitMulDiv(i + 1, w + 1, n) / 1.4);
            const int b = KitRound(KitMulDiv(i + 1, h + 1, n) / 1.4);
            KitFillShapeEllipse(canvas, x0 + cx - a, y0 + cy - b, x0 + cx + a, y0 + cy + b, color);
            break;
        }
        case Kit::gstTopLeft:
            rect(0, 0, 1 + dx, 1 + dy);
            break;
        case Kit::gstTopRight:
            // The far edge w + 1 loses one pixel in KitFillShapeRect, so the rectangle still ends
            // at column w - 1, r's last.
            rect(w - dx, 0, w + 1, 1 + dy);
            break;
        case Kit::gstBottomLeft:
            rect(0, h - dy, 1 + dx, h + 1);
            break;
        case Kit::gstBottomRight:
            rect(w - dx, h - dy, w + 1, h + 1);
            break;
        case Kit::gstTopLeftDiagonal:
            // Legs of 2*dx and 2*dy along the top and the side put the outermost hypotenuse
            // through r's opposite corner, because w/2w + h/2h = 1.
            KitFillShapePolygon(canvas,
                                QPolygon({QPoint(x0, y0), QPoint(x0 + 2 * dx, y0),
                                          QPoint(x0, y0 + 2 * dy), QPoint(x0, y0)}),
                                color);
            break;
        case Kit::gstTopRightDiagonal:
            KitFillShapePolygon(canvas,
                                QPolygon({QPoint(x0 + w, y0), QPoint(x0 + w - 2 * dx, y0),
                                          QPoint(x0 + w, y0 + 2 * dy), QPoint(x0 + w, y0)}),
                                color);
            break;
        default:
            return;
        }
    }
}

} // namespace

void DrawGradient(QPainter& canvas, const KitRect& r, Kit::TKitGradientStyle style,
                  std::uint32_t offset, unsigned flags, const KitPalette&,
                  const KitColorList* colors)
{
    if (!colors || colors->empty() || r.IsEmpty())
        return;
    // Values outside the range from gstHorizontal to gstTopRightDiagonal draw nothing.
    if (style < Kit::gstHorizontal || style > Kit::gstTopRightDiagonal)
        return;
    const int w = r.Width();
    const int h = r.Height();
    if (flags & KitGradientFlag::OffScreen)
    {
        // Corners a shape does not reach take the outermost colour rather than whatever a new
        // picture holds.
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(ColorAt(*colors, static_cast<int>(colors->size()) - 1));
        {
            // The inner scope ends the image's painter before the image is drawn onto the canvas.
            QPainter off(&image);
            // Painting at (0,0) in an image of r's size and copying it to r's corner limits the
            // picture to r without any clip.
            Paint(off, 0, 0, w, h, style, *colors);
        }
        canvas.drawImage(r.left, r.top, image);
        return;
    }
    canvas.save();
    // Squares and ellipses reach past r by a pixel or two; the kit never paints outside r.
    const Qt::ClipOperation operation = canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip;
    // IntersectClip keeps any clip the caller set. With none set, r becomes the clip.
    canvas.setClipRect(r.ToQRect(), operation);
    if ((flags & KitGradientFlag::Clip) && offset != 0)
    {
        // offset packs a signed 16-bit x in the low word and y in the high word. Example:
        // 0xFFFF0002 moves the clip 2 right and 1 up, and drawing is limited to where r and the
        // moved r overlap.
        canvas.setClipRect(r.ToQRect().translated(static_cast<std::int16_t>(offset & 0xFFFF),
                                                  static_cast<std::int16_t>(offset >> 16)),
                           Qt::IntersectClip);
    }
    Paint(canvas, r.left, r.top, w, h, style, *colors);
    // restore drops both clips again, leaving the caller's clip as it was.
    canvas.restore();
}
