#pragma once

#include "kit/core/kit_types.h"
#include "kit/png/kit_png_chunk.h"

#include <algorithm>
#include <array>
#include <optional>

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
    // The transparent grey of a grey picture as its rows keep it (an index into the grey ramp),
    // -1 without one.
    int TransparentGrey() const;
    // The transparent colour of a colour picture as its samples are stored, before gamma: red,
    // green, blue (the high bytes at depth 16); nothing without one.
    std::optional<std::array<int, 3>> TransparentSamples() const;
    void SetTransparentColor(KitColor color);

private:
    void Classify();
    // The palette entries the chunk holds alpha values for: its data, at most the 256 values kept.
    int Entries() const { return static_cast<int>(std::min<std::uint32_t>(DataSize(), 256)); }

    bool m_bit_transparency = false;
    std::array<std::uint8_t, 256> m_alpha{};
};
