#pragma once

#include "kit/core/kit_bitmap.h"
#include "kit/store/kit_custom_image_list.h"
#include "kit/store/kit_list_item.h"

#include <cstdint>
#include <vector>

// One strip image list of a kit image list: Count() cells of Width x Height pixels side by side
// in an image strip, with a monochrome mask strip when Masked (bit 0 opaque, bit 1 transparent).
// Its stream: the header (with the pixel-format bits, never bit 3), Int32 Height, Int32 Width,
// Int32 AllocBy, Boolean Masked, Int32 cell count and, with cells, the image strip payload and,
// when Masked, the mask strip payload at 2 colours.
class TKitImageListItem : public TKitListItem
{
    Q_OBJECT
    Q_PROPERTY(int AllocBy READ AllocBy WRITE SetAllocBy)
    Q_PROPERTY(bool Masked READ Masked WRITE SetMasked)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)

public:
    enum DrawingStyle
    {
        dsFocus,
        dsSelected,
        dsNormal,
        dsTransparent,
    };
    enum ImageType
    {
        itImage,
        itMask,
    };
    // Where a cell lies in the strips.
    struct Cell
    {
        std::uint16_t x = 0;
        std::uint8_t masked = 0;
        std::uint8_t extra = 0;
    };
    // Strips are at most this wide.
    static constexpr int kMaxStripWidth = 32768;

    Q_INVOKABLE explicit TKitImageListItem(QObject* owner = nullptr);
    ~TKitImageListItem() override;

    int AllocBy() const { return m_alloc_by; }
    void SetAllocBy(int alloc_by);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // which 0 Width, 1 Height. A value below 1, or the current one, is ignored; any other clears
    // the images and announces the change.
    void SetSize(int which, int value);
    void SetWidth(int width) { SetSize(0, width); }
    void SetHeight(int height) { SetSize(1, height); }
    int UsedWidth() const { return m_used_width; }
    Kit::TKitSavePixelFormat PixelFormat() const { return m_pixel_format; }
    void SetPixelFormat(Kit::TKitSavePixelFormat format);
    KitColor BkColor() const { return m_bk_color; }
    void SetBkColor(KitColor color);
    KitColor BlendColor() const { return m_blend_color; }
    void SetBlendColor(KitColor color);
    DrawingStyle Style() const { return m_drawing_style; }
    void SetStyle(DrawingStyle style);
    ImageType Type() const { return m_image_type; }
    void SetType(ImageType type);
    bool Masked() const { return m_masked; }
    // On: a mask as wide as the image strip, all opaque. Off: the mask goes.
    void SetMasked(bool masked);

    KitBitmap* ImageStrip() const { return m_image; }
    KitBitmap* MaskStrip() const { return m_mask; }
    const std::vector<Cell>& Cells() const { return m_cells; }
    int Count() const { return static_cast<int>(m_cells.size()); }

    // Releases the strips and the cells; one change.
    void Clear();
    // Appends source's images. A source of another cell size raises EInvalidGraphicOperation
    // "Invalid image size"; strips wider than kMaxStripWidth "Too many images". Either way
    // nothing is added.
    void AddImages(const TKitImageListItem& source);
    // Appends the whole cells of a strip picture (and of its mask, 1-bit, when given and the item
    // is Masked), as AddImages does; the picture must be Height pixels high.
    void AddStrip(const KitBitmap& strip, const KitBitmap* mask = nullptr);
    // An index outside the cells raises EListError.
    KitRect CellRect(int index) const;
    void GetCellBitmap(int index, KitBitmap& bitmap) const;
    // Draws cell index at (x, y) by Masked, Type and Style (see the .cpp).
    void Draw(QPainter& canvas, int x, int y, int index) const;

    bool IsEmpty() const override;
    void LoadFromStream(KitStream& stream) override;
    void SaveToStream(KitStream& stream) override;
    std::uint8_t StoredFields() const override;
    void ClearData() override;
    // Every setting of another image-list item, then its images.
    void Assign(const QObject* source) override;
    // Besides "Internal": the older "Bitmap" property (cell count and strips) is read, never
    // written.
    void DefineProperties(KitFiler& filer) override;

private:
    void WriteImages(KitStream& stream);
    // Clear, then the cell count and the strips; an error leaves the item cleared.
    void ReadImages(KitStream& stream);
    void ReadStrips(KitStream& stream);
    void RebuildCells(int count);

    int m_alloc_by = 4;
    int m_height = 16;
    int m_used_width = 0;
    int m_width = 16;
    Kit::TKitSavePixelFormat m_pixel_format = Kit::spfDefault;
    KitColor m_bk_color = kitClNone;
    KitColor m_blend_color = kitClNone;
    DrawingStyle m_drawing_style = dsNormal;
    KitBitmap* m_image;
    KitBitmap* m_mask;
    std::vector<Cell> m_cells;
    ImageType m_image_type = itImage;
    bool m_masked = false;
    std::uint8_t m_extra = 0;
};

// A kit image list of strip image lists, container kind 0 ("KITIML30").
class TKitImageList : public TKitCustomImageList
{
    Q_OBJECT
    Q_PROPERTY(bool DefaultCompressed READ DefaultCompressed WRITE SetDefaultCompressed)
    Q_PROPERTY(Kit::TKitSavePixelFormat DefaultPixelFormat READ DefaultPixelFormat WRITE
                   SetDefaultPixelFormat)

public:
    Q_INVOKABLE explicit TKitImageList(QObject* owner = nullptr);
    ~TKitImageList() override;

    TKitImageListItem* Item(int index) const;

    KitBitmap* GetCanvas(int list) override;
    KitRect GetImageRect(int list, int image) override;
    int GetDimension(int list, int which) override;
    int GetImageCount(int list) override;
    bool IsValidImage(int list, int image) override;
    void GetBitmap(int list, int image, KitBitmap& target) override;
    bool IsMasked(int list) override;
    QList<QRgb> GetPalette(int list) override;
    // The pixel at the cell's bottom-left corner.
    KitColor GetTransparentColor(int list, int image) override;
    KitColor GetPixel(int list, const QPoint& point, int image) override;
    void Draw(QPainter& canvas, int x, int y, int list, int image, bool enabled) override;
    void DrawGlyph(QPainter& canvas, const KitRect& r, const QString& text, int list, int image,
                   int flags) override;
    void DrawImage(QPainter& canvas, const KitRect& r, int list, int image, int flags) override;

protected:
    void InitNewList(TKitListItem* item) override;
};
