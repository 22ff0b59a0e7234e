/*
 * Implements a bevel's settings, the width it takes on each side (its extend) and its painting in
 * four modes. Custom mode draws an outer bevel, border lines and an inner bevel, or a two-part
 * shadow. Standard mode draws a border style, edge mode draws a platform edge on chosen sides, and
 * windows mode draws a lowered border. Change caches the extend that BevelGetClientRect and
 * PaintBevel read, so any new field that affects the extend needs Change after it is set.
 * PaintBevel draws from the outside in and returns the rectangle left inside everything it drew,
 * the inner border lines included.
 */
#include "kit/paint/kit_bevel.h"

#include "kit/core/kit_color.h"
#include "kit/paint/kit_bevel_style.h"
#include "kit/paint/kit_border_style.h"
#include "kit/paint/kit_canvas.h"
#include "platform/draw_edge.h"

#include <QMetaEnum>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {

std::uint8_t Clamped(int value, int most)
{
    // Negative widths become 0 and widths above the given maximum become that maximum, before the
    // narrowing cast.
    return static_cast<std::uint8_t>(std::clamp(value, 0, most));
}

bool IsFrameStyle(Kit::TKitBevelStyle style)
{
    return style == Kit::bvFrameLowered || style == Kit::bvFrameRaised;
}

} // namespace

TKitBevel::TKitBevel(QObject* owner) : TKitObject(owner) {}

void TKitBevel::SetStyleInner(Kit::TKitBevelStyle style)
{
    if (style == m_style_inner)
        return;
    // The shadow style always occupies both halves. Leaving bvShadow on the inner side clears the
    // outer side to bvNone, and choosing bvShadow sets the outer side to it too.
    if (m_style_inner == Kit::bvShadow)
        m_style_outer = Kit::bvNone;
    m_style_inner = style;
    if (style == Kit::bvShadow)
        m_style_outer = Kit::bvShadow;
    Change();
}

void TKitBevel::SetStyleOuter(Kit::TKitBevelStyle style)
{
    if (style == m_style_outer)
        return;
    // Mirror of SetStyleInner: the shadow pairing holds from this side as well.
    if (m_style_outer == Kit::bvShadow)
        m_style_inner = Kit::bvNone;
    m_style_outer = style;
    if (style == Kit::bvShadow)
        m_style_inner = Kit::bvShadow;
    Change();
}

void TKitBevel::SetWidthInner(int width)
{
    SetProperty(m_width_inner, Clamped(width, kMaxBevelWidth));
}

void TKitBevel::SetWidthOuter(int width)
{
    SetProperty(m_width_outer, Clamped(width, kMaxBevelWidth));
}

void TKitBevel::SetColor(int index, KitColor color)
{
    if (index >= 0 && index <= 2)
        SetProperty(m_colors[index], color);
}

void TKitBevel::SetBorderInnerWidth(int width)
{
    SetProperty(m_border_inner_width, Clamped(width, kMaxBorderWidth));
}

void TKitBevel::SetBorderWidth(int width)
{
    SetProperty(m_border_width, Clamped(width, kMaxBorderWidth));
}

void TKitBevel::SetBorderSides(Kit::TKitFrameSides sides)
{
    SetProperty(m_border_sides, sides);
}

void TKitBevel::SetEdgeStyle(Kit::TKitEdgeStyle style)
{
    SetProperty(m_edge_style, style);
}

void TKitBevel::SetMode(Kit::TKitBevelMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The flag is true only while this Change call runs, so whatever Change reaches can tell a
    // mode switch from other changes.
    m_mode_changing = true;
    Change();
    m_mode_changing = false;
}

void TKitBevel::SetStandardStyle(Kit::TKitBorderStyle style)
{
    if (style == m_standard_style)
        return;
    m_standard_style = style;
    // The standard style affects the extend only in standard mode; in other modes it is just
    // stored.
    if (m_mode == Kit::bmStandard)
        Change();
}

bool TKitBevel::ShadowMode() const
{
    return m_mode == Kit::bmCustom && m_style_outer == Kit::bvShadow;
}

int TKitBevel::GetExtend() const
{
    switch (m_mode)
    {
    case Kit::bmCustom: {
        if (ShadowMode())
            return m_width_inner + m_border_inner_width;
        int extend = m_border_width + m_border_inner_width;
        // A frame style takes one pixel more than its width. For example, border 1, outer bvRaised
        // of width 1 and inner bvFrameLowered of width 1 give 1 + 1 + (1 + 1) = 4.
        if (m_style_outer != Kit::bvNone)
            extend += m_width_outer + (IsFrameStyle(m_style_outer) ? 1 : 0);
        if (m_style_inner != Kit::bvNone)
            extend += m_width_inner + (IsFrameStyle(m_style_inner) ? 1 : 0);
        return extend;
    }
    case Kit::bmStandard:
        return BorderStyleWidth(m_standard_style) + m_border_inner_width;
    case Kit::bmEdge:
        // Two pixels on every side as soon as any side is flagged, even if only one is.
        return (m_border_sides ? 2 : 0) + m_border_inner_width;
    case Kit::bmWindows:
        // When the border is drawn in the non-client area, the bevel takes no client space.
        return m_non_client_border ? 0 : m_border_inner_width + 2;
    }
    return 0;
}

KitRect TKitBevel::BevelGetClientRect(const KitRect& rect) const
{
    if (ShadowMode())
    {
        // With inner width 2, outer width 3 and inner border 1, left and top move in by 3 while
        // right and bottom move in by 6.
        const int near = m_width_inner + m_border_inner_width;
        const int far = m_width_inner + m_width_outer + m_border_inner_width;
        return {rect.left + near, rect.top + near, rect.right - far, rect.bottom - far};
    }
    const int e = m_bevel_extend;
    return {rect.left + e, rect.top + e, rect.right - e, rect.bottom - e};
}

void TKitBevel::Change()
{
    // The extend comes first because, outside shadow mode, the client extend is a copy of it.
    m_bevel_extend = GetExtend();
    m_client_extend =
        ShadowMode() ? m_width_inner + m_width_outer + m_border_inner_width : m_bevel_extend;
    TKitObject::Change();
}

void TKitBevel::DrawBorderLines(QPainter& canvas, KitRect& r, int width, bool transparent) const
{
    // A transparent bevel draws nothing but still moves r in, so the next layer lands where it
    // would if lines were drawn.
    if (transparent)
    {
        r = {r.left + width, r.top + width, r.right - width, r.bottom - width};
        return;
    }
    const QColor color = KitColorToQColor(BorderColor());
    // Each pass draws a one-pixel frame and steps in by one, so width passes leave r shrunk by
    // width.
    for (int k = 0; k < width; ++k)
    {
        KitFrameRect(canvas, r, color);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
}

unsigned TKitBevel::EdgeValue(Kit::TKitEdgeStyle style)
{
    constexpr unsigned values[] = {4, 1, 8, 2, 9, 6, 5, 10};
    const int index = static_cast<int>(style);
    // Styles outside the table give 0.
    return index >= 0 && index < 8 ? values[index] : 0;
}

KitRect TKitBevel::PaintBevel(QPainter& canvas, const KitRect& rect, bool transparent)
{
    // A zero extend returns the rectangle untouched, without drawing anything.
    if (m_bevel_extend == 0)
        return rect;
    KitRect r = rect;
    switch (m_mode)
    {
    case Kit::bmCustom:
        if (ShadowMode())
        {
            DrawShadowBevel(canvas, r, LightColor(), ShadowColor(), BorderColor(), m_width_outer,
                            m_width_inner, transparent);
            break;
        }
        DrawBevelStyle(canvas, r, m_style_outer, LightColor(), ShadowColor(), m_width_outer);
        // DrawBorderLines moves r in by the border width, so the inner bevel is drawn inside the
        // border lines.
        DrawBorderLines(canvas, r, m_border_width, transparent);
        DrawBevelStyle(canvas, r, m_style_inner, LightColor(), ShadowColor(), m_width_inner);
        break;
    case Kit::bmStandard:
        DrawBorderStyleCanvas(canvas, r, m_standard_style, 0);
        break;
    case Kit::bmEdge: {
        if (!m_border_sides)
            break;
        unsigned flags = 0;
        // Rectangle a grows by 2 on each flagged side and b shrinks by 2 there.
        KitRect a = r;
        KitRect b = r;
        if (m_border_sides.testFlag(Kit::fsBottom))
        {
            flags |= platform::edge::flag::Bottom;
            a.bottom += 2;
            b.bottom -= 2;
        }
        if (m_border_sides.testFlag(Kit::fsTop))
        {
            flags |= platform::edge::flag::Top;
            a.top -= 2;
            b.top += 2;
        }
        if (m_border_sides.testFlag(Kit::fsRight))
        {
            flags |= platform::edge::flag::Right;
            a.right += 2;
            b.right -= 2;
        }
        if (m_border_sides.testFlag(Kit::fsLeft))
        {
            flags |= platform::edge::flag::Left;
            a.left -= 2;
            b.left += 2;
        }
        KitRect edge_rect = r;
        // KitDrawEdge gets a copy, so whatever it does with its rectangle leaves r intact for the
        // band.
        KitDrawEdge(canvas, edge_rect, EdgeValue(m_edge_style), flags);
        if (!transparent)
        {
            // A two-pixel band along the sides without an edge, in the canvas's brush.
            a = {a.left + 2, a.top + 2, a.right - 2, a.bottom - 2};
            const QRegion band = QRegion(r.ToQRect()).subtracted(QRegion(a.ToQRect()));
            canvas.save();
            // The band is intersected with any existing clip so the fill cannot reach outside what
            // the caller allowed.
            canvas.setClipRegion(band, canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            canvas.fillRect(r.ToQRect(), canvas.brush());
            canvas.restore();
        }
        // Painting continues inside b, which is shrunk only on the flagged sides.
        r = b;
        break;
    }
    case Kit::bmWindows:
        DrawBorderStyleCanvas(canvas, r, Kit::lsLoweredExt, 0);
        break;
    }
    // In every mode, the inner border lines go inside whatever the mode left.
    DrawBorderLines(canvas, r, m_border_inner_width, transparent);
    return r;
}

void TKitBevel::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitBevel*>(source);
    if (!other)
    {
        TKitObject::Assign(source);
        return;
    }
    // Unlike the captions, assigning a bevel to itself returns without calling Change.
    if (other == this)
        return;
    // Fields are copied directly, bypassing the setters' shadow pairing and clamps; the single
    // Change at the end recomputes both cached extends.
    m_style_inner = other->m_style_inner;
    m_style_outer = other->m_style_outer;
    m_width_inner = other->m_width_inner;
    m_width_outer = other->m_width_outer;
    m_border_sides = other->m_border_sides;
    m_border_inner_width = other->m_border_inner_width;
    m_border_width = other->m_border_width;
    std::copy(std::begin(other->m_colors), std::end(other->m_colors), std::begin(m_colors));
    m_mode = other->m_mode;
    m_standard_style = other->m_standard_style;
    m_edge_style = other->m_edge_style;
    m_non_client_border = other->m_non_client_border;
    Change();
}

QString TKitBevel::SummaryText() const
{
    const char* key = QMetaEnum::fromType<Kit::TKitBevelMode>().valueToKey(m_mode);
    // Same pattern as the caption summary: a mode key such as bmWindows gives "{Windows}".
    return u'{' + QString::fromLatin1(key).mid(2) + u'}';
}

TKitScrollBoxBevel::TKitScrollBoxBevel(QObject* owner) : TKitBevel(owner)
{
    // With the non-client flag set, GetExtend gives 0 in windows mode, so this bevel takes none of
    // the scroll box's client area.
    SetNonClientBorder(true);
    InitMode(Kit::bmWindows);
}
