/*
 * Stores one bitmap per list item and serves it to the image list's drawing and query calls,
 * filling an empty bitmap from outside storage on first use. TKitBitmapList makes its items
 * through the factory it hands to its base and gives each new item the default pixel format. Its
 * queries go through Item(list)->Bitmap(), so any query or drawing can start a delayed load. An
 * item saves a header and then a bitmap payload only when its bitmap is not empty. Loading an item
 * without a payload clears its bitmap.
 */
#include "kit/store/kit_bitmap_list.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_stream.h"
#include "kit/core/kit_sys_routines.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_file_errors.h"
#include "kit/store/kit_stream_payload.h"
#include "platform/fs.h"

#include <QFile>
#include <QtDebug>

namespace {

constexpr KitColor kWhite = 0xFFFFFF;

QByteArray ReadWholeFile(const QString& file_name)
{
    // A path that starts with ':' is a Qt resource and is opened as given; any other path goes
    // through platform::fs::Resolve first.
    QFile file(file_name.startsWith(u':') ? file_name : platform::fs::Resolve(file_name));
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file \"" + KitQStringToAnsi(file_name) +
                          "\": " + KitQStringToAnsi(file.errorString()));
    return file.readAll();
}

// The folder part of a path, with its final separator.
QString FolderOf(const QString& path)
{
    // Either separator counts. With neither, lastIndexOf gives -1 and the result is empty;
    // "a/b\\c.bmp" gives "a/b\\".
    const qsizetype cut = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.left(cut + 1);
}

} // namespace

TKitBitmapListItem::TKitBitmapListItem(QObject* owner)
    : TKitListItem(owner), m_bitmap(new KitBitmap(this))
{
    // A change to the bitmap is passed on as a change of the item.
    m_bitmap->OnChange = [this](QObject*) { Change(); };
}

TKitBitmapListItem::~TKitBitmapListItem()
{
    MarkDestroying();
}

KitBitmap* TKitBitmapListItem::Bitmap()
{
    // Only an empty bitmap is loaded. After a failure the item does not try again, and while the
    // item or the list is loading, the stream supplies the data instead.
    if (m_bitmap->Empty() && !m_delayed_load_failed && !IsLoading() && List())
    {
        // The parent must be the bitmap list; with any other parent the cast gives null and
        // nothing is loaded.
        const auto* list = qobject_cast<const TKitBitmapList*>(parent());
        if (list && list->StorageMode() != 0 && !list->IsLoading())
            LoadDelayed(*list);
    }
    return m_bitmap;
}

void TKitBitmapListItem::LoadDelayed(const TKitBitmapList& list)
{
    BeginUpdate();
    try
    {
        // Ident as decimal text names the file: Ident 17 gives "17.bmp".
        const QString ident = QString::number(Ident());
        switch (list.StorageMode())
        {
        case 1: {
            const QString file =
                PathPrefixDirectory(list.PathPrefix(), true) + list.ContainerFileName();
            // A temporary item takes the stored data, and only its bitmap is copied across, so
            // this item's other fields stay as they are.
            TKitBitmapListItem stored;
            ContainerLoadItemFromFile(file, kckBitmap, nullptr, &stored, Ident());
            m_bitmap->Assign(stored.m_bitmap);
            break;
        }
        case 2: {
            const QString resource = QStringLiteral(":/kit/bitmaps/") + ident + ".bmp";
            const QByteArray bytes = ReadWholeFile(resource);
            KitWithFileName(resource, [&] { KitBitmapLoadFromBytes(*m_bitmap, bytes); });
            break;
        }
        case 4: {
            const QString name = list.ContainerFileName();
            // For example, with ppFixed, "C:/img/btnset.kbm" and Ident 5, the file is
            // "C:/img/btn5.bmp".
            const QString folder = list.PathPrefix() == Kit::ppFixed
                                       ? FolderOf(name)
                                       : PathPrefixDirectory(list.PathPrefix(), true);
            const QString file = folder + KitExtractFileName(name).left(3) + ident + ".bmp";
            const QByteArray bytes = ReadWholeFile(file);
            KitWithFileName(file, [&] { KitBitmapLoadFromBytes(*m_bitmap, bytes); });
            break;
        }
        default:
            // 3: bitmaps in a resource library. No library is loaded (that would run its code
            // for nothing): the bitmap stays empty.
            break;
        }
    }
    catch (const std::exception& error)
    {
        // Set before the warning so that later Bitmap() calls do not try again; the message stays
        // readable through DelayedLoadError.
        m_delayed_load_failed = true;
        m_delayed_load_error = QString::fromLocal8Bit(error.what());
        qWarning().noquote() << "Bitmap" << Ident()
                             << "could not be loaded:" << m_delayed_load_error;
    }
    EndUpdate(false);
}

void TKitBitmapListItem::SetPixelFormat(Kit::TKitSavePixelFormat format)
{
    if (format == m_pixel_format)
        return;
    m_pixel_format = format;
    Change();
}

bool TKitBitmapListItem::IsEmpty() const
{
    return m_bitmap->Empty();
}

std::uint8_t TKitBitmapListItem::StoredFields() const
{
    // The payload bit is set only when there is a bitmap, which matches what SaveToStream writes
    // after the header.
    return TKitListItem::StoredFields() | SavePixelFormatFlag(m_pixel_format) |
           (m_bitmap->Empty() ? 0 : kItemPayload);
}

void TKitBitmapListItem::SaveToStream(KitStream& stream)
{
    WriteItemHeader(stream, *this);
    if (!m_bitmap->Empty())
        StreamWriteBitmapPayload(stream, *m_bitmap, Compressed(),
                                 SavePixelFormatColours(m_pixel_format));
}

void TKitBitmapListItem::LoadFromStream(KitStream& stream)
{
    const std::uint8_t flags = ReadItemHeader(stream, *this);
    // The pixel format comes from the header flags, before any payload is read.
    SetPixelFormat(SavePixelFormatOfFlags(flags));
    if (flags & kItemPayload)
        StreamReadBitmapPayload(stream, *m_bitmap, Compressed());
    else
        ClearData();
}

void TKitBitmapListItem::ClearData()
{
    const KitBitmap empty;
    m_bitmap->Assign(&empty);
}

void TKitBitmapListItem::Assign(const QObject* source)
{
    // A plain bitmap replaces only the bitmap; the item's other fields stay.
    if (const auto* bitmap = qobject_cast<const KitBitmap*>(source))
    {
        m_bitmap->Assign(bitmap);
        return;
    }
    const auto* other = qobject_cast<const TKitBitmapListItem*>(source);
    if (!other)
    {
        TKitListItem::Assign(source);
        return;
    }
    if (other == this)
        return;
    AssignListItem(*other);
    m_pixel_format = other->m_pixel_format;
    m_bitmap->Assign(other->m_bitmap);
}

TKitBitmapList::TKitBitmapList(QObject* owner)
    : TKitCustomImageList(
          owner, [](QObject* o) { return new TKitBitmapListItem(o); }, kckBitmap)
{
}

TKitBitmapList::~TKitBitmapList()
{
    MarkDestroying();
}

void TKitBitmapList::InitNewList(TKitListItem* item)
{
    static_cast<TKitBitmapListItem*>(item)->SetPixelFormat(DefaultPixelFormat());
}

TKitBitmapListItem* TKitBitmapList::Item(int index) const
{
    return static_cast<TKitBitmapListItem*>(GetList(index));
}

KitBitmap* TKitBitmapList::GetCanvas(int list)
{
    return Item(list)->Bitmap();
}

KitRect TKitBitmapList::GetImageRect(int list, int)
{
    const KitBitmap* bitmap = Item(list)->Bitmap();
    return {0, 0, bitmap->Width(), bitmap->Height()};
}

int TKitBitmapList::GetDimension(int list, int which)
{
    // which 0 gives the width and any other value the height; an invalid list gives 0.
    if (!ValidList(list))
        return 0;
    const KitBitmap* bitmap = Item(list)->Bitmap();
    return which == 0 ? bitmap->Width() : bitmap->Height();
}

int TKitBitmapList::GetImageCount(int list)
{
    // A list holds at most one image: 1 while the bitmap has pixels, otherwise 0.
    return ValidList(list) && !Item(list)->Bitmap()->Empty() ? 1 : 0;
}

bool TKitBitmapList::IsValidImage(int list, int)
{
    return ValidList(list) && !Item(list)->Bitmap()->Empty();
}

void TKitBitmapList::GetBitmap(int list, int, KitBitmap& target)
{
    target.Assign(Item(list)->Bitmap());
}

bool TKitBitmapList::IsMasked(int)
{
    return false;
}

QList<QRgb> TKitBitmapList::GetPalette(int list)
{
    return ValidList(list) ? Item(list)->Bitmap()->Image().colorTable() : QList<QRgb>();
}

KitColor TKitBitmapList::GetTransparentColor(int list, int)
{
    // An invalid list gives white, as in GetPixel.
    return ValidList(list) ? Item(list)->Bitmap()->TransparentColor() : kWhite;
}

KitColor TKitBitmapList::GetPixel(int list, const QPoint& point, int)
{
    if (!ValidList(list))
        return kWhite;
    const QImage& image = Item(list)->Bitmap()->Image();
    if (!image.valid(point))
        return kWhite;
    return KitColorFromQColor(image.pixelColor(point));
}

void TKitBitmapList::Draw(QPainter& canvas, int x, int y, int list, int, bool)
{
    const KitBitmap* bitmap = Item(list)->Bitmap();
    if (bitmap->Empty())
        return;
    const KitRect whole{0, 0, bitmap->Width(), bitmap->Height()};
    // Drawn at its own size with its top-left corner at (x, y): a 16x16 bitmap at (10, 20) fills
    // (10, 20)-(26, 36). The transparent colour is left out only when the bitmap is Transparent.
    DrawBitmapInRect(canvas, {x, y, x + whole.right, y + whole.bottom}, *bitmap, whole,
                     bitmap->TransparentColor(),
                     bitmap->Transparent() ? KitPlace::TransparentColor : 0);
}

void TKitBitmapList::DrawGlyph(QPainter& canvas, const KitRect& r, const QString&, int list,
                               int image, int flags)
{
    // The text is not drawn; the glyph is the bitmap itself.
    DrawImage(canvas, r, list, image, flags);
}

void TKitBitmapList::DrawImage(QPainter& canvas, const KitRect& r, int list, int, int flags)
{
    const KitBitmap* bitmap = Item(list)->Bitmap();
    if (bitmap->Empty())
        return;
    // Unlike Draw, the caller's flags decide how the bitmap is placed in r and whether it is drawn
    // transparent.
    DrawBitmapInRect(canvas, r, *bitmap, {0, 0, bitmap->Width(), bitmap->Height()},
                     bitmap->TransparentColor(), static_cast<unsigned>(flags));
}
