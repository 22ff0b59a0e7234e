/*
 * Draws and manages a scroll area with a kit border and a background that children can share. The
 * frame width becomes equal viewport margins (ApplyFrame), so the box's own paint draws the frame
 * around the viewport while paintEvent fills the viewport with its colour or with the provider's
 * background when transparent. Bevel changes, theme switches, resizes and scrolling all lead back
 * to ApplyFrame or AlignControls. Through IKitBackground, each widget child of the viewport can
 * ask the box for its background, offset by the viewport's position. With SaveResources on,
 * UpdateHandles records which children lie outside the visible client area.
 */
#include "kit/controls/kit_custom_scroll_box.h"

#include "kit/controls/kit_scroll_bars.h"
#include "kit/controls/kit_theme_mode.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_message_event.h"
#include "kit/paint/kit_canvas.h"
#include "kit/paint/kit_theme_services.h"
#include "platform/draw_edge.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// The box's client area. A transparent child of the box asks it for its background.
class TKitScrollBoxViewport : public QWidget, public IKitBackgroundSource
{
public:
    // The viewport's only job is to hand the box to children that search upward for a background.
    TKitScrollBoxViewport(TKitCustomScrollBox* box) : m_box(box) {}
    IKitBackground* QueryBackground() override { return m_box; }

private:
    TKitCustomScrollBox* m_box;
};

} // namespace

TKitCustomScrollBox::TKitCustomScrollBox(QWidget* parent)
    : QAbstractScrollArea(parent), m_bevel(new TKitScrollBoxBevel(this))
{
    // The custom viewport has to be installed before the viewport attributes below are set, since
    // those calls act on viewport().
    setViewport(new TKitScrollBoxViewport(this));
    setFrameStyle(QFrame::NoFrame);
    KitUsePlatformScrollBars(this);
    // The viewport is marked opaque because paintEvent covers its whole dirty rect; SetTransparent
    // turns this off.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Bevel changes are routed through SubObjectChanged, which redoes the frame margins for the
    // bevel.
    m_bevel->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
    resize(185, 41);
    // While the box is still loading ApplyFrame returns early; Loaded calls it again once
    // properties are set.
    ApplyFrame();
}

TKitCustomScrollBox::~TKitCustomScrollBox()
{
    // The box is marked as destroying first, so a bevel notification that still arrives is ignored
    // by SubObjectChanged; clearing OnChange then stops the bevel calling back at all.
    MarkDestroying();
    m_bevel->OnChange = nullptr;
}

void TKitCustomScrollBox::SetColor(KitColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    if (!m_transparent && !IsLoading())
    {
        viewport()->update();
        update();
    }
}

void TKitCustomScrollBox::SetCtl3D(bool ctl3d)
{
    if (m_ctl3d == ctl3d)
        return;
    m_ctl3d = ctl3d;
    ApplyFrame();
}

void TKitCustomScrollBox::SetTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    // Without the opaque flag Qt prepares the area under the viewport before paintEvent runs,
    // which a transparent box needs because it may paint nothing of its own.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    ApplyFrame();
    // The box tells itself (a list box hands the switch on to its rows), then its children.
    KitMessageEvent own_message(0xB0CF); // transparency changed
    QApplication::sendEvent(this, &own_message);
    // Only widget children are told; other QObjects in the viewport are skipped, and each child
    // gets its own message object.
    for (QObject* child : viewport()->children())
    {
        if (!child->isWidgetType())
            continue;
        KitMessageEvent message(0xB0CF);
        QApplication::sendEvent(child, &message);
    }
}

void TKitCustomScrollBox::SetSaveResources(bool save)
{
    if (m_save_resources == save)
        return;
    m_save_resources = save;
    UpdateHandles();
}

// A child counts as allocated unless UpdateHandles put it in the released set; with SaveResources
// off the set stays empty, so every child reports true.
bool TKitCustomScrollBox::HandleAllocated(const QWidget* child) const
{
    return m_released.count(child) == 0;
}

// The set is rebuilt from scratch each time. Example: with a 200-pixel-wide viewport, a child at x
// 250 does not intersect the client rect and is released, while a child at x 150 is not.
void TKitCustomScrollBox::UpdateHandles()
{
    m_released.clear();
    if (!m_save_resources)
        return;
    const QRect client = viewport()->rect();
    for (QObject* object : viewport()->children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !client.intersects(child->geometry()))
            m_released.insert(child);
    }
}

void TKitCustomScrollBox::SetThemeGlobalMode(bool global)
{
    if (m_theme_global_mode == global)
        return;
    m_theme_global_mode = global;
    ThemeChanged();
}

void TKitCustomScrollBox::SetThemeMode(Kit::TKitThemeMode mode)
{
    if (m_theme_mode == mode)
        return;
    m_theme_mode = mode;
    if (!m_theme_global_mode)
        ThemeChanged();
}

bool TKitCustomScrollBox::Themed() const
{
    return KitThemed(m_theme_global_mode, m_theme_mode);
}

// Example: in bmWindows mode, unthemed with Ctl3D gives 2, themed gives 1; in other bevel modes
// the bevel's extent is used as is.
int TKitCustomScrollBox::FrameWidth() const
{
    if (m_bevel->Mode() == Kit::bmWindows)
    {
        return Themed() || !m_ctl3d ? 1 : 2;
    }
    return m_bevel->BevelExtend();
}

KitRect TKitCustomScrollBox::ClientRect() const
{
    return KitRect::FromQRect(viewport()->geometry());
}

// The margins shrink the viewport by the frame width on each side, leaving a ring that the box's
// own paint event fills with PaintFrame.
void TKitCustomScrollBox::ApplyFrame()
{
    if (IsLoading())
        return;
    const int width = FrameWidth();
    setViewportMargins(width, width, width, width);
    AlignControls();
    update();
    viewport()->update();
}

void TKitCustomScrollBox::AlignControls() {}

// Only the bevel changes the frame width, so only it costs new margins; any other sender needs
// just a repaint.
void TKitCustomScrollBox::SubObjectChanged(QObject* sender)
{
    if (IsDestroying())
        return;
    if (sender == m_bevel)
        ApplyFrame();
    else
        update();
}

// Themed() feeds FrameWidth, so the margins are redone before the children are told.
void TKitCustomScrollBox::ThemeChanged()
{
    if (!IsLoading())
        ApplyFrame();
    for (QObject* child : viewport()->children())
    {
        if (!child->isWidgetType())
            continue;
        KitMessageEvent message(KM_THEMECHANGED);
        QApplication::sendEvent(child, &message);
    }
}

// Paints the ring outside the viewport in widget coordinates; a width of 0 leaves nothing to draw.
void TKitCustomScrollBox::PaintFrame(QPainter& painter)
{
    const int width = FrameWidth();
    if (width == 0)
        return;
    const QRect whole = rect();
    const KitRect r = KitRect::FromQRect(whole);
    if (m_bevel->Mode() == Kit::bmWindows && Themed() && m_ctl3d)
    {
        // Disabled is checked last, so it overrides focus: a disabled box with focus still gets
        // state 4.
        int state = 1; // normal
        if (hasFocus() || isAncestorOf(QApplication::focusWidget()))
            state = 5; // focused
        if (!isEnabled())
            state = 4; // disabled
        painter.save();
        // The clip keeps only the outer one-pixel ring, so the themed edit element marks the
        // border without covering the viewport.
        painter.setClipRegion(QRegion(whole).subtracted(QRegion(whole.adjusted(1, 1, -1, -1))));
        TThemedElementDetails details;
        GetElementDetails(teEdit, KitThemePart::EditText, state, details);
        // If the theme cannot draw the element, a plain one-pixel frame is drawn in its place.
        if (!KitThemeServices()->ThemeDrawElement(
                KitResolvedThemeMode(m_theme_global_mode, m_theme_mode), painter, details, r,
                nullptr, this))
            KitFrameRect(painter, r, KitColorToQColor(static_cast<KitColor>(0xFF000010)));
        painter.restore();
        return;
    }
    // Unthemed: the ring in the box's colour, then the bevel.
    KitRect ring = r;
    // Each pass draws one rectangle and steps one pixel inward. Example: width 2 paints the outer
    // ring and then the ring one pixel inside it.
    for (int i = 0; i < width; ++i)
    {
        KitFrameRect(painter, ring, KitColorToQColor(m_color));
        ring = {ring.left + 1, ring.top + 1, ring.right - 1, ring.bottom - 1};
    }
    // In bmWindows mode the edge or frame is drawn over the outer ring; other modes leave the
    // border to the bevel, with the box's colour as the brush.
    if (m_bevel->Mode() == Kit::bmWindows)
    {
        if (m_ctl3d)
        {
            QRect edge = whole;
            platform::DrawEdge(painter, edge, platform::edge::Sunken, platform::edge::flag::Rect);
        }
        else
        {
            KitFrameRect(painter, r, KitColorToQColor(static_cast<KitColor>(0xFF000006)));
        }
        return;
    }
    painter.setBrush(KitColorToQColor(m_color));
    m_bevel->PaintBevel(painter, r, false);
}

bool TKitCustomScrollBox::event(QEvent* event)
{
    switch (event->type())
    {
    // This is the box's own paint, not the viewport's; returning true keeps it away from the base
    // class.
    case QEvent::Paint: {
        if (IsDestroying())
            return true;
        QPainter painter(this);
        PaintFrame(painter);
        return true;
    }
    case QEvent::ThemeChange:
        ThemeChanged();
        break;
    default:
        // A theme message from a parent is consumed here, while the platform's ThemeChange above
        // still reaches the base class.
        if (event->type() == KitMessageEvent::EventType() &&
            static_cast<KitMessageEvent*>(event)->Message() == KM_THEMECHANGED)
        {
            ThemeChanged();
            return true;
        }
        break;
    }
    return QAbstractScrollArea::event(event);
}

// Qt routes the viewport's paint events here, so r is in viewport coordinates.
void TKitCustomScrollBox::paintEvent(QPaintEvent* event)
{
    // The viewport's background; children paint over it.
    QPainter canvas(viewport());
    const KitRect r = KitRect::FromQRect(event->rect());
    if (m_transparent)
    {
        if (IKitBackground* provider = GetBackgroundProvider(this))
        {
            // The offset adds the viewport's position and the rect's origin, so the provider
            // paints exactly the part of its background under this rect.
            provider->BackPaint(
                canvas, r, GetBackgroundOffset(this, viewport()->pos() + QPoint(r.left, r.top)));
            m_painted_once = true;
            return;
        }
    }
    KitFillRect(canvas, r, KitColorToQColor(m_color));
    // The first opaque paint builds the released set once, after the children have their geometry;
    // a transparent paint only marks the box as painted.
    if (!m_painted_once)
    {
        m_painted_once = true;
        UpdateHandles();
    }
}

void TKitCustomScrollBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A full refresh goes through the bevel path, giving new margins, AlignControls and repaints;
    // otherwise only the children are laid out again.
    if (m_full_refresh)
        SubObjectChanged(m_bevel);
    else
        AlignControls();
    update();
}

// The deltas are ignored; AlignControls places the children from the current scroll position.
void TKitCustomScrollBox::scrollContentsBy(int, int)
{
    AlignControls();
    // Example: with 3 steps, the background is repainted on every third step; with 1 it is
    // repainted on each step. The children are notified at the same moment so they repaint their
    // copied background.
    if (m_transparent)
    {
        // The background moved under the children: repaint every few steps.
        if (!m_smooth_scroll || ++m_scroll_counter >= m_scroll_steps)
        {
            m_scroll_counter = 0;
            viewport()->update();
            NotifyBackgroundMembers(this);
        }
    }
    // Scrolling moves children in and out of view, so the released set is recomputed on each step.
    UpdateHandles();
}

// The themed frame shows a focused state, so focus changes repaint the box.
void TKitCustomScrollBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    update();
}

void TKitCustomScrollBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    update();
}

void TKitCustomScrollBox::Loaded()
{
    ApplyFrame();
}

IKitBackground* TKitCustomScrollBox::BackProvider()
{
    return BackProviderFor(this, m_transparent, this);
}

// If the provider helper decides, its answer is used; otherwise the box paints its own colour and
// reports success.
bool TKitCustomScrollBox::BackPaint(QPainter& canvas, const KitRect& r, QPoint p)
{
    if (const std::optional<bool> painted =
            BackPaintThroughProvider(this, m_transparent, canvas, r, p))
        return *painted;
    KitFillRect(canvas, r, KitColorToQColor(m_color));
    return true;
}

// Children sit inside the frame, so their offset is shifted by the viewport's position. Example:
// with a 2-pixel frame, a child point (10,5) maps to (12,7) in the box.
void TKitCustomScrollBox::BackOffset(QPoint p, QPoint& q)
{
    // Children sit in the viewport, inside the frame.
    q = p + viewport()->pos();
}

void TKitCustomScrollBox::BackUpdateParent()
{
    QueryParentBackground(this);
}

// The viewport is repainted and every member is told, because each one may show part of this
// background.
void TKitCustomScrollBox::BackUpdate()
{
    viewport()->update();
    NotifyBackgroundMembers(this);
}

// Counts only widget children, in child order, the same rule BackMemberCount uses, so indexes 0 to
// count-1 are valid and any other index gives nullptr.
QObject* TKitCustomScrollBox::BackMember(int index)
{
    int seen = 0;
    for (QObject* child : viewport()->children())
    {
        if (child->isWidgetType() && seen++ == index)
            return child;
    }
    return nullptr;
}

int TKitCustomScrollBox::BackMemberCount()
{
    int count = 0;
    for (QObject* child : viewport()->children())
        count += child->isWidgetType() ? 1 : 0;
    return count;
}
