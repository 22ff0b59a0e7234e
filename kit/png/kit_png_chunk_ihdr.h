#pragma once

#include "kit/png/kit_png_chunk.h"
#include "kit/png/kit_png_dib.h"

#include <QList>
#include <QRgb>

// The header chunk. It owns the decoded picture: the rows, the alpha plane and the image palette.
class TKitPNGChunkIHDR : public TKitPNGChunk
{
public:
    explicit TKitPNGChunkIHDR(TKitPNGObject* owner) : TKitPNGChunk(owner) { InitType(); }

    QByteArray ChunkTypeName() const override { return "IHDR"; }
    void Assign(const TKitPNGChunk& source) override;
    bool LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size) override;
    bool SaveChunk(KitStream& stream) override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitDepth() const { return m_bit_depth; }
    int ColorType() const { return m_color_type; }
    int CompressionMethod() const { return m_compression_method; }
    int FilterMethod() const { return m_filter_method; }
    int InterlaceMethod() const { return m_interlace_method; }
    // The depth the rows are kept and written in: 2 becomes 4.
    int StoredBitDepth() const { return m_bit_depth == 2 ? 4 : m_bit_depth; }
    int BytesPerRow() const { return m_dib.Stride(); }

    // Sets the header of a new picture (validated as a loaded one) and prepares its memory.
    void SetHeader(int width, int height, int bit_depth, int color_type, int interlace_method);
    // Records a new size; the caller has replaced the picture memory (ResizeImage).
    void SetSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }

    // Frees the old picture and makes a zero-filled one for the header: its rows, alpha plane and
    // starting palette (a fixed colour cube for palette images, the grey ramp otherwise).
    void PrepareImageData();
    // The grey ramp of 2^bits levels through the owner's decoding gamma.
    void BuildGreyPalette();

    bool HasPalette() const { return m_has_palette; }
    KitPNGDib& Dib() { return m_dib; }
    const KitPNGDib& Dib() const { return m_dib; }
    // The image palette: the colours a palette picture was given (entries of the colour table).
    const QList<QRgb>& Palette() const { return m_palette; }
    void SetPalette(const QList<QRgb>& palette);

    // Refuses a picture whose memory would exceed KitPNGDib::kMaxBytes (EKitPNGOutMemory).
    static void CheckSize(int width, int height, int color_type, int bit_depth);
    static int DibBitsPerPixel(int color_type, int bit_depth);
    static bool ValidDepth(int color_type, int bit_depth);

private:
    int m_width = 0;
    int m_height = 0;
    int m_bit_depth = 0;
    int m_color_type = 0;
    int m_compression_method = 0;
    int m_filter_method = 0;
    int m_interlace_method = 0;
    bool m_has_palette = false;
    QList<QRgb> m_palette;
    KitPNGDib m_dib;
};

// The fixed 256 colours a palette picture starts from (a 6x6x6 cube and 40 greys); only entries
// a PLTE does not cover show them.
const std::array<QRgb, 256>& KitPNGHalftonePalette();
