/*
 * Keeps the images of an image-list item in one horizontal strip bitmap, with an optional 1-bit
 * mask strip of the same layout, cut into equal cells of m_width by m_height. m_cells holds each
 * cell's x offset and masked flag, and m_used_width holds the strip width in use. Images enter
 * through AddImages, which AddStrip and Assign build on. They are drawn one cell at a time in one
 * of several drawing styles, and they go to and from streams as a count followed by compressed
 * strip payloads. TKitImageList is the list of these items; it answers its base class's per-list,
 * per-image queries by forwarding each one to the indexed item.
 */
#include "kit/store/kit_image_list.h"

#include "kit/core/kit_color.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_stream.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "kit/store/kit_bmp_image.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_custom_container.h"
#include "kit/store/kit_stream_payload.h"

#include <QPainter>

#include <cstring>

namespace {

// Colour returned for an invalid list, or for a point that falls outside the strip.
constexpr KitColor kWhite = 0xFFFFFF;

// Palette formats, which CopyPixels writes by index rather than by bytes.
bool IsIndexed(const QImage& image)
{
    return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
           image.format() == QImage::Format_Indexed8;
}

// Copies a w x h block of source at (sx, sy) into target at (tx, ty), converting colours into
// the target's format (nearest palette entry for an indexed target). Both blocks lie inside
// their images.
void CopyPixels(QImage& target, int tx, int ty, const QImage& source, int sx, int sy, int w, int h)
{
    // Example: for an indexed 8-bit target and an RGB32 source, each source pixel gets the nearest
    // entry of the target's palette; when both use the same palette, the index is copied
    // unchanged.
    if (IsIndexed(target))
    {
        const QList<QRgb> table = target.colorTable();
        const bool same_table = IsIndexed(source) && source.colorTable() == table;
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const int index = same_table
                                      ? source.pixelIndex(sx + x, sy + y)
                                      : KitNearestPaletteIndex(table, source.pixel(sx + x, sy + y));
                target.setPixel(tx + x, ty + y, static_cast<uint>(index));
            }
        }
        return;
    }
    // Otherwise the block is converted to the target format once and copied row by row at depth/8
    // bytes per pixel, so for a 32-bit target at tx = 16 each row is written from byte 64.
    const QImage block = source.copy(sx, sy, w, h).convertToFormat(target.format());
    const std::size_t bytes = static_cast<std::size_t>(w) * (target.depth() / 8);
    for (int y = 0; y < h; ++y)
        std::memcpy(target.scanLine(ty + y) + tx * (target.depth() / 8), block.constScanLine(y),
                    bytes);
}

// The mask as black (0) and white (1) pixels for copying.
QImage MaskPixels(const KitBitmap& mask)
{
    QImage mono = mask.Image().convertToFormat(QImage::Format_Mono);
    // After the reduction to two colours, a fixed black-then-white table makes index 0 show as
    // black and index 1 as white, whatever table the conversion chose.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return mono.convertToFormat(QImage::Format_RGB32);
}

// Blend pixels of a cell: selected sets those where x + y is odd, focus all but those where x
// and y are both odd.
bool DitherPixel(int x, int y, bool selected)
{
    // Example: selected sets (0,1) and (1,0) but not (0,0) or (1,1), which is half of the pixels;
    // focus leaves out only (1,1) in each 2x2 block, so three quarters are set.
    return selected ? (x + y) % 2 == 1 : !(x % 2 == 1 && y % 2 == 1);
}

} // namespace

TKitImageListItem::TKitImageListItem(QObject* owner)
    : TKitListItem(owner), m_image(new KitBitmap(this)), m_mask(new KitBitmap(this))
{
    // A change to either strip marks the item as changed.
    m_image->OnChange = [this](QObject*) { Change(); };
    // The mask is 1-bit from the start, before anything is drawn into it.
    m_mask->SetPixelFormat(Kit::pf1bit);
    m_mask->OnChange = [this](QObject*) { Change(); };
}

TKitImageListItem::~TKitImageListItem()
{
    MarkDestroying();
}

void TKitImageListItem::SetAllocBy(int alloc_by)
{
    if (alloc_by == m_alloc_by)
        return;
    m_alloc_by = alloc_by;
    Change();
}

void TKitImageListItem::SetSize(int which, int value)
{
    // which is 0 for the width and any other value for the height. Values below 1 are ignored; a
    // real change drops every image, because the cell offsets and strip height depend on these
    // sizes.
    int& field = which == 0 ? m_width : m_height;
    if (value < 1 || value == field)
        return;
    KitUpdateScope<TKitCustomComponent> update(*this);
    field = value;
    Clear();
}

void TKitImageListItem::SetPixelFormat(Kit::TKitSavePixelFormat format)
{
    if (format == m_pixel_format)
        return;
    m_pixel_format = format;
    Change();
}

void TKitImageListItem::SetBkColor(KitColor color)
{
    if (color == m_bk_color)
        return;
    m_bk_color = color;
    Change();
}

void TKitImageListItem::SetBlendColor(KitColor color)
{
    if (color == m_blend_color)
        return;
    m_blend_color = color;
    Change();
}

void TKitImageListItem::SetStyle(DrawingStyle style)
{
    if (style == m_drawing_style)
        return;
    m_drawing_style = style;
    Change();
}

void TKitImageListItem::SetType(ImageType type)
{
    if (type == m_image_type)
        return;
    m_image_type = type;
    Change();
}

void TKitImageListItem::RebuildCells(int count)
{
    // Resets every cell to its defaults, places cell i at x = i * m_width (cell 3 of width 16
    // lands at 48), and gives each cell the item's current masked flag.
    m_cells.assign(static_cast<std::size_t>(count), Cell{});
    for (int i = 0; i < count; ++i)
    {
        m_cells[static_cast<std::size_t>(i)].x = static_cast<std::uint16_t>(i * m_width);
        m_cells[static_cast<std::size_t>(i)].masked = m_masked ? 1 : 0;
    }
}

void TKitImageListItem::SetMasked(bool masked)
{
    if (masked == m_masked)
        return;
    KitUpdateScope<TKitCustomComponent> update(*this);
    m_masked = masked;
    // The old mask is dropped whether masking is turned on or off; the cells are then rebuilt so
    // that each one's masked flag follows the new setting.
    m_mask->Clear();
    if (masked && !m_image->Empty())
    {
        m_mask->SetPixelFormat(Kit::pf1bit);
        m_mask->SetSize(m_image->Width(), m_height); // all 0: opaque
    }
    RebuildCells(Count());
}

void TKitImageListItem::Clear()
{
    KitUpdateScope<TKitCustomComponent> update(*this);
    m_image->Clear();
    m_mask->Clear();
    m_mask->SetPixelFormat(Kit::pf1bit);
    // m_used_width and m_cells are reset along with the bitmaps, so later additions start again at
    // x = 0.
    m_used_width = 0;
    m_cells.clear();
}

void TKitImageListItem::AddImages(const TKitImageListItem& source)
{
    // All checks run before anything changes, so a rejected source leaves this item as it was.
    if (source.m_width != m_width || source.m_height != m_height)
        throw EInvalidGraphicOperation("Invalid image size");
    const int count = source.Count();
    // Adding the item to itself goes through a full copy, so the strips being read do not grow
    // during the copy; 3 images become 6.
    if (count == 0 || &source == this)
    {
        if (&source == this && count > 0)
        {
            TKitImageListItem copy;
            copy.Assign(this);
            AddImages(copy);
        }
        return;
    }
    // Example: 3 images of width 16 added after 48 used pixels give added_width 48 and new_width
    // 96; a result beyond kMaxStripWidth is refused.
    const int added_width = count * m_width;
    const int new_width = m_used_width + added_width;
    if (new_width > kMaxStripWidth)
        throw EInvalidGraphicOperation("Too many images");
    if (source.m_image->Width() < added_width || source.m_image->Height() < m_height)
        throw EInvalidGraphicOperation("Invalid image size");

    KitUpdateScope<TKitCustomComponent> update(*this);
    // An empty strip takes the source's pixel format before it is sized.
    if (m_image->Empty())
        m_image->SetPixelFormat(source.m_image->PixelFormat());
    // The strip only grows; if an earlier strip is already wide enough, it keeps its width and the
    // cells are copied into it.
    if (m_image->Width() < new_width)
    {
        if (m_image->Empty() && IsIndexed(source.m_image->Image()))
        {
            // A new indexed strip takes the source's colours.
            QImage strip(new_width, m_height, source.m_image->Image().format());
            strip.setColorTable(source.m_image->Image().colorTable());
            strip.fill(0);
            m_image->SetImage(strip);
        }
        else
        {
            m_image->SetSize(new_width, m_height);
        }
    }
    CopyPixels(m_image->Image(), m_used_width, 0, source.m_image->Image(), 0, 0, added_width,
               m_height);
    if (m_masked)
    {
        if (m_mask->Width() < new_width)
        {
            m_mask->SetPixelFormat(Kit::pf1bit);
            m_mask->SetSize(new_width, m_height);
        }
        // The source mask is copied only if the source is masked and its mask covers the cells;
        // otherwise the new cells' part of the mask is left as the resize made it.
        if (source.m_masked && source.m_mask->Width() >= added_width &&
            source.m_mask->Height() >= m_height)
            CopyPixels(m_mask->Image(), m_used_width, 0, source.m_mask->Image(), 0, 0, added_width,
                       m_height);
    }
    for (int i = 0; i < count; ++i)
    {
        // Each copied cell keeps the source cell's flags; only its x is recomputed for this strip.
        Cell cell = source.m_cells[static_cast<std::size_t>(i)];
        cell.x = static_cast<std::uint16_t>((Count()) * m_width);
        m_cells.push_back(cell);
    }
    m_used_width = new_width;
    // Notifications go out only after the pixels, cells and m_used_width agree.
    m_image->Changed();
    m_mask->Changed();
}

void TKitImageListItem::AddStrip(const KitBitmap& strip, const KitBitmap* mask)
{
    if (strip.Height() != m_height)
        throw EInvalidGraphicOperation("Invalid image size");
    // Wraps strip in a temporary item of this item's cell size, so AddImages does all the checking
    // and copying; the mask is used only when one is given and it is not empty.
    TKitImageListItem source;
    source.m_width = m_width;
    source.m_height = m_height;
    source.m_image->Assign(&strip);
    source.m_masked = mask && !mask->Empty();
    if (source.m_masked)
    {
        source.m_mask->Assign(mask);
        source.m_mask->SetPixelFormat(Kit::pf1bit);
    }
    // A partial cell at the end is dropped: a 50-pixel strip of 16-pixel cells gives 3 images.
    source.RebuildCells(strip.Width() / m_width);
    AddImages(source);
}

KitRect TKitImageListItem::CellRect(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    const int x = m_cells[static_cast<std::size_t>(index)].x;
    // Cells lie in one row, so top is always 0; right and bottom are one past the last pixel,
    // which GetTransparentColor's bottom - 1 relies on.
    return {x, 0, x + m_width, m_height};
}

void TKitImageListItem::GetCellBitmap(int index, KitBitmap& bitmap) const
{
    const KitRect cell = CellRect(index);
    KitBitmap copy;
    copy.SetPixelFormat(m_image->PixelFormat());
    // Only the cell's rectangle is copied, and it keeps the strip's pixel format.
    copy.SetImage(m_image->Image().copy(cell.ToQRect()));
    bitmap.Assign(&copy);
}

// Not masked: the cell is copied. Masked and of type mask: the mask's cell is copied. Otherwise
// by style: focus and selected put the cell masked onto the background colour and dither it
// with the blend colour; normal puts it masked onto the background colour, or (no background
// colour) straight onto the canvas; transparent straight onto the canvas. Without a background
// colour, focus and selected dither on the canvas.
void TKitImageListItem::Draw(QPainter& canvas, int x, int y, int index) const
{
    const KitRect cell = CellRect(index);
    const QRect source = cell.ToQRect();
    const QRect target(x, y, m_width, m_height);
    const QPainter::CompositionMode old_mode = canvas.compositionMode();
    // An item of mask type shows the mask's cell itself in black and white; an unmasked item
    // copies its cell as it is.
    if (!m_masked || m_image_type == itMask)
    {
        // Source mode replaces the canvas pixels, alpha included, instead of blending them.
        canvas.setCompositionMode(QPainter::CompositionMode_Source);
        if (m_masked)
            canvas.drawImage(target, MaskPixels(*m_mask), source);
        else
            canvas.drawImage(target, m_image->Image().convertToFormat(QImage::Format_RGB32),
                             source);
        canvas.setCompositionMode(old_mode);
        return;
    }
    // Dithering needs both a blend colour and the focus or selected style; without a blend colour
    // these styles draw like normal.
    const bool dithered =
        (m_drawing_style == dsFocus || m_drawing_style == dsSelected) && m_blend_color != kitClNone;
    // Example: style normal with background kitClNone draws straight onto the canvas, and style
    // transparent always does.
    const bool on_background = m_drawing_style != dsTransparent && m_bk_color != kitClNone;
    if (!on_background)
    {
        DrawMaskedImagePart(canvas, KitRect::FromQRect(target), m_image->Image(),
                            MaskPixels(*m_mask), cell);
        if (dithered)
        {
            // The dither goes into a transparent overlay, so the pixels it leaves unset keep the
            // image drawn underneath.
            QImage overlay(m_width, m_height, QImage::Format_ARGB32);
            overlay.fill(Qt::transparent);
            // Alpha is forced to full, so each set pixel fully covers the canvas.
            const QRgb blend = KitColorToRgb(m_blend_color) | 0xFF000000u;
            for (int py = 0; py < m_height; ++py)
            {
                for (int px = 0; px < m_width; ++px)
                {
                    if (DitherPixel(px, py, m_drawing_style == dsSelected))
                        overlay.setPixel(px, py, blend);
                }
            }
            canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
            canvas.drawImage(target.topLeft(), overlay);
            canvas.setCompositionMode(old_mode);
        }
        return;
    }
    // The cell is composed off canvas on the opaque background colour and then copied as one
    // block, so its transparent parts show that colour rather than the canvas.
    QImage temp(m_width, m_height, QImage::Format_RGB32);
    temp.fill(KitColorToRgb(m_bk_color) | 0xFF000000u);
    {
        QPainter painter(&temp);
        DrawMaskedImagePart(painter, {0, 0, m_width, m_height}, m_image->Image(),
                            MaskPixels(*m_mask), cell);
    }
    if (dithered)
    {
        const QRgb blend = KitColorToRgb(m_blend_color) | 0xFF000000u;
        for (int py = 0; py < m_height; ++py)
        {
            // An RGB32 row holds one QRgb per pixel, so the dither writes pixels directly.
            auto* row = reinterpret_cast<QRgb*>(temp.scanLine(py));
            for (int px = 0; px < m_width; ++px)
            {
                if (DitherPixel(px, py, m_drawing_style == dsSelected))
                    row[px] = blend;
            }
        }
    }
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    canvas.drawImage(target.topLeft(), temp);
    canvas.setCompositionMode(old_mode);
}

bool TKitImageListItem::IsEmpty() const
{
    return m_cells.empty();
}

std::uint8_t TKitImageListItem::StoredFields() const
{
    // The save pixel format is folded into the header flags; LoadFromStream recovers it with
    // SavePixelFormatOfFlags.
    return TKitListItem::StoredFields() | SavePixelFormatFlag(m_pixel_format);
}

void TKitImageListItem::WriteImages(KitStream& stream)
{
    const int count = Count();
    stream.WriteInt32(count);
    if (count == 0)
        return;
    // The strips are cut to the cells in use first.
    const int width = count * m_width;
    // Trimming resizes the item's own strips, not only the written data; 3 cells of width 16 leave
    // strips 48 wide.
    if (m_image->Width() != width)
        m_image->SetSize(width, m_image->Height());
    if (m_masked && m_mask->Width() != width)
        m_mask->SetSize(width, m_mask->Height());
    m_used_width = width;
    StreamWriteBitmapPayload(stream, *m_image, Compressed(),
                             SavePixelFormatColours(m_pixel_format));
    if (m_masked)
        StreamWriteBitmapPayload(stream, *m_mask, Compressed(), 2);
}

void TKitImageListItem::ReadImages(KitStream& stream)
{
    // Starts from an empty item, so nothing from earlier data mixes with what is read.
    Clear();
    try
    {
        ReadStrips(stream);
    }
    catch (...)
    {
        // Strips read before the error (a strip lower than the cells, a mask cut short) would be
        // taken for the item's own by a later AddImages: the item is left without images.
        Clear();
        throw;
    }
}

void TKitImageListItem::ReadStrips(KitStream& stream)
{
    const std::int32_t count = stream.ReadInt32();
    // count can be no larger than the bytes left, and count * m_width is computed in 64 bits, so a
    // huge count cannot overflow before it is compared with kMaxStripWidth.
    if (count < 0 || count > stream.Remaining() ||
        static_cast<qint64>(count) * m_width > kMaxStripWidth)
        throw EReadError();
    if (count == 0)
        return;
    // Cells index the strips: strips smaller than the cells they claim are damaged data.
    const int width = count * m_width;
    StreamReadBitmapPayload(stream, *m_image, Compressed());
    // Example: width 16 and count 4 require an image strip at least 64 pixels wide and m_height
    // pixels high.
    if (m_image->Width() < width || m_image->Height() < m_height)
        throw EReadError();
    if (m_masked)
    {
        StreamReadBitmapPayload(stream, *m_mask, Compressed());
        if (m_mask->Width() < width || m_mask->Height() < m_height)
            throw EReadError();
        // The mask is forced to 1-bit, whatever format its payload stored.
        if (m_mask->PixelFormat() != Kit::pf1bit)
            m_mask->SetPixelFormat(Kit::pf1bit);
    }
    else
    {
        // An unmasked item keeps no mask bitmap.
        m_mask->Clear();
    }
    m_used_width = width;
    RebuildCells(count);
}

void TKitImageListItem::SaveToStream(KitStream& stream)
{
    // Header, height, width, alloc-by, masked flag, then images; LoadFromStream reads them back in
    // the same order.
    WriteItemHeader(stream, *this);
    stream.WriteInt32(m_height);
    stream.WriteInt32(m_width);
    stream.WriteInt32(m_alloc_by);
    stream.WriteBool(m_masked);
    WriteImages(stream);
}

void TKitImageListItem::LoadFromStream(KitStream& stream)
{
    KitUpdateScope<TKitCustomComponent> update(*this);
    const std::uint8_t flags = ReadItemHeader(stream, *this);
    m_pixel_format = SavePixelFormatOfFlags(flags);
    const std::int32_t height = stream.ReadInt32();
    const std::int32_t width = stream.ReadInt32();
    const std::int32_t alloc_by = stream.ReadInt32();
    // Sizes are checked before Clear, so a rejected header leaves the images and sizes as they
    // were, although the pixel format has already been taken from the flags.
    if (height < 1 || height > kMaxStripWidth || width < 1 || width > kMaxStripWidth)
        throw EReadError();
    Clear();
    m_height = height;
    m_width = width;
    m_alloc_by = alloc_by;
    m_masked = stream.ReadBool();
    ReadImages(stream);
}

void TKitImageListItem::ClearData()
{
    Clear();
}

void TKitImageListItem::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitImageListItem*>(source);
    if (!other)
    {
        TKitListItem::Assign(source);
        return;
    }
    if (other == this)
        return;
    KitUpdateScope<TKitCustomComponent> update(*this);
    AssignListItem(*other);
    m_alloc_by = other->m_alloc_by;
    m_height = other->m_height;
    m_width = other->m_width;
    m_pixel_format = other->m_pixel_format;
    m_bk_color = other->m_bk_color;
    m_blend_color = other->m_blend_color;
    m_drawing_style = other->m_drawing_style;
    m_image_type = other->m_image_type;
    m_masked = other->m_masked;
    m_extra = other->m_extra;
    // The fields are copied first, so AddImages' size check passes and the emptied strip takes the
    // source's pixel format.
    Clear();
    AddImages(*other);
}

void TKitImageListItem::DefineProperties(KitFiler& filer)
{
    TKitListItem::DefineProperties(filer);
    // Bitmap is read through ReadImages; no writer is given for it.
    filer.DefineBinaryProperty(
        QStringLiteral("Bitmap"), [this](KitStream& stream) { ReadImages(stream); }, nullptr,
        false);
}

// The factory makes each new list a TKitImageListItem; Item relies on this for its static_cast.
TKitImageList::TKitImageList(QObject* owner)
    : TKitCustomImageList(
          owner, [](QObject* o) { return new TKitImageListItem(o); }, kckImageList)
{
}

TKitImageList::~TKitImageList()
{
    MarkDestroying();
}

void TKitImageList::InitNewList(TKitListItem* item)
{
    // A new list takes the image list's default pixel format.
    static_cast<TKitImageListItem*>(item)->SetPixelFormat(DefaultPixelFormat());
}

TKitImageListItem* TKitImageList::Item(int index) const
{
    return static_cast<TKitImageListItem*>(GetList(index));
}

KitBitmap* TKitImageList::GetCanvas(int list)
{
    return Item(list)->ImageStrip();
}

KitRect TKitImageList::GetImageRect(int list, int image)
{
    return Item(list)->CellRect(image);
}

int TKitImageList::GetDimension(int list, int which)
{
    if (!ValidList(list))
        return 0;
    // which is 0 for the width; an invalid list answers 0 for either dimension.
    return which == 0 ? Item(list)->Width() : Item(list)->Height();
}

int TKitImageList::GetImageCount(int list)
{
    // An invalid list answers -1, unlike GetDimension, which answers 0.
    return ValidList(list) ? Item(list)->Count() : -1;
}

bool TKitImageList::IsValidImage(int list, int image)
{
    return ValidList(list) && image >= 0 && image < Item(list)->Count();
}

void TKitImageList::GetBitmap(int list, int image, KitBitmap& target)
{
    Item(list)->GetCellBitmap(image, target);
}

bool TKitImageList::IsMasked(int list)
{
    return ValidList(list) && Item(list)->Masked();
}

QList<QRgb> TKitImageList::GetPalette(int list)
{
    return ValidList(list) ? Item(list)->ImageStrip()->Image().colorTable() : QList<QRgb>();
}

KitColor TKitImageList::GetTransparentColor(int list, int image)
{
    if (!ValidList(list))
        return kWhite;
    const TKitImageListItem* item = Item(list);
    const KitRect cell = item->CellRect(image);
    // Takes the cell's bottom-left pixel: for a 16 x 16 cell at x = 32, that is pixel (32, 15).
    return KitColorFromQColor(item->ImageStrip()->Image().pixelColor(cell.left, cell.bottom - 1));
}

KitColor TKitImageList::GetPixel(int list, const QPoint& point, int image)
{
    if (!ValidList(list))
        return kWhite;
    const TKitImageListItem* item = Item(list);
    const KitRect cell = item->CellRect(image);
    // point is relative to the cell: for a cell at x = 32, point (2, 3) reads strip pixel (34, 3);
    // valid() tests the strip's bounds.
    const QPoint at(cell.left + point.x(), cell.top + point.y());
    const QImage& strip = item->ImageStrip()->Image();
    return strip.valid(at) ? KitColorFromQColor(strip.pixelColor(at)) : kWhite;
}

void TKitImageList::Draw(QPainter& canvas, int x, int y, int list, int image, bool)
{
    // The trailing bool is not used.
    Item(list)->Draw(canvas, x, y, image);
}

void TKitImageList::DrawGlyph(QPainter& canvas, const KitRect& r, const QString&, int list,
                              int image, int flags)
{
    // The glyph's text is not used; only the image is drawn.
    DrawImage(canvas, r, list, image, flags);
}

void TKitImageList::DrawImage(QPainter& canvas, const KitRect& r, int list, int image, int flags)
{
    const TKitImageListItem* item = Item(list);
    const KitRect cell = item->CellRect(image);
    const unsigned place = static_cast<unsigned>(flags);
    // A masked item draws through its mask with no transparent colour; an unmasked one treats the
    // colour of its cell's bottom-left pixel as transparent.
    if (item->Masked())
    {
        const QImage mask = MaskPixels(*item->MaskStrip());
        DrawBitmapInRect(canvas, r, *item->ImageStrip(), cell, kitClNone, place | KitPlace::Masked,
                         &mask);
    }
    else
    {
        DrawBitmapInRect(canvas, r, *item->ImageStrip(), cell, GetTransparentColor(list, image),
                         place | KitPlace::TransparentColor);
    }
}
