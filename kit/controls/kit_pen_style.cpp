/*
 * Maps kit pen styles to Qt's and draws one grid line in such a style.
 */
#include "kit/controls/kit_pen_style.h"

#include "kit/paint/kit_canvas.h"

#include <QPainter>
#include <QPen>

Qt::PenStyle KitPenStyle(Kit::TPenStyle style)
{
    switch (style)
    {
    case Kit::psSolid:
    case Kit::psInsideFrame:
        return Qt::SolidLine;
    case Kit::psDash:
        return Qt::DashLine;
    case Kit::psDot:
        return Qt::DotLine;
    case Kit::psDashDot:
        return Qt::DashDotLine;
    case Kit::psDashDotDot:
        return Qt::DashDotDotLine;
    case Kit::psClear:
        return Qt::NoPen;
    }
    // A value outside the listed cases draws solid.
    return Qt::SolidLine;
}

void KitStyledLine(QPainter& canvas, QPoint from, QPoint to, KitColor color, Kit::TPenStyle style)
{
    if (style == Kit::psClear)
        return;
    if (style == Kit::psSolid || style == Kit::psInsideFrame)
    {
        KitLine(canvas, from, to, KitColorToQColor(color));
        return;
    }
    // Non-solid styles use a cosmetic width-0 pen with antialiasing off so dots and dashes stay
    // pixel-sharp, and the painter's state is restored afterwards.
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(QPen(KitColorToQColor(color), 0, KitPenStyle(style)));
    canvas.drawLine(from, to);
    canvas.restore();
}
