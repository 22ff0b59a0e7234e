/*
 * Keeps the panel's background in a lazily created 32-bit bitmap and draws the control's
 * background from it. PaintBackground fills that cache with the parent's background when
 * BackFXPass is set, otherwise with the image-list picture over the effective colour, and then
 * runs the back effect over the result. With no picture and no pass-through it frees the cache, so
 * PaintControlBackground falls back to a plain colour fill. PaintControlBackground rebuilds the
 * cache on each call before copying the dirty rectangle out of it, except when the panel has its
 * own background and no pass-through.
 */
#include "kit/controls/kit_custom_parent_panel.h"

#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_color.h"
#include "kit/paint/kit_canvas.h"
#include "kit/store/kit_bitmap_effect_object.h"
#include "kit/store/kit_custom_image_list.h"

#include <QPainter>

TKitCustomParentPanel::TKitCustomParentPanel(QWidget* parent) : TKitCustomBevelPanel(parent) {}

TKitCustomParentPanel::~TKitCustomParentPanel() = default;

KitBitmap& TKitCustomParentPanel::EnsureCache()
{
    if (!m_cache)
    {
        m_cache = std::make_unique<KitBitmap>();
        m_cache->SetPixelFormat(Kit::pf32bit);
    }
    return *m_cache;
}

void TKitCustomParentPanel::FreeCache()
{
    m_cache.reset();
}

void TKitCustomParentPanel::DropBackgroundCache()
{
    FreeCache();
}

void TKitCustomParentPanel::CaptureParentBackground(KitBitmap& cache)
{
    // The capture is two pixels wider and taller, and the provider is asked to paint from offset
    // (-1,-1), so it starts one pixel up and left of the panel; the copy from (1,1) below then
    // drops that margin.
    QImage larger(width() + 2, height() + 2, QImage::Format_RGB32);
    larger.fill(KitColorToQColor(EffectiveColor()));
    if (IKitBackground* provider = GetBackgroundProvider(this))
    {
        QPainter painter(&larger);
        provider->BackPaint(painter, {0, 0, larger.width(), larger.height()},
                            GetBackgroundOffset(this, {-1, -1}));
    }
    cache.SetSize(width(), height());
    QPainter painter(&cache.Image());
    painter.drawImage(0, 0, larger, 1, 1, width(), height());
}

void TKitCustomParentPanel::PaintBackground(bool)
{
    // The picture of the image-list entry, or the captured parent background.
    if (ImageEntryEmpty() && !BackFXPass())
    {
        // Freeing the cache here is what makes PaintControlBackground take its plain colour path.
        FreeCache();
        return;
    }
    KitBitmap& cache = EnsureCache();
    CountCachePaint();
    if (BackFXPass())
    {
        CaptureParentBackground(cache);
    }
    else
    {
        KitBitmap picture;
        if (auto* lists = qobject_cast<TKitCustomImageList*>(ImageList()))
            lists->GetBitmap(ListIndex(), ImageIndex(), picture);
        else
            ImageList()->GetBitmap(ImageIndex(), picture);
        cache.SetSize(width(), height());
        QPainter painter(&cache.Image());
        // The colour fill goes first so the picture's missing or smaller parts show the control's
        // colour and not stale pixels.
        painter.fillRect(cache.Image().rect(), KitColorToQColor(EffectiveColor()));
        painter.drawImage(0, 0, KitOpaqueImage(picture.Image()));
    }
    cache.SetPixelFormat(Kit::pf32bit);
    EffectiveBackFX()->ApplyTo(cache);
}

void TKitCustomParentPanel::PaintControlBackground(QPainter& canvas, const KitRect& r)
{
    if (HasBackground() && !BackFXPass())
    {
        TKitCustomBevelPanel::PaintControlBackground(canvas, r);
        return;
    }
    // The cache is rebuilt before every copy, so it always matches the current size and image.
    PaintBackground(false);
    if (!m_cache)
    {
        KitFillRect(canvas, r, KitColorToQColor(EffectiveColor()));
        return;
    }
    // Source and target use the same rectangle, because the cache has the panel's client size and
    // shares its coordinates.
    canvas.drawImage(r.ToQRect(), KitOpaqueImage(m_cache->Image()), r.ToQRect());
}
