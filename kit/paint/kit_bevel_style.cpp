/*
 * Draws the kit's own bevels and drop-shadow frames into a QPainter and shrinks the caller's
 * rectangle in place, so the next layer is drawn inside what each one leaves. DrawBevelStyle
 * answers true only when it shrank r.
 */
#include "kit/paint/kit_bevel_style.h"

#include "kit/core/kit_color.h"
#include "kit/paint/kit_canvas.h"

#include <QPainter>
#include <QPolygon>

bool DrawBevelStyle(QPainter& canvas, KitRect& r, int style, KitColor light_color,
                    KitColor shadow_color, int width)
{
    if (width <= 0 || style == Kit::bvNone || style == Kit::bvShadow)
        return false;
    // Values outside bvNone..bvFlat, and bvSpace, draw nothing and leave r as it was.
    if (style == Kit::bvSpace || style < Kit::bvNone || style > Kit::bvFlat)
        return false;
    if (style == Kit::bvFlat)
    {
        KitFillRect(canvas, r, KitColorToQColor(shadow_color));
        return false;
    }

    // c1 paints the bottom and right parts, c2 the top and left parts.
    QColor c1 = KitColorToQColor(shadow_color);
    QColor c2 = KitColorToQColor(light_color);
    if (style == Kit::bvLowered || style == Kit::bvFrameLowered)
        std::swap(c1, c2);
    else if (style == Kit::bvNormal)
        c1 = c2 = QColor(Qt::black);

    // Each pass k paints c1 on the rectangle moved k + 1 pixels in from the top-left, then c2 on
    // the one k + 1 pixels smaller at the bottom-right. After the last pass c2 covers the top-left
    // and a band of c1, width pixels wide, stays on the right and bottom. The frame takes width +
    // 1 pixels a side: {0,0,10,10} with width 1 becomes {2,2,8,8}.
    if (style == Kit::bvFrameLowered || style == Kit::bvFrameRaised)
    {
        for (int k = 0; k < width; ++k)
        {
            KitFillRect(canvas, {r.left + k + 1, r.top + k + 1, r.right, r.bottom}, c1);
            KitFillRect(canvas, {r.left, r.top, r.right - k - 1, r.bottom - k - 1}, c2);
        }
        r = {r.left + width + 1, r.top + width + 1, r.right - width - 1, r.bottom - width - 1};
        return true;
    }

    // bvLowered, bvRaised, bvNormal: lines and polygons on the rectangle's last row and column.
    r.bottom -= 1;
    if (width == 1)
    {
        r.right -= 1;
        KitPolyline(canvas, {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}}, c2);
        KitPolyline(canvas, {{r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}, c1);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    else
    {
        const KitRect i{r.left + width, r.top + width, r.right - width, r.bottom - width};
        KitFillShapePolygon(canvas,
                            QPolygon({QPoint(r.left, r.bottom + 1), QPoint(i.left, i.bottom),
                                      QPoint(i.right, i.bottom), QPoint(i.right, i.top),
                                      QPoint(r.right, r.top), QPoint(r.right, r.bottom + 1)}),
                            c1);
        KitFillShapePolygon(canvas,
                            QPolygon({QPoint(r.left, r.bottom), QPoint(i.left, i.bottom),
                                      QPoint(i.left, i.top), QPoint(i.right - 1, i.top),
                                      QPoint(r.right - 1, r.top), QPoint(r.left, r.top)}),
                            c2);
        r = {i.left, i.top, i.right - 1, i.bottom};
    }
    r.right += 1;
    r.bottom += 1;
    return true;
}

bool DrawShadowBevel(QPainter& canvas, KitRect& r, KitColor frame_color, KitColor shadow_color,
                     KitColor back_color, int depth, int frame_width, bool transparent, int)
{
    const int d = depth;
    const QColor shadow = KitColorToQColor(shadow_color);
    // The shadow bands start d pixels in, so the open corners show the background. With r
    // {0,0,100,50}, depth 4 and one frame, the shadow fills columns 96..99 from row 4 and rows
    // 46..49 from column 4, and r ends as {1,1,95,45}.
    KitFillRect(canvas, {r.right - d, r.top + d, r.right, r.bottom}, shadow);
    KitFillRect(canvas, {r.left + d, r.bottom - d, r.right, r.bottom}, shadow);
    if (!transparent)
    {
        const QColor back = KitColorToQColor(back_color);
        KitFillRect(canvas, {r.right - d, r.top, r.right, r.top + d}, back);
        KitFillRect(canvas, {r.left, r.bottom - d, r.left + d, r.bottom}, back);
    }
    r = {r.left, r.top, r.right - d, r.bottom - d};
    const QColor frame = KitColorToQColor(frame_color);
    for (int k = 0; k < frame_width; ++k)
    {
        KitFrameRect(canvas, r, frame);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    return true;
}
