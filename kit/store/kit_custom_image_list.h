#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_image_list.h"
#include "kit/core/kit_types.h"
#include "kit/store/kit_item_list.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <cstdint>

class KitBitmap;
class QPainter;
class TKitListItem;

// An image list that holds several lists at once, each a container item: an image is found by
// a list index and an image index. The bitmap list holds one bitmap per list, the image list
// strips of equal cells. The items go to container streams as the containers' items do.
//
// Queries of counts, dimensions, validity, palettes and colours answer 0, false, an empty palette
// or white (0xFFFFFF) for a list index out of range (the image list's GetImageCount answers -1);
// the canvas, rectangle, bitmap and drawing operations expect a valid list index and raise
// EListError for any other.
class TKitCustomImageList : public KitImageList, public KitItemStore
{
    Q_OBJECT

public:
    TKitCustomImageList(QObject* owner, KitItemList::Factory item_factory, int container_kind);
    ~TKitCustomImageList() override;

    bool DefaultCompressed() const { return m_default_compressed; }
    void SetDefaultCompressed(bool compressed) { m_default_compressed = compressed; }
    Kit::TKitPathPrefix PathPrefix() const { return m_path_prefix; }
    void SetPathPrefix(Kit::TKitPathPrefix prefix) { m_path_prefix = prefix; }
    // 0 nothing is loaded later; 1 an empty bitmap is loaded from item Ident of the container
    // file; 2 from the program's resources; 3 (a resource library) loads nothing; 4 from a BMP
    // file named after the container file and the Ident (see TKitBitmapListItem).
    std::uint8_t StorageMode() const { return m_storage_mode; }
    void SetStorageMode(std::uint8_t mode) { m_storage_mode = mode; }
    QString ContainerFileName() const { return m_container_file_name; }
    void SetContainerFileName(const QString& name) { m_container_file_name = name; }
    // 0 image lists, 1 bitmaps.
    int ContainerKind() const { return m_container_kind; }
    Kit::TKitSavePixelFormat DefaultPixelFormat() const { return m_default_pixel_format; }
    void SetDefaultPixelFormat(Kit::TKitSavePixelFormat format) { m_default_pixel_format = format; }

    virtual int ListCount() const;
    virtual bool IsEmpty() const;
    // An index outside the lists raises EListError.
    virtual TKitListItem* GetList(int index) const;
    void LoadItemsFromStream(KitStream& stream, bool with_offsets) override;
    void SaveItemsToStream(KitStream& stream, bool with_offsets) override;

    // The picture of a list that drawing goes to (the bitmap, or the image strip).
    virtual KitBitmap* GetCanvas(int list) = 0;
    virtual KitRect GetImageRect(int list, int image) = 0;
    // which: 0 width, 1 height.
    virtual int GetDimension(int list, int which) = 0;
    virtual int GetImageCount(int list) = 0;
    virtual bool IsValidImage(int list, int image) = 0;
    virtual void GetBitmap(int list, int image, KitBitmap& target) = 0;
    virtual bool IsMasked(int list) = 0;
    virtual QList<QRgb> GetPalette(int list) = 0;
    virtual KitColor GetTransparentColor(int list, int image) = 0;
    virtual KitColor GetPixel(int list, const QPoint& point, int image) = 0;
    virtual void Draw(QPainter& canvas, int x, int y, int list, int image, bool enabled) = 0;
    // Placement flags as DrawBitmapInRect takes them (KitPlace); the text is the caller's
    // caption, which the lists do not draw.
    virtual void DrawGlyph(QPainter& canvas, const KitRect& r, const QString& text, int list,
                           int image, int flags) = 0;
    virtual void DrawImage(QPainter& canvas, const KitRect& r, int list, int image, int flags) = 0;

    // nullptr adds a new list of the item class, which takes DefaultCompressed and
    // DefaultPixelFormat; announces the change; returns the index.
    int AddList(TKitListItem* item = nullptr);
    void ClearItems();
    void AssignItems(const TKitCustomImageList& source);
    // From a kit image list of this class, one derived from it or one it derives from.
    void Assign(const QObject* source) override;

    // Updates nest; EndUpdate(true) announces the change when the count falls to 0.
    void BeginUpdate();
    void EndUpdate(bool do_change);
    bool IsUpdating() const { return m_update_count > 0; }

    void beginLoading() { m_loading = true; }
    void loaded() { m_loading = false; }
    bool IsLoading() const { return m_loading; }
    bool IsDestroying() const { return m_destroying; }

protected:
    // Nothing goes out while an update is open or while the list is being destroyed.
    void Change() override;
    // What a new list takes from the defaults besides DefaultCompressed.
    virtual void InitNewList(TKitListItem* item);
    // Derived destructors call this first.
    void MarkDestroying() { m_destroying = true; }
    bool ValidList(int list) const { return list >= 0 && list < ListCount(); }
    KitItemList& Lists() { return m_items; }

private:
    std::uint16_t m_update_count = 0;
    bool m_default_compressed = false;
    Kit::TKitPathPrefix m_path_prefix = Kit::ppProgram;
    std::uint8_t m_storage_mode = 0;
    QString m_container_file_name;
    KitItemList m_items;
    int m_container_kind;
    Kit::TKitSavePixelFormat m_default_pixel_format = Kit::spfDefault;
    bool m_loading = false;
    bool m_destroying = false;
};
