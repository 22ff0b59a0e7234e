#pragma once

#include "kit/core/kit_brush.h"
#include "kit/core/kit_enums.h"
#include "kit/paint/kit_shape_fill.h"

#include <cstdint>

class QPainter;

// A shape fill with its brush, the placement of an unscaled bitmap, fill options and a constant
// alpha level, and the painter that fills a rectangle with it. Panels paint their background
// through it; the program's title bars use a horizontal gradient from black to blue.
class TKitFillObject : public TKitShapeFill
{
    Q_OBJECT
    Q_PROPERTY(int AlphaLevel READ AlphaLevel WRITE SetAlphaLevel)
    Q_PROPERTY(Kit::TKitAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(KitBrush* Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(int OffsetX READ OffsetX WRITE SetOffsetX)
    Q_PROPERTY(int OffsetY READ OffsetY WRITE SetOffsetY)
    Q_PROPERTY(Kit::TKitFillOptions Options READ Options WRITE SetOptions)

public:
    Q_INVOKABLE explicit TKitFillObject(QObject* owner = nullptr);
    ~TKitFillObject() override;

    int AlphaLevel() const { return m_alpha_level; }
    // Stored without notification: the owner repaints when something else changes.
    void SetAlphaLevel(int level);
    Kit::TKitAlignment Alignment() const { return m_alignment; }
    void SetAlignment(Kit::TKitAlignment alignment);
    int OffsetX() const { return m_offset_x; }
    void SetOffsetX(int x);
    int OffsetY() const { return m_offset_y; }
    void SetOffsetY(int y);
    KitBrush* Brush() const { return m_brush; }
    void SetBrush(KitBrush* brush);
    Kit::TKitFillOptions Options() const { return m_options; }
    void SetOptions(Kit::TKitFillOptions options);

    // From another fill object: brush, options, bitmaps, gradient, style and tile mode with one
    // notification; alignment, offsets, alpha level and the PNG picture stay as they are.
    void Assign(const QObject* source) override;

    // Paints the fill into rect of canvas; back_color is the colour behind the fill (the
    // owner's). Below AlphaLevel 255 the fill is painted off-screen and blended onto the canvas.
    // Paints nothing outside rect and raises nothing.
    void FillObjectPaintRect(QPainter& canvas, const KitRect& rect, KitColor back_color);

private:
    // Alignment and offsets show only for an unscaled bitmap.
    bool PlacementShows() const;
    void FillInner(QPainter& target, const KitRect& r, KitColor back_color) const;
    // Paints the style into r of target; false when nothing was painted.
    bool PaintStyle(QPainter& target, const KitRect& r, KitColor back_color);

    Kit::TKitAlignment m_alignment = Kit::agTopLeft;
    int m_offset_x = 0;
    int m_offset_y = 0;
    KitBrush* m_brush;
    Kit::TKitFillOptions m_options = Kit::foFillInner | Kit::foGrUseBitmap;
    std::uint8_t m_alpha_level = 255;
};
