/*
 * Thin drawing steps over QPainter that keep to whole pixels. Rectangles and lines go through
 * fillRect, so no pen width or anti-aliasing blurs them. Ellipses and polygons are drawn inside a
 * scoped painter state with no pen and anti-aliasing off. KitLine leaves out its end point, which
 * lets KitPolyline chain segments without drawing a joint twice. KitDrawEdge converts a kit
 * rectangle to a QRect and back around the platform edge routine, so the adjustment reaches the
 * caller.
 */
#include "kit/paint/kit_canvas.h"

#include "platform/draw_edge.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace {

// Saves the painter's pen, brush and hints, and sets the aliased fill that shapes need.
class ShapeScope
{
public:
    // The save here pairs with the restore in the destructor, so one scope must bracket exactly
    // one shape.
    ShapeScope(QPainter& canvas, const QColor& color) : m_canvas(canvas)
    {
        m_canvas.save();
        m_canvas.setRenderHint(QPainter::Antialiasing, false);
        m_canvas.setPen(Qt::NoPen);
        m_canvas.setBrush(color);
    }
    ~ShapeScope() { m_canvas.restore(); }

private:
    QPainter& m_canvas;
};

} // namespace

void KitFillRect(QPainter& canvas, const KitRect& r, const QColor& color)
{
    if (!r.IsEmpty())
        canvas.fillRect(r.ToQRect(), color);
}

void KitFrameRect(QPainter& canvas, const KitRect& r, const QColor& color)
{
    if (r.IsEmpty())
        return;
    // Top and bottom rows span the full width and the side columns overlap them at the corners.
    // Example: r (0,0,4,3) fills rows 0 and 2 and columns 0 and 3.
    KitFillRect(canvas, {r.left, r.top, r.right, r.top + 1}, color);
    KitFillRect(canvas, {r.left, r.bottom - 1, r.right, r.bottom}, color);
    KitFillRect(canvas, {r.left, r.top, r.left + 1, r.bottom}, color);
    KitFillRect(canvas, {r.right - 1, r.top, r.right, r.bottom}, color);
}

void KitLine(QPainter& canvas, QPoint from, QPoint to, const QColor& color)
{
    if (from == to)
        return;
    if (from.y() == to.y())
    {
        // Left to right [from, to); right to left (to, from].
        const int x0 = from.x() < to.x() ? from.x() : to.x() + 1;
        // Example: from x 5 to x 2 gives x0 3 and x1 6, so pixels 3, 4 and 5 are filled and the
        // end x 2 is not.
        const int x1 = from.x() < to.x() ? to.x() : from.x() + 1;
        canvas.fillRect(QRect(x0, from.y(), x1 - x0, 1), color);
        return;
    }
    if (from.x() == to.x())
    {
        // Same rule for vertical lines: top-down is [from, to), bottom-up is (to, from].
        const int y0 = from.y() < to.y() ? from.y() : to.y() + 1;
        const int y1 = from.y() < to.y() ? to.y() : from.y() + 1;
        canvas.fillRect(QRect(from.x(), y0, 1, y1 - y0), color);
        return;
    }
    // Slanted lines: Bresenham's steps from the start, the end point left out.
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    // dy is kept negative so that a single error term, starting at dx + dy, balances the steps on
    // both axes.
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    // The test comes before the fill, so reaching `to` ends the loop with the end point undrawn.
    while (x != to.x() || y != to.y())
    {
        canvas.fillRect(QRect(x, y, 1, 1), color);
        const int twice = 2 * error;
        // twice >= dy steps x and twice <= dx steps y. Both can hold in one pass, which gives a
        // diagonal step.
        if (twice >= dy)
        {
            error += dy;
            x += sx;
        }
        if (twice <= dx)
        {
            error += dx;
            y += sy;
        }
    }
}

void KitPolyline(QPainter& canvas, std::initializer_list<QPoint> points, const QColor& color)
{
    // previous points into the initializer list, whose elements live until this call returns.
    const QPoint* previous = nullptr;
    for (const QPoint& point : points)
    {
        if (previous)
            KitLine(canvas, *previous, point, color);
        previous = &point;
    }
}

void KitFillShapeRect(QPainter& canvas, int x1, int y1, int x2, int y2, const QColor& color)
{
    // Right and bottom are one less than the larger corner. Example: corners (2,2) and (6,5) fill
    // x 2 to 4 and y 2 to 3.
    const KitRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) - 1, std::max(y1, y2) - 1};
    KitFillRect(canvas, r, color);
}

void KitFillShapeEllipse(QPainter& canvas, int x1, int y1, int x2, int y2, const QColor& color)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    // Width and height also drop one pixel. Corners (0,0) and (1,1) give width 0, so nothing is
    // drawn.
    const int width = std::max(x1, x2) - left - 1;
    const int height = std::max(y1, y2) - top - 1;
    if (width <= 0 || height <= 0)
        return;
    ShapeScope scope(canvas, color);
    canvas.drawEllipse(QRect(left, top, width, height));
}

void KitFillShapePolygon(QPainter& canvas, const QPolygon& points, const QColor& color)
{
    // Fewer than three points enclose no area.
    if (points.size() < 3)
        return;
    ShapeScope scope(canvas, color);
    canvas.drawPolygon(points);
}

QImage KitOpaqueImage(const QImage& image)
{
    // Only ARGB32 is reinterpreted. The new image wraps the same bytes as RGB32, so Qt ignores the
    // alpha byte.
    if (image.format() != QImage::Format_ARGB32)
        return image;
    return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                  QImage::Format_RGB32);
}

bool KitDrawEdge(QPainter& canvas, KitRect& r, unsigned edge, unsigned flags)
{
    // The platform routine works on a QRect. r is written back from it even when no Adjust flag
    // was given.
    QRect rect = r.ToQRect();
    const bool drawn = platform::DrawEdge(canvas, rect, edge, flags);
    r = KitRect::FromQRect(rect);
    return drawn;
}
