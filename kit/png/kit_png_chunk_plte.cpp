/*
 * Loads and saves the palette chunk. Loading checks the entry count, passes each colour through
 * the owner's decoding gamma and hands the list to the owner. Saving rebuilds the bytes from the
 * picture's colour table, so the chunk itself keeps only the count. Item reads colours from that
 * table as well.
 */
#include "kit/png/kit_png_chunk_plte.h"

#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_errors.h"
#include "kit/png/kit_png_object.h"
#include "kit/png/kit_png_row_convert.h"

bool TKitPNGChunkPLTE::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
    // The data must be whole RGB triples and at most 256 of them. For example, 9 bytes give 3
    // entries, while 770 bytes (770 % 3 = 2) or 771 bytes (257 entries) raise
    // EKitPNGInvalidPalette.
    if (DataSize() % 3 != 0 || DataSize() / 3 > 256)
        throw EKitPNGInvalidPalette();
    m_count = static_cast<int>(DataSize() / 3);
    const auto& gamma = Owner()->DecodeGamma();
    const std::uint8_t* d = Bytes();
    QList<QRgb> palette(m_count);
    for (int i = 0; i < m_count; ++i)
        palette[i] = qRgb(gamma[d[3 * i]], gamma[d[3 * i + 1]], gamma[d[3 * i + 2]]);
    Owner()->SetPalette(palette);
    return true;
}

bool TKitPNGChunkPLTE::SaveChunk(KitStream& stream)
{
    const TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    // A colour picture has no palette of its own; its PLTE only suggests colours for screens
    // with few, and is written as read.
    if (!header.HasPalette())
        return TKitPNGChunk::SaveChunk(stream);
    const QList<QRgb> palette = Owner()->GetPalette();
    // A chunk with no count yet, such as a new one, takes the owner's palette size.
    if (m_count == 0)
        m_count = static_cast<int>(palette.size());
    // Either table may come back null, and KitPNGFileSample receives it as it is.
    const std::uint8_t* encode = KitPNGGammaOrNull(Owner()->EncodeGamma());
    const std::uint8_t* decode = KitPNGGammaOrNull(Owner()->DecodeGamma());
    const auto& colors = header.Dib().Colors();
    // An entry nobody changed keeps the bytes it was read with (KitPNGFileSample).
    const QByteArray read = Data();
    const auto* kept = reinterpret_cast<const std::uint8_t*>(read.constData());
    QByteArray data(3 * m_count, '\0');
    for (int i = 0; i < m_count; ++i)
    {
        const QRgb c = colors[i];
        const int components[3] = {qRed(c), qGreen(c), qBlue(c)};
        for (int k = 0; k < 3; ++k)
        {
            const qsizetype at = 3 * i + k;
            // Beyond the bytes that were read, for example after the count grew, no kept byte is
            // passed, so the sample comes from the colour alone.
            data[at] = static_cast<char>(KitPNGFileSample(static_cast<std::uint8_t>(components[k]),
                                                          at < read.size() ? kept + at : nullptr,
                                                          decode, encode));
        }
    }
    // The rebuilt bytes replace the chunk data before the base writer runs.
    Data() = data;
    return TKitPNGChunk::SaveChunk(stream);
}

void TKitPNGChunkPLTE::Assign(const TKitPNGChunk& source)
{
    const auto* plte = dynamic_cast<const TKitPNGChunkPLTE*>(&source);
    // Only another palette chunk may be assigned. Anything else raises EKitPNGError before any
    // state changes.
    if (!plte)
        throw EKitPNGError();
    TKitPNGChunk::Assign(source);
    m_count = plte->m_count;
}

QRgb TKitPNGChunkPLTE::Item(int index) const
{
    // The count bounds the index even though the colour table always has 256 entries.
    if (index < 0 || index >= m_count)
        throw EKitPNGError(kitPNGNoSuchPaletteEntry);
    return Owner()->HeaderChunk().Dib().Colors()[index];
}
