#pragma once

#include "kit/controls/kit_custom_bevel_panel.h"

#include <memory>

class KitBitmap;

// A bevel panel whose background is kept in a cached bitmap: here the picture of its image-list
// entry (or the parent's background captured for a pass-through effect). Descendants rebuild the
// cache in PaintBackground.
class TKitCustomParentPanel : public TKitCustomBevelPanel
{
    Q_OBJECT
    Q_PROPERTY(bool FDSupport READ FDSupport WRITE SetFDSupport)

public:
    explicit TKitCustomParentPanel(QWidget* parent = nullptr);
    ~TKitCustomParentPanel() override;

    // Frames are not used by this program; the switch is kept.
    bool FDSupport() const { return m_fd_support; }
    void SetFDSupport(bool value) { m_fd_support = value; }

    // The cached background; null while the background is plain.
    const KitBitmap* Cache() const { return m_cache.get(); }
    // How often the cache was painted anew (for the tests of the rebuild rules).
    int CachePaintCount() const { return m_cache_paints; }

    // Rebuilds the cached background (rebuild: even when its size still fits).
    virtual void PaintBackground(bool rebuild);

protected:
    // The cache when there is one, else the control's colour; a transparent panel shows its
    // provider's background.
    void PaintControlBackground(QPainter& canvas, const KitRect& r) override;
    void DropBackgroundCache() override;
    // Makes the cache when missing and returns it.
    KitBitmap& EnsureCache();
    void FreeCache();
    void CountCachePaint() { ++m_cache_paints; }
    // The parent's background under the panel, one pixel larger on every side, copied into the
    // cache at the client size.
    void CaptureParentBackground(KitBitmap& cache);

private:
    bool m_fd_support = false;
    std::unique_ptr<KitBitmap> m_cache;
    int m_cache_paints = 0;
};
