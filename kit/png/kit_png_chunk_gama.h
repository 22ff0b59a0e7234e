#pragma once

#include "kit/png/kit_png_chunk.h"

// The gamma chunk: the file's gamma times 100000. Loading it builds the owner's gamma tables.
class TKitPNGChunkgAMA : public TKitPNGChunk
{
public:
    explicit TKitPNGChunkgAMA(TKitPNGObject* owner);

    QByteArray ChunkTypeName() const override { return "gAMA"; }
    void Assign(const TKitPNGChunk& source) override;
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;

    std::uint32_t Gamma() const;
    void SetGamma(std::uint32_t gamma);
};
