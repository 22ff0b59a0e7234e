/*
 * Paints the list's rows in the viewport and its frame around the viewport. paintEvent fills the
 * background, then calls DrawRow for each row from m_top_index down to the viewport's bottom.
 * DrawRow fills the row or its selection, hands the text to DrawItem, then draws the grid line and
 * the focus mark. m_canvas points at the painter only for the length of paintEvent, and DrawItem
 * draws through it. A transparent list takes its background from a background provider, and
 * event() catches the control's own Paint to draw the border.
 */
#include "kit/controls/kit_custom_list_box.h"
#include "kit/controls/kit_pen_style.h"
#include "kit/controls/kit_theme_mode.h"
#include "kit/core/kit_color.h"
#include "kit/paint/kit_canvas.h"
#include "kit/paint/kit_draw_text.h"
#include "kit/paint/kit_fx_text.h"
#include "kit/paint/kit_theme_services.h"
#include "platform/draw_edge.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

void TKitCustomListBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(viewport());
    const KitRect client{0, 0, viewport()->width(), viewport()->height()};
    // The background where no row is (what the platform erases with the control's brush).
    FillRowBackground(canvas, client);
    m_canvas = &canvas;
    const bool focused = hasFocus();
    const Kit::TOwnerDrawState disabled = isEnabled() ? Kit::TOwnerDrawState() : Kit::odDisabled;
    if (Count() == 0)
    {
        // An empty list still paints its focus frame at the top, one row high.
        if (focused)
        {
            // The focus frame moves with the horizontal scroll.
            const int left = -horizontalScrollBar()->value();
            DrawRow(canvas, -1, {left, 0, client.right, m_item_height}, Kit::odFocused | disabled);
        }
    }
    else
    {
        for (int i = m_top_index; i < Count(); ++i)
        {
            const KitRect rect = ItemRect(i);
            // Rows are visited in order, so the first one starting at or below the viewport's
            // bottom ends the loop.
            if (rect.top >= client.bottom)
                break;
            Kit::TOwnerDrawState state = disabled;
            if (Selected(i))
                state |= Kit::odSelected;
            if (focused && i == m_item_index)
                state |= Kit::odFocused;
            DrawRow(canvas, i, rect, state);
        }
    }
    m_canvas = nullptr;
}

// The provider receives the viewport point converted to the control's coordinates, so its
// background lines up with the control.
void TKitCustomListBox::FillRowBackground(QPainter& canvas, const KitRect& r)
{
    if (m_transparent)
    {
        if (IKitBackground* provider = GetBackgroundProvider(this))
        {
            // The viewport's point r.left, r.top in this control's coordinates.
            const QPoint at = viewport()->pos() + QPoint(r.left, r.top);
            provider->BackPaint(canvas, r, GetBackgroundOffset(this, at));
            return;
        }
    }
    KitFillRect(canvas, r, KitColorToQColor(isEnabled() ? m_color : m_disabled_color));
}

void TKitCustomListBox::DrawRow(QPainter& canvas, int index, KitRect rect,
                                Kit::TOwnerDrawState state)
{
    // Font and brush are reset from the control for each row, so a selected row's style does not
    // carry over to the next.
    m_canvas_font->Assign(m_font);
    m_canvas_brush = m_color;
    bool suppress_focus = m_hide_focus;
    KitColor selection = m_selected_color;
    if (isEnabled())
    {
        // A selection colour of kitClNone draws selected rows as plain ones, both when selection
        // hides on focus loss and when the list is disabled; a disabled list also shows no focus
        // mark.
        if (HideSelection() && !hasFocus())
            selection = kitClNone;
    }
    else
    {
        m_canvas_brush = m_disabled_color;
        selection = kitClNone;
        suppress_focus = true;
    }
    const bool selected = (state & Kit::odSelected) && selection != kitClNone;
    const bool transparent = m_transparent && GetBackgroundProvider(this) != nullptr;
    if (selected)
    {
        m_canvas_brush = selection;
        m_canvas_font->SetColor(m_selected_font_color);
        m_canvas_font->SetStyle(m_selected_font_style);
    }
    if (transparent)
    {
        // With a transparent background, the last row's background runs down to the viewport's
        // bottom. Other unselected rows take the provider background, and selected rows get a
        // solid fill.
        if (index == Count() - 1)
        {
            KitRect rest = rect;
            rest.bottom = viewport()->height();
            FillRowBackground(canvas, rest);
        }
        else if (!selected)
        {
            FillRowBackground(canvas, rect);
        }
        if (selected)
            KitFillRect(canvas, rect, KitColorToQColor(m_canvas_brush));
    }
    else
    {
        KitFillRect(canvas, rect, KitColorToQColor(m_canvas_brush));
    }
    if (index >= 0)
    {
        KitRect item = rect;
        // When the content is wider than the viewport, the item spans that width plus both
        // margins: an extent of 500 with margin 2 gives right = left + 504.
        if (m_horizontal_extent > viewport()->width())
            item.right = item.left + m_horizontal_extent + 2 * m_margin;
        DrawItem(index, item, state);
    }
    if (m_horz_grid_line)
        KitStyledLine(canvas, {rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1},
                      m_horz_grid_color, m_horz_grid_style);
    if ((state & Kit::odFocused) && !suppress_focus)
    {
        if (m_beveled_focus)
        {
            // The top and left lines use m_bevel_focus_colors[1]; the right and bottom lines use
            // [0].
            const QColor shadow = KitColorToQColor(m_bevel_focus_colors[1]);
            const QColor light = KitColorToQColor(m_bevel_focus_colors[0]);
            KitPolyline(
                canvas,
                {{rect.left, rect.bottom - 1}, {rect.left, rect.top}, {rect.right - 1, rect.top}},
                shadow);
            KitPolyline(canvas,
                        {{rect.right - 1, rect.top},
                         {rect.right - 1, rect.bottom - 1},
                         {rect.left, rect.bottom - 1}},
                        light);
        }
        else
        {
            DrawFocusRect(canvas, rect);
        }
    }
}

void TKitCustomListBox::DrawItem(int index, const KitRect& rect, Kit::TOwnerDrawState state)
{
    // The text is inset by m_margin on each side and kept clear of the row's last pixel line.
    // OnDrawItem replaces the default drawing completely and receives this inset rectangle.
    const KitRect text_rect{rect.left + m_margin, rect.top, rect.right - m_margin, rect.bottom - 1};
    if (OnDrawItem)
    {
        OnDrawItem(this, index, text_rect, state);
        return;
    }
    unsigned flags = KitText::NoPrefix | KitText::VCenter;
    flags |= m_multi_line ? KitText::WordBreak : KitText::SingleLine;
    if (m_large_text == Kit::lbltEndEllipsis)
        flags |= KitText::EndEllipsis;
    if (m_large_text == Kit::lbltPathEllipsis)
        flags |= KitText::PathEllipsis;
    m_canvas->setFont(m_canvas_font->ToQFont());
    m_canvas->setPen(KitColorToQColor(m_canvas_font->Color()));
    m_canvas->setBrush(Qt::NoBrush);
    DrawFxText(*m_canvas, ItemText(index), text_rect, m_font3d, flags,
               isEnabled() ? KitFxState::Enabled : 0);
}

// XOR with white inverts each pixel where x + y is even, so drawing twice removes the mark. The
// checks skip a second pass over the same line for a rectangle one pixel high or wide, which would
// cancel the first pass.
void TKitCustomListBox::DrawFocusRect(QPainter& canvas, const KitRect& r)
{
    // The platform's focus rectangle: every other pixel of the outline inverted.
    if (r.IsEmpty())
        return;
    canvas.save();
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    canvas.setPen(QColor(Qt::white));
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            canvas.drawPoint(x, y);
    };
    for (int x = r.left; x < r.right; ++x)
    {
        dot(x, r.top);
        if (r.bottom - 1 != r.top)
            dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y)
    {
        dot(r.left, y);
        if (r.right - 1 != r.left)
            dot(r.right - 1, y);
    }
    canvas.restore();
}

// In the themed state, disabled wins over hot, and hot wins over focused. The clip keeps only the
// outer 1-pixel ring, and a plain frame is drawn if the theme draws nothing.
void TKitCustomListBox::PaintBorder(QPainter& painter)
{
    const int border = BorderWidth();
    if (border == 0)
        return;
    const QRect whole = rect();
    const KitRect r = KitRect::FromQRect(whole);
    if (Themed() && m_ctl3d && !m_flat)
    {
        // The platform's themed edit frame, its outer ring only.
        int state = 1; // normal
        if (hasFocus())
            state = 5; // focused
        if (m_mouse_over)
            state = 2; // hot wins over focused
        if (!isEnabled())
            state = 4; // disabled wins over both
        painter.save();
        painter.setClipRegion(QRegion(whole).subtracted(QRegion(whole.adjusted(1, 1, -1, -1))));
        TThemedElementDetails details;
        GetElementDetails(teEdit, KitThemePart::EditText, state, details);
        if (!KitThemeServices()->ThemeDrawElement(
                KitResolvedThemeMode(m_theme_global_mode, m_theme_mode), painter, details, r,
                nullptr, this))
            KitFrameRect(painter, r, KitColorToQColor(static_cast<KitColor>(0xFF000010)));
        painter.restore();
        return;
    }
    if (m_flat && !hasFocus() && !m_mouse_over)
    {
        // A flat list shows no edge until it has the focus or the mouse.
        KitRect ring = r;
        // Each pixel ring of a flat border is drawn in the list's background colour, so the edge
        // blends into it.
        for (int i = 0; i < border; ++i)
        {
            KitFrameRect(painter, ring, KitColorToQColor(isEnabled() ? m_color : m_disabled_color));
            ring = {ring.left + 1, ring.top + 1, ring.right - 1, ring.bottom - 1};
        }
        return;
    }
    if (m_ctl3d)
    {
        QRect edge = whole;
        platform::DrawEdge(painter, edge, platform::edge::Sunken, platform::edge::flag::Rect);
        return;
    }
    KitFrameRect(painter, r, KitColorToQColor(static_cast<KitColor>(0xFF000006)));
}

// Paint events for the control itself draw only the border and return true so the base class does
// not handle them; rows are painted through the viewport. Style and theme changes set up the frame
// again before the base class sees them.
bool TKitCustomListBox::event(QEvent* event)
{
    if (event->type() == QEvent::Paint)
    {
        // The frame around the viewport: what the platform paints in the non-client area.
        QPainter painter(this);
        PaintBorder(painter);
        return true;
    }
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ThemeChange)
        ReconfigureFrame();
    return QAbstractScrollArea::event(event);
}

IKitBackground* TKitCustomListBox::BackProvider()
{
    return BackProviderFor(this, m_transparent, this);
}

// The provider's answer is used when there is one; otherwise the list fills with its own colour
// and reports the area as painted.
bool TKitCustomListBox::BackPaint(QPainter& canvas, const KitRect& r, QPoint p)
{
    if (const std::optional<bool> painted =
            BackPaintThroughProvider(this, m_transparent, canvas, r, p))
        return *painted;
    KitFillRect(canvas, r, KitColorToQColor(m_color));
    return true;
}

void TKitCustomListBox::BackUpdateParent()
{
    QueryParentBackground(this);
}

void TKitCustomListBox::BackUpdate()
{
    viewport()->update();
}
