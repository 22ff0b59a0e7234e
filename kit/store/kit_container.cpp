/*
 * Keeps a process-wide container of one bitmap, image, wave and string list, and lets callers
 * treat plain and kit image lists alike. Each list reports its changes through its OnChange hook,
 * and the container turns every report into its own Change. Forms store references to the global
 * bitmap and image lists as marker strings. ImageListReferenceWrite writes the marker,
 * ImageListReferenceRead maps it back and creates the global container if needed, and
 * DefineImageListReference binds both to a filer property. The ImageList helpers call
 * TKitCustomImageList's list-indexed methods when the list is one, else the plain list's own
 * methods.
 */
#include "kit/store/kit_container.h"

#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_image_list.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "kit/store/kit_bitmap_list.h"
#include "kit/store/kit_image_list.h"
#include "kit/store/kit_string_list.h"
#include "kit/store/kit_wave_list.h"

#include <QCoreApplication>

namespace {

const char kBitmapListMarker[] = "KITBML30";
const char kImageListMarker[] = "KITIML30";

// Returns a reference to the single slot that KitGlobalContainer fills and KitFreeGlobalContainer
// empties. The query and write helpers read this slot directly, so asking about a list never
// creates the container.
TKitContainer*& Global()
{
    static TKitContainer* s_container = nullptr;
    return s_container;
}

} // namespace

TKitContainer::TKitContainer(QObject* owner)
    : TKitBaseController(owner), m_bitmap_list(new TKitBitmapList(this)),
      m_image_list(new TKitImageList(this)), m_wave_list(new TKitWaveList(this)),
      m_string_list(new TKitStringList(this))
{
    // One callback is shared by all four lists and the sender is ignored, so a change in any list
    // becomes one container change.
    const auto changed = [this](QObject* sender) { ListChanged(sender); };
    m_bitmap_list->OnChange = changed;
    m_image_list->OnChange = changed;
    m_wave_list->OnChange = changed;
    m_string_list->OnChange = changed;
}

TKitContainer::~TKitContainer()
{
    // The container is marked and the hooks are detached before the lists are deleted, so a list
    // that reports a change during its own deletion cannot reach ListChanged on a container that
    // is being torn down. Deletion runs in the reverse order of construction.
    MarkDestroying();
    m_bitmap_list->OnChange = nullptr;
    m_image_list->OnChange = nullptr;
    m_wave_list->OnChange = nullptr;
    m_string_list->OnChange = nullptr;
    delete m_string_list;
    delete m_wave_list;
    delete m_image_list;
    delete m_bitmap_list;
}

void TKitContainer::ListChanged(QObject*)
{
    // Forms are not designed here, so the global lists never take design-time copies.
    Change();
}

TKitContainer* KitGlobalContainer()
{
    if (!Global())
    {
        // It is given no owner and is deleted by KitFreeGlobalContainer.
        Global() = new TKitContainer(nullptr);
        // The static initialiser runs once per process, so the post routine is added only at the
        // first creation, even if the container is later freed and created again.
        static const bool s_registered = [] {
            qAddPostRoutine(KitFreeGlobalContainer);
            return true;
        }();
        Q_UNUSED(s_registered);
    }
    return Global();
}

void KitFreeGlobalContainer()
{
    // Deleting nullptr does nothing, so a second call, or a call before any creation, only resets
    // the slot.
    delete Global();
    Global() = nullptr;
}

bool ContainerIsDefaultList(const KitImageList* list)
{
    const TKitContainer* global = Global();
    // This is a pointer comparison only. A copy of a global list gives false, and so does any list
    // while no global container exists.
    return list && global && (list == global->BitmapList() || list == global->ImageList());
}

void ImageListReferenceWrite(KitWriter& writer, const KitImageList* list)
{
    const TKitContainer* global = Global();
    // Nothing at all is written for a null list, for a non-global list, or when no global
    // container exists.
    if (!list || !global)
        return;
    if (list == global->BitmapList())
        writer.WriteString(kBitmapListMarker);
    else if (list == global->ImageList())
        writer.WriteString(kImageListMarker);
}

KitImageList* ImageListReferenceRead(KitReader& reader)
{
    // A matching marker creates the global container if it does not exist yet. Any other text
    // gives nullptr for set_list.
    const std::string marker = reader.ReadString();
    if (marker == kBitmapListMarker)
        return KitGlobalContainer()->BitmapList();
    if (marker == kImageListMarker)
        return KitGlobalContainer()->ImageList();
    return nullptr;
}

void DefineImageListReference(KitFiler& filer, const QString& name, const KitImageList* list,
                              const std::function<void(KitImageList*)>& set_list)
{
    // The reader passes set_list the list that the marker names, or nullptr. The writer captures
    // list by value at the time the property is defined.
    filer.DefineProperty(
        name, [&set_list](KitReader& reader) { set_list(ImageListReferenceRead(reader)); },
        [list](KitWriter& writer) { ImageListReferenceWrite(writer, list); },
        ContainerIsDefaultList(list));
}

QList<QRgb> ImageListGetPalette(KitImageList* list, int list_index)
{
    // Only a kit image list has palettes. A plain list, or nullptr (qobject_cast of null gives
    // null), yields an empty list.
    if (auto* kit = qobject_cast<TKitCustomImageList*>(list))
        return kit->GetPalette(list_index);
    return {};
}

bool ImageListValidIndex(KitImageList* list, int list_index, int image_index)
{
    if (!list)
        return false;
    if (auto* kit = qobject_cast<TKitCustomImageList*>(list))
        return kit->IsValidImage(list_index, image_index);
    // For a plain list list_index is ignored. For example, a Count of 4 accepts image_index 0 to
    // 3.
    return image_index >= 0 && image_index < list->Count();
}

void ImageListGetBitmap(KitImageList* list, int list_index, int image_index, KitBitmap* bitmap)
{
    if (!list || !bitmap)
        return;
    if (auto* kit = qobject_cast<TKitCustomImageList*>(list))
        kit->GetBitmap(list_index, image_index, *bitmap);
    else
        list->GetBitmap(image_index, *bitmap);
}

void ImageListDrawItem(QPainter& canvas, const KitRect& r, int flags, KitImageList* list,
                       int list_index, int image_index, int extra_flags)
{
    if (!list)
        return;
    if (auto* kit = qobject_cast<TKitCustomImageList*>(list))
    {
        kit->DrawImage(canvas, r, list_index, image_index, flags | extra_flags);
        return;
    }
    if (!list->IsValidIndex(image_index))
        return;
    // The image is converted to ARGB32 so each scan line can be read as QRgb values that carry
    // alpha.
    const QImage image = list->GetImage(image_index).convertToFormat(QImage::Format_ARGB32);
    // The image with its transparency as a masked pair: white mask pixels are transparent.
    KitBitmap pixels;
    QImage opaque(image.size(), QImage::Format_RGB32);
    QImage mask(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        auto* bits = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            // Only fully transparent pixels go into the mask. For example, 0x80FF0000 becomes
            // opaque 0xFFFF0000 with a black mask pixel, while any pixel with alpha 0 becomes
            // black with a white mask pixel.
            const bool transparent = qAlpha(in[x]) == 0;
            out[x] = transparent ? qRgb(0, 0, 0) : (in[x] | 0xFF000000u);
            bits[x] = transparent ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    pixels.SetImage(opaque);
    // The source rectangle covers the whole image. KitPlace::Masked is added to the caller's flags
    // so that DrawBitmapInRect takes the mask.
    DrawBitmapInRect(canvas, r, pixels, {0, 0, image.width(), image.height()}, kitClNone,
                     static_cast<unsigned>(flags | extra_flags) | KitPlace::Masked, &mask);
}
