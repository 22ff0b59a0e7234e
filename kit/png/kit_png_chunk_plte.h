#pragma once

#include "kit/png/kit_png_chunk.h"

#include <QRgb>

// The palette chunk. Its colours live in the image palette; the chunk keeps the entry count.
class TKitPNGChunkPLTE : public TKitPNGChunk
{
public:
    explicit TKitPNGChunkPLTE(TKitPNGObject* owner) : TKitPNGChunk(owner) { InitType(); }

    QByteArray ChunkTypeName() const override { return "PLTE"; }
    void Assign(const TKitPNGChunk& source) override;
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;
    bool SaveChunk(KitStream& stream) override;

    int Count() const { return m_count; }
    void SetCount(int count) { m_count = count; }
    // The colour of an entry; an index beyond the count raises EKitPNGError.
    QRgb Item(int index) const;

private:
    int m_count = 0;
};
