/*
 * Holds a PNG picture as an owned list of chunk objects, in which the IHDR header must come first.
 * The header owns the decoded pixels and the palette, so size, palette and pixel access all go
 * through HeaderChunk(). LoadFromStream checks the signature and gives each chunk's payload to an
 * object made by CreateKitPNGChunk. SaveToStream has every listed chunk write itself in list
 * order, and AssignFromPNG rebuilds the list chunk by chunk. The encode and decode gamma tables
 * are shared state that ReadPixel reads through and that copies carry along.
 */
#include "kit/png/kit_png_object.h"

#include "kit/png/kit_png_big_endian.h"
#include "kit/png/kit_png_chunk_idat.h"
#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_chunk_plte.h"
#include "kit/png/kit_png_chunk_trns.h"

#include <cstring>

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// With table[i] = i a lookup changes nothing: 200 stays 200.
void SetIdentity(std::array<std::uint8_t, 256>& table)
{
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<std::uint8_t>(i);
}

// The kit's picture registry knows the class from start-up on, as long as the program links it.
const bool s_registered = RegisterKitGraphicClass(
    QStringLiteral("PNG"), QStringLiteral("Portable Network Graphics (Kit)"),
    [] { return std::unique_ptr<KitGraphic>(new TKitPNGObject()); });

} // namespace

std::unique_ptr<TKitPNGChunk> TKitPNGList::Remove(TKitPNGChunk* chunk)
{
    // Finds the chunk by address; erasing keeps the remaining chunks in file order, and the caller
    // gets ownership of the removed one.
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
    {
        if (it->get() == chunk)
        {
            std::unique_ptr<TKitPNGChunk> taken = std::move(*it);
            m_items.erase(it);
            return taken;
        }
    }
    return nullptr;
}

TKitPNGObject::TKitPNGObject()
{
    (void)s_registered;
    SetIdentity(m_encode_gamma);
    SetIdentity(m_decode_gamma);
}

TKitPNGObject::~TKitPNGObject() = default;

void TKitPNGObject::ClearChunks()
{
    // The gamma tables are reset together with the chunks, so a following load or copy starts from
    // unchanged samples.
    SetIdentity(m_encode_gamma);
    SetIdentity(m_decode_gamma);
    m_chunks.Clear();
}

bool TKitPNGObject::HasHeader() const
{
    // Only position 0 counts; Item gives nullptr on an empty list, which makes this false.
    return dynamic_cast<TKitPNGChunkIHDR*>(m_chunks.Item(0)) != nullptr;
}

TKitPNGChunkIHDR& TKitPNGObject::HeaderChunk() const
{
    auto* header = dynamic_cast<TKitPNGChunkIHDR*>(m_chunks.Item(0));
    if (!header)
        throw EKitPNGHeaderNotPresent();
    return *header;
}

int TKitPNGObject::GetWidth() const
{
    // Gives 0 without a header, where HeaderChunk would throw.
    return HasHeader() ? HeaderChunk().Width() : 0;
}

int TKitPNGObject::GetHeight() const
{
    return HasHeader() ? HeaderChunk().Height() : 0;
}

QList<QRgb> TKitPNGObject::GetPalette() const
{
    return HasHeader() ? HeaderChunk().Palette() : QList<QRgb>();
}

void TKitPNGObject::SetPalette(const QList<QRgb>& palette)
{
    if (HasHeader())
        HeaderChunk().SetPalette(palette);
}

TKitPNGTransparencyKind TKitPNGObject::TransparencyKind() const
{
    if (!HasHeader())
        return TKitPNGTransparencyKind::ptmNone;
    const auto* trns = m_chunks.FindChunk<TKitPNGChunktRNS>();
    // Types 0 and 2 can only mark one value transparent. Type 3 is single-colour or partial as the
    // tRNS says, and an empty tRNS means none. Types 4 and 6 carry alpha, so they are always
    // partial.
    switch (HeaderChunk().ColorType())
    {
    case 0:
    case 2:
        return trns ? TKitPNGTransparencyKind::ptmBit : TKitPNGTransparencyKind::ptmNone;
    case 3:
        if (!trns || trns->DataSize() == 0)
            return TKitPNGTransparencyKind::ptmNone;
        return trns->BitTransparency() ? TKitPNGTransparencyKind::ptmBit
                                       : TKitPNGTransparencyKind::ptmPartial;
    case 4:
    case 6:
        return TKitPNGTransparencyKind::ptmPartial;
    default:
        return TKitPNGTransparencyKind::ptmNone;
    }
}

KitColor TKitPNGObject::TransparentColor() const
{
    const auto* trns = m_chunks.FindChunk<TKitPNGChunktRNS>();
    // Without a tRNS this gives 0, the same value as black.
    return trns ? trns->TransparentColor() : 0;
}

void TKitPNGObject::LoadFromStream(KitStream& stream)
{
    // Clearing comes first, so a stream rejected at the signature leaves the object empty.
    ClearChunks();
    std::uint8_t signature[8];
    if (stream.Remaining() < 8)
        throw EKitPNGInvalidFileHeader();
    stream.ReadInto(signature, 8);
    if (std::memcmp(signature, kSignature, 8) != 0)
        throw EKitPNGInvalidFileHeader();

    bool has_image_data = false;
    // The chunk being read; one that fails is taken out of the list again.
    TKitPNGChunk* reading = nullptr;
    try
    {
        for (;;)
        {
            std::uint8_t head[8];
            if (stream.Remaining() < 8)
                throw EKitPNGUnexpectedEnd();
            stream.ReadInto(head, 8);
            // A chunk head is a 4-byte big-endian length and a 4-byte type. A 4-byte CRC follows
            // the data, which is why length + 4 is checked.
            const std::uint32_t length = KitPNGReadBE32(head);
            const QByteArray type(reinterpret_cast<const char*>(head + 4), 4);
            // Outside files are untrusted: a length beyond the format's limit or beyond the
            // stream (data and CRC) is refused before anything is allocated.
            if (length > 0x7FFFFFFFu || length + 4LL > stream.Remaining())
                throw EKitPNGUnexpectedEnd();
            // The first chunk must be IHDR because HeaderChunk and all pixel access look only at
            // position 0.
            if (m_chunks.Count() == 0 && type != "IHDR")
                throw EKitPNGIHDRNotFirst();
            // A second header would replace the picture the first one describes.
            if (m_chunks.Count() > 0 && type == "IHDR")
                throw EKitPNGInvalidIHDR();
            // Only the first IDAT gets a chunk object. Later IDATs and cHRM are seeked past data
            // and CRC; a length of 100 at position P moves to P + 104.
            if (type == "cHRM" || (type == "IDAT" && has_image_data))
            {
                stream.Seek(stream.Position() + length + 4);
                continue;
            }
            if (type == "IDAT")
                has_image_data = true;
            // The chunk is listed before it loads, and reading remembers it, so a throw from
            // LoadChunk can take it out again.
            reading = m_chunks.Add(CreateKitPNGChunk(this, type));
            const bool go_on = reading->LoadChunk(stream, type, length);
            reading = nullptr;
            // LoadChunk returning false ends the loop just as IEND does; the image-data check
            // below still applies.
            if (!go_on || type == "IEND")
                break;
        }
        if (!has_image_data)
            throw EKitPNGNoImageData();
    }
    catch (...)
    {
        // Cleans up and then rethrows the original error unchanged.
        DropAfterFailedLoad(reading, has_image_data);
        throw;
    }
    // Changed runs only after a load that succeeds.
    Changed();
}

void TKitPNGObject::DropAfterFailedLoad(TKitPNGChunk* failed, bool has_image_data)
{
    // The image data chunk holds nothing of its own (it writes the picture), so it stays.
    if (failed && !dynamic_cast<TKitPNGChunkIDAT*>(failed))
        m_chunks.Remove(failed);
    // A header whose image data never came gives its picture memory back: a few bytes of header
    // must not keep hundreds of MB.
    if (!has_image_data && HasHeader())
        HeaderChunk().Dib().Clear();
}

void TKitPNGObject::SaveToStream(KitStream& stream)
{
    // Writes the signature and then exactly the listed chunks; nothing is added or reordered.
    stream.WriteRaw(kSignature, 8);
    for (int i = 0; i < m_chunks.Count(); ++i)
        m_chunks.Item(i)->SaveChunk(stream);
}

void TKitPNGObject::Assign(const TKitPNGObject* source)
{
    // A null source clears the picture; assigning a picture to itself does nothing.
    if (!source)
        ClearChunks();
    else if (source != this)
        AssignFromPNG(*source);
}

void TKitPNGObject::AssignFromPNG(const TKitPNGObject& source)
{
    if (&source == this)
        return;
    m_interlacing = source.m_interlacing;
    // The setter raises sizes below 65535, just as a direct call would.
    SetMaxDataChunkSize(source.m_max_data_chunk_size);
    m_deflate_level = source.m_deflate_level;
    m_row_filters = source.m_row_filters;
    // ClearChunks resets both gamma tables to the identity, so the source's tables must be copied
    // after it.
    ClearChunks();
    // The picture keeps gamma-corrected samples; the copy needs the same tables to write them
    // back as the source would.
    m_encode_gamma = source.m_encode_gamma;
    m_decode_gamma = source.m_decode_gamma;
    for (int i = 0; i < source.m_chunks.Count(); ++i)
    {
        const TKitPNGChunk& from = *source.m_chunks.Item(i);
        // The list order is kept, so IHDR stays first; each new chunk then takes the source
        // chunk's state through Assign.
        TKitPNGChunk* chunk = m_chunks.Add(CreateKitPNGChunkLike(this, from));
        chunk->Assign(from);
    }
    Changed();
}

KitColor TKitPNGObject::ReadPixel(int x, int y) const
{
    // A position outside the picture, a missing header or an empty picture gives 0, the same value
    // as black.
    if (!HasHeader() || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    const TKitPNGChunkIHDR& header = HeaderChunk();
    const KitPNGDib& dib = header.Dib();
    if (dib.IsNull())
        return 0;
    // Spreads one level into all three bytes: 0x80 gives 0x808080.
    const auto grey = [](int level) { return level | (level << 8) | (level << 16); };
    switch (header.ColorType())
    {
    case 0: {
        const int sample = dib.Index(x, y);
        // Low depths are scaled up to 0..255: at 1 bit, 1 becomes 255; at 4 bits, 15 × 17 = 255;
        // any other depth is used as it is.
        const int level = dib.BitsPerPixel() == 1   ? sample * 255
                          : dib.BitsPerPixel() == 4 ? sample * 17
                                                    : sample;
        return grey(m_decode_gamma[level]);
    }
    case 3: {
        const int index = dib.Index(x, y);
        const auto* plte = m_chunks.FindChunk<TKitPNGChunkPLTE>();
        // The palette colours were gamma-corrected when the PLTE was read.
        const QRgb c = plte ? plte->Item(index) : dib.Colors()[index];
        // Repacks Qt's 0xAARRGGBB as 0x00BBGGRR, dropping the alpha.
        return qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16);
    }
    case 4:
        // Drawn through the gamma-corrected grey ramp, so read through it too.
        return grey(m_decode_gamma[dib.Row(y)[x]]);
    default: {
        // The other colour types keep three bytes a pixel in B, G, R order, so p[2] is red.
        const std::uint8_t* p = dib.Row(y) + 3 * x;
        return p[2] | (p[1] << 8) | (p[0] << 16);
    }
    }
}

void TKitPNGObject::WritePixel(int x, int y, KitColor color)
{
    if (!HasHeader() || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return;
    TKitPNGChunkIHDR& header = HeaderChunk();
    KitPNGDib& dib = header.Dib();
    if (dib.IsNull())
        return;
    // Unpacks 0x00BBGGRR, with red in the low byte.
    const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    switch (header.ColorType())
    {
    // Grey and palette pictures store the index of the nearest entry in the header's palette by
    // squared RGB distance. A tie keeps the lower index, and an empty palette stores 0.
    case 0:
    case 3: {
        const QList<QRgb>& palette = header.Palette();
        int best = 0;
        int best_distance = INT32_MAX;
        // Only entries the bit depth can address are tried, for example 16 at 4 bits.
        for (int i = 0; i < palette.size() && i < (1 << dib.BitsPerPixel()); ++i)
        {
            const int dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g,
                      db = qBlue(palette[i]) - b;
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < best_distance)
            {
                best = i;
                best_distance = distance;
            }
        }
        dib.SetIndex(x, y, best);
        break;
    }
    case 4:
        // Only the red component is stored as the grey sample, and the alpha byte is left alone.
        dib.Row(y)[x] = static_cast<std::uint8_t>(r);
        break;
    default: {
        // Writes in the same B, G, R order that ReadPixel reads.
        std::uint8_t* p = dib.Row(y) + 3 * x;
        p[0] = static_cast<std::uint8_t>(b);
        p[1] = static_cast<std::uint8_t>(g);
        p[2] = static_cast<std::uint8_t>(r);
        break;
    }
    }
}

void TKitPNGObject::ResizeImage(int width, int height)
{
    // Every size check runs before anything is allocated, so a refused size leaves the picture as
    // it was.
    if (width < 1 || height < 1)
        throw EKitPNGInvalidNewSize();
    TKitPNGChunkIHDR& header = HeaderChunk();
    if (width >= 65536 || height >= 65536)
        throw EKitPNGSizeExceeds();
    // The check uses the current colour type and bit depth, which the resize keeps.
    TKitPNGChunkIHDR::CheckSize(width, height, header.ColorType(), header.BitDepth());
    const KitPNGDib& old = header.Dib();
    KitPNGDib resized;
    resized.Allocate(width, height, old.BitsPerPixel(), old.HasAlpha());
    resized.Colors() = old.Colors();
    // The file's own samples go along (new pixels are 0 in both).
    const bool source = old.HasSource();
    if (source)
        resized.AllocateSource();
    // Only the overlap is copied. Shrinking 100×50 to 60×80 copies 50 rows of the 60-pixel stride
    // and leaves the new rows 0.
    const int rows = std::min(height, old.Height());
    const int bytes = std::min(resized.Stride(), old.Stride());
    for (int y = 0; y < rows; ++y)
    {
        std::memcpy(resized.Row(y), old.Row(y), static_cast<std::size_t>(bytes));
        if (source)
            std::memcpy(resized.SourceRow(y), old.SourceRow(y), static_cast<std::size_t>(bytes));
        // The alpha plane has one byte a pixel, so its overlap is the smaller width rather than
        // the stride.
        if (old.HasAlpha())
            std::memcpy(resized.AlphaRow(y), old.AlphaRow(y),
                        static_cast<std::size_t>(std::min(width, old.Width())));
    }
    // The new pixels replace the old ones before SetSize updates the header's dimensions.
    header.Dib() = std::move(resized);
    header.SetSize(width, height);
    Changed();
}

QImage TKitPNGObject::Canvas()
{
    // Without a header this gives a null QImage.
    return HasHeader() ? HeaderChunk().Dib().View() : QImage();
}
