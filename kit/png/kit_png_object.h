#pragma once

#include "kit/core/kit_graphic.h"
#include "kit/png/kit_png_chunk.h"
#include "kit/png/kit_png_errors.h"

#include <QImage>
#include <QList>
#include <QRgb>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

class TKitPNGChunkIHDR;

// The chunks of a picture in file order; the list owns them.
class TKitPNGList
{
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    // nullptr outside the range.
    TKitPNGChunk* Item(int index) const
    {
        return index >= 0 && index < Count() ? m_items[index].get() : nullptr;
    }
    TKitPNGChunk* Add(std::unique_ptr<TKitPNGChunk> chunk)
    {
        m_items.push_back(std::move(chunk));
        return m_items.back().get();
    }
    // Takes a chunk out of the list, closing the gap; nullptr when it is not in the list.
    std::unique_ptr<TKitPNGChunk> Remove(TKitPNGChunk* chunk);
    void Clear() { m_items.clear(); }

    // The first chunk of a class, or nullptr.
    template <class T> T* FindChunk() const
    {
        for (const auto& item : m_items)
        {
            if (auto* found = dynamic_cast<T*>(item.get()))
                return found;
        }
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<TKitPNGChunk>> m_items;
};

enum class TKitPNGTransparencyKind
{
    ptmNone,
    ptmBit,
    ptmPartial
};

// The kit's own PNG picture: the file's chunks and the decoded picture, drawn with no,
// single-colour or alpha transparency, converted to and from QImage and written back.
// Registered in the kit's picture registry as "PNG", "Portable Network Graphics (Kit)".
class TKitPNGObject : public KitGraphic
{
public:
    // Row filters tried when encoding (a set).
    enum RowFilter : std::uint8_t
    {
        pfNone = 1,
        pfSub = 2,
        pfUp = 4,
        pfAverage = 8,
        pfPaeth = 16
    };

    TKitPNGObject();
    ~TKitPNGObject() override;
    TKitPNGObject(const TKitPNGObject&) = delete;
    TKitPNGObject& operator=(const TKitPNGObject&) = delete;

    std::uint8_t RowFilters() const { return m_row_filters; }
    void SetRowFilters(std::uint8_t filters) { m_row_filters = filters & 31; }
    int DeflateLevel() const { return m_deflate_level; }
    void SetDeflateLevel(int level) { m_deflate_level = std::clamp(level, 0, 9); }
    int MaxDataChunkSize() const { return m_max_data_chunk_size; }
    // Values below 65535 become 65535.
    void SetMaxDataChunkSize(int size) { m_max_data_chunk_size = std::max(size, 65535); }
    std::uint8_t Interlacing() const { return m_interlacing; }
    void SetInterlacing(std::uint8_t interlacing) { m_interlacing = interlacing; }

    TKitPNGList& Chunks() { return m_chunks; }
    const TKitPNGList& Chunks() const { return m_chunks; }
    // Gamma tables: the identity until a gAMA chunk is read.
    std::array<std::uint8_t, 256>& EncodeGamma() { return m_encode_gamma; }
    const std::array<std::uint8_t, 256>& EncodeGamma() const { return m_encode_gamma; }
    std::array<std::uint8_t, 256>& DecodeGamma() { return m_decode_gamma; }
    const std::array<std::uint8_t, 256>& DecodeGamma() const { return m_decode_gamma; }

    void ClearChunks();
    bool GetEmpty() const override { return m_chunks.Count() == 0; }
    int GetWidth() const override;
    int GetHeight() const override;
    void SetWidth(int width) override { ResizeImage(width, GetHeight()); }
    void SetHeight(int height) override { ResizeImage(GetWidth(), height); }

    bool HasHeader() const;
    // The header; EKitPNGHeaderNotPresent without one.
    TKitPNGChunkIHDR& HeaderChunk() const;
    // The image palette (empty for colour pictures).
    QList<QRgb> GetPalette() const;
    void SetPalette(const QList<QRgb>& palette);

    TKitPNGTransparencyKind TransparencyKind() const;
    bool GetTransparent() const override
    {
        return TransparencyKind() != TKitPNGTransparencyKind::ptmNone;
    }
    KitColor TransparentColor() const;

    // Raises one of the EKitPNG errors on a damaged stream; the chunks read before stay listed,
    // each consistent (the chunk that raised is dropped, the image data chunk excepted), and a
    // header whose image data never came keeps no picture memory.
    void LoadFromStream(KitStream& stream) override;
    void SaveToStream(KitStream& stream) override;
    void Draw(QPainter& canvas, const KitRect& rect) override;

    // nullptr clears the picture.
    void Assign(const TKitPNGObject* source);
    void AssignFromPNG(const TKitPNGObject& source);
    void AssignTo(TKitPNGObject& dest) const { dest.AssignFromPNG(*this); }
    // The picture as a QImage: RGB32, or ARGB32 with the alpha of each pixel for partial
    // transparency. A null image without a header; EKitPNGOutMemory when it would take more than
    // KitPNGDib::kMaxBytes.
    QImage AssignTo() const;
    // A bitmap below 16 bits per pixel becomes a palette picture, 32 bits colour with alpha (its
    // alpha bytes kept, an all-zero alpha counting as opaque), anything else colour.
    void AssignFromBitmap(const QImage& bitmap, bool transparent, KitColor transparent_color);
    void LoadFromClipboardFormat();
    void SaveToClipboardFormat();

    // The colour at a pixel as 0x00BBGGRR, 0 outside the picture.
    virtual KitColor ReadPixel(int x, int y) const;
    virtual void WritePixel(int x, int y, KitColor color);
    void ResizeImage(int width, int height);

    // The picture's rows as a QImage sharing their memory (24-bit pictures can be painted on).
    QImage Canvas();

private:
    // After a load that failed: the chunk that raised is dropped (the image data chunk excepted),
    // and a header without image data frees its picture.
    void DropAfterFailedLoad(TKitPNGChunk* failed, bool has_image_data);

    TKitPNGList m_chunks;
    std::uint8_t m_row_filters = pfSub;
    int m_deflate_level = 7;
    int m_max_data_chunk_size = 65535;
    std::uint8_t m_interlacing = 0;
    std::array<std::uint8_t, 256> m_encode_gamma{};
    std::array<std::uint8_t, 256> m_decode_gamma{};
};
