#pragma once

#include "kit/core/kit_types.h"
#include "kit/store/kit_base_controller.h"
#include "kit/store/kit_bitmap_list.h"
#include "kit/store/kit_image_list.h"
#include "kit/store/kit_string_list.h"
#include "kit/store/kit_wave_list.h"

#include <QList>
#include <QPointer>
#include <QRgb>
#include <QString>

#include <functional>

class KitBitmap;
class KitFiler;
class KitImageList;
class KitReader;
class KitWriter;
class QPainter;

// One list of each kind in a single component; a change of any list is the container's change.
class TKitContainer : public TKitBaseController
{
    Q_OBJECT
    Q_PROPERTY(TKitBitmapList* BitmapList READ BitmapList)
    Q_PROPERTY(TKitImageList* ImageList READ ImageList)
    Q_PROPERTY(TKitWaveList* WaveList READ WaveList)
    Q_PROPERTY(TKitStringList* StringList READ StringList)

public:
    Q_INVOKABLE explicit TKitContainer(QObject* owner = nullptr);
    ~TKitContainer() override;

    TKitBitmapList* BitmapList() const { return m_bitmap_list; }
    TKitImageList* ImageList() const { return m_image_list; }
    TKitWaveList* WaveList() const { return m_wave_list; }
    TKitStringList* StringList() const { return m_string_list; }

private:
    void ListChanged(QObject* sender);

    TKitBitmapList* m_bitmap_list;
    TKitImageList* m_image_list;
    TKitWaveList* m_wave_list;
    TKitStringList* m_string_list;
};

// The process's global container, created on first use and freed by
// KitFreeGlobalContainer (which runs when the QCoreApplication goes). References to its lists
// must be QPointers: they clear when it is freed.
TKitContainer* KitGlobalContainer();
void KitFreeGlobalContainer();

// Form markers for references to the global lists: "KITBML30" for its bitmap list, "KITIML30"
// for its image list (their container signatures).
// Writes the marker of list, nothing for any other list.
void ImageListReferenceWrite(KitWriter& writer, const KitImageList* list);
// The global list a marker names; nullptr for any other text.
KitImageList* ImageListReferenceRead(KitReader& reader);
// Whether list is one of the global lists (nullptr: false).
bool ContainerIsDefaultList(const KitImageList* list);
// What an owner of an image-list reference stores besides its published list property (which
// it stores only when the list is not a global one): the form property name with the marker of
// a global list, read back through set_list.
void DefineImageListReference(KitFiler& filer, const QString& name, const KitImageList* list,
                              const std::function<void(KitImageList*)>& set_list);

// "An image list" whether plain or kit: list_index addresses a kit image list's lists and is
// ignored for a plain list.
QList<QRgb> ImageListGetPalette(KitImageList* list, int list_index);
bool ImageListValidIndex(KitImageList* list, int list_index, int image_index);
void ImageListGetBitmap(KitImageList* list, int list_index, int image_index, KitBitmap* bitmap);
// flags and extra_flags are placement flags (KitPlace, kit/paint/kit_bitmap_placement.h).
void ImageListDrawItem(QPainter& canvas, const KitRect& r, int flags, KitImageList* list,
                       int list_index, int image_index, int extra_flags);
