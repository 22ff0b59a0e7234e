/*
 * Implements the kit's base windowed control. It keeps its own colour, font, transparency flags,
 * bitmap effect and image-list link, and answers look queries through the Effective* methods,
 * which prefer an assigned face controller. Painting runs paintEvent, then Paint, then
 * PaintControlBackground, which either asks the background provider for the parent's pixels or
 * fills the effective colour. Changes funnel into SubObjectChanged, ColorChanged and ThemeChanged,
 * which drop the background cache, repaint and send KM_ messages to widget children; several of
 * them wait while IsLoading and Loaded catches up. The mouse handlers move and size the control
 * through MoveSizeHitTest, keeping drag state from press to release.
 */
#include "kit/controls/kit_custom_control.h"

#include "kit/controls/kit_theme_mode.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_message_event.h"
#include "kit/paint/kit_canvas.h"
#include "kit/paint/kit_theme_services.h"
#include "kit/store/kit_bitmap_effect_object.h"
#include "kit/store/kit_custom_image_list.h"
#include "kit/store/kit_face_controller.h"
#include "platform/draw_edge.h"
#include "platform/hit_test.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The corner a size grip answers for, and the border a sizable control answers on.
constexpr int kGripSize = 12;
constexpr int kSizingBorder = 4;

} // namespace

// The change callbacks of the owned font, background effect and image link are wired before
// UpdateOpacity, so later changes reach the control; setFont copies the kit font into the widget's
// QFont once up front.
TKitCustomControl::TKitCustomControl(QWidget* parent)
    : TKitBaseCustomControl(parent), m_back_fx(new TKitBitmapEffectObject(this)),
      m_font(new KitFont(this))
{
    resize(100, 40);
    setFocusPolicy(Qt::NoFocus);
    setFont(m_font->ToQFont());
    m_font->OnChange = [this](QObject*) { FontChanged(); };
    m_back_fx->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
    m_image_link.OnChange = [this](QObject*) { ImageListChanged(); };
    // m_opaque starts false, so when the control comes out opaque this first call also sends
    // KM_TRANSPARENCYCHANGED.
    UpdateOpacity();
}

TKitCustomControl::~TKitCustomControl()
{
    // MarkDestroying comes first so the IsDestroying guards in the handlers stop work. The
    // callbacks are cleared so that a change fired by the owned objects during teardown no longer
    // reaches this control.
    MarkDestroying();
    m_back_fx->OnChange = nullptr;
    m_font->OnChange = nullptr;
    // Leaves the controller's client list and drops the destroyed-signal link and the change
    // registration, so neither the controller nor the image list keeps calling this control.
    if (m_face_controller)
        m_face_controller->RemoveClient(this);
    QObject::disconnect(m_image_list_gone);
    if (m_image_list)
        m_image_list->UnRegisterChanges(&m_image_link);
}

void TKitCustomControl::SetColor(KitColor color)
{
    // An equal colour is a no-op, so ColorChanged and its child messages run only on a real
    // change.
    if (m_color == color)
        return;
    m_color = color;
    ColorChanged();
}

void TKitCustomControl::SetFont(KitFont* font)
{
    // Copies the given font's settings into the owned font, and a null font is ignored; any change
    // this fires reaches FontChanged through the OnChange callback.
    if (font)
        m_font->Assign(font);
}

void TKitCustomControl::SetTransparent(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    // Opacity is refreshed even while loading; the cache drop and the repaint wait for a finished
    // load.
    UpdateOpacity();
    if (!IsLoading())
    {
        DropBackgroundCache();
        update();
    }
}

void TKitCustomControl::SetParentBackground(bool parent_background)
{
    if (m_parent_background == parent_background)
        return;
    m_parent_background = parent_background;
    // ParentBackground affects opacity only when themed (see IsOpaque), but the flag is stored and
    // a repaint queued either way.
    UpdateOpacity();
    update();
}

void TKitCustomControl::SetCtl3D(bool ctl3d)
{
    if (m_ctl3d == ctl3d)
        return;
    m_ctl3d = ctl3d;
    update();
}

void TKitCustomControl::SetBackFXPass(bool pass)
{
    if (m_back_fx_pass == pass)
        return;
    m_back_fx_pass = pass;
    // Reuses the effect-change path, so toggling the pass flag drops the cache and repaints as an
    // edit of BackFX would.
    SubObjectChanged(m_back_fx);
}

void TKitCustomControl::SetImageList(KitImageList* list)
{
    if (m_image_list == list)
        return;
    // Unregisters from the old list and cuts its destroyed link before switching, so only the
    // current list reports changes.
    if (m_image_list)
        m_image_list->UnRegisterChanges(&m_image_link);
    QObject::disconnect(m_image_list_gone);
    m_image_list = list;
    if (m_image_list)
    {
        m_image_list->RegisterChanges(&m_image_link);
        m_image_list_gone = connect(m_image_list, &QObject::destroyed, this, [this] {
            // The reference is already clear: the picture goes, the control repaints.
            if (!IsLoading() && !IsDestroying())
                ImageListChanged();
        });
    }
    // While loading the refresh waits for Loaded, which calls ImageListChanged when a list is set.
    if (!IsLoading())
        ImageListChanged();
}

void TKitCustomControl::SetImageIndex(int index)
{
    if (index < 0 || index == m_image_index)
        return;
    m_image_index = index;
    if (!IsLoading())
        ImageListChanged();
}

void TKitCustomControl::SetListIndex(int index)
{
    if (index < 0 || index == m_list_index)
        return;
    m_list_index = index;
    if (!IsLoading())
        ImageListChanged();
}

void TKitCustomControl::SetFaceController(TKitFaceController* controller)
{
    if (m_face_controller == controller)
        return;
    if (m_face_controller)
        m_face_controller->RemoveClient(this);
    m_face_controller = controller;
    // The hover state is reset because the new controller has not applied an entered look.
    // AddClient registers the control for the controller's changes, and SubObjectChanged(nullptr)
    // repaints with its faces.
    m_face_state_entered = false;
    if (m_face_controller)
        m_face_controller->AddClient(this);
    if (!IsLoading())
        SubObjectChanged(nullptr);
}

void TKitCustomControl::SetThemeGlobalMode(bool global)
{
    if (m_theme_global_mode == global)
        return;
    // Compares the effective theming before and after, so ThemeChanged runs only when the switch
    // actually changes Themed(). While the global mode is on, SetThemeMode likewise leaves the
    // theme alone.
    const bool themed = Themed();
    m_theme_global_mode = global;
    if (themed != Themed())
        ThemeChanged();
}

void TKitCustomControl::SetThemeMode(Kit::TKitThemeMode mode)
{
    if (m_theme_mode == mode)
        return;
    m_theme_mode = mode;
    if (!m_theme_global_mode)
        ThemeChanged();
}

bool TKitCustomControl::IsOpaque() const
{
    // Example: with the defaults (not transparent, ParentBackground true) the control is opaque
    // exactly when Themed() is false.
    return !m_transparent && !(Themed() && m_parent_background);
}

void TKitCustomControl::UpdateOpacity()
{
    const bool opaque = IsOpaque();
    // WA_OpaquePaintEvent tells Qt that the paint covers every pixel. Auto-fill stays off because
    // PaintControlBackground does the fill. The message goes out only when the computed value
    // changes.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    setAutoFillBackground(false);
    if (opaque == m_opaque)
        return;
    m_opaque = opaque;
    KitMessageEvent message(KM_TRANSPARENCYCHANGED);
    QApplication::sendEvent(this, &message);
}

bool TKitCustomControl::Themed() const
{
    return KitThemed(m_theme_global_mode, m_theme_mode);
}

KitFont* TKitCustomControl::EffectiveFont() const
{
    // A controller may return null for the font, and then the control's own font is used;
    // EffectiveBackFX falls back the same way.
    if (m_face_controller)
    {
        if (KitFont* font = m_face_controller->FaceFont(this))
            return font;
    }
    return m_font;
}

TKit3DCaption* TKitCustomControl::EffectiveFontFX() const
{
    return m_face_controller ? m_face_controller->FaceCaption(this) : nullptr;
}

bool TKitCustomControl::EffectiveTransparent() const
{
    // With a controller its answers replace the control's own properties entirely, transparency
    // and theming included.
    return m_face_controller ? m_face_controller->FaceTransparent(this) : m_transparent;
}

bool TKitCustomControl::EffectiveThemed() const
{
    return m_face_controller ? m_face_controller->FaceCtlXP(this) : Themed();
}

KitColor TKitCustomControl::EffectiveColor() const
{
    return m_face_controller ? m_face_controller->FaceColor(this) : m_color;
}

TKitFillObject* TKitCustomControl::EffectiveFillObject() const
{
    return m_face_controller ? m_face_controller->FaceFill(this) : nullptr;
}

TKitBitmapEffectObject* TKitCustomControl::EffectiveBackFX() const
{
    if (m_face_controller)
    {
        if (TKitBitmapEffectObject* effects = m_face_controller->FaceEffects(this))
            return effects;
    }
    return m_back_fx;
}

bool TKitCustomControl::Effective3D() const
{
    return m_ctl3d;
}

TKitBevel* TKitCustomControl::EffectiveBevel() const
{
    return m_face_controller ? m_face_controller->FaceBevel(this) : nullptr;
}

bool TKitCustomControl::HasBackground() const
{
    // GetBackgroundProvider takes a non-const control, hence the const_cast; both effective
    // transparency and a found provider are needed.
    return EffectiveTransparent() &&
           GetBackgroundProvider(const_cast<TKitCustomControl*>(this)) != nullptr;
}

bool TKitCustomControl::NothingToPaint() const
{
    return true;
}

bool TKitCustomControl::ImageEntryEmpty() const
{
    if (!m_image_list)
        return true;
    // Image lists that hold several sublists check the ListIndex/ImageIndex pair, any other list
    // checks ImageIndex only, and having no list counts as empty.
    if (auto* lists = qobject_cast<TKitCustomImageList*>(m_image_list.data()))
        return !lists->IsValidImage(m_list_index, m_image_index);
    return !m_image_list->IsValidIndex(m_image_index);
}

IKitBackground* TKitCustomControl::BackProvider()
{
    return BackProviderFor(this, EffectiveTransparent(), this);
}

bool TKitCustomControl::BackPaint(QPainter& canvas, const KitRect& r, QPoint p)
{
    // When the control is transparent and a provider upstream answers, that provider paints and
    // its result is returned as is. Otherwise the control paints its own background into the
    // canvas.
    if (const std::optional<bool> painted =
            BackPaintThroughProvider(this, EffectiveTransparent(), canvas, r, p))
        return *painted;
    // r is in the canvas; p is where r's top-left corner lies in this control.
    canvas.save();
    // Example: r at canvas (10,20) with p = (5,5) translates by (5,15), so control point (5,5)
    // lands on canvas (10,20). The clip is given in control coordinates: a rectangle at p with r's
    // size.
    canvas.translate(r.left - p.x(), r.top - p.y());
    canvas.setClipRect(QRect(p.x(), p.y(), r.Width(), r.Height()));
    PaintControlBackground(canvas, ClientRect());
    canvas.restore();
    return true;
}

void TKitCustomControl::BackOffset(QPoint p, QPoint& q)
{
    // The control adds no offset of its own, so member coordinates pass through unchanged.
    q = p;
}

void TKitCustomControl::BackUpdateParent()
{
    QueryParentBackground(this);
}

void TKitCustomControl::BackUpdate()
{
    DropBackgroundCache();
    update();
    // The members are told after this control's repaint is queued, so transparent children redraw
    // over the new background.
    NotifyBackgroundMembers(this);
}

QObject* TKitCustomControl::BackMember(int index)
{
    // Only widget children are indexed. Example: children [timer, button, label] give
    // BackMember(1) = label and BackMemberCount() = 2.
    int seen = 0;
    for (QObject* child : children())
    {
        if (child->isWidgetType() && seen++ == index)
            return child;
    }
    return nullptr;
}

int TKitCustomControl::BackMemberCount()
{
    int count = 0;
    for (QObject* child : children())
        count += child->isWidgetType() ? 1 : 0;
    return count;
}

KitRect TKitCustomControl::ClientRect() const
{
    // Covers the whole widget in local coordinates, with right and bottom equal to width and
    // height.
    return {0, 0, width(), height()};
}

void TKitCustomControl::Paint(QPainter& canvas)
{
    PaintControlBackground(canvas, ClientRect());
}

void TKitCustomControl::PaintControlBackground(QPainter& canvas, const KitRect& r)
{
    if (HasBackground())
    {
        // The offset passed is r's top-left mapped by GetBackgroundOffset, so the provider paints
        // the matching part of its own surface.
        GetBackgroundProvider(this)->BackPaint(canvas, r,
                                               GetBackgroundOffset(this, {r.left, r.top}));
        return;
    }
    KitFillRect(canvas, r, KitColorToQColor(EffectiveColor()));
}

void TKitCustomControl::SubObjectChanged(QObject*)
{
    // Ignored while loading or being destroyed. Otherwise the kept effect result is stale, so it
    // is dropped before the repaint.
    if (IsLoading() || IsDestroying())
        return;
    DropBackgroundCache();
    update();
}

void TKitCustomControl::ThemeChanged()
{
    // Not guarded by IsLoading. Opacity is recomputed first because it depends on Themed(); then
    // each widget child is told synchronously, so nested kit controls follow.
    UpdateOpacity();
    update();
    for (QObject* child : children())
    {
        if (!child->isWidgetType())
            continue;
        KitMessageEvent message(KM_THEMECHANGED);
        QApplication::sendEvent(child, &message);
    }
}

void TKitCustomControl::ImageListChanged()
{
    SubObjectChanged(m_image_list);
}

void TKitCustomControl::ColorChanged()
{
    if (IsLoading())
        return;
    DropBackgroundCache();
    update();
    // Transparent children show this colour.
    for (QObject* child : children())
    {
        if (!child->isWidgetType())
            continue;
        KitMessageEvent message(KM_COLORCHANGED);
        QApplication::sendEvent(child, &message);
    }
}

void TKitCustomControl::FontChanged()
{
    // Any change to the control's own font detaches it from the parent font.
    m_parent_font = false;
    setFont(m_font->ToQFont());
    if (!IsLoading())
        update();
}

void TKitCustomControl::paintEvent(QPaintEvent*)
{
    // Nothing is painted while loading, since properties may still be half set.
    if (IsLoading())
        return;
    QPainter canvas(this);
    Paint(canvas);
}

void TKitCustomControl::FaceBorderPaint()
{
    // Focus repaints the whole control, its border included; the panels draw their frame
    // themselves, so a face controller only needs the repaint.
    update();
}

void TKitCustomControl::focusInEvent(QFocusEvent* event)
{
    // The flag is set before the controller applies its faces, because the controller reads
    // Focused(). KM_GOTFOCUS is posted rather than sent, so OnGotFocus runs from the event queue
    // after focus handling has finished.
    TKitBaseCustomControl::focusInEvent(event);
    m_focused = true;
    if (m_face_controller)
    {
        m_face_controller->FaceControllerApplyToControl(this);
        FaceBorderPaint();
    }
    QApplication::postEvent(this, new KitMessageEvent(KM_GOTFOCUS));
}

void TKitCustomControl::focusOutEvent(QFocusEvent* event)
{
    TKitBaseCustomControl::focusOutEvent(event);
    m_focused = false;
    if (m_face_controller)
        m_face_controller->FaceControllerApplyToControl(this);
    QApplication::postEvent(this, new KitMessageEvent(KM_LOSTFOCUS));
}

void TKitCustomControl::enterEvent(QEnterEvent* event)
{
    // m_face_state_entered stops the controller from reapplying its faces when an enter repeats
    // without a real leave.
    if (m_face_controller && !m_face_state_entered)
    {
        m_face_state_entered = true;
        m_mouse_over = true;
        m_face_controller->FaceControllerApplyToControl(this);
        update();
    }
    m_mouse_over = true;
    TKitBaseCustomControl::enterEvent(event);
}

void TKitCustomControl::leaveEvent(QEvent* event)
{
    m_mouse_over = false;
    // The cursor check keeps the entered look when a leave arrives while the pointer is still
    // inside the control's rectangle, for example over a child. BackUpdate then also redraws
    // transparent members.
    if (m_face_controller && m_face_state_entered &&
        !rect().contains(mapFromGlobal(QCursor::pos())))
    {
        m_face_state_entered = false;
        m_face_controller->FaceControllerApplyToControl(this);
        BackUpdate();
    }
    TKitBaseCustomControl::leaveEvent(event);
}

void TKitCustomControl::resizeEvent(QResizeEvent* event)
{
    TKitBaseCustomControl::resizeEvent(event);
    // A resize invalidates the kept effect result. With a background provider the members redraw
    // as well, because their slice of the background moved.
    DropBackgroundCache();
    if (HasBackground())
        BackUpdate();
    else
        update();
}

int TKitCustomControl::MoveSizeHitTest(QPoint p) const
{
    namespace hit_test = platform::hit_test;
    // No code is returned when neither mode is on or hit-testing is off. The order is the grip
    // corner first, then the borders, then the caption-like move area.
    if (!(m_movable || m_sizable) || m_no_hit_test)
        return hit_test::Nowhere;
    const KitRect r = ClientRect();
    if (m_sizable)
    {
        // The grip answers in the bottom-right 12×12 pixels; for a 100×40 control that means x ≥
        // 88 and y ≥ 28.
        if (m_size_grip && p.x() >= r.right - kGripSize && p.y() >= r.bottom - kGripSize)
            return hit_test::BottomRight;
        // The rectangle is shrunk by one on the right and bottom so it ends on the last pixel;
        // BorderHitTest checks a 4-pixel band inside it.
        const int code =
            BorderHitTest(p, {r.left, r.top, r.right - 1, r.bottom - 1}, kSizingBorder);
        if (code != hit_test::Nowhere)
            return code;
    }
    if (m_movable)
    {
        // With SkipChildren a point over a child is not a move handle, so the child gets the
        // press.
        if (m_skip_children && childAt(p))
            return hit_test::Nowhere;
        return kHitCaption;
    }
    return hit_test::Nowhere;
}

void TKitCustomControl::mousePressEvent(QMouseEvent* event)
{
    // Only a left press is hit-tested; other buttons are given code 0.
    const int code =
        event->button() == Qt::LeftButton ? MoveSizeHitTest(event->position().toPoint()) : 0;
    if (code == platform::hit_test::Nowhere)
    {
        TKitBaseCustomControl::mousePressEvent(event);
        return;
    }
    if (m_bring_to_front)
        raise();
    // The press position and geometry are kept so that each move computes from the start instead
    // of adding up steps.
    m_drag_code = code;
    m_moving = code == kHitCaption;
    m_drag_start = event->globalPosition().toPoint();
    m_drag_geometry = geometry();
    event->accept();
}

void TKitCustomControl::mouseMoveEvent(QMouseEvent* event)
{
    namespace hit_test = platform::hit_test;
    if (m_drag_code == hit_test::Nowhere)
    {
        // Without a drag in progress, the handler only sets the cursor shape for the code under
        // the pointer.
        if (m_movable || m_sizable)
            setCursor(hit_test::Cursor(MoveSizeHitTest(event->position().toPoint())));
        TKitBaseCustomControl::mouseMoveEvent(event);
        return;
    }
    // Example: sizing a 100-wide control from its left edge with delta.x = 30 moves the left edge
    // by 30 and leaves a width of 70. normalized() swaps the edges if one is dragged past the
    // other.
    const QPoint delta = event->globalPosition().toPoint() - m_drag_start;
    QRect g = m_drag_geometry;
    if (m_moving)
    {
        g.translate(delta);
    }
    else
    {
        const Qt::Edges edges = hit_test::Edges(m_drag_code);
        if (edges & Qt::LeftEdge)
            g.setLeft(g.left() + delta.x());
        if (edges & Qt::RightEdge)
            g.setRight(g.right() + delta.x());
        if (edges & Qt::TopEdge)
            g.setTop(g.top() + delta.y());
        if (edges & Qt::BottomEdge)
            g.setBottom(g.bottom() + delta.y());
    }
    setGeometry(g.normalized());
}

void TKitCustomControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends the drag and accepts the release; the geometry already follows the last move.
    if (m_drag_code != platform::hit_test::Nowhere)
    {
        m_drag_code = platform::hit_test::Nowhere;
        m_moving = false;
        event->accept();
        return;
    }
    TKitBaseCustomControl::mouseReleaseEvent(event);
}

bool TKitCustomControl::event(QEvent* event)
{
    // Kit messages handled here return without reaching the base; others, KM_TRANSPARENCYCHANGED
    // among them, fall through.
    if (event->type() == KitMessageEvent::EventType())
    {
        auto* message = static_cast<KitMessageEvent*>(event);
        switch (message->Message())
        {
        case KM_THEMECHANGED:
            ThemeChanged();
            return true;
        case KM_GOTFOCUS:
            if (OnGotFocus)
                OnGotFocus(this);
            return true;
        case KM_LOSTFOCUS:
            if (OnLostFocus)
                OnLostFocus(this);
            return true;
        case KM_COLORCHANGED:
            // Only a transparent control shows the parent's colour, so only it redraws its
            // background and members.
            if (EffectiveTransparent())
                BackUpdate();
            return true;
        default:
            break;
        }
    }
    // The platform theme change still reaches the base after ThemeChanged runs.
    if (event->type() == QEvent::ThemeChange)
        ThemeChanged();
    return TKitBaseCustomControl::event(event);
}

void TKitCustomControl::changeEvent(QEvent* event)
{
    TKitBaseCustomControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ParentChange)
        update();
    // A new parent means a new colour under a transparent control, so the colour path runs for the
    // control and its children.
    if (event->type() == QEvent::ParentChange)
        ColorChanged();
}

void TKitCustomControl::Loaded()
{
    // Catches up on what the setters deferred while loading: the image refresh and the opacity.
    if (m_image_list)
        ImageListChanged();
    UpdateOpacity();
}
