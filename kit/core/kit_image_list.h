#pragma once

#include "kit/core/kit_notify.h"
#include "kit/core/kit_persistent.h"
#include "kit/core/kit_types.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <vector>

class KitBitmap;
class KitImageList;
class QPainter;

// A registration with an image list: OnChange is called with the list whenever it changes. The
// link forgets a list that is destroyed and unregisters itself when it is destroyed first.
class KitImageChangeLink
{
public:
    KitImageChangeLink() = default;
    ~KitImageChangeLink();
    KitImageChangeLink(const KitImageChangeLink&) = delete;
    KitImageChangeLink& operator=(const KitImageChangeLink&) = delete;

    KitImageList* Sender() const { return m_sender; }
    TKitNotifyEvent OnChange;

private:
    friend class KitImageList;
    QPointer<KitImageList> m_sender;
};

// The platform side of the kit's image lists: equal cells of Width x Height pixels, each with its
// transparency, added from strips (a picture wider than one cell adds one image per cell) and
// drawn by index. Changes reach the change links and OnChange.
class KitImageList : public QObject, public KitPersistent
{
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int BkColor READ BkColor WRITE SetBkColor)
    Q_PROPERTY(bool Masked READ Masked WRITE SetMasked)
    Q_PROPERTY(int Count READ Count STORED false)

public:
    explicit KitImageList(QObject* owner = nullptr);
    ~KitImageList() override;

    TKitNotifyEvent OnChange;

    int Width() const { return m_width; }
    // A new cell size empties the list, as the graphics library's image list does.
    void SetWidth(int width);
    int Height() const { return m_height; }
    void SetHeight(int height);
    KitColor BkColor() const { return m_bk_color; }
    void SetBkColor(KitColor color);
    bool Masked() const { return m_masked; }
    void SetMasked(bool masked);
    int Count() const { return static_cast<int>(m_images.size()); }

    // The picture cut into cells; a mask pixel that is white (or non-zero in a 1-bit mask)
    // makes the image pixel transparent. Returns the index of the first image added, -1 when
    // the picture holds no whole cell.
    int Add(const QImage& image, const QImage& mask = QImage());
    // Pixels of mask_color are transparent.
    int AddMasked(const QImage& image, KitColor mask_color);
    void Replace(int index, const QImage& image, const QImage& mask = QImage());
    void Delete(int index);
    void Clear();
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }

    // The image with its transparency (ARGB32); a null image for an invalid index.
    QImage GetImage(int index) const;
    // The image on the bitmap, transparent pixels in BkColor (or black when it is clNone).
    void GetBitmap(int index, KitBitmap& bitmap) const;
    // A disabled image is drawn in grey.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;

    void RegisterChanges(KitImageChangeLink* link);
    void UnRegisterChanges(KitImageChangeLink* link);

    void BeginUpdate();
    void EndUpdate();

    void Assign(const QObject* source) override;

protected:
    virtual void Change();

private:
    QImage Cell(const QImage& image, const QImage& mask, int column, bool use_mask,
                KitColor mask_color) const;

    int m_width = 16;
    int m_height = 16;
    KitColor m_bk_color = kitClNone;
    bool m_masked = true;
    std::vector<QImage> m_images;
    std::vector<KitImageChangeLink*> m_links;
    int m_update_count = 0;
    bool m_changed = false;
};
