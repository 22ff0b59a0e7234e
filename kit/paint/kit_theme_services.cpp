/*
 * Draws kit controls in the theme mode each one asks for. ResolveThemeMode picks none, the native
 * engine or the platform path for every call. On the platform path, the element, part and state
 * numbers are mapped onto QStyle options and states, drawn with the application style and clipped
 * inside a save/restore pair. Text, content rectangles, parent backgrounds and edges follow the
 * same three-way dispatch. An event filter on the application object turns theme and palette
 * changes into the kit's broadcast, guarded against re-entry. One instance is created lazily per
 * process and freed by a post routine.
 */
#include "kit/paint/kit_theme_services.h"

#include "kit/core/kit_application.h"
#include "kit/core/kit_theme_rule.h"
#include "kit/paint/kit_canvas.h"
#include "platform/draw_edge.h"
#include "platform/system_colors.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

// teWindow is the last enumerator, so valid kinds run from 0 to teWindow.
constexpr int kLastKind = teWindow;

QStyle* Style()
{
    // QApplication::style needs a GUI application. Under a plain QCoreApplication, or with no
    // application object at all, this returns null and every styled path draws nothing.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style()
                                                                     : nullptr;
}

// Fills the parts of a style option every element shares.
void InitOption(QStyleOption& option, const KitRect& r, QWidget* widget)
{
    // initFrom runs first, so the system palette and r then overwrite what the widget supplied.
    // Enabled is always set here, and ApplyState may clear it again.
    if (widget)
        option.initFrom(widget);
    option.palette = platform::SystemColorsPalette();
    option.rect = r.ToQRect();
    option.state |= QStyle::State_Enabled;
}

// The platform's state numbers of the families the kit draws, as QStyle states.
void ApplyState(QStyleOption& option, const TThemedElementDetails& details)
{
    const int s = details.State;
    auto set = [&](QStyle::State flag) { option.state |= flag; };
    auto disable = [&] {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    };
    switch (details.Element)
    {
    case teButton:
    case teToolBar:
        // State 6 sets both the hot flag and, for toolbars, the checked flag. Every state except 3
        // is drawn raised.
        if (s == 2 || s == 6)
            set(QStyle::State_MouseOver);
        if (s == 3)
            set(QStyle::State_Sunken);
        else
            set(QStyle::State_Raised);
        if (s == 4)
            disable();
        if (details.Element == teToolBar && (s == 5 || s == 6))
            set(QStyle::State_On);
        break;
    case teEdit:
        if (s == 2)
            set(QStyle::State_MouseOver);
        // Edit states 3 and 5 both draw with focus, and state 6 draws read-only.
        if (s == 3 || s == 5)
            set(QStyle::State_HasFocus);
        if (s == 4)
            disable();
        if (s == 6)
            set(QStyle::State_ReadOnly);
        break;
    case teHeader:
        if (s == 2)
            set(QStyle::State_MouseOver);
        if (s == 3)
            set(QStyle::State_Sunken);
        else
            set(QStyle::State_Raised);
        break;
    case teListView:
        if (s == 2)
            set(QStyle::State_MouseOver);
        if (s == 3 || s == 5)
            set(QStyle::State_Selected);
        // Only state 3 adds focus and an active window. State 5 stays selected without focus.
        if (s == 3)
            set(QStyle::State_HasFocus | QStyle::State_Active);
        if (s == 4)
            disable();
        break;
    default:
        break;
    }
}

// Draws the element with the style; false for a family or part the kit has no mapping for.
bool DrawStyled(QPainter& dc, const TThemedElementDetails& details, const KitRect& r,
                QWidget* widget)
{
    QStyle* style = Style();
    if (!style || r.IsEmpty())
        return false;
    switch (details.Element)
    {
    case teButton: {
        if (details.Part != KitThemePart::ButtonPush)
            return false;
        QStyleOptionButton option;
        InitOption(option, r, widget);
        ApplyState(option, details);
        if (details.State == 5)
            option.features |= QStyleOptionButton::DefaultButton;
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &dc, widget);
        return true;
    }
    case teToolBar: {
        if (details.Part != KitThemePart::ToolbarButton)
            return false;
        QStyleOption option;
        InitOption(option, r, widget);
        ApplyState(option, details);
        style->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &dc, widget);
        return true;
    }
    case teEdit: {
        if (details.Part != KitThemePart::EditText)
            return false;
        QStyleOptionFrame option;
        InitOption(option, r, widget);
        ApplyState(option, details);
        // The frame width comes from the style, so the edit border matches the style's own line
        // edits.
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget);
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        style->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &dc, widget);
        return true;
    }
    case teHeader: {
        // Part 0 is the empty header area right of the last item.
        if (details.Part != KitThemePart::HeaderItem && details.Part != 0)
            return false;
        QStyleOptionHeader option;
        InitOption(option, r, widget);
        ApplyState(option, details);
        option.orientation = Qt::Horizontal;
        // Every header section is drawn as a middle section, so the style draws no special ends.
        option.position = QStyleOptionHeader::Middle;
        style->drawControl(QStyle::CE_HeaderSection, &option, &dc, widget);
        return true;
    }
    case teListView: {
        if (details.Part != KitThemePart::ListItem)
            return false;
        QStyleOptionViewItem option;
        InitOption(option, r, widget);
        ApplyState(option, details);
        // The whole item is the row: its selection covers all of it.
        option.showDecorationSelected = true;
        option.features |= QStyleOptionViewItem::HasDisplay;
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &dc, widget);
        return true;
    }
    case teWindow: {
        if (details.Part != KitThemePart::WindowClientEdge)
            return false;
        QStyleOptionFrame option;
        InitOption(option, r, widget);
        // A one-pixel sunken frame, with no ApplyState, so the client edge ignores the element's
        // state.
        option.lineWidth = 1;
        option.state |= QStyle::State_Sunken;
        style->drawPrimitive(QStyle::PE_Frame, &option, &dc, widget);
        return true;
    }
    default:
        return false;
    }
}

KitRect StyledContentRect(const TThemedElementDetails& details, const KitRect& r)
{
    QStyle* style = Style();
    if (!style)
        return r;
    // element is assigned only in the three mapped cases. Every other family returns early from
    // the default case.
    QStyle::SubElement element;
    QStyleOptionHeader header;
    QStyleOptionButton button;
    QStyleOptionFrame frame;
    QStyleOption* option = nullptr;
    switch (details.Element)
    {
    case teHeader:
        option = &header;
        element = QStyle::SE_HeaderLabel;
        break;
    case teButton:
        option = &button;
        element = QStyle::SE_PushButtonContents;
        break;
    case teEdit:
        option = &frame;
        frame.lineWidth = 1;
        element = QStyle::SE_LineEditContents;
        break;
    default: {
        const int frame_width = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // The rectangle shrinks by the default frame width on each side. With a width of 2,
        // (0,0,100,20) becomes (2,2,98,18).
        return {r.left + frame_width, r.top + frame_width, r.right - frame_width,
                r.bottom - frame_width};
    }
    }
    InitOption(*option, r, nullptr);
    const QRect content = style->subElementRect(element, option, nullptr);
    // An invalid result from the style falls back to r.
    return content.isValid() ? KitRect::FromQRect(content) : r;
}

// The platform's text flags as Qt's alignment and text flags.
int QtTextFlags(unsigned flags)
{
    int qt = 0;
    // For example, flags 0x25 (centre, vertical centre, single line) become AlignHCenter |
    // TextSingleLine | AlignVCenter | TextShowMnemonic. Without single line, the vertical flags
    // are ignored and the text is top-aligned.
    qt |= (flags & 0x1) ? Qt::AlignHCenter : (flags & 0x2) ? Qt::AlignRight : Qt::AlignLeft;
    if (flags & 0x20)
    {
        qt |= Qt::TextSingleLine;
        qt |= (flags & 0x4) ? Qt::AlignVCenter : (flags & 0x8) ? Qt::AlignBottom : Qt::AlignTop;
    }
    else
    {
        qt |= Qt::AlignTop;
    }
    if (flags & 0x10)
        qt |= Qt::TextWordWrap;
    if (flags & 0x40)
        qt |= Qt::TextExpandTabs;
    if (!(flags & 0x800))
        qt |= Qt::TextShowMnemonic;
    return qt;
}

bool DetailsDisabled(const TThemedElementDetails& details)
{
    switch (details.Element)
    {
    case teButton:
    case teEdit:
    case teListView:
    case teToolBar:
        // State 4 is disabled in these families. Headers and every other family never draw
        // disabled text.
        return details.State == 4;
    default:
        return false;
    }
}

} // namespace

void GetElementDetails(int kind, int part, int state, TThemedElementDetails& details)
{
    // An out-of-range kind returns without touching details.
    if (kind < 0 || kind > kLastKind)
        return;
    details = {static_cast<TThemedElement>(kind), part, state};
}

TKitThemeServices::TKitThemeServices(QObject* owner) : QObject(owner)
{
    // Whether the platform is themed is read once, here.
    m_platform_themed = KitThemesAvailable();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

TKitThemeServices::~TKitThemeServices()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void TKitThemeServices::SetNativeEngine(std::unique_ptr<IKitThemeEngine> engine)
{
    m_native_engine = std::move(engine);
}

Kit::TKitThemeMode TKitThemeServices::ResolveThemeMode(Kit::TKitThemeMode mode) const
{
    if (mode == Kit::ttmNone)
        return Kit::ttmNone;
    // ttmNative needs an installed engine that reports itself usable. Otherwise the mode falls
    // through to the platform check.
    if (mode == Kit::ttmNative && m_native_engine && m_native_engine->Usable())
        return Kit::ttmNative;
    return KitThemesActive() ? Kit::ttmPlatform : Kit::ttmNone;
}

bool TKitThemeServices::ThemeDrawElement(Kit::TKitThemeMode mode, QPainter& dc,
                                         const TThemedElementDetails& details, const KitRect& r,
                                         const KitRect* clip_rect, QWidget* widget)
{
    switch (ResolveThemeMode(mode))
    {
    case Kit::ttmNone:
        return false;
    case Kit::ttmNative:
        m_native_engine->DrawElement(dc, details, r, clip_rect);
        return true;
    case Kit::ttmPlatform:
        break;
    }
    // save and restore keep the clip from leaking to the caller. A clip the caller already set is
    // intersected with the new one, not replaced.
    dc.save();
    if (clip_rect)
        dc.setClipRect(clip_rect->ToQRect(),
                       dc.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const bool drawn = DrawStyled(dc, details, r, widget);
    dc.restore();
    return drawn;
}

bool TKitThemeServices::ThemeDrawElementKind(Kit::TKitThemeMode mode, QPainter& dc, int kind,
                                             int part, int state, const KitRect& r,
                                             const KitRect* clip_rect, QWidget* widget)
{
    // Checked here because GetElementDetails would leave the default details (a teButton with part
    // 0), and that would go on to the dispatch.
    if (kind < 0 || kind > kLastKind)
        return false;
    TThemedElementDetails details;
    GetElementDetails(kind, part, state, details);
    return ThemeDrawElement(mode, dc, details, r, clip_rect, widget);
}

KitRect TKitThemeServices::ThemeContentRect(Kit::TKitThemeMode mode, QPainter& dc,
                                            const TThemedElementDetails& details, const KitRect& r)
{
    switch (ResolveThemeMode(mode))
    {
    case Kit::ttmNone:
        return r;
    case Kit::ttmNative:
        return m_native_engine->ContentRect(dc, details, r);
    case Kit::ttmPlatform:
        break;
    }
    return StyledContentRect(details, r);
}

bool TKitThemeServices::ThemeDrawParentBackground(Kit::TKitThemeMode mode, QWidget* wnd,
                                                  QPainter& dc, const KitRect& r)
{
    switch (ResolveThemeMode(mode))
    {
    case Kit::ttmNone:
        return false;
    case Kit::ttmNative:
        m_native_engine->DrawParentBackground(wnd, dc, r);
        return true;
    case Kit::ttmPlatform:
        break;
    }
    QWidget* parent = wnd ? wnd->parentWidget() : nullptr;
    if (!parent || r.IsEmpty())
        return false;
    // The parent paints itself, without its children, into the part under r.
    const QRect source = r.ToQRect().translated(wnd->pos());
    parent->render(&dc, QPoint(r.left, r.top), QRegion(source), QWidget::DrawWindowBackground);
    return true;
}

bool TKitThemeServices::ThemeDrawText(Kit::TKitThemeMode mode, QPainter& dc,
                                      const TThemedElementDetails& details_in,
                                      const QString& text_in, int char_count, unsigned flags,
                                      unsigned flags2, const KitRect& r)
{
    TThemedElementDetails details = details_in;
    // The toolbar's disabled-button text is drawn as a button's.
    if (m_toolbar_text_fix && details.Element == teToolBar && details.Part == 1 &&
        details.State == 4)
    {
        details.Element = teButton;
    }
    // A negative char_count keeps the whole text. For example, "Save" with 2 gives "Sa".
    const QString text = char_count < 0 ? text_in : text_in.left(char_count);
    switch (ResolveThemeMode(mode))
    {
    case Kit::ttmNone:
        return false;
    case Kit::ttmNative:
        m_native_engine->DrawText(dc, details, text, flags, flags2, r);
        return true;
    case Kit::ttmPlatform:
        break;
    }
    QStyle* style = Style();
    if (!style)
        return false;
    QString shown = text;
    if (flags & 0x8000) // end ellipsis
        shown = dc.fontMetrics().elidedText(text, Qt::ElideRight, r.Width());
    const QPalette palette = platform::SystemColorsPalette();
    // Enabled or disabled comes only from DetailsDisabled. The colour is always the palette's
    // ButtonText role.
    style->drawItemText(&dc, r.ToQRect(), QtTextFlags(flags), palette, !DetailsDisabled(details),
                        shown, QPalette::ButtonText);
    return true;
}

bool TKitThemeServices::ThemeDrawEdge(Kit::TKitThemeMode mode, QPainter& dc,
                                      const TThemedElementDetails& details, const KitRect& r,
                                      unsigned edge, unsigned flags, KitRect* content_rect)
{
    switch (ResolveThemeMode(mode))
    {
    case Kit::ttmNone:
        return false;
    case Kit::ttmNative:
        return m_native_engine->DrawEdge(dc, details, r, edge, flags, content_rect);
    case Kit::ttmPlatform:
        break;
    }
    // The styles draw edges the classic way; the platform's own edge is exact.
    KitRect inside = r;
    // Adjust makes KitDrawEdge shrink inside to the area within the edge, which becomes
    // content_rect.
    KitDrawEdge(dc, inside, edge, flags | platform::edge::flag::Adjust);
    if (content_rect)
        *content_rect = inside;
    return true;
}

void TKitThemeServices::ThemeChanged()
{
    // m_changing blocks re-entry while the broadcast runs. Nothing is broadcast while the
    // application reports themes as inactive.
    if (m_changing || !KitApplication()->ThemesActive())
        return;
    m_changing = true;
    KitApplication()->BroadcastThemeChange();
    m_changing = false;
}

bool TKitThemeServices::eventFilter(QObject* watched, QEvent* event)
{
    // The platform announces a new theme or palette to the application object itself; the
    // broadcast's own events go to widgets and are not taken for another change.
    if (watched == QCoreApplication::instance() &&
        (event->type() == QEvent::ThemeChange || event->type() == QEvent::ApplicationPaletteChange))
    {
        ThemeChanged();
    }
    return QObject::eventFilter(watched, event);
}

namespace {

TKitThemeServices*& Global()
{
    // The function returns a reference, so KitThemeServices and KitThemeServicesShutdown read and
    // reset the same pointer.
    static TKitThemeServices* s_services = nullptr;
    return s_services;
}

} // namespace

TKitThemeServices* KitThemeServices()
{
    if (!Global())
    {
        Global() = new TKitThemeServices(nullptr);
        // The static initialiser registers the shutdown routine only once per process, however
        // often the services are recreated. Qt runs post routines when the application object is
        // destroyed.
        static const bool s_registered = [] {
            qAddPostRoutine(KitThemeServicesShutdown);
            return true;
        }();
        Q_UNUSED(s_registered);
    }
    return Global();
}

void KitThemeServicesShutdown()
{
    // The pointer is reset, so a later KitThemeServices call creates a fresh instance.
    delete Global();
    Global() = nullptr;
}
