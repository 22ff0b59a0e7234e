#include "platform/draw_edge.h"

#include "platform/system_colors.h"

#include <QPainter>
#include <QRect>

namespace platform {

namespace {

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

// A one-pixel pen line from `from` to `to` on a row or a column, the end point left out as the
// platform's pen leaves it out: left to right covers [from, to), right to left (to, from].
void Line(QPainter& canvas, int index, QPoint from, QPoint to)
{
    if (index == kNone || from == to)
        return;
    const QColor color = QColor::fromRgb(SystemColorRgb(index));
    if (from.y() == to.y())
    {
        const int x0 = from.x() < to.x() ? from.x() : to.x() + 1;
        const int x1 = from.x() < to.x() ? to.x() : from.x() + 1;
        canvas.fillRect(QRect(x0, from.y(), x1 - x0, 1), color);
    }
    else
    {
        const int y0 = from.y() < to.y() ? from.y() : to.y() + 1;
        const int y1 = from.y() < to.y() ? to.y() : from.y() + 1;
        canvas.fillRect(QRect(from.x(), y0, 1, y1 - y0), color);
    }
}

} // namespace

bool DrawEdge(QPainter& canvas, QRect& r, unsigned edge, unsigned flags)
{
    using namespace edge::flag;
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

    // Exclusive right and bottom, as the platform counts.
    const int left = r.x();
    const int top = r.y();
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    if (flags & Top)
        Line(canvas, lt_outer, {left, top}, {right, top});
    if (flags & Left)
        Line(canvas, lt_outer, {left, top}, {left, bottom});
    if (flags & Bottom)
        Line(canvas, rb_outer, {left, bottom - 1}, {right, bottom - 1});
    if (flags & Right)
        Line(canvas, rb_outer, {right - 1, top}, {right - 1, bottom});

    if (flags & Top)
        Line(canvas, lt_inner, {left + lt_plus, top + 1}, {right - rt_plus, top + 1});
    if (flags & Left)
        Line(canvas, lt_inner, {left + 1, top + lt_plus}, {left + 1, bottom - lb_plus});
    if (flags & Bottom)
        Line(canvas, rb_inner, {left + lb_plus, bottom - 2}, {right - rb_plus, bottom - 2});
    if (flags & Right)
        Line(canvas, rb_inner, {right - 2, top + rt_plus}, {right - 2, bottom - rb_plus});

    if (flags & (Middle | Adjust))
    {
        // One line for each part present: an inner part alone still takes one.
        const int inner = (index >> 2) & 3;
        const int outer = index & 3;
        const int add = (inner != 0 && outer != 0 ? 1 : 0) + (inner != 0 || outer != 0 ? 1 : 0);
        const int in_left = left + ((flags & Left) ? add : 0);
        const int in_top = top + ((flags & Top) ? add : 0);
        const int in_right = right - ((flags & Right) ? add : 0);
        const int in_bottom = bottom - ((flags & Bottom) ? add : 0);
        const QRect inside(in_left, in_top, in_right - in_left, in_bottom - in_top);
        if ((flags & Middle) && in_right > in_left && in_bottom > in_top)
            canvas.fillRect(inside, QColor::fromRgb(SystemColorRgb(kBtnFace)));
        if (flags & Adjust)
            r = inside;
    }
    return true;
}

} // namespace platform
