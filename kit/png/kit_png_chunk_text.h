#pragma once

#include "kit/png/kit_png_chunk.h"

// A text chunk: keyword and text, 8-bit. A chunk below 3 bytes keeps empty fields.
class TKitPNGChunkTEXT : public TKitPNGChunk
{
public:
    explicit TKitPNGChunkTEXT(TKitPNGObject* owner) : TKitPNGChunk(owner) { InitType(); }

    QByteArray ChunkTypeName() const override { return "tEXt"; }
    void Assign(const TKitPNGChunk& source) override;
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;
    bool SaveChunk(KitStream& stream) override;

    QByteArray Keyword;
    QByteArray Text;
};

// A compressed text chunk. Texts that inflate beyond kMaxText bytes, or do not inflate at all, are
// not decoded: the chunk keeps and writes back its raw data.
class TKitPNGChunkzTXT : public TKitPNGChunkTEXT
{
public:
    static constexpr qsizetype kMaxText = 1024 * 1024;

    explicit TKitPNGChunkzTXT(TKitPNGObject* owner) : TKitPNGChunkTEXT(owner) { InitType(); }

    QByteArray ChunkTypeName() const override { return "zTXt"; }
    void Assign(const TKitPNGChunk& source) override;
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;
    bool SaveChunk(KitStream& stream) override;

    bool KeepsRawData() const { return m_raw; }

private:
    bool m_raw = false;
};
