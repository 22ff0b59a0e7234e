#pragma once

#include "kit/controls/kit_control_loading.h"
#include "kit/core/kit_enums.h"
#include "kit/core/kit_types.h"
#include "kit/paint/kit_background.h"
#include "kit/paint/kit_bevel.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <set>

class QPainter;

// The platform's scroll box with a kit border: a themed one-pixel frame, or unthemed its colour
// ring and the bevel (by default the platform's client edge). It can show its parent's
// background and provides the background of its children (a transparent child asks it through
// the background interface). Children live in the viewport and are laid out by AlignControls,
// moved left by the horizontal scroll position.
class TKitCustomScrollBox : public QAbstractScrollArea,
                            public KitControlLoading,
                            public IKitBackground
{
    Q_OBJECT
    Q_INTERFACES(IKitBackground)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool SaveResources READ SaveResources WRITE SetSaveResources)
    Q_PROPERTY(bool ThemeGlobalMode READ ThemeGlobalMode WRITE SetThemeGlobalMode)
    Q_PROPERTY(Kit::TKitThemeMode ThemeMode READ ThemeMode WRITE SetThemeMode)

public:
    explicit TKitCustomScrollBox(QWidget* parent = nullptr);
    ~TKitCustomScrollBox() override;

    TKitScrollBoxBevel* Bevel() const { return m_bevel; }
    KitColor Color() const { return m_color; }
    void SetColor(KitColor color);
    bool Ctl3D() const { return m_ctl3d; }
    void SetCtl3D(bool ctl3d);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    // Children scrolled out of view give up their window handle (kept as bookkeeping: Qt's
    // child widgets have no handles of their own).
    bool SaveResources() const { return m_save_resources; }
    void SetSaveResources(bool save);
    bool HandleAllocated(const QWidget* child) const;
    bool FullRefreshOnResize() const { return m_full_refresh; }
    void SetFullRefreshOnResize(bool full) { m_full_refresh = full; }
    // A transparent box repaints only every n-th scroll step.
    int SmoothScrollSteps() const { return m_scroll_steps; }
    void SetSmoothScrollSteps(int steps) { m_scroll_steps = std::max(1, steps); }
    bool ThemeGlobalMode() const { return m_theme_global_mode; }
    void SetThemeGlobalMode(bool global);
    Kit::TKitThemeMode ThemeMode() const { return m_theme_mode; }
    void SetThemeMode(Kit::TKitThemeMode mode);
    bool Themed() const;
    // The platform's border style: always none, the bevel draws the border.
    Kit::TBorderStyle BorderStyle() const { return Kit::bsNone; }

    // The border on every side: 1 for the client edge when themed or without Ctl3D, 2 with Ctl3D
    // unthemed, else the bevel's own width.
    int FrameWidth() const;
    // The client area (the viewport) in the box's coordinates.
    KitRect ClientRect() const;

    // IKitBackground: children see the box's colour, or its parent's background when
    // transparent.
    IKitBackground* BackProvider() override;
    bool BackIsTransparent() override { return m_transparent; }
    bool BackPaint(QPainter& canvas, const KitRect& r, QPoint p) override;
    bool IsTransparent() override { return m_transparent; }
    void BackOffset(QPoint p, QPoint& q) override;
    void BackUpdateParent() override;
    void BackUpdate() override;
    QObject* BackMember(int index) override;
    int BackMemberCount() override;

protected:
    // Lays the children out in the viewport; the base leaves them where they are.
    virtual void AlignControls();
    // The bevel changed: new frame; anything else: repaint.
    virtual void SubObjectChanged(QObject* sender);
    // Theme or theme mode changed: new frame, the children told.
    virtual void ThemeChanged();
    void PaintFrame(QPainter& painter);
    void ApplyFrame();
    void UpdateHandles();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void Loaded() override;

private:
    TKitScrollBoxBevel* m_bevel;
    KitColor m_color = static_cast<KitColor>(0xFF00000F); // clBtnFace
    bool m_ctl3d = true;
    bool m_full_refresh = false;
    bool m_transparent = false;
    bool m_smooth_scroll = true;
    int m_scroll_steps = 1;
    int m_scroll_counter = 0;
    bool m_save_resources = false;
    bool m_painted_once = false;
    bool m_theme_global_mode = false;
    Kit::TKitThemeMode m_theme_mode = Kit::ttmPlatform;
    std::set<const QWidget*> m_released;
};
