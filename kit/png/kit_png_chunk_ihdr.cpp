/*
 * Reads, checks and writes the 13-byte PNG header and builds the in-memory picture it describes.
 * LoadChunk and SetHeader both check the size, colour type and depth before they store any field.
 * Both then call PrepareImageData, which allocates the DIB and fills its palette. The palette
 * comes either from the halftone table or from a grey ramp passed through the owner's decode gamma
 * table. SaveChunk rebuilds the data bytes from the fields and takes the interlace byte from the
 * owner.
 */
#include "kit/png/kit_png_chunk_ihdr.h"

#include "kit/core/kit_types.h"
#include "kit/png/kit_png_big_endian.h"
#include "kit/png/kit_png_errors.h"
#include "kit/png/kit_png_object.h"

#include <cstring>

// Built once, on first use. It holds 216 entries of a 6x6x6 colour cube in steps of 51, then 40
// grey levels k*255/39 for k from 0 to 39, for 256 entries in all.
const std::array<QRgb, 256>& KitPNGHalftonePalette()
{
    static const std::array<QRgb, 256> s_palette = [] {
        std::array<QRgb, 256> p{};
        int i = 0;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    p[i++] = qRgb(r * 51, g * 51, b * 51);
        for (int k = 0; i < 256; ++k)
            p[i++] = qRgb(k * 255 / 39, k * 255 / 39, k * 255 / 39);
        return p;
    }();
    return s_palette;
}

// The depths PNG allows for each colour type; any other colour type is rejected.
bool TKitPNGChunkIHDR::ValidDepth(int color_type, int bit_depth)
{
    switch (color_type)
    {
    case 0:
        return bit_depth == 1 || bit_depth == 2 || bit_depth == 4 || bit_depth == 8 ||
               bit_depth == 16;
    case 3:
        return bit_depth == 1 || bit_depth == 2 || bit_depth == 4 || bit_depth == 8;
    case 2:
    case 4:
    case 6:
        return bit_depth == 8 || bit_depth == 16;
    default:
        return false;
    }
}

// Bits per pixel of the in-memory picture. RGB and RGBA get 24; grey-alpha and any 16-bit sample
// get 8; the rest keep the file depth, with 2 raised to 4. For example, palette depth 2 gives 4
// and grey depth 16 gives 8.
int TKitPNGChunkIHDR::DibBitsPerPixel(int color_type, int bit_depth)
{
    if (color_type == 2 || color_type == 6)
        return 24;
    if (color_type == 4 || bit_depth == 16)
        return 8;
    return bit_depth == 2 ? 4 : bit_depth;
}

// Rejects a picture whose DIB would exceed KitPNGDib::kMaxBytes; colour types 4 and 6 also count
// an alpha plane.
void TKitPNGChunkIHDR::CheckSize(int width, int height, int color_type, int bit_depth)
{
    const bool alpha = color_type == 4 || color_type == 6;
    if (KitPNGDib::BytesFor(width, height, DibBitsPerPixel(color_type, bit_depth), alpha) >
        KitPNGDib::kMaxBytes)
        throw EKitPNGOutMemory();
}

bool TKitPNGChunkIHDR::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
    // A short header is rejected. Bytes after the 13th stay in the data but are ignored.
    if (DataSize() < 13)
        throw EKitPNGInvalidIHDR();
    const std::uint8_t* d = Bytes();
    const std::uint32_t width = KitPNGReadBE32(d);
    const std::uint32_t height = KitPNGReadBE32(d + 4);
    const int bit_depth = d[8];
    const int color_type = d[9];
    // Checking for values below 65536 here also keeps the later casts to int in range.
    if (width >= 65536 || height >= 65536)
        throw EKitPNGSizeExceeds();
    // Outside files are untrusted: the colour type and depth decide how many bytes a row holds.
    if (width == 0 || height == 0 || !ValidDepth(color_type, bit_depth))
        throw EKitPNGInvalidIHDR();
    if (d[10] != 0)
        throw EKitPNGUnknownCompression();
    if (d[12] > 1)
        throw EKitPNGUnknownInterlace();
    // No header field is stored until every check has passed, so a rejected header leaves the
    // earlier fields as they were.
    CheckSize(static_cast<int>(width), static_cast<int>(height), color_type, bit_depth);
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    m_bit_depth = bit_depth;
    m_color_type = color_type;
    m_compression_method = d[10];
    m_filter_method = d[11];
    m_interlace_method = d[12];
    // The owner's interlacing follows the file. SaveChunk and the IDAT encoder both read it back
    // from the owner.
    Owner()->SetInterlacing(static_cast<std::uint8_t>(m_interlace_method));
    PrepareImageData();
    return true;
}

bool TKitPNGChunkIHDR::SaveChunk(KitStream& stream)
{
    std::uint8_t d[13];
    KitPNGWriteBE32(d, static_cast<std::uint32_t>(m_width));
    KitPNGWriteBE32(d + 4, static_cast<std::uint32_t>(m_height));
    // Writes StoredBitDepth instead of m_bit_depth; the IDAT encoder uses the same depth.
    d[8] = static_cast<std::uint8_t>(StoredBitDepth());
    d[9] = static_cast<std::uint8_t>(m_color_type);
    d[10] = static_cast<std::uint8_t>(m_compression_method);
    d[11] = static_cast<std::uint8_t>(m_filter_method);
    d[12] = Owner()->Interlacing();
    // The data is rebuilt on every save, so the base class writes the current fields with a fresh
    // CRC.
    Data() = QByteArray(reinterpret_cast<const char*>(d), 13);
    return TKitPNGChunk::SaveChunk(stream);
}

void TKitPNGChunkIHDR::Assign(const TKitPNGChunk& source)
{
    const auto* header = dynamic_cast<const TKitPNGChunkIHDR*>(&source);
    if (!header)
        throw EKitPNGError();
    TKitPNGChunk::Assign(source);
    m_width = header->m_width;
    m_height = header->m_height;
    m_bit_depth = header->m_bit_depth;
    m_color_type = header->m_color_type;
    m_compression_method = header->m_compression_method;
    m_filter_method = header->m_filter_method;
    m_interlace_method = header->m_interlace_method;
    m_has_palette = header->m_has_palette;
    m_dib = header->m_dib;
    m_palette = header->m_palette;
}

void TKitPNGChunkIHDR::SetHeader(int width, int height, int bit_depth, int color_type,
                                 int interlace_method)
{
    if (width >= 65536 || height >= 65536)
        throw EKitPNGSizeExceeds();
    if (width < 1 || height < 1 || !ValidDepth(color_type, bit_depth) || interlace_method < 0 ||
        interlace_method > 1)
        throw EKitPNGInvalidIHDR();
    CheckSize(width, height, color_type, bit_depth);
    m_width = width;
    m_height = height;
    m_bit_depth = bit_depth;
    m_color_type = color_type;
    m_compression_method = 0;
    m_filter_method = 0;
    m_interlace_method = interlace_method;
    PrepareImageData();
}

void TKitPNGChunkIHDR::PrepareImageData()
{
    // m_has_palette is true for every DIB of 8 bits or fewer: all grey, grey-alpha and palette
    // pictures. 24-bit colour has no palette.
    m_dib.Clear();
    const int bits = DibBitsPerPixel(m_color_type, m_bit_depth);
    m_has_palette = bits <= 8;
    m_dib.Allocate(m_width, m_height, bits, m_color_type == 4 || m_color_type == 6);
    m_palette.clear();
    if (!m_has_palette)
        return;
    if (m_color_type == 3)
    {
        const auto& halftone = KitPNGHalftonePalette();
        // The palette list holds only the 2^bits entries a pixel can index, for example 16 at file
        // depth 2, which is held at 4 bits. The DIB's colour table receives all 256 halftone
        // colours.
        m_palette = QList<QRgb>(halftone.begin(), halftone.begin() + (1 << bits));
        std::copy(halftone.begin(), halftone.end(), m_dib.Colors().begin());
    }
    else
        BuildGreyPalette();
}

void TKitPNGChunkIHDR::BuildGreyPalette()
{
    // n levels are spread evenly over 0..255 and mapped through the decode gamma table. For a
    // 4-bit DIB n is 16, so entry 5 reads gamma[5*255/15], which is gamma[85].
    const int n = 1 << m_dib.BitsPerPixel();
    const auto& gamma = Owner()->DecodeGamma();
    m_palette.resize(n);
    for (int i = 0; i < n; ++i)
    {
        const int level = gamma[KitMulDiv(i, 255, n - 1)];
        m_palette[i] = qRgb(level, level, level);
        m_dib.Colors()[i] = m_palette[i];
    }
}

void TKitPNGChunkIHDR::SetPalette(const QList<QRgb>& palette)
{
    if (!m_has_palette)
        return;
    // At most 256 entries are kept. A shorter list overwrites only the first entries of the DIB's
    // colour table.
    m_palette = palette.mid(0, 256);
    std::copy(m_palette.begin(), m_palette.end(), m_dib.Colors().begin());
}
