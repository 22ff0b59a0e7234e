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
    // More entries than a palette can have are refused before they are kept: the chunk's data and
    // its 256 alpha values always agree.
    if (size > 256)
        throw EKitPNGInvalidPalette();
    TKitPNGChunk::LoadChunk(stream, type, size);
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
    for (int i = 0; i < Entries(); ++i)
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
    if (!Owner()->HasHeader())
        return TKitPNGChunk::SaveChunk(stream);
    const TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    // The transparent grey or colour is written in the terms of the picture as it is saved: at
    // depth 16 the high byte the rows keep with a low byte of 0, as every sample is written; 2-bit
    // grey as its 4-bit sample. A malformed chunk is written back as read.
    const auto saved = [&](int sample) {
        return static_cast<std::uint16_t>(header.BitDepth() == 16 ? sample << 8 : sample);
    };
    switch (header.ColorType())
    {
    case 0:
        if (const int grey = TransparentGrey(); grey >= 0)
        {
            Data().resize(2);
            KitPNGWriteBE16(reinterpret_cast<std::uint8_t*>(Data().data()), saved(grey));
        }
        break;
    case 2:
        if (const std::optional<std::array<int, 3>> rgb = TransparentSamples())
        {
            Data().resize(6);
            auto* d = reinterpret_cast<std::uint8_t*>(Data().data());
            for (int i = 0; i < 3; ++i)
                KitPNGWriteBE16(d + 2 * i, saved((*rgb)[i]));
        }
        break;
    case 3:
        Data() = QByteArray(reinterpret_cast<const char*>(m_alpha.data()),
                            static_cast<qsizetype>(Entries()));
        break;
    default:
        break;
    }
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

int TKitPNGChunktRNS::TransparentGrey() const
{
    if (!Owner()->HasHeader() || DataSize() < 2)
        return -1;
    const TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    if (header.ColorType() != 0)
        return -1;
    int index = StoredSample(Bytes(), header.BitDepth());
    if (header.BitDepth() < 8)
        index &= (1 << header.BitDepth()) - 1;
    // 2-bit grey is kept as 4-bit indices 0, 5, 10, 15.
    if (header.BitDepth() == 2)
        index *= 5;
    return index;
}

std::optional<std::array<int, 3>> TKitPNGChunktRNS::TransparentSamples() const
{
    if (!Owner()->HasHeader() || DataSize() < 6)
        return std::nullopt;
    const TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    if (header.ColorType() != 2)
        return std::nullopt;
    const std::uint8_t* d = Bytes();
    return std::array<int, 3>{StoredSample(d, header.BitDepth()),
                              StoredSample(d + 2, header.BitDepth()),
                              StoredSample(d + 4, header.BitDepth())};
}

KitColor TKitPNGChunktRNS::TransparentColor() const
{
    if (!Owner()->HasHeader())
        return 0;
    const TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    const auto& gamma = Owner()->DecodeGamma();
    switch (header.ColorType())
    {
    case 0: {
        const int grey = TransparentGrey();
        if (grey < 0)
            return 0;
        const QRgb c = header.Dib().Colors()[grey];
        return MakeKitColor(qRed(c), qGreen(c), qBlue(c));
    }
    case 2: {
        const std::optional<std::array<int, 3>> rgb = TransparentSamples();
        if (!rgb)
            return 0;
        return MakeKitColor(gamma[(*rgb)[0]], gamma[(*rgb)[1]], gamma[(*rgb)[2]]);
    }
    case 3:
        for (int i = 0; i < Entries(); ++i)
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
