#include "kit/png/kit_png_chunk_trns.h"

#include "kit/png/kit_png_big_endian.h"
#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_errors.h"
#include "kit/png/kit_png_object.h"

#include <cstring>

namespace {

KitColor MakeKitColor(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// A 16-bit tRNS sample as the rows keep it: the high byte at depth 16 (the rows store high
// bytes), the sample itself otherwise.
int StoredSample(const std::uint8_t* p, int bit_depth)
{
    return bit_depth == 16 ? p[0] : KitPNGReadBE16(p) & 0xFF;
}

} // namespace

bool TKitPNGChunktRNS::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
    if (DataSize() > 256)
        throw EKitPNGInvalidPalette();
    m_alpha.fill(255);
    std::memcpy(m_alpha.data(), Bytes(), DataSize());
    Classify();
    return true;
}

void TKitPNGChunktRNS::Classify()
{
    const int color_type = Owner()->HasHeader() ? Owner()->HeaderChunk().ColorType() : 0;
    if (color_type != 3)
    {
        m_bit_transparency = true;
        return;
    }
    // Single-colour transparency only when one entry is fully transparent and every other stored
    // one fully opaque; a semi-transparent entry needs alpha blending.
    int zeros = 0;
    bool others_opaque = true;
    for (std::uint32_t i = 0; i < DataSize(); ++i)
    {
        if (m_alpha[i] == 0)
            ++zeros;
        else if (m_alpha[i] != 255)
            others_opaque = false;
    }
    m_bit_transparency = zeros == 1 && others_opaque;
}

bool TKitPNGChunktRNS::SaveChunk(KitStream& stream)
{
    if (Owner()->HasHeader() && Owner()->HeaderChunk().ColorType() == 3)
        Data() = QByteArray(reinterpret_cast<const char*>(m_alpha.data()),
                            static_cast<qsizetype>(DataSize()));
    return TKitPNGChunk::SaveChunk(stream);
}

void TKitPNGChunktRNS::Assign(const TKitPNGChunk& source)
{
    const auto* trns = dynamic_cast<const TKitPNGChunktRNS*>(&source);
    if (!trns)
        throw EKitPNGError();
    m_alpha = trns->m_alpha;
    m_bit_transparency = trns->m_bit_transparency;
    TKitPNGChunk::Assign(source);
}

KitColor TKitPNGChunktRNS::TransparentColor() const
{
    if (!Owner()->HasHeader())
        return 0;
    const TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    const auto& gamma = Owner()->DecodeGamma();
    const std::uint8_t* d = Bytes();
    switch (header.ColorType())
    {
    case 0: {
        if (DataSize() < 2)
            return 0;
        int index = StoredSample(d, header.BitDepth());
        if (header.BitDepth() < 8)
            index &= (1 << header.BitDepth()) - 1;
        // 2-bit grey is kept as 4-bit indices 0, 5, 10, 15.
        if (header.BitDepth() == 2)
            index *= 5;
        const QRgb c = header.Dib().Colors()[index];
        return MakeKitColor(qRed(c), qGreen(c), qBlue(c));
    }
    case 2:
        if (DataSize() < 6)
            return 0;
        return MakeKitColor(gamma[StoredSample(d, header.BitDepth())],
                            gamma[StoredSample(d + 2, header.BitDepth())],
                            gamma[StoredSample(d + 4, header.BitDepth())]);
    case 3:
        for (std::uint32_t i = 0; i < DataSize(); ++i)
        {
            if (m_alpha[i] == 0)
            {
                const QRgb c = header.Dib().Colors()[i];
                return MakeKitColor(qRed(c), qGreen(c), qBlue(c));
            }
        }
        return 0;
    default:
        return 0;
    }
}

void TKitPNGChunktRNS::SetTransparentColor(KitColor color)
{
    if (!Owner()->HasHeader())
        return;
    const TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    // At depth 16 the colour becomes the high byte, which is what the rows keep and compare.
    const auto sample = [&](int v) {
        return static_cast<std::uint16_t>(header.BitDepth() == 16 ? v * 257 : v);
    };
    m_alpha.fill(0);
    m_bit_transparency = true;
    QByteArray& data = Data();
    switch (header.ColorType())
    {
    case 0:
        data.resize(2);
        KitPNGWriteBE16(reinterpret_cast<std::uint8_t*>(data.data()), sample(r));
        break;
    case 2:
        data.resize(6);
        KitPNGWriteBE16(reinterpret_cast<std::uint8_t*>(data.data()), sample(r));
        KitPNGWriteBE16(reinterpret_cast<std::uint8_t*>(data.data()) + 2, sample(g));
        KitPNGWriteBE16(reinterpret_cast<std::uint8_t*>(data.data()) + 4, sample(b));
        break;
    case 3: {
        const auto& colors = header.Dib().Colors();
        const int count = static_cast<int>(Owner()->GetPalette().size());
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
        {
            if ((colors[i] & 0xFFFFFF) == static_cast<QRgb>(qRgb(r, g, b) & 0xFFFFFF))
                found = i;
        }
        m_alpha.fill(255);
        if (found < 0)
        {
            // A colour the palette lacks makes nothing transparent.
            m_bit_transparency = false;
            data.clear();
            break;
        }
        m_alpha[found] = 0;
        data = QByteArray(reinterpret_cast<const char*>(m_alpha.data()), found + 1);
        break;
    }
    default:
        data.clear();
        break;
    }
}
