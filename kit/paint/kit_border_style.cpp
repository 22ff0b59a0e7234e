/*
 * Maps each border style to its width and draws it as one or two calls to the canvas edge routine,
 * whose Adjust flag shrinks the caller's rectangle. The caller's extra flags go only on the first
 * edge. A second edge sees r as the first call left it. The canvas variant forwards to the same
 * drawing routine.
 */
#include "kit/paint/kit_border_style.h"

#include "kit/paint/kit_canvas.h"
#include "platform/draw_edge.h"

// Anything outside the three single-line cases falls to the default, so an unknown value also
// counts as 2.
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
    using namespace platform::edge;
    using namespace platform::edge::flag;
    constexpr unsigned kAll = Adjust | Rect;                // 0x200F
    constexpr unsigned kAllSoft = Adjust | Soft | Rect;     // 0x300F
    constexpr unsigned kTopLeft = Adjust | TopLeft;         // 0x2003
    constexpr unsigned kBottomRight = Adjust | BottomRight; // 0x200C
    switch (style)
    {
    case Kit::lsSingle:
        // The top-left half carries Adjust and the caller's flags. The bottom-right half is drawn
        // with no Adjust flag.
        KitDrawEdge(canvas, r, SunkenOuter, Adjust | Soft | TopLeft | flags);
        KitDrawEdge(canvas, r, RaisedOuter, BottomRight);
        break;
    case Kit::lsLowered:
        KitDrawEdge(canvas, r, Sunken, kAllSoft | flags);
        break;
    case Kit::lsRaised:
        KitDrawEdge(canvas, r, Raised, kAllSoft | flags);
        break;
    // lsRaisedExt draws exactly as lsRaisedspb, then moves r's top-left in by one more pixel. The
    // inner edge covers only the bottom and right sides.
    case Kit::lsRaisedspb:
    case Kit::lsRaisedExt:
        KitDrawEdge(canvas, r, RaisedOuter, kAllSoft | flags);
        KitDrawEdge(canvas, r, RaisedInner, kBottomRight);
        if (style == Kit::lsRaisedExt)
        {
            r.left += 1;
            r.top += 1;
        }
        break;
    // The mirror of the raised pair: the inner edge covers only the top and left, and lsLoweredExt
    // pulls r's bottom-right in by one more pixel.
    case Kit::lsLoweredspb:
    case Kit::lsLoweredExt:
        KitDrawEdge(canvas, r, SunkenOuter, kAll | flags);
        KitDrawEdge(canvas, r, SunkenInner, kTopLeft);
        if (style == Kit::lsLoweredExt)
        {
            r.right -= 1;
            r.bottom -= 1;
        }
        break;
    case Kit::lsFrameInset:
        KitDrawEdge(canvas, r, Etched, kAll | flags);
        break;
    case Kit::lsFrameOffset:
        KitDrawEdge(canvas, r, RaisedInner, kAll | flags);
        KitDrawEdge(canvas, r, SunkenOuter, kAll);
        break;
    // The outer edge covers only the bottom and right. r's left and top are then moved in by hand,
    // so the full inner frame starts one pixel inside on every side.
    case Kit::lsWindowBorder:
        KitDrawEdge(canvas, r, RaisedOuter, kBottomRight | flags);
        r.left += 1;
        r.top += 1;
        KitDrawEdge(canvas, r, RaisedInner, kAll);
        break;
    case Kit::lsSingleRaised:
        KitDrawEdge(canvas, r, RaisedInner, kAll | flags);
        break;
    case Kit::lsSingleLowered:
        KitDrawEdge(canvas, r, SunkenOuter, kAll | flags);
        break;
    // The same edge twice: the first call's Adjust has already moved r in, so the second frame
    // lands one line further inside.
    case Kit::lsDoubleRaised:
        KitDrawEdge(canvas, r, RaisedInner, kAll | flags);
        KitDrawEdge(canvas, r, RaisedInner, kAll);
        break;
    case Kit::lsDoubleLowered:
        KitDrawEdge(canvas, r, SunkenOuter, kAll | flags);
        KitDrawEdge(canvas, r, SunkenOuter, kAll);
        break;
    default: // lsNone and values outside the list
        break;
    }
    // True whatever the edge calls report.
    return true;
}

bool DrawBorderStyleCanvas(QPainter& canvas, KitRect& r, int style, unsigned flags)
{
    return DrawBorderStyle(canvas, r, style, flags);
}
