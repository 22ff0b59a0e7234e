#include "kit/paint/kit_border_style.h"

#include "kit/paint/kit_draw_edge.h"

int BorderStyleWidth(Kit::TKitBorderStyle style)
{
    switch (style)
    {
    case Kit::lsNone:
        return 0;
    case Kit::lsSingle:
    case Kit::lsSingleRaised:
    case Kit::lsSingleLowered:
        return 1;
    default:
        return 2;
    }
}

bool DrawBorderStyle(QPainter& canvas, KitRect& r, int style, unsigned flags)
{
    using namespace KitEdge;
    using namespace KitEdgeFlag;
    constexpr unsigned kAll = Adjust | Rect;                // 0x200F
    constexpr unsigned kAllSoft = Adjust | Soft | Rect;     // 0x300F
    constexpr unsigned kTopLeft = Adjust | TopLeft;         // 0x2003
    constexpr unsigned kBottomRight = Adjust | BottomRight; // 0x200C
    switch (style)
    {
    case Kit::lsSingle:
        DrawEdge(canvas, r, SunkenOuter, Adjust | Soft | TopLeft | flags);
        DrawEdge(canvas, r, RaisedOuter, BottomRight);
        break;
    case Kit::lsLowered:
        DrawEdge(canvas, r, Sunken, kAllSoft | flags);
        break;
    case Kit::lsRaised:
        DrawEdge(canvas, r, Raised, kAllSoft | flags);
        break;
    case Kit::lsRaisedspb:
    case Kit::lsRaisedExt:
        DrawEdge(canvas, r, RaisedOuter, kAllSoft | flags);
        DrawEdge(canvas, r, RaisedInner, kBottomRight);
        if (style == Kit::lsRaisedExt)
        {
            r.left += 1;
            r.top += 1;
        }
        break;
    case Kit::lsLoweredspb:
    case Kit::lsLoweredExt:
        DrawEdge(canvas, r, SunkenOuter, kAll | flags);
        DrawEdge(canvas, r, SunkenInner, kTopLeft);
        if (style == Kit::lsLoweredExt)
        {
            r.right -= 1;
            r.bottom -= 1;
        }
        break;
    case Kit::lsFrameInset:
        DrawEdge(canvas, r, Etched, kAll | flags);
        break;
    case Kit::lsFrameOffset:
        DrawEdge(canvas, r, RaisedInner, kAll | flags);
        DrawEdge(canvas, r, SunkenOuter, kAll);
        break;
    case Kit::lsWindowBorder:
        DrawEdge(canvas, r, RaisedOuter, kBottomRight | flags);
        r.left += 1;
        r.top += 1;
        DrawEdge(canvas, r, RaisedInner, kAll);
        break;
    case Kit::lsSingleRaised:
        DrawEdge(canvas, r, RaisedInner, kAll | flags);
        break;
    case Kit::lsSingleLowered:
        DrawEdge(canvas, r, SunkenOuter, kAll | flags);
        break;
    case Kit::lsDoubleRaised:
        DrawEdge(canvas, r, RaisedInner, kAll | flags);
        DrawEdge(canvas, r, RaisedInner, kAll);
        break;
    case Kit::lsDoubleLowered:
        DrawEdge(canvas, r, SunkenOuter, kAll | flags);
        DrawEdge(canvas, r, SunkenOuter, kAll);
        break;
    default: // lsNone and values outside the list
        break;
    }
    return true;
}

bool DrawBorderStyleCanvas(QPainter& canvas, KitRect& r, int style, unsigned flags)
{
    return DrawBorderStyle(canvas, r, style, flags);
}
