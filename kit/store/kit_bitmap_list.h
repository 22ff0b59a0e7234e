#pragma once

#include "kit/core/kit_bitmap.h"
#include "kit/store/kit_custom_image_list.h"
#include "kit/store/kit_list_item.h"

class TKitBitmapList;

// One bitmap of a bitmap list, saved at its PixelFormat (header bits 4-7; the payload, bit 3,
// only when the bitmap is not empty).
//
// Bitmap() loads an empty bitmap on first use by the list's StorageMode (when the item is not
// being loaded): 1 item Ident of the container file PathPrefix directory + ContainerFileName
// (kind 1); 2 the resource ":/kit/bitmaps/<Ident>.bmp"; 4 the file <dir><first 3 characters of
// ContainerFileName's file name><Ident>.bmp, dir being ContainerFileName's folder for ppFixed
// and the PathPrefix directory otherwise; 3 (and 0) nothing. Bitmap() is reached from painting,
// so a load that fails leaves the bitmap empty, is reported once (as a warning) and is not
// tried again; it never throws.
class TKitBitmapListItem : public TKitListItem
{
    Q_OBJECT
    Q_PROPERTY(KitBitmap* Bitmap READ Bitmap)
    Q_PROPERTY(Kit::TKitSavePixelFormat PixelFormat READ PixelFormat WRITE SetPixelFormat)

public:
    Q_INVOKABLE explicit TKitBitmapListItem(QObject* owner = nullptr);
    ~TKitBitmapListItem() override;

    KitBitmap* Bitmap();
    Kit::TKitSavePixelFormat PixelFormat() const { return m_pixel_format; }
    void SetPixelFormat(Kit::TKitSavePixelFormat format);
    // The message of the last delayed load that failed; empty when none did.
    QString DelayedLoadError() const { return m_delayed_load_error; }

    bool IsEmpty() const override;
    void LoadFromStream(KitStream& stream) override;
    void SaveToStream(KitStream& stream) override;
    std::uint8_t StoredFields() const override;
    void ClearData() override;
    void Assign(const QObject* source) override;

private:
    void LoadDelayed(const TKitBitmapList& list);

    KitBitmap* m_bitmap;
    Kit::TKitSavePixelFormat m_pixel_format = Kit::spfDefault;
    bool m_delayed_load_failed = false;
    QString m_delayed_load_error;
};

// A kit image list with one bitmap per list, container kind 1 ("KITBML30"). Drawing places the
// bitmap (transparent by its transparent colour when the bitmap is Transparent).
class TKitBitmapList : public TKitCustomImageList
{
    Q_OBJECT
    Q_PROPERTY(bool DefaultCompressed READ DefaultCompressed WRITE SetDefaultCompressed)
    Q_PROPERTY(Kit::TKitSavePixelFormat DefaultPixelFormat READ DefaultPixelFormat WRITE
                   SetDefaultPixelFormat)

public:
    Q_INVOKABLE explicit TKitBitmapList(QObject* owner = nullptr);
    ~TKitBitmapList() override;

    TKitBitmapListItem* Item(int index) const;

    KitBitmap* GetCanvas(int list) override;
    KitRect GetImageRect(int list, int image) override;
    int GetDimension(int list, int which) override;
    int GetImageCount(int list) override;
    bool IsValidImage(int list, int image) override;
    void GetBitmap(int list, int image, KitBitmap& target) override;
    bool IsMasked(int list) override;
    QList<QRgb> GetPalette(int list) override;
    KitColor GetTransparentColor(int list, int image) override;
    // White for a point outside the bitmap.
    KitColor GetPixel(int list, const QPoint& point, int image) override;
    void Draw(QPainter& canvas, int x, int y, int list, int image, bool enabled) override;
    void DrawGlyph(QPainter& canvas, const KitRect& r, const QString& text, int list, int image,
                   int flags) override;
    void DrawImage(QPainter& canvas, const KitRect& r, int list, int image, int flags) override;

protected:
    void InitNewList(TKitListItem* item) override;
};
