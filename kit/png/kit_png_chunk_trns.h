#pragma once

#include "kit/core/kit_types.h"
#include "kit/png/kit_png_chunk.h"

#include <array>

// The transparency chunk: alpha values of palette entries, or the one transparent grey or colour.
class TKitPNGChunktRNS : public TKitPNGChunk
{
public:
    explicit TKitPNGChunktRNS(TKitPNGObject* owner) : TKitPNGChunk(owner)
    {
        InitType();
        m_alpha.fill(255);
    }

    QByteArray ChunkTypeName() const override { return "tRNS"; }
    void Assign(const TKitPNGChunk& source) override;
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;
    bool SaveChunk(KitStream& stream) override;

    // Whether the chunk marks single-colour transparency rather than alpha per palette entry.
    bool BitTransparency() const { return m_bit_transparency; }
    const std::array<std::uint8_t, 256>& AlphaValues() const { return m_alpha; }
    std::array<std::uint8_t, 256>& AlphaValues() { return m_alpha; }

    KitColor TransparentColor() const;
    void SetTransparentColor(KitColor color);

private:
    void Classify();

    bool m_bit_transparency = false;
    std::array<std::uint8_t, 256> m_alpha{};
};
