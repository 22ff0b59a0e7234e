/*
 * Builds a multi-column list box from a scroll box that holds two children in its viewport: a
 * header control on top and an inner list below it. Each row's text is split on a delimiter, and
 * the fields are drawn one per header section, at that section's width and alignment, with
 * optional grid lines and alternate or selected colours. Header resizes, viewport resizes and
 * virtual-width changes all go through UpdateVirtualAutoWidth and then AlignControls, which lay
 * out both children and the horizontal scroll range. Key events are passed between box and list
 * without repeats. Column widths are saved to an ini as comma-separated numbers and read back in
 * Loaded.
 */
#include "kit/controls/kit_list_box.h"

#include "kit/controls/kit_pen_style.h"
#include "kit/core/kit_ansi.h"
#include "kit/core/kit_application.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_message_event.h"
#include "kit/core/kit_string_routines.h"
#include "kit/paint/kit_canvas.h"
#include "kit/paint/kit_draw_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Sections an ini value may add beyond those the header has: far more than any list shows.
constexpr int kMaxIniSections = 255;

} // namespace

// m_list_box may be null; each handler checks it before calling back into the owner.
TKitMyListBox::TKitMyListBox(TKitListBox* list_box, QWidget* parent)
    : TKitExtListBox(parent), m_list_box(list_box)
{
}

void TKitMyListBox::mouseMoveEvent(QMouseEvent* event)
{
    // The base handles the move first. The owner then gets the position in list coordinates
    // through ListMouseMove, whose body in TKitListBox is empty.
    TKitExtListBox::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    if (m_list_box)
        m_list_box->ListMouseMove(event->modifiers(), p.x(), p.y());
}

void TKitMyListBox::keyPressEvent(QKeyEvent* event)
{
    TKitExtListBox::keyPressEvent(event);
    // A key the rows did not take goes up to the parent list box. Its address is recorded so that
    // ForwardKey sees it is the same event and does not send it to the list again.
    if (m_list_box && !event->isAccepted())
        m_list_box->m_key_from_rows = event;
}

void TKitMyListBox::keyReleaseEvent(QKeyEvent* event)
{
    TKitExtListBox::keyReleaseEvent(event);
    if (m_list_box && !event->isAccepted())
        m_list_box->m_key_from_rows = event;
}

TKitListBox::TKitListBox(QWidget* parent) : TKitCustomScrollBox(parent)
{
    m_header = CreateHeader();
    m_list = CreateList();
    setFocusPolicy(Qt::NoFocus);
    // The box itself never takes focus; focus given to it goes to the inner list.
    setFocusProxy(m_list);
    // The box only scrolls sideways, across a virtual width. Rows scroll inside the inner list.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resize(100, 100);
    // The constructor's resize and this call give the children their first layout.
    AlignControls();
}

TKitListBox::~TKitListBox()
{
    // Once destroying is marked, AlignControls and DrawColumnItem return at once while the
    // children are torn down.
    MarkDestroying();
    // Widths are saved while the header and its sections still exist.
    WriteIniData();
    // The callbacks capture this, so they are cleared before the children are deleted.
    m_list->OnDrawItem = nullptr;
    m_header->OnSectionResize = nullptr;
    delete m_header;
    m_header = nullptr;
    delete m_list;
    m_list = nullptr;
}

TKitHeaderControl* TKitListBox::CreateHeader()
{
    // As a child of the viewport, the header is shifted with the horizontal scroll in
    // AlignControls.
    auto* header = new TKitHeaderControl(viewport());
    header->setObjectName(QStringLiteral("header"));
    header->OnSectionResize = [this](TKitHeaderControl* h, THeaderSection* section) {
        HeaderSectionResized(h, section);
    };
    header->setFocusPolicy(Qt::NoFocus);
    header->setFixedHeight(17);
    header->SetThemeGlobalMode(false);
    header->SetThemeMode(Kit::ttmPlatform);
    // A new box starts with one column; ReadState clears the sections, this one included.
    header->Sections()->Add();
    return header;
}

TKitMyListBox* TKitListBox::CreateList()
{
    auto* list = new TKitMyListBox(this, viewport());
    list->setObjectName(QStringLiteral("list"));
    list->SetCtl3D(false);
    list->SetBorderStyle(Kit::bsNone);
    list->SetColor(static_cast<KitColor>(0xFF000005)); // clWindow
    // Each row is drawn by DrawColumnItem.
    list->OnDrawItem = [this](QObject* control, int index, const KitRect& rect,
                              Kit::TOwnerDrawState state) {
        DrawColumnItem(control, index, rect, state);
    };
    return list;
}

TKitListBoxStrings* TKitListBox::Items() const
{
    return m_list->Items();
}

void TKitListBox::SetItems(const KitStrings* items)
{
    // A null list is ignored.
    if (items)
        m_list->Items()->Assign(items);
}

void TKitListBox::Clear()
{
    m_list->Clear();
}

KitColor TKitListBox::Color() const
{
    return m_list->Color();
}

void TKitListBox::SetColor(KitColor color)
{
    m_list->SetColor(color);
}

KitFont* TKitListBox::Font() const
{
    return m_list->Font();
}

void TKitListBox::SetFont(KitFont* font)
{
    m_list->SetFont(font);
}

KitFont* TKitListBox::HeaderFont() const
{
    return m_header->Font();
}

void TKitListBox::SetHeaderFont(KitFont* font)
{
    // The font is copied into the header's own font object, and a null font is ignored.
    if (font)
        m_header->Font()->Assign(font);
}

THeaderSections* TKitListBox::HeaderSections() const
{
    return m_header->Sections();
}

void TKitListBox::SetHeaderSections(const THeaderSections* sections)
{
    m_header->SetSections(sections);
}

bool TKitListBox::HeaderVisible() const
{
    // isHidden reports the header's own flag, even while the box itself is not shown.
    return !m_header->isHidden();
}

void TKitListBox::SetHeaderVisible(bool visible)
{
    m_header->setVisible(visible);
    // The list moves up or down by the header's height.
    AlignControls();
}

bool TKitListBox::AllowResize() const
{
    // AllowResize is the header's enabled state, so SetListEnabled changes it too.
    return m_header->isEnabled();
}

void TKitListBox::SetAllowResize(bool allow)
{
    m_header->setEnabled(allow);
}

bool TKitListBox::HeaderHotTrack() const
{
    return m_header->HotTrack();
}

void TKitListBox::SetHeaderHotTrack(bool hot)
{
    m_header->SetHotTrack(hot);
}

bool TKitListBox::HeaderFlat() const
{
    return m_header->Style() == Kit::hsFlat;
}

void TKitListBox::SetHeaderFlat(bool flat)
{
    m_header->SetStyle(flat ? Kit::hsFlat : Kit::hsButtons);
}

bool TKitListBox::ListEnabled() const
{
    return m_list->isEnabled();
}

void TKitListBox::SetListEnabled(bool enabled)
{
    m_list->setEnabled(enabled);
    m_header->setEnabled(enabled);
    setEnabled(enabled);
}

bool TKitListBox::ExtendedSelect() const
{
    return m_list->ExtendedSelect();
}

void TKitListBox::SetExtendedSelect(bool value)
{
    m_list->SetExtendedSelect(value);
}

bool TKitListBox::MultiSelect() const
{
    return m_list->MultiSelect();
}

void TKitListBox::SetMultiSelect(bool value)
{
    m_list->SetMultiSelect(value);
}

bool TKitListBox::Sorted() const
{
    return m_list->Sorted();
}

void TKitListBox::SetSorted(bool value)
{
    m_list->SetSorted(value);
}

bool TKitListBox::TabStop() const
{
    return m_list->focusPolicy() != Qt::NoFocus;
}

void TKitListBox::SetTabStop(bool value)
{
    // Turning the tab stop off still leaves the list focusable by clicking.
    m_list->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TKitListBox::ItemAutoHeight() const
{
    return m_list->ItemAutoHeight();
}

void TKitListBox::SetItemAutoHeight(bool value)
{
    m_list->SetItemAutoHeight(value);
}

bool TKitListBox::BeveledFocus() const
{
    return m_list->BeveledFocus();
}

void TKitListBox::SetBeveledFocus(bool value)
{
    m_list->SetBeveledFocus(value);
}

KitColor TKitListBox::BevelFocusShadowColor() const
{
    return m_list->BevelFocusShadowColor();
}

void TKitListBox::SetBevelFocusShadowColor(KitColor color)
{
    m_list->SetBevelFocusShadowColor(color);
}

KitColor TKitListBox::BevelFocusLightColor() const
{
    return m_list->BevelFocusLightColor();
}

void TKitListBox::SetBevelFocusLightColor(KitColor color)
{
    m_list->SetBevelFocusLightColor(color);
}

QString TKitListBox::Hint() const
{
    return m_list->toolTip();
}

void TKitListBox::SetHint(const QString& hint)
{
    // Tooltips are set only while m_show_hint is on. The raw text is kept in the list's "Hint"
    // property so SetShowHint can apply it again. Hint() reads the tooltip, so it returns empty
    // while hints are off.
    m_list->setToolTip(m_show_hint ? hint : QString());
    m_header->setToolTip(m_show_hint ? hint : QString());
    m_list->setProperty("Hint", hint);
}

void TKitListBox::SetShowHint(bool show)
{
    m_show_hint = show;
    SetHint(m_list->property("Hint").toString());
}

void TKitListBox::SetListCursor(Qt::CursorShape shape)
{
    m_list->viewport()->setCursor(shape);
}

Qt::CursorShape TKitListBox::ListCursor() const
{
    return m_list->viewport()->cursor().shape();
}

void TKitListBox::SetStyle(Kit::TListBoxStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    // Both variable-height owner-draw styles measure each row. Both virtual styles switch the list
    // to virtual mode, so lbVirtualOwnerDraw turns on both.
    m_list->SetMeasureItemEvent(style == Kit::lbOwnerDrawVariable ||
                                style == Kit::lbVirtualOwnerDraw);
    m_list->SetVirtualMode(style == Kit::lbVirtual || style == Kit::lbVirtualOwnerDraw);
}

void TKitListBox::RepaintList()
{
    m_list->viewport()->update();
}

void TKitListBox::SetDelimiter(char delimiter)
{
    if (m_delimiter == delimiter)
        return;
    m_delimiter = delimiter;
    RepaintList();
}

void TKitListBox::SetGridLines(Kit::TKitLBGridLines lines)
{
    if (m_grid_lines == lines)
        return;
    m_grid_lines = lines;
    RepaintList();
}

void TKitListBox::SetSelectedFontColor(KitColor color)
{
    if (m_selected_font_color == color)
        return;
    m_selected_font_color = color;
    RepaintList();
}

void TKitListBox::SetGridHorzColor(KitColor color)
{
    if (m_grid_horz_color == color)
        return;
    m_grid_horz_color = color;
    RepaintList();
}

void TKitListBox::SetGridVertColor(KitColor color)
{
    if (m_grid_vert_color == color)
        return;
    m_grid_vert_color = color;
    RepaintList();
}

void TKitListBox::SetSelectedColor(KitColor color)
{
    if (m_selected_color == color)
        return;
    m_selected_color = color;
    RepaintList();
}

void TKitListBox::SetSelectedFontStyle(Kit::TFontStyles style)
{
    if (m_selected_font_style == style)
        return;
    m_selected_font_style = style;
    RepaintList();
}

void TKitListBox::SetGridHorzStyle(Kit::TPenStyle style)
{
    if (m_grid_horz_style == style)
        return;
    m_grid_horz_style = style;
    RepaintList();
}

void TKitListBox::SetGridVertStyle(Kit::TPenStyle style)
{
    if (m_grid_vert_style == style)
        return;
    m_grid_vert_style = style;
    RepaintList();
}

void TKitListBox::SetColumnOptions(Kit::TKitLabelOptions options)
{
    if (m_column_options == options)
        return;
    m_column_options = options;
    RepaintList();
}

void TKitListBox::SetAlternateColors(bool alternate)
{
    if (m_alternate_colors == alternate)
        return;
    m_alternate_colors = alternate;
    // The repaint is skipped while the box is hidden or loading.
    if (isVisible() && !IsLoading())
        RepaintList();
}

void TKitListBox::SetAltLineColor(KitColor color)
{
    if (m_alt_line_color == color)
        return;
    m_alt_line_color = color;
    RepaintList();
}

void TKitListBox::SetAltFontColor(KitColor color)
{
    if (m_alt_font_color == color)
        return;
    m_alt_font_color = color;
    RepaintList();
}

void TKitListBox::SetVirtualWidth(int width)
{
    // A negative width is ignored. A width of 0 means no virtual width: header and list fill the
    // client width.
    if (width < 0 || width == m_virtual_width)
        return;
    m_virtual_width = width;
    if (m_virtual_auto_width)
    {
        // With auto width on, the requested value is replaced at once by the computed one.
        UpdateVirtualAutoWidth();
        return;
    }
    if (m_virtual_width == 0)
        RepaintList();
    // Scrolling goes back to 0 before the realign, so the children start at the left edge.
    horizontalScrollBar()->setValue(0);
    AlignControls();
}

void TKitListBox::SetVirtualAutoWidth(bool value)
{
    if (m_virtual_auto_width == value)
        return;
    m_virtual_auto_width = value;
    // Turning auto width off clears the virtual width. Because the flag is already false, the
    // setter does not recompute it.
    if (!value)
    {
        SetVirtualWidth(0);
        return;
    }
    UpdateVirtualAutoWidth();
    AlignControls();
    RepaintList();
}

void TKitListBox::UpdateVirtualAutoWidth()
{
    if (!m_virtual_auto_width)
        return;
    // Example: with a viewport 300 wide and sections of 120, 150 and 100, the total is 370. The
    // virtual width becomes 370 and the scroll range 0..70. A viewport 400 wide needs no
    // scrolling.
    int total = 0;
    for (int i = 0; i < m_header->Sections()->Count(); ++i)
        total += m_header->Sections()->Items(i)->Width();
    if (viewport()->width() >= total)
    {
        m_virtual_auto_width = false; // the setter would recompute again
        SetVirtualWidth(0);
        m_virtual_auto_width = true;
    }
    else
    {
        // Stored without the setter; the realign that follows applies it.
        m_virtual_width = total;
    }
    AlignControls();
}

void TKitListBox::AlignControls()
{
    // m_aligning blocks re-entry while the geometry and the scroll range are being set. The method
    // does nothing while loading, while destroying, or before both children exist.
    if (IsLoading() || IsDestroying() || !m_header || !m_list || m_aligning)
        return;
    m_aligning = true;
    const int client_width = viewport()->width();
    const int client_height = viewport()->height();
    const int header_height = m_header->height();
    const bool header_shown = !m_header->isHidden();
    QScrollBar* bar = horizontalScrollBar();
    // Both children are m_virtual_width wide and shifted left by the scroll value. With a width of
    // 370, a client 300 wide and scroll value 40, they sit at x = -40.
    if (m_virtual_width >= 1)
    {
        bar->setRange(0, std::max(0, m_virtual_width - client_width));
        // A viewport 0 wide still gets a page step of 1.
        bar->setPageStep(std::max(1, client_width));
        bar->setSingleStep(8);
        const int left = -bar->value();
        int top = 0;
        if (header_shown)
        {
            m_header->setGeometry(left, 0, m_virtual_width, header_height);
            top = header_height;
        }
        m_list->setGeometry(left, top, m_virtual_width, std::max(0, client_height - top));
    }
    else
    {
        // Without a virtual width the range is empty, so the as-needed bar stays hidden.
        bar->setRange(0, 0);
        const int top = header_shown ? header_height : 0;
        if (header_shown)
            m_header->setGeometry(0, 0, client_width, header_height);
        m_list->setGeometry(0, top, client_width, std::max(0, client_height - top));
    }
    m_aligning = false;
}

void TKitListBox::HeaderSectionResized(TKitHeaderControl* header, THeaderSection* section)
{
    // The auto width is recomputed before the realign, so the layout uses the new column total.
    // The rows are repainted because their columns moved. Then OnHeaderSized gets the section's
    // index and width, and OnHeaderSectionResize gets the section itself.
    UpdateVirtualAutoWidth();
    AlignControls();
    m_list->viewport()->update();
    if (OnHeaderSized)
        OnHeaderSized(header, section->Index(), section->Width());
    if (OnHeaderSectionResize)
        OnHeaderSectionResize(header, section);
}

void TKitListBox::ThemeChanged()
{
    TKitCustomScrollBox::ThemeChanged();
    // The header follows the box's theme mode.
    if (m_header)
        m_header->SetThemeMode(ThemeMode());
}

void TKitListBox::resizeEvent(QResizeEvent* event)
{
    TKitCustomScrollBox::resizeEvent(event);
    // A change in viewport width can switch auto width between needing a virtual width and
    // fitting.
    UpdateVirtualAutoWidth();
    AlignControls();
    // Vertical grid lines reach the bottom of the client area: they follow a resize.
    if (!IsLoading() && !IsDestroying() &&
        (m_grid_lines == Kit::glVertical || m_grid_lines == Kit::glBoth))
        RepaintList();
}

bool TKitListBox::event(QEvent* event)
{
    if (event->type() == KitMessageEvent::EventType() &&
        static_cast<KitMessageEvent*>(event)->Message() == 0xB0CF && m_list)
    {
        // Transparency changed: the inner list follows the list box.
        m_list->SetTransparent(Transparent());
    }
    // The event always goes on to the base class.
    return TKitCustomScrollBox::event(event);
}

void TKitListBox::ForwardKey(QKeyEvent* event)
{
    // A key the rows had and did not take comes up through the list box: it goes on to the
    // form, and the rows' handlers have seen it once.
    const bool from_rows = event == m_key_from_rows;
    // The pointer is cleared on each call, so it matches only the one event it was recorded for.
    m_key_from_rows = nullptr;
    if (from_rows || m_forwarding_key)
    {
        event->ignore();
        return;
    }
    // While the list handles the event, an unaccepted key can come back up to this box. The flag
    // makes that nested call ignore it instead of sending it again.
    m_forwarding_key = true;
    QApplication::sendEvent(m_list, event);
    m_forwarding_key = false;
    // Taken by the list or passed on to the form on the way back: done either way.
    event->accept();
}

void TKitListBox::keyPressEvent(QKeyEvent* event)
{
    ForwardKey(event);
}

void TKitListBox::keyReleaseEvent(QKeyEvent* event)
{
    ForwardKey(event);
}

void TKitListBox::PrepareRowColors(int index, Kit::TOwnerDrawState state)
{
    KitFont* font = m_list->CanvasFont();
    KitColor back;
    // Selection takes precedence: a selected row uses the selected colour and style and never
    // takes the alternate or disabled colours.
    if (state & Kit::odSelected)
    {
        back = m_selected_color;
        font->SetColor(m_selected_font_color);
        font->SetStyle(m_selected_font_style);
    }
    else
    {
        font->SetStyle(m_list->Font()->Style());
        // Rows 1, 3, 5 and so on take the alternate colours; index -1 never does.
        if (m_alternate_colors && index != -1 && index % 2 == 1)
        {
            back = m_alt_line_color;
            font->SetColor(m_alt_font_color);
        }
        else
        {
            back = m_list->Color();
            font->SetColor(m_list->Font()->Color());
        }
        if (state & Kit::odDisabled)
            font->SetColor(static_cast<KitColor>(0xFF000003)); // clInactiveCaption
    }
    // OnGetLineSettings runs after the defaults are chosen and before the brush is set.
    if (OnGetLineSettings)
        OnGetLineSettings(this, index, state, back, font);
    m_list->SetCanvasBrush(back);
}

void TKitListBox::DrawColumnItem(QObject* control, int index, const KitRect& rect,
                                 Kit::TOwnerDrawState state)
{
    if (IsLoading() || IsDestroying())
        return;
    // For any style other than lbStandard with an OnDrawItem handler, the handler does all of the
    // drawing.
    if (m_style != Kit::lbStandard && OnDrawItem)
    {
        OnDrawItem(control, index, rect, state);
        return;
    }
    QPainter* canvas = m_list->Canvas();
    if (!canvas)
        return;
    PrepareRowColors(index, state);
    // The background is filled before the index check below. Rows that are out of range or blank
    // still get it, and OnPrepareDrawItem still runs for them.
    if (!Transparent())
        KitFillRect(*canvas, rect, KitColorToQColor(m_list->CanvasBrush()));
    if (OnPrepareDrawItem)
        OnPrepareDrawItem(control, index, rect, state);

    unsigned flags = KitText::NoPrefix;
    if (m_column_options & Kit::loPathEllipsis)
        flags |= KitText::PathEllipsis;
    if (m_column_options & Kit::loEndEllipsis)
        flags |= KitText::EndEllipsis;
    // loEditControl only matters to wrapped text, which cells never are; loShowLabelHint adds
    // nothing.

    if (index < 0 || index >= m_list->Items()->Count())
        return;
    const std::string text = m_list->Items()->Strings(index);
    if (IsBlank(text))
        return; // a blank row shows its background only

    canvas->setFont(m_list->CanvasFont()->ToQFont());
    canvas->setPen(KitColorToQColor(m_list->CanvasFont()->Color()));
    canvas->setBrush(Qt::NoBrush);
    if (layoutDirection() == Qt::RightToLeft)
        canvas->setLayoutDirection(Qt::RightToLeft);

    THeaderSections* sections = m_header->Sections();
    const int client_width = m_list->viewport()->width();
    if (sections->Count() > 0)
    {
        KitStrings fields;
        SplitToStrings(text, m_delimiter, &fields);
        int left = rect.left;
        // Fields beyond the last section are not drawn. Sections with no field stay empty.
        const int columns = std::min(fields.Count(), sections->Count());
        for (int i = 0; i < columns; ++i)
        {
            THeaderSection* section = sections->Items(i);
            // Cells are clipped at the list's visible edge. A first section 80 wide at left 0
            // gives right 79 and a cell from 1 to 79. The next cell starts after 80.
            const int right = std::min(left + section->Width() - 1, client_width - 1);
            unsigned cell_flags = flags;
            if (section->Alignment() == Kit::taRightJustify)
                cell_flags |= KitText::Right;
            else if (section->Alignment() == Kit::taCenter)
                cell_flags |= KitText::Center;
            // This leaves a one-pixel gap at each cell's left.
            left += 1;
            KitRect cell{left, rect.top, right, rect.bottom};
            KitDrawText(*canvas, KitAnsiToQString(fields[i]), cell, cell_flags);
            left = right + 1;
        }
        if (m_grid_lines == Kit::glVertical || m_grid_lines == Kit::glBoth)
        {
            // From the top to the bottom of the list box's client area.
            const int bottom = viewport()->height();
            // Each line is drawn at x - 1, the right edge of its cell. Lines are drawn for every
            // section, whether or not the row has a field for it.
            int x = rect.left;
            for (int i = 0; i < sections->Count(); ++i)
            {
                x += sections->Items(i)->Width();
                // A line within one pixel of the viewport's right edge is skipped. With a viewport
                // 300 wide, x of 299, 300 or 301 draws nothing.
                if (std::abs(x - viewport()->width()) <= 1)
                    continue;
                KitStyledLine(*canvas, {x - 1, 0}, {x - 1, bottom}, m_grid_vert_color,
                              m_grid_vert_style);
            }
        }
    }
    else
    {
        // With no sections the whole text is drawn as one cell, indented by 2 pixels.
        KitRect whole{rect.left + 2, rect.top, rect.right, rect.bottom};
        KitDrawText(*canvas, KitAnsiToQString(text), whole, flags);
    }
    // The horizontal line goes along the row's bottom pixel row.
    if (m_grid_lines == Kit::glHorizontal || m_grid_lines == Kit::glBoth)
        KitStyledLine(*canvas, {rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1},
                      m_grid_horz_color, m_grid_horz_style);
}

void TKitListBox::SetIniLink(TKitIniCtrl* link)
{
    m_ini_link = link;
}

TKitIniCtrl* TKitListBox::ChosenIniCtrl() const
{
    // With ioUseLink but no link set, or with any other choice, there is no ini. Read and write
    // then skip storage but still fire their events with a null ini.
    if (m_ini_use == Kit::ioUseLink && m_ini_link)
        return m_ini_link;
    if (m_ini_use == Kit::ioUseGlobal)
        return KitApplication()->IniCtrl();
    return nullptr;
}

QString TKitListBox::WidthsText() const
{
    // Widths 120, 150 and 100 give "120,150,100"; with no sections the text is empty.
    QStringList widths;
    for (int i = 0; i < m_header->Sections()->Count(); ++i)
        widths << QString::number(m_header->Sections()->Items(i)->Width());
    return widths.join(QLatin1Char(','));
}

void TKitListBox::ReadIniData()
{
    TKitIniCtrl* ini = ChosenIniCtrl();
    if (ini)
    {
        const QString value = ini->ReadString(m_section, m_ini_key, QString());
        if (!value.isEmpty())
        {
            THeaderSections* sections = m_header->Sections();
            const QStringList fields = value.split(QLatin1Char(','));
            // At most kMaxIniSections fields are read. Sections are added as needed up to each
            // parsed field, with labels built from "S. " and the section count.
            for (int i = 0; i < fields.size() && i < kMaxIniSections; ++i)
            {
                bool ok = false;
                const int width = fields[i].trimmed().toInt(&ok);
                // A field that is not a whole number keeps that column as it is.
                if (!ok)
                    continue;
                while (sections->Count() < i + 1)
                    sections->Add()->SetText(QStringLiteral("S. %1").arg(sections->Count()));
                // Negative values become 0, and SetWidth then clamps them to the section's limits.
                // For "80,x,100", section 0 gets 80, section 1 keeps its width and section 2 gets
                // 100.
                sections->Items(i)->SetWidth(std::max(0, width));
            }
        }
    }
    if (OnIniReadData)
        OnIniReadData(this, ini, m_section);
}

void TKitListBox::WriteIniData()
{
    TKitIniCtrl* ini = ChosenIniCtrl();
    if (ini)
    {
        const QString text = WidthsText();
        // With no sections the key is deleted, so stale widths are not read back later.
        if (!text.isEmpty())
            ini->WriteString(m_section, m_ini_key, text);
        else
            ini->DeleteKey(m_section, m_ini_key);
    }
    if (OnIniWriteData)
        OnIniWriteData(this, ini, m_section);
}

int TKitListBox::GetIntProp(int index) const
{
    // Indexes 3 and 5 are read-only here, since SetIntProp ignores them. Any unknown index reads
    // as 0.
    switch (index)
    {
    case 0:
        return m_header->height();
    case 1:
        return m_list->ItemIndex();
    case 2:
        return m_list->TopIndex();
    case 3:
        return m_list->SelCount();
    case 4:
        return m_list->ItemHeight();
    case 5:
        return m_header->Sections()->Count();
    default:
        return 0;
    }
}

void TKitListBox::SetIntProp(int index, int value)
{
    switch (index)
    {
    case 0:
        if (m_header->height() != value)
        {
            // A negative height becomes 0, and the realign moves the list to the new top.
            m_header->setFixedHeight(std::max(0, value));
            AlignControls();
        }
        break;
    case 1:
        m_list->SetItemIndex(value);
        break;
    case 2:
        m_list->SetTopIndex(value);
        break;
    case 4:
        m_list->SetItemHeight(value);
        break;
    default:
        break;
    }
}

void TKitListBox::SetFocus()
{
    m_list->setFocus();
}

bool TKitListBox::Focused() const
{
    // The box counts as focused when it or the inner list has focus.
    return hasFocus() || m_list->hasFocus();
}

void TKitListBox::AddLine(const QString& text)
{
    m_list->AddLine(text);
}

QString TKitListBox::GetLastLine() const
{
    return m_list->GetLastLine();
}

void TKitListBox::ListMouseMove(Qt::KeyboardModifiers, int, int) {}

void TKitListBox::ReadState()
{
    // Every header section goes, including the default one CreateHeader adds.
    m_header->Sections()->Clear();
}

void TKitListBox::Loaded()
{
    // During loading AlignControls returned early. Here the form's handlers are handed to the
    // inner list, the saved widths are read over the loaded ones, and then the auto width and
    // layout are computed.
    TKitCustomScrollBox::Loaded();
    // The form's handlers go to the inner list, which the user works with.
    m_list->OnClick = OnClick;
    m_list->OnDblClick = OnDblClick;
    m_list->OnEnter = OnEnter;
    m_list->OnExit = OnExit;
    m_list->OnMouseDown = OnMouseDown;
    m_list->OnMouseMove = OnMouseMove;
    m_list->OnMouseUp = OnMouseUp;
    m_list->OnKeyDown = OnKeyDown;
    m_list->OnKeyUp = OnKeyUp;
    m_list->OnKeyPress = OnKeyPress;
    ReadIniData();
    UpdateVirtualAutoWidth();
    AlignControls();
}
