#pragma once

#include "kit/core/kit_image_list.h"
#include "kit/core/kit_object.h"
#include "kit/paint/kit_fill_object.h"

#include <QPointer>

#include <cstdint>

class KitBitmap;

// A fill laid over a bitmap with a given strength: a brush, a gradient or a picture from an image
// list (fill style sfBitmapList; the object copies image ImageIndex of list ListIndex into the
// fill whenever the list or an index changes). Strength 1 keeps the bitmap as it is, 0 shows the
// fill alone.
//
// The image list is a reference: it is not stored as a published property (a form keeps a global
// list as the "Internal" marker), and a list that is destroyed leaves the object without list and
// with an empty fill picture.
class TKitAlphaObject : public TKitObject
{
    Q_OBJECT
    Q_PROPERTY(KitImageList* ImageList READ ImageList WRITE SetImageList STORED false)
    Q_PROPERTY(double Strength READ Strength WRITE SetStrength)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
    Q_PROPERTY(TKitFillObject* FillObject READ FillObject WRITE SetFillObject)

public:
    static constexpr float kDefaultStrength = 0.6f;

    Q_INVOKABLE explicit TKitAlphaObject(QObject* owner = nullptr);
    ~TKitAlphaObject() override;

    KitImageList* ImageList() const { return m_image_list; }
    // Moves the change link to the new list, then refreshes the fill picture.
    void SetImageList(KitImageList* list);
    // Single precision, as the setting has always been kept.
    double Strength() const { return m_strength; }
    void SetStrength(double strength);
    int ImageIndex() const { return m_image_index; }
    void SetImageIndex(int index);
    int ListIndex() const { return m_list_index; }
    void SetListIndex(int index);
    TKitFillObject* FillObject() const { return m_fill; }
    // Assigns fill into the owned fill object.
    void SetFillObject(TKitFillObject* fill);
    std::uint8_t Flags() const { return m_flags; }
    void SetFlags(std::uint8_t flags) { m_flags = flags; }

    // The fill's list picture becomes image ImageIndex of list ListIndex, or empty when there is
    // no list or no such image; then the change is announced.
    void UpdateFill();
    // A fill style other than sfNone at a strength other than 1.
    bool IsActive() const;
    // Blends the fill into bitmap over the whole of it: the fill is painted on white into a
    // picture of the bitmap's size, both become 24 bits per pixel, and each colour byte becomes
    // fill + round((bitmap - fill) * Strength). Nothing happens with fill style sfNone.
    void BlendInto(KitBitmap& bitmap);

    // From another alpha object: fill, flags, strength, indexes and the image list (whose change
    // link moves with it), announced once.
    void Assign(const QObject* source) override;
    // "{Disabled}", or "{Enabled (grad), strength: 0.600}" with the fill's kind.
    QString SummaryText() const override;
    // ImageList only when set and not a global list; Strength unless it is 0.6.
    bool stored(const char* property_name) const override;
    // "Internal": the marker of a global image list.
    void DefineProperties(KitFiler& filer) override;

private:
    void ListDestroyed();

    QPointer<KitImageList> m_image_list;
    float m_strength = kDefaultStrength;
    int m_image_index = 0;
    int m_list_index = 0;
    std::uint8_t m_flags = 0;
    TKitFillObject* m_fill;
    KitImageChangeLink m_link;
    QMetaObject::Connection m_list_destroyed;
};
