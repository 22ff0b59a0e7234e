/*
 * Draws a two-part 3-D edge in system colours. The low four bits of edge pick one entry in each of
 * six colour tables: the outer and inner line on the top-left sides, in normal or soft form, and
 * on the bottom-right sides. Outer lines go on r's border pixels and inner lines one pixel inside.
 * The Middle and Adjust flags then fill or shrink by the number of lines the edge has. r is copied
 * before drawing, so it changes only at the end, and only with Adjust.
 */
#include "kit/paint/kit_draw_edge.h"

#include "kit/paint/kit_canvas.h"
#include "platform/system_colors.h"

#include <QPainter>

namespace {

// kNone in a table means that line is not drawn. The other values are system colour indexes passed
// to platform::SystemColorRgb.
constexpr int kNone = -1;
constexpr int kBtnShadow = 16;
constexpr int kBtnHighlight = 20;
constexpr int kDkShadow = 21;
constexpr int kLight = 22;
constexpr int kBtnFace = 15;

// The platform's colour tables, indexed by (inner bits << 2 | outer bits): rows are the inner
// part (none, raised, sunken, both), columns the outer part. A part alone draws at the outer
// position, which is why the outer tables have entries in the rows without an outer part.
constexpr int kLTInnerNormal[16] = {
    kNone, kNone,         kNone,         kNone, //
    kNone, kBtnHighlight, kBtnHighlight, kNone, //
    kNone, kDkShadow,     kDkShadow,     kNone, //
    kNone, kNone,         kNone,         kNone,
};
// Example: index 5 (inner and outer both raised) gives outer kLight and inner kBtnHighlight on the
// top-left sides, and outer kDkShadow and inner kBtnShadow on the bottom-right sides.
constexpr int kLTOuterNormal[16] = {
    kNone,         kLight, kBtnShadow, kNone, //
    kBtnHighlight, kLight, kBtnShadow, kNone, //
    kDkShadow,     kLight, kBtnShadow, kNone, //
    kNone,         kLight, kBtnShadow, kNone,
};
constexpr int kRBInner[16] = {
    kNone, kNone,      kNone,      kNone, //
    kNone, kBtnShadow, kBtnShadow, kNone, //
    kNone, kLight,     kLight,     kNone, //
    kNone, kNone,      kNone,      kNone,
};
constexpr int kRBOuter[16] = {
    kNone,      kDkShadow, kBtnHighlight, kNone, //
    kBtnShadow, kDkShadow, kBtnHighlight, kNone, //
    kLight,     kDkShadow, kBtnHighlight, kNone, //
    kNone,      kDkShadow, kBtnHighlight, kNone,
};
// Soft changes only the top-left tables. The bottom-right sides use the same colours either way.
constexpr int kLTInnerSoft[16] = {
    kNone, kNone,      kNone,      kNone, //
    kNone, kLight,     kLight,     kNone, //
    kNone, kBtnShadow, kBtnShadow, kNone, //
    kNone, kNone,      kNone,      kNone,
};
constexpr int kLTOuterSoft[16] = {
    kNone,      kBtnHighlight, kDkShadow, kNone, //
    kLight,     kBtnHighlight, kDkShadow, kNone, //
    kBtnShadow, kBtnHighlight, kDkShadow, kNone, //
    kNone,      kBtnHighlight, kDkShadow, kNone,
};

// A part missing from edge reads kNone from its table, so its line is simply skipped.
void Line(QPainter& canvas, int index, QPoint from, QPoint to)
{
    if (index != kNone)
        KitLine(canvas, from, to, QColor::fromRgb(platform::SystemColorRgb(index)));
}

} // namespace

bool DrawEdge(QPainter& canvas, KitRect& r, unsigned edge, unsigned flags)
{
    using namespace KitEdgeFlag;
    // Only the low four bits choose colours. Higher bits of edge do not affect this routine.
    const unsigned index = edge & 0x0F;
    const bool soft = (flags & Soft) != 0;
    const int lt_inner = soft ? kLTInnerSoft[index] : kLTInnerNormal[index];
    const int lt_outer = soft ? kLTOuterSoft[index] : kLTOuterNormal[index];
    const int rb_inner = kRBInner[index];
    const int rb_outer = kRBOuter[index];

    // Inner lines stop short of a corner where both of its sides are drawn.
    const int lt_plus = (flags & TopLeft) == TopLeft ? 1 : 0;
    const int rt_plus = (flags & (Top | Right)) == (Top | Right) ? 1 : 0;
    const int rb_plus = (flags & BottomRight) == BottomRight ? 1 : 0;
    const int lb_plus = (flags & (Bottom | Left)) == (Bottom | Left) ? 1 : 0;

    const KitRect o = r;
    // Bottom and right are drawn after top and left, so the bottom-left and top-right corner
    // pixels take the bottom-right colour. KitLine leaves out `to`, so the top line ends at right
    // - 1.
    if (flags & Top)
        Line(canvas, lt_outer, {o.left, o.top}, {o.right, o.top});
    if (flags & Left)
        Line(canvas, lt_outer, {o.left, o.top}, {o.left, o.bottom});
    if (flags & Bottom)
        Line(canvas, rb_outer, {o.left, o.bottom - 1}, {o.right, o.bottom - 1});
    if (flags & Right)
        Line(canvas, rb_outer, {o.right - 1, o.top}, {o.right - 1, o.bottom});

    // Inner lines run one pixel in from the outer ones, shortened at each end by the corner values
    // above.
    if (flags & Top)
        Line(canvas, lt_inner, {o.left + lt_plus, o.top + 1}, {o.right - rt_plus, o.top + 1});
    if (flags & Left)
        Line(canvas, lt_inner, {o.left + 1, o.top + lt_plus}, {o.left + 1, o.bottom - lb_plus});
    if (flags & Bottom)
        Line(canvas, rb_inner, {o.left + lb_plus, o.bottom - 2}, {o.right - rb_plus, o.bottom - 2});
    if (flags & Right)
        Line(canvas, rb_inner, {o.right - 2, o.top + rt_plus}, {o.right - 2, o.bottom - rb_plus});

    if (flags & (Middle | Adjust))
    {
        // One line for each part present: an inner part alone still takes one.
        const int inner = (index >> 2) & 3;
        const int outer = index & 3;
        // Example: index 5 (both parts) gives add 2, index 1 (outer only) or 4 (inner only) gives
        // 1, and index 0 gives 0, leaving r where it was.
        const int add = (inner != 0 && outer != 0 ? 1 : 0) + (inner != 0 || outer != 0 ? 1 : 0);
        KitRect inside = o;
        // Only sides named in flags move. Adjust with TopLeft alone shrinks r on the left and top
        // only.
        if (flags & Left)
            inside.left += add;
        if (flags & Right)
            inside.right -= add;
        if (flags & Top)
            inside.top += add;
        if (flags & Bottom)
            inside.bottom -= add;
        // Middle fills the area inside the drawn lines with the face colour.
        if (flags & Middle)
            KitFillRect(canvas, inside, QColor::fromRgb(platform::SystemColorRgb(kBtnFace)));
        if (flags & Adjust)
            r = inside;
    }
    // True for every input.
    return true;
}
