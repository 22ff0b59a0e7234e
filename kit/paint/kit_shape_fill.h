#pragma once

#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_enums.h"
#include "kit/core/kit_object.h"
#include "kit/paint/kit_color_ramp.h"
#include "kit/paint/kit_gradient.h"

#include <memory>

class TKitPNGObject;

// How an area is filled: by a brush, a bitmap used as a brush, a bitmap placed, centred,
// stretched or tiled, a bitmap its owner takes from a bitmap list, a gradient or a PNG picture.
// Changes of the bitmap and the gradient reach the owner; the list bitmap and the PNG picture
// change silently.
class TKitShapeFill : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(KitBitmap* Bitmap READ Bitmap WRITE SetBitmap)
    Q_PROPERTY(TKitGradient* Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(Kit::TKitFillStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(Kit::TKitTileMode TileMode READ TileMode WRITE SetTileMode)

public:
    Q_INVOKABLE explicit TKitShapeFill(QObject* owner = nullptr);
    ~TKitShapeFill() override;

    // The picture of sfPng. It is no QObject: forms keep it as the binary property "Png" (the
    // PNG file's bytes), written when the picture is not empty.
    TKitPNGObject* Png() const { return m_png.get(); }
    // A copy of png; null empties the picture.
    void SetPng(const TKitPNGObject* png);

    KitBitmap* Bitmap() const { return m_bitmap; }
    // Assigns bitmap's picture into the owned one.
    void SetBitmap(KitBitmap* bitmap);
    TKitGradient* Gradient() const { return m_gradient; }
    void SetGradient(TKitGradient* gradient);
    Kit::TKitFillStyle Style() const { return m_style; }
    void SetStyle(Kit::TKitFillStyle style);
    Kit::TKitTileMode TileMode() const { return m_tile_mode; }
    void SetTileMode(Kit::TKitTileMode mode);
    KitBitmap* ListBitmap() const { return m_list_bitmap; }
    // A copy of bitmap; null empties it.
    void SetListBitmap(const KitBitmap* bitmap);

    // True for sfNone, for sfBitmap and sfBitmapList without a picture.
    virtual bool IsFillEmpty() const;
    // The bitmap's colour table for the bitmap styles (none for true-colour bitmaps), the
    // gradient's palette for sfGradient, else none.
    KitPalette GetFillPalette() const;

    // From another shape fill: bitmap, list bitmap, gradient, style and tile mode, with one
    // notification. The PNG picture is not copied.
    void Assign(const QObject* source) override;
    // "{Gradient}": the style without its prefix.
    QString SummaryText() const override;
    void DefineProperties(KitFiler& filer) override;

protected:
    // Stores a style without notifying (the constructors' defaults).
    void InitStyle(Kit::TKitFillStyle style) { m_style = style; }

private:
    std::unique_ptr<TKitPNGObject> m_png;
    KitBitmap* m_bitmap;
    KitBitmap* m_list_bitmap;
    TKitGradient* m_gradient;
    Kit::TKitFillStyle m_style = Kit::sfBrush;
    Kit::TKitTileMode m_tile_mode = Kit::tmTile;
};
