#include "kit/png/kit_png_chunk_plte.h"

#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_errors.h"
#include "kit/png/kit_png_object.h"

bool TKitPNGChunkPLTE::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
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
    const QList<QRgb> palette = Owner()->GetPalette();
    if (m_count == 0)
        m_count = static_cast<int>(palette.size());
    const auto& gamma = Owner()->EncodeGamma();
    const auto& colors = Owner()->HeaderChunk().Dib().Colors();
    QByteArray& data = Data();
    data.resize(3 * m_count);
    for (int i = 0; i < m_count; ++i)
    {
        const QRgb c = colors[i];
        data[3 * i] = static_cast<char>(gamma[qRed(c)]);
        data[3 * i + 1] = static_cast<char>(gamma[qGreen(c)]);
        data[3 * i + 2] = static_cast<char>(gamma[qBlue(c)]);
    }
    return TKitPNGChunk::SaveChunk(stream);
}

void TKitPNGChunkPLTE::Assign(const TKitPNGChunk& source)
{
    const auto* plte = dynamic_cast<const TKitPNGChunkPLTE*>(&source);
    if (!plte)
        throw EKitPNGError();
    TKitPNGChunk::Assign(source);
    m_count = plte->m_count;
}

QRgb TKitPNGChunkPLTE::Item(int index) const
{
    if (index < 0 || index >= m_count)
        throw EKitPNGError(kitPNGNoSuchPaletteEntry);
    return Owner()->HeaderChunk().Dib().Colors()[index];
}
