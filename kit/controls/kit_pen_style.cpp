#include "kit/controls/kit_pen_style.h"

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
    return Qt::SolidLine;
}
