#pragma once

#include "kit/controls/kit_control_loading.h"
#include "kit/controls/kit_header_sections.h"
#include "kit/core/kit_enums.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_image_list.h"
#include "kit/core/kit_types.h"

#include <QHeaderView>
#include <QPointer>

#include <functional>

class QPainter;
class QStandardItemModel;

class TKitHeaderControl;
using TSectionNotifyEvent = std::function<void(TKitHeaderControl* header, THeaderSection* section)>;
using TSectionTrackEvent =
    std::function<void(TKitHeaderControl* header, THeaderSection* section, int width)>;
using TDrawSectionEvent = std::function<void(TKitHeaderControl* header, THeaderSection* section,
                                             const KitRect& rect, bool pressed)>;

// The column header of the kit's multi-column list box: the platform's header (sections the user
// resizes by their dividers, section events) which, while a theme is active, paints its sections
// itself through the kit's theme services, with pressed and hot-tracked states of its own.
// Without a theme the platform's header paints.
class TKitHeaderControl : public QHeaderView, public KitControlLoading
{
    Q_OBJECT
    Q_PROPERTY(Kit::THeaderStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(bool ThemeGlobalMode READ ThemeGlobalMode WRITE SetThemeGlobalMode)
    Q_PROPERTY(Kit::TKitThemeMode ThemeMode READ ThemeMode WRITE SetThemeMode)

public:
    explicit TKitHeaderControl(QWidget* parent = nullptr);
    ~TKitHeaderControl() override;

    TSectionNotifyEvent OnSectionResize;
    TSectionNotifyEvent OnSectionClick;
    TSectionTrackEvent OnSectionTrack;
    TDrawSectionEvent OnDrawSection;

    THeaderSections* Sections() const { return m_sections; }
    // Replaces the sections with copies of sections.
    void SetSections(const THeaderSections* sections);
    KitFont* Font() const { return m_font; }
    Kit::THeaderStyle Style() const { return m_style; }
    void SetStyle(Kit::THeaderStyle style);
    bool HotTrack() const { return m_hot_track; }
    void SetHotTrack(bool hot) { m_hot_track = hot; }
    KitImageList* Images() const { return m_images; }
    void SetImages(KitImageList* images);
    bool ThemeGlobalMode() const { return m_theme_global_mode; }
    void SetThemeGlobalMode(bool global);
    Kit::TKitThemeMode ThemeMode() const { return m_theme_mode; }
    void SetThemeMode(Kit::TKitThemeMode mode);
    bool Themed() const;

    int HotSection() const { return m_hot; }
    bool Pressed() const { return m_pressed; }
    bool Resizing() const { return m_resizing; }
    bool OnDivider() const { return m_on_divider; }
    // Whether x lies on the divider at a section's right edge (or, after the first, its left).
    bool HitDivider(int x) const;
    // How many sections were painted by the kit since the last reset (for tests).
    int SectionPaints() const { return m_section_paints; }
    void ResetSectionPaints() { m_section_paints = 0; }

    // The section's rectangle in the header.
    KitRect SectionRect(int index) const;

    // Repaints the header after a theme change.
    virtual void ThemeChanged();

protected:
    // Paints section index into rect, pressed or hot.
    virtual void PaintSectionIndex(QPainter& canvas, int index, const KitRect& rect, bool pressed,
                                   bool hot);
    // The themed look of one section; index -1 paints the empty area right of the last one.
    virtual void PaintSection(QPainter& canvas, THeaderSection* section, const KitRect& rect,
                              bool pressed, bool hot);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SyncFromSections();
    void SectionResizedByUser(int logical, int old_size, int new_size);

    THeaderSections* m_sections;
    QStandardItemModel* m_model;
    KitFont* m_font;
    QPointer<KitImageList> m_images;
    bool m_pressed = false;
    bool m_resizing = false;
    bool m_on_divider = false;
    bool m_no_hot_tracking = false;
    int m_hot = -1;
    int m_previous_hot = -1;
    bool m_syncing = false;
    bool m_theme_global_mode = false;
    Kit::TKitThemeMode m_theme_mode = Kit::ttmPlatform;
    Kit::THeaderStyle m_style = Kit::hsButtons;
    bool m_hot_track = false;
    int m_section_paints = 0;
};
