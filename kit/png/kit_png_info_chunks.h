#pragma once

#include "kit/png/kit_png_chunk.h"

// The physical pixel size chunk. A chunk that is not 9 bytes long keeps default fields and is
// written in the fixed layout.
class TKitPNGChunkpHYs : public TKitPNGChunk
{
public:
    explicit TKitPNGChunkpHYs(TKitPNGObject* owner) : TKitPNGChunk(owner) { InitType(); }

    QByteArray ChunkTypeName() const override { return "pHYs"; }
    void Assign(const TKitPNGChunk& source) override;
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;
    bool SaveChunk(KitStream& stream) override;

    std::uint32_t PPUnitX = 0;
    std::uint32_t PPUnitY = 0;
    std::uint8_t UnitType = 0;
};

// The last-modification time chunk. A chunk that is not 7 bytes long keeps default fields.
class TKitPNGChunktIME : public TKitPNGChunk
{
public:
    explicit TKitPNGChunktIME(TKitPNGObject* owner) : TKitPNGChunk(owner) { InitType(); }

    QByteArray ChunkTypeName() const override { return "tIME"; }
    void Assign(const TKitPNGChunk& source) override;
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;
    bool SaveChunk(KitStream& stream) override;

    std::uint16_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
};

// The end chunk.
class TKitPNGChunkIEND : public TKitPNGChunk
{
public:
    explicit TKitPNGChunkIEND(TKitPNGObject* owner) : TKitPNGChunk(owner) { InitType(); }

    QByteArray ChunkTypeName() const override { return "IEND"; }
};
