#pragma once

#include "kit/png/kit_png_chunk.h"

// The image data chunk. Loading decodes the picture from this and every directly following IDAT
// chunk; saving encodes the current picture afresh into IDAT chunks of at most the owner's
// MaxDataChunkSize bytes. The chunk itself keeps no data.
class TKitPNGChunkIDAT : public TKitPNGChunk
{
public:
    explicit TKitPNGChunkIDAT(TKitPNGObject* owner) : TKitPNGChunk(owner) { InitType(); }

    QByteArray ChunkTypeName() const override { return "IDAT"; }
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;
    bool SaveChunk(KitStream& stream) override;
};
