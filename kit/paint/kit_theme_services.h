#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_types.h"

#include <QObject>
#include <QString>

#include <memory>

class QPainter;
class QWidget;

// The element families of the platform's visual styles, in the order the kit numbers its
// element kinds (0-23).
enum TThemedElement
{
    teButton,
    teClock,
    teComboBox,
    teEdit,
    teExplorerBar,
    teHeader,
    teListView,
    teMenu,
    tePage,
    teProgress,
    teRebar,
    teScrollBar,
    teSpin,
    teStartPanel,
    teStatus,
    teTab,
    teTaskBand,
    teTaskBar,
    teToolBar,
    teToolTip,
    teTrackBar,
    teTrayNotify,
    teTreeview,
    teWindow,
};

// Which element, part and state to draw; part and state numbers are the platform's (a header
// item is part 1, in state 1 normal, 2 hot, 3 pressed).
struct TThemedElementDetails
{
    TThemedElement Element = teButton;
    int Part = 0;
    int State = 0;
    friend bool operator==(const TThemedElementDetails&, const TThemedElementDetails&) = default;
};

// The platform numbers of the parts and states the kit's controls draw.
namespace KitThemePart {
constexpr int ButtonPush = 1;    // states 1 normal, 2 hot, 3 pressed, 4 disabled, 5 default
constexpr int EditText = 1;      // states 1 normal, 2 hot, 3 selected, 4 disabled, 5 focused,
                                 // 6 read-only
constexpr int HeaderItem = 1;    // states 1 normal, 2 hot, 3 pressed
constexpr int ListItem = 1;      // states 1 normal, 2 hot, 3 selected, 4 disabled,
                                 // 5 selected without focus
constexpr int ToolbarButton = 1; // states 1 normal, 2 hot, 3 pressed, 4 disabled, 5 checked
constexpr int WindowClientEdge = 1;
} // namespace KitThemePart

// A drawing engine of the kit's own that could stand in for the platform's styles. None is
// installed in this program; the interface keeps the dispatch honest.
class IKitThemeEngine
{
public:
    virtual ~IKitThemeEngine() = default;
    virtual bool Usable() const = 0;
    virtual void DrawElement(QPainter& dc, const TThemedElementDetails& details, const KitRect& r,
                             const KitRect* clip) = 0;
    virtual KitRect ContentRect(QPainter& dc, const TThemedElementDetails& details,
                                const KitRect& r) = 0;
    virtual void DrawParentBackground(QWidget* wnd, QPainter& dc, const KitRect& r) = 0;
    virtual void DrawText(QPainter& dc, const TThemedElementDetails& details, const QString& text,
                          unsigned flags, unsigned flags2, const KitRect& r) = 0;
    virtual bool DrawEdge(QPainter& dc, const TThemedElementDetails& details, const KitRect& r,
                          unsigned edge, unsigned flags, KitRect* content_rect) = 0;
};

// The one dispatcher every themed kit control draws through. It resolves the control's theme
// mode and then draws with the application's QStyle (ttmPlatform), the native engine (ttmNative,
// never installed here), or not at all (ttmNone: the caller draws its classic look). It also
// turns the platform's theme change into the kit's broadcast to every form.
class TKitThemeServices : public QObject
{
    Q_OBJECT

public:
    explicit TKitThemeServices(QObject* owner = nullptr);
    ~TKitThemeServices() override;

    bool Changing() const { return m_changing; }
    bool PlatformThemed() const { return m_platform_themed; }
    bool ToolbarTextFix() const { return m_toolbar_text_fix; }
    void SetToolbarTextFix(bool fix) { m_toolbar_text_fix = fix; }
    IKitThemeEngine* NativeEngine() const { return m_native_engine.get(); }
    void SetNativeEngine(std::unique_ptr<IKitThemeEngine> engine);

    // ttmNone stays; ttmNative stays when a usable native engine is installed; anything else is
    // ttmPlatform while the application object's ThemesActive holds, else ttmNone.
    Kit::TKitThemeMode ResolveThemeMode(Kit::TKitThemeMode mode) const;

    // Each returns false (or draws nothing) when the mode resolves to ttmNone. widget, where
    // given, lends the style its state (for example the window's activation).
    bool ThemeDrawElement(Kit::TKitThemeMode mode, QPainter& dc,
                          const TThemedElementDetails& details, const KitRect& r,
                          const KitRect* clip_rect = nullptr, QWidget* widget = nullptr);
    bool ThemeDrawElementKind(Kit::TKitThemeMode mode, QPainter& dc, int kind, int part, int state,
                              const KitRect& r, const KitRect* clip_rect = nullptr,
                              QWidget* widget = nullptr);
    // The rectangle inside the element's frame and padding; r itself when nothing is themed.
    KitRect ThemeContentRect(Kit::TKitThemeMode mode, QPainter& dc,
                             const TThemedElementDetails& details, const KitRect& r);
    // Paints what wnd's parent shows under r (r in wnd's coordinates).
    bool ThemeDrawParentBackground(Kit::TKitThemeMode mode, QWidget* wnd, QPainter& dc,
                                   const KitRect& r);
    // Text in the element's text colour; flags are the platform's text flags (centre 1, right
    // 2, vertical centre 4, bottom 8, word break 0x10, single line 0x20, no prefix 0x800, end
    // ellipsis 0x8000). char_count -1 takes the whole text.
    bool ThemeDrawText(Kit::TKitThemeMode mode, QPainter& dc, const TThemedElementDetails& details,
                       const QString& text, int char_count, unsigned flags, unsigned flags2,
                       const KitRect& r);
    // The platform's edge drawn for the element; content_rect gets what lies inside it.
    bool ThemeDrawEdge(Kit::TKitThemeMode mode, QPainter& dc, const TThemedElementDetails& details,
                       const KitRect& r, unsigned edge, unsigned flags, KitRect* content_rect);

    // What the hidden window did on the platform's theme change: while themes are active,
    // broadcast the change to every form with Changing set.
    void ThemeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_changing = false;
    bool m_platform_themed = false;
    bool m_toolbar_text_fix = true;
    std::unique_ptr<IKitThemeEngine> m_native_engine;
};

// The details of element kind (0-23, see TThemedElement) with part and state; a kind outside
// 0-23 leaves details as they are.
void GetElementDetails(int kind, int part, int state, TThemedElementDetails& details);

// The process's theme services, created on first use after the QApplication and freed with it.
TKitThemeServices* KitThemeServices();
void KitThemeServicesShutdown();
