/*
 * Implements an owner-drawn list box on a QAbstractScrollArea with its own row model. The rows are
 * the Items strings or, in virtual mode, a bare count whose text comes from OnData. The byte
 * vector m_selected runs parallel to the rows, beside m_item_index as the focused row, m_anchor,
 * and m_top_index as the first visible row. Geometry helpers walk down from the top row, summing
 * RowHeight, which is fixed or measured per row. The Items callbacks keep indices in step.
 * UpdateScrollBars maps the vertical bar to row indices and the horizontal bar to pixels, and
 * frame changes go through ReconfigureFrame, which waits for Loaded.
 */
#include "kit/controls/kit_custom_list_box.h"

#include "kit/controls/kit_scroll_bars.h"
#include "kit/controls/kit_theme_mode.h"
#include "kit/core/kit_ansi.h"
#include "kit/paint/kit_draw_text.h"
#include "kit/paint/kit_fx_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

// Both scroll bar policies start off, and UpdateScrollBars switches each on only when it has a
// range. The viewport is marked opaque because the paint fills it, and a font or 3D caption change
// re-measures text width before repainting.
TKitCustomListBox::TKitCustomListBox(QWidget* parent)
    : QAbstractScrollArea(parent), m_items(new TKitListBoxStrings(this)), m_font(new KitFont(this)),
      m_font3d(new TKit3DCaption(this)), m_canvas_font(new KitFont(this))
{
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KitUsePlatformScrollBars(this);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    setFont(m_font->ToQFont());
    m_font->OnChange = [this](QObject*) {
        setFont(m_font->ToQFont());
        RecomputeExtent();
        RowsChanged();
    };
    m_font3d->OnChange = [this](QObject*) {
        RecomputeExtent();
        viewport()->update();
    };
    // The Items notifications drive the selection bookkeeping; a plain change runs RowsChanged,
    // which re-clamps every cached index.
    m_items->OnInserted = [this](int index) { RowsInserted(index); };
    m_items->OnDeleted = [this](int index) { RowsDeleted(index); };
    m_items->OnCleared = [this] { RowsCleared(); };
    m_items->OnChange = [this](QObject*) { RowsChanged(); };
    m_search_clock.start();
    // ReconfigureFrame does nothing while loading; Loaded repeats it.
    ReconfigureFrame();
}

TKitCustomListBox::~TKitCustomListBox()
{
    // The callbacks are cleared after MarkDestroying, so items changed during teardown no longer
    // reach the row handlers.
    MarkDestroying();
    m_items->OnInserted = nullptr;
    m_items->OnDeleted = nullptr;
    m_items->OnCleared = nullptr;
    m_items->OnChange = nullptr;
    m_font->OnChange = nullptr;
    m_font3d->OnChange = nullptr;
    delete m_hint;
}

int TKitCustomListBox::Count() const
{
    // In virtual mode the count is m_virtual_count, whatever Items holds.
    return m_virtual_mode ? m_virtual_count : m_items->Count();
}

void TKitCustomListBox::SetVirtualCount(int count)
{
    // A negative count is taken as 0, and the selection is rebuilt all clear at the new size; for
    // example, SetVirtualCount(-3) leaves no rows and nothing selected.
    m_virtual_count = std::max(0, count);
    m_selected.assign(static_cast<std::size_t>(m_virtual_count), 0);
    RowsChanged();
}

QString TKitCustomListBox::ItemText(int index) const
{
    // Out-of-range rows give an empty string. With a virtual style the text comes from OnData, and
    // without a handler it stays empty.
    if (index < 0 || index >= Count())
        return {};
    if (m_style == Kit::lbVirtual || m_style == Kit::lbVirtualOwnerDraw)
    {
        QString data;
        if (OnData)
            OnData(const_cast<TKitCustomListBox*>(this), index, data);
        return data;
    }
    return KitAnsiToQString(m_items->Strings(index));
}

void TKitCustomListBox::Clear()
{
    if (m_virtual_mode)
        SetVirtualCount(0);
    else
        m_items->Clear();
}

// The rows of a virtual list are its virtual count's, whatever its Items hold: changes of the
// Items leave its selection and top row where they are (RowsChanged keeps them in range).

void TKitCustomListBox::RowsInserted(int index)
{
    if (m_virtual_mode)
        return;
    // A new row comes in unselected, and cached indices at or after it move down one. Example:
    // inserting at 2 with ItemIndex 3 makes it 4, while ItemIndex -1 stays -1. Only the new row is
    // measured, since an insert can only widen the extent.
    m_selected.insert(m_selected.begin() + index, 0);
    if (m_item_index >= index)
        ++m_item_index;
    if (m_anchor >= index)
        ++m_anchor;
    if (m_large_text == Kit::lbltHorzScrollBar && !m_multi_line)
        m_horizontal_extent = std::max(m_horizontal_extent, ItemTextWidth(index));
}

void TKitCustomListBox::RowsDeleted(int index)
{
    if (m_virtual_mode)
        return;
    // Deleting the focused row leaves no focused row, and later rows shift up. The anchor steps
    // back when it is at or after the row, never going below -1.
    m_selected.erase(m_selected.begin() + index);
    if (m_item_index == index)
        m_item_index = -1;
    else if (m_item_index > index)
        --m_item_index;
    if (m_anchor >= index)
        m_anchor = std::max(-1, m_anchor - 1);
    // The widest row may be gone, so the extent is recomputed from all rows; if the list got
    // narrower, the horizontal scroll returns to the left edge.
    if (m_large_text == Kit::lbltHorzScrollBar)
    {
        const int before = m_horizontal_extent;
        RecomputeExtent();
        if (m_horizontal_extent < before)
            horizontalScrollBar()->setValue(0);
    }
}

void TKitCustomListBox::RowsCleared()
{
    if (m_virtual_mode)
        return;
    // The selection is sized by the Items' current count, and all cached positions and the extent
    // go back to the start.
    m_selected.assign(static_cast<std::size_t>(m_items->Count()), 0);
    m_item_index = -1;
    m_anchor = -1;
    m_top_index = 0;
    m_horizontal_extent = 0;
    horizontalScrollBar()->setValue(0);
    if (m_items->Count() > 0)
        RecomputeExtent();
}

void TKitCustomListBox::RowsChanged()
{
    if (IsDestroying())
        return;
    // Whatever the rows became, every cached row index lies among them.
    const int count = Count();
    // Example: Count falls from 10 to 4 with ItemIndex 6 and top row 8. ItemIndex becomes -1, the
    // top row becomes 3, and no new selection slots are added.
    m_selected.resize(static_cast<std::size_t>(count), 0);
    if (m_item_index >= count)
        m_item_index = -1;
    if (m_anchor >= count)
        m_anchor = -1;
    m_top_index = std::clamp(m_top_index, 0, std::max(0, count - 1));
    UpdateScrollBars();
    viewport()->update();
}

void TKitCustomListBox::RecomputeExtent()
{
    m_horizontal_extent = 0;
    // Only single-line lists with the horizontal-scroll-bar option keep an extent; otherwise it
    // stays 0, and so does the horizontal range. Measuring walks every row on each call.
    if (m_large_text != Kit::lbltHorzScrollBar || m_multi_line)
        return;
    for (int i = 0; i < Count(); ++i)
        m_horizontal_extent = std::max(m_horizontal_extent, ItemTextWidth(i));
    UpdateScrollBars();
}

int TKitCustomListBox::ItemTextWidth(int index) const
{
    KitRect r{0, 0, 0, 0};
    KitDrawTextCalc(m_font->ToQFont(), ItemText(index), r,
                    KitText::SingleLine | KitText::ExpandTabs | KitText::NoPrefix);
    // The width of the single-line text plus the 3D caption's extra and 4 pixels of padding.
    return r.Width() + CaptionStyleExtra(m_font3d) + 4;
}

void TKitCustomListBox::MeasureItem(int index, int& height) const
{
    // The user handler sets the height first, and auto height may then only raise it. Index -1
    // keeps the handler's value.
    if (OnMeasureItem)
        OnMeasureItem(const_cast<TKitCustomListBox*>(this), index, height);
    if (index == -1 || !m_item_auto_height)
        return;
    KitRect r{0, 0, viewport()->width(), 0};
    unsigned flags = KitText::ExpandTabs;
    // A single line is measured from the sample "Wq", which gives a full ascent and descent;
    // multi-line text wraps to the viewport width. A smaller height becomes the measured height
    // plus one.
    const QString text = m_multi_line ? ItemText(index) : QStringLiteral("Wq");
    if (m_multi_line)
        flags |= KitText::WordBreak;
    else
        flags |= KitText::SingleLine;
    KitDrawTextCalc(m_font->ToQFont(), text, r, flags);
    const int measured = r.Height() + CaptionStyleExtra(m_font3d);
    if (height < measured)
        height = measured + 1;
}

int TKitCustomListBox::RowHeight(int index) const
{
    int height = m_item_height;
    // Only the variable-height styles measure each row; the others use ItemHeight. The result is
    // always at least 1 pixel.
    if (m_style == Kit::lbOwnerDrawVariable || m_style == Kit::lbVirtualOwnerDraw)
        MeasureItem(index, height);
    return std::max(1, height);
}

int TKitCustomListBox::TotalItemsHeight(bool from_top) const
{
    int total = 0;
    // With from_top the sum starts at the top row; otherwise every row counts.
    for (int i = from_top ? m_top_index : 0; i < Count(); ++i)
        total += RowHeight(i);
    return total;
}

KitRect TKitCustomListBox::ItemRect(int index) const
{
    int top = 0;
    // Rows above the top row get negative tops. Example: with 16-pixel rows and top row 3, row 5
    // spans 32..48 and row 1 spans -32..-16. The left edge follows the horizontal scroll offset.
    if (index >= m_top_index)
    {
        for (int i = m_top_index; i < index; ++i)
            top += RowHeight(i);
    }
    else
    {
        for (int i = index; i < m_top_index; ++i)
            top -= RowHeight(i);
    }
    const int left = -horizontalScrollBar()->value();
    return {left, top, viewport()->width(), top + RowHeight(index)};
}

int TKitCustomListBox::ItemAtPos(QPoint p) const
{
    // Points outside the viewport, below the last row, or past the viewport's bottom give -1.
    if (p.x() < 0 || p.x() >= viewport()->width() || p.y() < 0 || p.y() >= viewport()->height())
        return -1;
    int top = 0;
    for (int i = m_top_index; i < Count(); ++i)
    {
        const int bottom = top + RowHeight(i);
        if (p.y() < bottom)
            return i;
        top = bottom;
        if (top >= viewport()->height())
            break;
    }
    return -1;
}

int TKitCustomListBox::VisibleRows() const
{
    int rows = 0;
    int top = 0;
    // The last row counted may be only partly visible.
    for (int i = m_top_index; i < Count() && top < viewport()->height(); ++i)
    {
        top += RowHeight(i);
        ++rows;
    }
    return rows;
}

void TKitCustomListBox::UpdateScrollBars()
{
    // The highest top row that still fills the client area.
    const int client = viewport()->height();
    // Walks back from the end while whole rows still fit. Example: 10 rows of 16 pixels in a
    // 50-pixel client: rows 9, 8 and 7 fit (48 pixels) and row 6 would not, so max_top is 7 and
    // the bar ranges 0..7. When all rows fit, max_top is 0.
    int max_top = Count();
    int height = 0;
    while (max_top > 0 && height + RowHeight(max_top - 1) <= client)
        height += RowHeight(--max_top);
    QScrollBar* bar = verticalScrollBar();
    // Not blocked: the scroll area shows or hides the bar when its range changes.
    bar->setRange(0, max_top);
    // The page step counts only the rows wholly inside the client from the top row, and is at
    // least 1.
    int full_rows = 0;
    for (int i = m_top_index, top = 0; i < Count(); ++i)
    {
        top += RowHeight(i);
        if (top > client)
            break;
        ++full_rows;
    }
    bar->setPageStep(std::max(1, full_rows));
    // The bar shows exactly when rows lie out of view (decided here, as the platform does).
    const Qt::ScrollBarPolicy vertical_policy =
        m_vertical_scroll_bar && max_top > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != vertical_policy)
        setVerticalScrollBarPolicy(vertical_policy);
    bar->setSingleStep(1);
    // Clamping to max_top keeps the last page full. Setting the bar's value can reach
    // scrollContentsBy, which reads the value back.
    m_top_index = std::clamp(m_top_index, 0, max_top);
    bar->setValue(m_top_index);

    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    // The horizontal range is the part of the widest row plus both margins that does not fit; for
    // example, extent 300, margin 2 and width 200 give 0..104.
    horizontal->setRange(0, m_large_text == Kit::lbltHorzScrollBar
                                ? std::max(0, m_horizontal_extent + 2 * m_margin - width)
                                : 0);
    horizontal->setPageStep(std::max(1, width));
    const Qt::ScrollBarPolicy horizontal_policy =
        horizontal->maximum() > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (horizontalScrollBarPolicy() != horizontal_policy)
        setHorizontalScrollBarPolicy(horizontal_policy);
    horizontal->setSingleStep(std::max(1, m_item_height));
}

void TKitCustomListBox::scrollContentsBy(int, int)
{
    // The pixel deltas are ignored because the vertical bar's value is the top row index, read
    // back here; transparent lists refresh their background too.
    m_top_index = verticalScrollBar()->value();
    viewport()->update();
    if (m_transparent)
        BackUpdate();
}

void TKitCustomListBox::MakeVisible(int index)
{
    if (index < 0 || index >= Count())
        return;
    // A row above the top becomes the top row.
    if (index < m_top_index)
    {
        SetTopIndex(index);
        return;
    }
    // Scroll down until the row's bottom lies inside the client area.
    const int client = viewport()->height();
    int top = m_top_index;
    auto bottom_of = [&](int from) {
        int sum = 0;
        for (int i = from; i <= index; ++i)
            sum += RowHeight(i);
        return sum;
    };
    // Example: 16-pixel rows, a 50-pixel client, top 0 and index 5. Rows 0..5 take 96, rows 1..5
    // take 80, rows 2..5 take 64 and rows 3..5 take 48, so the top row becomes 3. A row taller
    // than the client stops once it is the top row itself.
    while (top < index && bottom_of(top) > client)
        ++top;
    if (top != m_top_index)
        SetTopIndex(top);
}

void TKitCustomListBox::SetTopIndex(int index)
{
    // The index is clamped to the rows here and to max_top in UpdateScrollBars; with max_top 7, a
    // request for 9 ends at 7.
    index = std::clamp(index, 0, std::max(0, Count() - 1));
    if (index == m_top_index)
        return;
    m_top_index = index;
    UpdateScrollBars();
    viewport()->update();
    if (m_transparent)
        BackUpdate();
}

void TKitCustomListBox::SetItemIndex(int index)
{
    // An out-of-range index means no focused row. In single selection the focused row is the only
    // selected one; in multi-select the flags stay and only the focus and anchor move.
    if (index < -1 || index >= Count())
        index = -1;
    if (!m_multi_select)
        std::fill(m_selected.begin(), m_selected.end(), 0);
    m_item_index = index;
    m_anchor = index;
    if (index >= 0)
    {
        if (!m_multi_select)
            m_selected[static_cast<std::size_t>(index)] = 1;
        MakeVisible(index);
    }
    viewport()->update();
}

int TKitCustomListBox::SelCount() const
{
    // Single selection answers from ItemIndex, not from the flags.
    if (!m_multi_select)
        return m_item_index >= 0 ? 1 : 0;
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), 1));
}

bool TKitCustomListBox::Selected(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_selected.size()))
        return false;
    return m_selected[static_cast<std::size_t>(index)] != 0;
}

void TKitCustomListBox::SetSelected(int index, bool selected)
{
    if (index < 0 || index >= Count())
        return;
    if (!m_multi_select)
    {
        // In single selection, clearing the focused row drops the focus, and clearing any other
        // row changes nothing.
        SetItemIndex(selected ? index : (m_item_index == index ? -1 : m_item_index));
        return;
    }
    m_selected[static_cast<std::size_t>(index)] = selected ? 1 : 0;
    viewport()->update();
}

void TKitCustomListBox::SetItemHeight(int height)
{
    // Zero or negative heights are ignored.
    if (height <= 0 || height == m_item_height)
        return;
    m_item_height = height;
    RowsChanged();
}

void TKitCustomListBox::SetColor(KitColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    viewport()->update();
    update();
}

void TKitCustomListBox::SetFont(KitFont* font)
{
    if (font)
        m_font->Assign(font);
}

void TKitCustomListBox::SetMultiSelect(bool multi)
{
    if (m_multi_select == multi)
        return;
    m_multi_select = multi;
    // Switching clears all flags; back in single selection the focused row is marked again.
    std::fill(m_selected.begin(), m_selected.end(), 0);
    if (!multi && m_item_index >= 0)
        m_selected[static_cast<std::size_t>(m_item_index)] = 1;
    viewport()->update();
}

void TKitCustomListBox::SetExtendedSelect(bool extended)
{
    m_extended_select = extended;
}

void TKitCustomListBox::UpdateStyle()
{
    // Virtual mode always uses the virtual owner-draw style. Otherwise auto height or a measure
    // handler chooses per-row heights, and the fixed height is used only when neither is on.
    const Kit::TListBoxStyle style =
        m_virtual_mode ? Kit::lbVirtualOwnerDraw
                       : (m_item_auto_height || m_measure_item_event ? Kit::lbOwnerDrawVariable
                                                                     : Kit::lbOwnerDrawFixed);
    if (style == m_style)
        return;
    m_style = style;
    if (!IsLoading())
        RowsChanged();
}

void TKitCustomListBox::SetMultiLine(bool multi)
{
    if (m_multi_line == multi)
        return;
    m_multi_line = multi;
    // Multi-line text and the large-text option exclude each other; SetLargeTextOptions clears
    // this flag from the other side.
    if (multi)
        m_large_text = Kit::lbltNone;
    ReconfigureFrame();
}

void TKitCustomListBox::SetTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    // Clearing the attribute for transparent lists stops Qt from treating the viewport's paint as
    // covering every pixel.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    ReconfigureFrame();
}

void TKitCustomListBox::SetVerticalScrollBar(bool show)
{
    if (m_vertical_scroll_bar == show)
        return;
    m_vertical_scroll_bar = show;
    ReconfigureFrame();
}

void TKitCustomListBox::SetHideFocus(bool hide)
{
    if (m_hide_focus == hide)
        return;
    m_hide_focus = hide;
    viewport()->update();
}

void TKitCustomListBox::SetFlat(bool flat)
{
    if (m_flat == flat)
        return;
    m_flat = flat;
    ReconfigureFrame();
}

void TKitCustomListBox::SetHorzGridLine(bool line)
{
    if (m_horz_grid_line == line)
        return;
    m_horz_grid_line = line;
    viewport()->update();
}

void TKitCustomListBox::SetDisabledColor(KitColor color)
{
    if (m_disabled_color == color)
        return;
    m_disabled_color = color;
    viewport()->update();
}

void TKitCustomListBox::SetSelectedColor(KitColor color)
{
    if (m_selected_color == color)
        return;
    m_selected_color = color;
    viewport()->update();
}

void TKitCustomListBox::SetSelectedFontColor(KitColor color)
{
    if (m_selected_font_color == color)
        return;
    m_selected_font_color = color;
    viewport()->update();
}

void TKitCustomListBox::SetHorzGridColor(KitColor color)
{
    if (m_horz_grid_color == color)
        return;
    m_horz_grid_color = color;
    viewport()->update();
}

void TKitCustomListBox::SetHorzGridStyle(Kit::TPenStyle style)
{
    if (m_horz_grid_style == style)
        return;
    m_horz_grid_style = style;
    viewport()->update();
}

void TKitCustomListBox::SetHideSelection(bool hide)
{
    if (m_hide_selection == hide)
        return;
    m_hide_selection = hide;
    viewport()->update();
}

void TKitCustomListBox::SetLargeTextOptions(Kit::TKitListBoxLargeTextOptions options)
{
    if (m_large_text == options)
        return;
    m_large_text = options;
    if (options != Kit::lbltNone)
        m_multi_line = false;
    // The extent is recomputed before the frame, so the UpdateScrollBars call inside
    // ReconfigureFrame sees the new width.
    RecomputeExtent();
    ReconfigureFrame();
}

void TKitCustomListBox::SetMargin(int margin)
{
    // Kept within 0..255; the margin widens the horizontal range on both sides.
    margin = std::clamp(margin, 0, 255);
    if (m_margin == margin)
        return;
    m_margin = margin;
    viewport()->update();
}

void TKitCustomListBox::SetSelectedFontStyle(Kit::TFontStyles style)
{
    if (m_selected_font_style == style)
        return;
    m_selected_font_style = style;
    viewport()->update();
}

void TKitCustomListBox::SetVirtualMode(bool value)
{
    if (m_virtual_mode == value)
        return;
    m_virtual_mode = value;
    // The rows change meaning, so the selection is rebuilt for the new count with no focused row
    // and no anchor.
    m_selected.assign(static_cast<std::size_t>(Count()), 0);
    m_item_index = -1;
    m_anchor = -1;
    UpdateStyle();
    ReconfigureFrame();
}

void TKitCustomListBox::SetItemAutoHeight(bool value)
{
    if (m_item_auto_height == value)
        return;
    m_item_auto_height = value;
    UpdateStyle();
}

void TKitCustomListBox::SetMeasureItemEvent(bool value)
{
    if (m_measure_item_event == value)
        return;
    m_measure_item_event = value;
    UpdateStyle();
}

void TKitCustomListBox::SetBeveledFocus(bool value)
{
    if (m_beveled_focus == value)
        return;
    m_beveled_focus = value;
    viewport()->update();
}

void TKitCustomListBox::SetBevelFocusLightColor(KitColor color)
{
    // Index 0 holds the light colour and index 1 the shadow; a repaint is needed only while
    // beveled focus is on.
    if (m_bevel_focus_colors[0] == color)
        return;
    m_bevel_focus_colors[0] = color;
    if (m_beveled_focus)
        viewport()->update();
}

void TKitCustomListBox::SetBevelFocusShadowColor(KitColor color)
{
    if (m_bevel_focus_colors[1] == color)
        return;
    m_bevel_focus_colors[1] = color;
    if (m_beveled_focus)
        viewport()->update();
}

void TKitCustomListBox::SetBorderStyle(Kit::TBorderStyle style)
{
    if (m_border_style == style)
        return;
    m_border_style = style;
    ReconfigureFrame();
}

void TKitCustomListBox::SetCtl3D(bool ctl3d)
{
    if (m_ctl3d == ctl3d)
        return;
    m_ctl3d = ctl3d;
    ReconfigureFrame();
}

void TKitCustomListBox::SetThemeMode(Kit::TKitThemeMode mode)
{
    if (m_theme_mode == mode)
        return;
    m_theme_mode = mode;
    if (!m_theme_global_mode)
        ReconfigureFrame();
}

void TKitCustomListBox::SetThemeGlobalMode(bool global)
{
    if (m_theme_global_mode == global)
        return;
    const bool themed = Themed();
    m_theme_global_mode = global;
    if (themed != Themed())
        ReconfigureFrame();
}

bool TKitCustomListBox::Themed() const
{
    return KitThemed(m_theme_global_mode, m_theme_mode);
}

int TKitCustomListBox::BorderWidth() const
{
    // Example: with a single border, Ctl3D on and not flat, the width is 1 when themed and 2 when
    // not; with Ctl3D off it is 1.
    if (m_border_style == Kit::bsNone)
        return 0;
    if (Themed() && m_ctl3d && !m_flat)
        return 1; // the themed one-pixel frame in place of the client edge
    return m_ctl3d ? 2 : 1;
}

void TKitCustomListBox::ReconfigureFrame()
{
    // What the platform does by recreating the window: scroll bars, frame and repaint.
    if (IsLoading())
        return;
    const int border = BorderWidth();
    // The border is reserved as viewport margins, so the rows paint inside it; the scroll bars are
    // rechecked because the viewport size changed.
    setViewportMargins(border, border, border, border);
    UpdateScrollBars();
    viewport()->update();
    update();
}

void TKitCustomListBox::Click()
{
    // OnClick runs before OnSelect.
    if (OnClick)
        OnClick(this);
    Select();
}

void TKitCustomListBox::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TKitCustomListBox::Select()
{
    if (OnSelect)
        OnSelect(this);
}

void TKitCustomListBox::DeleteSelected()
{
    if (m_virtual_mode)
        return;
    if (m_multi_select)
    {
        m_items->BeginUpdate();
        // Deleting from the end backwards keeps valid the indices of rows still to be checked; the
        // update bracket batches the Items notifications.
        for (int i = Count() - 1; i >= 0; --i)
        {
            if (Selected(i))
                m_items->Delete(i);
        }
        m_items->EndUpdate();
        return;
    }
    // Nothing selected (an empty list, too): nothing to delete.
    const int index = m_item_index;
    if (index < 0 || index >= Count())
        return;
    m_items->BeginUpdate();
    m_items->Delete(index);
    m_items->EndUpdate();
    // Focuses the row now at the same position, or the last row. Example: deleting row 4 of 5
    // focuses row 3, and deleting the only row leaves -1.
    SetItemIndex(std::min(index, Count() - 1));
}

void TKitCustomListBox::ClearSelection()
{
    if (m_multi_select)
    {
        std::fill(m_selected.begin(), m_selected.end(), 0);
        viewport()->update();
        return;
    }
    SetItemIndex(-1);
}

void TKitCustomListBox::AddLine(const QString& text)
{
    // Empty text is not added.
    if (!text.isEmpty())
        m_items->Add(KitQStringToAnsi(text));
}

QString TKitCustomListBox::GetLastLine() const
{
    return Count() > 0 ? ItemText(Count() - 1) : QString();
}

QSize TKitCustomListBox::sizeHint() const
{
    return {121, 97};
}

void TKitCustomListBox::Loaded()
{
    // The order matters: the style decides how heights are measured, the frame sets the viewport
    // size and scroll bars, and then the extent is measured for the horizontal bar.
    UpdateStyle();
    ReconfigureFrame();
    RecomputeExtent();
    PlaceBoundLabel();
}
