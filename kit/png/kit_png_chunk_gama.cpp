/*
 * Keeps the gamma value as the chunk's four big-endian data bytes, and a new chunk holds gamma 1.
 * On load it fills the owner's decode and encode lookup tables from that value.
 */
#include "kit/png/kit_png_chunk_gama.h"

#include "kit/core/kit_types.h"
#include "kit/png/kit_png_big_endian.h"
#include "kit/png/kit_png_errors.h"
#include "kit/png/kit_png_object.h"

#include <cmath>

TKitPNGChunkgAMA::TKitPNGChunkgAMA(TKitPNGObject* owner) : TKitPNGChunk(owner)
{
    InitType();
    SetGamma(1);
}

std::uint32_t TKitPNGChunkgAMA::Gamma() const
{
    // Any data size other than 4 reads as 1.
    return DataSize() == 4 ? KitPNGReadBE32(Bytes()) : 1;
}

void TKitPNGChunkgAMA::SetGamma(std::uint32_t gamma)
{
    Data().resize(4);
    KitPNGWriteBE32(reinterpret_cast<std::uint8_t*>(Data().data()), gamma);
}

bool TKitPNGChunkgAMA::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
    // A malformed chunk counts as the value 1, and is written back that way.
    if (DataSize() != 4)
        SetGamma(1);
    const std::uint32_t gamma = Gamma();
    // A zero gamma leaves the owner's tables as they were.
    if (gamma == 0)
        return true;
    auto& decode = Owner()->DecodeGamma();
    auto& encode = Owner()->EncodeGamma();
    // For gamma 45455: 0.45455 * 2.2 is about 1.0001, so the exponent is about 1.0 and decode[i]
    // stays close to i.
    const double exponent = 1.0 / (gamma / 100000.0 * 2.2);
    for (int i = 0; i < 256; ++i)
    {
        decode[i] = static_cast<std::uint8_t>(KitRound(std::pow(i / 255.0, exponent) * 255.0));
        // When several i decode to the same value, the last (largest) i wins. Encode entries that
        // no decoded value reaches keep their earlier contents.
        encode[decode[i]] = static_cast<std::uint8_t>(i);
    }
    return true;
}

void TKitPNGChunkgAMA::Assign(const TKitPNGChunk& source)
{
    if (!dynamic_cast<const TKitPNGChunkgAMA*>(&source))
        throw EKitPNGError();
    TKitPNGChunk::Assign(source);
}
