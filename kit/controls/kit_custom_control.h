#pragma once

#include "kit/controls/kit_base_custom_control.h"
#include "kit/core/kit_enums.h"
#include "kit/core/kit_image_list.h"
#include "kit/core/kit_types.h"
#include "kit/paint/kit_background.h"
#include "kit/store/kit_face_client.h"
#include "kit/store/kit_face_controller.h"

#include <QPointer>

#include <cstdint>

class KitFont;
class TKit3DCaption;
class TKitBevel;
class TKitBitmapEffectObject;
class TKitFillObject;
class QPainter;

// The windowed control the kit's panels derive from: a colour and font of its own, transparency
// over its parent (as a background member of a provider, and a provider for its own children), a
// bitmap effect on its background, a picture from an image list, an optional face controller
// that may lend it font, colour, caption effect, fill and bevel, theme-aware borders, focus
// tracking, and moving and sizing by the mouse when switched on. Its virtual hooks are where the
// panels paint.
class TKitCustomControl : public TKitBaseCustomControl,
                          public IKitBackground,
                          public IKitFaceControllerClient
{
    Q_OBJECT
    Q_INTERFACES(IKitBackground)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool ParentBackground READ ParentBackground WRITE SetParentBackground)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(bool BackFXPass READ BackFXPass WRITE SetBackFXPass)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
    Q_PROPERTY(bool ThemeGlobalMode READ ThemeGlobalMode WRITE SetThemeGlobalMode)
    Q_PROPERTY(Kit::TKitThemeMode ThemeMode READ ThemeMode WRITE SetThemeMode)

public:
    explicit TKitCustomControl(QWidget* parent = nullptr);
    ~TKitCustomControl() override;

    // Two further events of the control, raised by the posted got-focus and lost-focus messages.
    TKitNotifyEvent OnGotFocus;
    TKitNotifyEvent OnLostFocus;

    KitColor Color() const override { return m_color; }
    void SetColor(KitColor color);
    KitFont* Font() const { return m_font; }
    void SetFont(KitFont* font);
    bool ParentFont() const { return m_parent_font; }
    void SetParentFont(bool parent_font) { m_parent_font = parent_font; }
    bool Transparent() const override { return m_transparent; }
    void SetTransparent(bool transparent);
    bool ParentBackground() const { return m_parent_background; }
    void SetParentBackground(bool parent_background);
    bool Ctl3D() const { return m_ctl3d; }
    void SetCtl3D(bool ctl3d);
    bool BackFXPass() const { return m_back_fx_pass; }
    void SetBackFXPass(bool pass);
    TKitBitmapEffectObject* BackFX() const { return m_back_fx; }

    KitImageList* ImageList() const { return m_image_list; }
    void SetImageList(KitImageList* list);
    int ImageIndex() const { return m_image_index; }
    // Negative values are ignored, as for ListIndex.
    void SetImageIndex(int index);
    int ListIndex() const { return m_list_index; }
    void SetListIndex(int index);

    TKitFaceController* FaceController() const { return m_face_controller; }
    // Registers the control with the controller (and leaves the old one).
    void SetFaceController(TKitFaceController* controller);

    bool ThemeGlobalMode() const { return m_theme_global_mode; }
    void SetThemeGlobalMode(bool global);
    Kit::TKitThemeMode ThemeMode() const { return m_theme_mode; }
    void SetThemeMode(Kit::TKitThemeMode mode);

    // Run-time moving and sizing by the mouse (off unless switched on).
    bool Movable() const { return m_movable; }
    void SetMovable(bool movable) { m_movable = movable; }
    bool Sizable() const { return m_sizable; }
    void SetSizable(bool sizable) { m_sizable = sizable; }
    bool SizeGrip() const { return m_size_grip; }
    void SetSizeGrip(bool grip) { m_size_grip = grip; }
    bool BringToFrontOnHit() const { return m_bring_to_front; }
    void SetBringToFrontOnHit(bool bring) { m_bring_to_front = bring; }
    bool SkipChildren() const { return m_skip_children; }
    void SetSkipChildren(bool skip) { m_skip_children = skip; }
    bool Moving() const { return m_moving; }
    // The platform hit-test code (platform/hit_test.h) for p while movable or sizable.
    int MoveSizeHitTest(QPoint p) const;

    // Whether the control shows the opaque look: not transparent and not themed with
    // ParentBackground.
    bool IsOpaque() const;

    // IKitFaceControllerClient.
    bool Focused() const override { return m_focused; }
    bool MouseAbove() const override { return m_mouse_over; }
    bool CtlXP() const override { return Themed(); }
    bool Enabled() const override { return isEnabled(); }
    bool FaceClientLoading() const override { return IsLoading(); }
    bool FaceClientDestroying() const override { return IsDestroying(); }

    // The effective look: the face controller's when it has one, else the control's own.
    virtual bool Themed() const;
    virtual KitFont* EffectiveFont() const;
    virtual TKit3DCaption* EffectiveFontFX() const;
    virtual bool EffectiveTransparent() const;
    virtual bool EffectiveThemed() const;
    virtual KitColor EffectiveColor() const;
    virtual TKitFillObject* EffectiveFillObject() const;
    virtual TKitBitmapEffectObject* EffectiveBackFX() const;
    virtual bool Effective3D() const;
    virtual TKitBevel* EffectiveBevel() const;
    // A background provider exists and the control is (effectively) transparent.
    bool HasBackground() const;
    // Whether the control has nothing to paint of its own (true here).
    virtual bool NothingToPaint() const;
    // Whether the image list entry named by ListIndex and ImageIndex is missing.
    bool ImageEntryEmpty() const;

    // IKitBackground.
    IKitBackground* BackProvider() override;
    bool BackIsTransparent() override { return EffectiveTransparent(); }
    bool BackPaint(QPainter& canvas, const KitRect& r, QPoint p) override;
    bool IsTransparent() override { return m_transparent; }
    void BackOffset(QPoint p, QPoint& q) override;
    void BackUpdateParent() override;
    void BackUpdate() override;
    QObject* BackMember(int index) override;
    int BackMemberCount() override;

    // The client rectangle in the kit's form.
    KitRect ClientRect() const;

protected:
    // Paints the control; the base paints its background.
    virtual void Paint(QPainter& canvas);
    // The background hook: the provider's background when the control has one, else the
    // effective colour.
    virtual void PaintControlBackground(QPainter& canvas, const KitRect& r);
    // A sub-object (bevel, fill, caption effect, BackFX, picture) changed.
    virtual void SubObjectChanged(QObject* sender);
    // The platform theme or the theme mode changed: opacity, repaint, children told.
    virtual void ThemeChanged();
    // The image list or its entry changed.
    virtual void ImageListChanged();
    // The control's colour changed (also a colour the parent passes on).
    virtual void ColorChanged();
    virtual void FontChanged();
    // Drops a kept effect result; the panels drop their cache.
    virtual void DropBackgroundCache() {}

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void Loaded() override;

    // Sends the kit's transparency-changed message to itself when the opacity changed.
    void UpdateOpacity();

private:
    void FaceBorderPaint();

    bool m_bring_to_front = true;
    bool m_face_state_entered = false;
    bool m_back_fx_pass = false;
    bool m_mouse_over = false;
    bool m_focused = false;
    bool m_transparent = false;
    bool m_parent_background = true;
    bool m_ctl3d = true;
    bool m_parent_font = true;
    bool m_opaque = false;
    QPointer<KitImageList> m_image_list;
    // The list's destroyed signal: a list that goes takes its picture along.
    QMetaObject::Connection m_image_list_gone;
    int m_image_index = 0;
    int m_list_index = 0;
    KitImageChangeLink m_image_link;
    bool m_movable = false;
    bool m_sizable = false;
    bool m_size_grip = false;
    bool m_moving = false;
    bool m_skip_children = false;
    bool m_no_hit_test = false;
    int m_drag_code = 0;
    QPoint m_drag_start;
    QRect m_drag_geometry;
    QPointer<TKitFaceController> m_face_controller;
    TKitBitmapEffectObject* m_back_fx;
    KitColor m_color = static_cast<KitColor>(0xFF00000F); // clBtnFace
    KitFont* m_font;
    bool m_theme_global_mode = false;
    Kit::TKitThemeMode m_theme_mode = Kit::ttmPlatform;
};

// The platform's hit-test code of a window's caption: the control is moved.
constexpr int kHitCaption = 2;

// The kit's messages a control sends itself.
constexpr std::uint32_t KM_GOTFOCUS = 0xB0CD;
constexpr std::uint32_t KM_LOSTFOCUS = 0xB0CE;
constexpr std::uint32_t KM_TRANSPARENCYCHANGED = 0xB0CF;
constexpr std::uint32_t KM_COLORCHANGED = 0xB0D0;
