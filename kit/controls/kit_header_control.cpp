/*
 * Draws a horizontal header whose columns mirror a THeaderSections collection and reports user
 * clicks and resizes back through callbacks. The header view runs over an empty-row item model:
 * SyncFromSections copies each section's text, alignment and width into the model and the section
 * sizes, and SectionResizedByUser writes user drags back into the sections. m_syncing keeps these
 * two directions from feeding each other. When unthemed, Qt's own header paint is used; when
 * themed, paintEvent draws every section through the theme services, with states taken from m_hot,
 * m_pressed and m_resizing, which the mouse and viewport handlers keep up to date.
 */
#include "kit/controls/kit_header_control.h"

#include "kit/controls/kit_theme_mode.h"
#include "kit/core/kit_message_event.h"
#include "kit/paint/kit_draw_text.h"
#include "kit/paint/kit_theme_services.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>

namespace {

// Left justification and any other value fall back to the left edge; every result is centred
// vertically.
Qt::Alignment QtAlignment(Kit::TAlignment alignment)
{
    switch (alignment)
    {
    case Kit::taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Kit::taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Kit::taLeftJustify:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The platform's header item states.
constexpr int kNormal = 1;
constexpr int kHot = 2;
constexpr int kPressed = 3;

} // namespace

TKitHeaderControl::TKitHeaderControl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_sections(new THeaderSections(this)),
      m_model(new QStandardItemModel(0, 0, this)), m_font(new KitFont(this))
{
    // The model has no rows; the header takes its section count from the model's column count.
    setModel(m_model);
    setSectionsMovable(false);
    setSectionsClickable(true);
    setStretchLastSection(false);
    setHighlightSections(false);
    // A minimum of 0 lets the header mirror a section width of 0 exactly.
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Tracking on both the header and its viewport delivers moves without a pressed button, which
    // hot tracking needs.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFont(m_font->ToQFont());
    m_font->OnChange = [this](QObject*) {
        setFont(m_font->ToQFont());
        viewport()->update();
    };
    // Any change in the collection triggers a full resync of all sections.
    m_sections->OnUpdate = [this](KitCollectionItem*) { SyncFromSections(); };
    // sectionResized also fires for resizes made by SyncFromSections; the m_syncing flag sorts
    // those out.
    connect(this, &QHeaderView::sectionResized, this, &TKitHeaderControl::SectionResizedByUser);
    // The index is checked against the collection, and the callback fires only for sections that
    // allow clicks.
    connect(this, &QHeaderView::sectionClicked, this, [this](int logical) {
        if (logical >= 0 && logical < m_sections->Count() && OnSectionClick &&
            m_sections->Items(logical)->AllowClick())
            OnSectionClick(this, m_sections->Items(logical));
    });
}

// Marking the header as destroying first makes a late sync return early; clearing the callbacks
// then stops the collection and the font from calling back.
TKitHeaderControl::~TKitHeaderControl()
{
    MarkDestroying();
    m_sections->OnUpdate = nullptr;
    m_font->OnChange = nullptr;
}

// A null collection is ignored; otherwise the items are copied into the header's own collection.
void TKitHeaderControl::SetSections(const THeaderSections* sections)
{
    if (sections)
        m_sections->Assign(sections);
}

void TKitHeaderControl::SyncFromSections()
{
    if (IsDestroying())
        return;
    // The flag stays set across the loop so each resizeSection below does not write back into the
    // sections.
    m_syncing = true;
    const int count = m_sections->Count();
    if (m_model->columnCount() != count)
        m_model->setColumnCount(count);
    for (int i = 0; i < count; ++i)
    {
        THeaderSection* section = m_sections->Items(i);
        m_model->setHeaderData(i, Qt::Horizontal, section->Text(), Qt::DisplayRole);
        m_model->setHeaderData(i, Qt::Horizontal,
                               static_cast<int>(QtAlignment(section->Alignment())),
                               Qt::TextAlignmentRole);
        // Only sizes that differ are changed, which avoids needless resize signals.
        if (sectionSize(i) != section->Width())
            resizeSection(i, section->Width());
    }
    m_syncing = false;
    viewport()->update();
}

// Takes the user's new width and stores it in the section.
void TKitHeaderControl::SectionResizedByUser(int logical, int, int new_size)
{
    if (m_syncing || logical < 0 || logical >= m_sections->Count())
        return;
    THeaderSection* section = m_sections->Items(logical);
    m_syncing = true;
    section->SetWidth(new_size);
    m_syncing = false;
    // Limits the section keeps.
    if (section->Width() != new_size)
    {
        // If the section held a different width, for example 20 when the drag asked for 10, the
        // header is resized back to 20 under the guard, and the track callback receives 20.
        m_syncing = true;
        resizeSection(logical, section->Width());
        m_syncing = false;
    }
    // The track callback runs before the resize callback, and both see the section's stored width.
    if (OnSectionTrack)
        OnSectionTrack(this, section, section->Width());
    if (OnSectionResize)
        OnSectionResize(this, section);
}

void TKitHeaderControl::SetStyle(Kit::THeaderStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    viewport()->update();
}

void TKitHeaderControl::SetImages(KitImageList* images)
{
    m_images = images;
    viewport()->update();
}

void TKitHeaderControl::SetThemeGlobalMode(bool global)
{
    if (m_theme_global_mode == global)
        return;
    m_theme_global_mode = global;
    ThemeChanged();
}

void TKitHeaderControl::SetThemeMode(Kit::TKitThemeMode mode)
{
    if (m_theme_mode == mode)
        return;
    m_theme_mode = mode;
    if (!m_theme_global_mode)
        ThemeChanged();
}

bool TKitHeaderControl::Themed() const
{
    return KitThemed(m_theme_global_mode, m_theme_mode);
}

void TKitHeaderControl::ThemeChanged()
{
    viewport()->update();
}

// Takes a logical index and gives the rect in viewport coordinates, spanning the viewport's full
// height.
KitRect TKitHeaderControl::SectionRect(int index) const
{
    const int left = sectionViewportPosition(index);
    return {left, 0, left + sectionSize(index), viewport()->height()};
}

// Example: with a grip margin of 4 and a section ending at x 100, any x from 96 to 104 counts as
// the divider. Hidden sections are skipped.
bool TKitHeaderControl::HitDivider(int x) const
{
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    for (int visual = 0; visual < count(); ++visual)
    {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const int right = sectionViewportPosition(logical) + sectionSize(logical);
        if (std::abs(x - right) <= grip)
            return true;
    }
    return false;
}

void TKitHeaderControl::paintEvent(QPaintEvent* event)
{
    // When unthemed, Qt's header does all the painting and the hot and pressed state is not used.
    if (!Themed())
    {
        QHeaderView::paintEvent(event);
        return;
    }
    QPainter canvas(viewport());
    canvas.setFont(font());
    // The rightmost edge of the visible sections is tracked so the empty area beyond them can be
    // painted.
    int right = 0;
    for (int visual = 0; visual < count(); ++visual)
    {
        // The display order decides where each section stands.
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const KitRect r = SectionRect(logical);
        right = std::max(right, r.right);
        // Sections outside the dirty region are skipped, but they still count toward the rightmost
        // edge.
        if (!event->region().intersects(r.ToQRect()))
            continue;
        // Only the section under m_hot is marked: pressed while the button is down, hot otherwise.
        const bool pressed = logical == m_hot && m_pressed;
        const bool hot = logical == m_hot && !m_pressed;
        PaintSectionIndex(canvas, logical, r, pressed, hot);
    }
    // The area right of the last section is painted as a blank header item with no section.
    const KitRect rest{right, 0, viewport()->width(), viewport()->height()};
    if (!rest.IsEmpty() && event->region().intersects(rest.ToQRect()))
        PaintSection(canvas, nullptr, rest, false, false);
}

void TKitHeaderControl::PaintSectionIndex(QPainter& canvas, int index, const KitRect& rect,
                                          bool pressed, bool hot)
{
    if (index < 0 || index >= m_sections->Count())
        return;
    THeaderSection* section = m_sections->Items(index);
    PaintSection(canvas, section, rect, pressed, hot);
    // The owner-draw callback runs after the themed background and text, so it draws on top of
    // them.
    if (section->Style() == Kit::hsOwnerDraw && OnDrawSection)
        OnDrawSection(this, section, rect, pressed);
}

void TKitHeaderControl::PaintSection(QPainter& canvas, THeaderSection* section, const KitRect& rect,
                                     bool pressed, bool hot)
{
    // Every call counts, including blank filler items.
    ++m_section_paints;
    int state = kNormal;
    // While resizing, and for the blank filler, every item is drawn as normal.
    if (!m_resizing && section)
        state = pressed ? kPressed : hot ? kHot : kNormal;
    TThemedElementDetails details;
    GetElementDetails(teHeader, KitThemePart::HeaderItem, state, details);
    const Kit::TKitThemeMode mode = KitResolvedThemeMode(m_theme_global_mode, m_theme_mode);
    KitThemeServices()->ThemeDrawElement(mode, canvas, details, rect, nullptr, this);
    if (!section)
        return;
    // The text is inset 2 pixels on each side and shifted up 1 pixel.
    KitRect text{rect.left + 2, rect.top - 1, rect.right - 2, rect.bottom - 1};
    unsigned flags = KitText::SingleLine | KitText::VCenter | KitText::EndEllipsis;
    if (section->Alignment() == Kit::taRightJustify)
        flags |= KitText::Right;
    else if (section->Alignment() == Kit::taCenter)
        flags |= KitText::Center;
    if (m_images && section->ImageIndex() >= 0 && section->ImageIndex() < m_images->Count())
    {
        // The image is centred vertically. Example: a 20-pixel-high rect and 16-pixel images give
        // y = top + 2.
        const int y = rect.top + (rect.Height() - m_images->Height()) / 2;
        m_images->Draw(canvas, text.left, y, section->ImageIndex(), isEnabled());
        // The text starts 1 pixel past the image's right edge.
        text.left += m_images->Width() + 1;
    }
    KitThemeServices()->ThemeDrawText(mode, canvas, details, section->Text(), -1, flags, 0, text);
}

void TKitHeaderControl::mousePressEvent(QMouseEvent* event)
{
    if (Themed())
    {
        const int x = event->position().toPoint().x();
        // The divider test comes first: a left press on a divider starts a resize, and any other
        // left press on a section marks it pressed and hot.
        m_on_divider = HitDivider(x);
        if (event->button() == Qt::LeftButton)
        {
            // The base class is called after this block, so Qt still performs its own resize and
            // click handling.
            if (m_on_divider)
            {
                m_resizing = true;
            }
            else if (logicalIndexAt(x) >= 0)
            {
                m_pressed = true;
                m_hot = logicalIndexAt(x);
                viewport()->update();
            }
        }
        else
        {
            m_resizing = false;
        }
    }
    QHeaderView::mousePressEvent(event);
}

void TKitHeaderControl::mouseMoveEvent(QMouseEvent* event)
{
    if (Themed())
    {
        // While a divider is dragged the section sizes change, so the whole viewport is repainted
        // on each move.
        if (m_resizing)
        {
            viewport()->update();
        }
        else if (!m_no_hot_tracking)
        {
            const int x = event->position().toPoint().x();
            // A divider counts as no section (-1), so no section lights up while the cursor is on
            // a divider.
            const int hot = HitDivider(x) ? -1 : logicalIndexAt(x);
            if (hot != m_hot && !m_pressed)
            {
                // Only the two sections whose look changes are repainted.
                m_previous_hot = m_hot;
                m_hot = hot;
                if (m_previous_hot >= 0)
                    viewport()->update(SectionRect(m_previous_hot).ToQRect());
                if (m_hot >= 0)
                    viewport()->update(SectionRect(m_hot).ToQRect());
            }
        }
    }
    QHeaderView::mouseMoveEvent(event);
}

void TKitHeaderControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    // State is cleared before the base class runs, so Qt's release handling and the click callback
    // see a released header.
    m_pressed = false;
    m_resizing = false;
    m_no_hot_tracking = false;
    m_hot = -1;
    m_previous_hot = -1;
    QHeaderView::mouseReleaseEvent(event);
    // After a left release, the section under the cursor becomes hot again without waiting for a
    // move.
    if (left && Themed())
    {
        m_hot = logicalIndexAt(event->position().toPoint().x());
        viewport()->update();
    }
}

bool TKitHeaderControl::viewportEvent(QEvent* event)
{
    if (Themed())
    {
        if (event->type() == QEvent::Enter && !m_pressed)
            viewport()->update();
        // Leaving the viewport clears the hot section; the repaint is held back while a press is
        // still active.
        if (event->type() == QEvent::Leave)
        {
            m_hot = -1;
            m_previous_hot = -1;
            if (!m_pressed)
                viewport()->update();
        }
    }
    return QHeaderView::viewportEvent(event);
}

bool TKitHeaderControl::event(QEvent* event)
{
    if (event->type() == KitMessageEvent::EventType() &&
        static_cast<KitMessageEvent*>(event)->Message() == KM_THEMECHANGED)
    {
        ThemeChanged();
        return true;
    }
    // The platform's theme change repaints the header but still goes on to the base class.
    if (event->type() == QEvent::ThemeChange)
        ThemeChanged();
    return QHeaderView::event(event);
}
