#pragma once

class QPainter;
class QRect;

// The platform's 3-D edges (DrawEdge), drawn by our own code with the fixed system-colour table,
// so they are the same on every machine. Edge and flag values are the platform's.
namespace platform::edge {

constexpr unsigned RaisedOuter = 0x0001;
constexpr unsigned SunkenOuter = 0x0002;
constexpr unsigned RaisedInner = 0x0004;
constexpr unsigned SunkenInner = 0x0008;
constexpr unsigned Raised = RaisedOuter | RaisedInner; // 5
constexpr unsigned Sunken = SunkenOuter | SunkenInner; // 10
constexpr unsigned Etched = SunkenOuter | RaisedInner; // 6
constexpr unsigned Bump = RaisedOuter | SunkenInner;   // 9

namespace flag {
constexpr unsigned Left = 0x0001;
constexpr unsigned Top = 0x0002;
constexpr unsigned Right = 0x0004;
constexpr unsigned Bottom = 0x0008;
constexpr unsigned TopLeft = Left | Top;         // 0x0003
constexpr unsigned BottomRight = Right | Bottom; // 0x000C
constexpr unsigned Rect = TopLeft | BottomRight; // 0x000F
// Fills what lies inside the edge with the button face.
constexpr unsigned Middle = 0x0800;
// The lighter pair of colours for the top and left lines.
constexpr unsigned Soft = 0x1000;
// The rectangle is shrunk by what was drawn.
constexpr unsigned Adjust = 0x2000;
} // namespace flag

} // namespace platform::edge

namespace platform {

// Draws the outer and inner lines of edge on the sides flags names: outer lines on the
// rectangle's outermost pixels, inner lines one pixel further in. Top and left lines come first,
// so the bottom-left and top-right corner pixels take the bottom/right colour. An edge with only
// an inner or only an outer part draws one line at the outer position. With Adjust, r shrinks on
// the drawn sides by the number of lines. Flags nothing here uses (diagonal, flat, mono) are
// ignored. r is read by its left, top, width and height. Always true.
bool DrawEdge(QPainter& canvas, QRect& r, unsigned edge, unsigned flags);

} // namespace platform
