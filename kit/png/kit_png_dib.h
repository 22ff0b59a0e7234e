#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

// The decoded picture: top-down rows of 1, 4, 8 (palette indices) or 24 bits (blue, green, red),
// each row rounded up to 4 bytes, a 256-entry colour table, and for grey or colour with alpha a
// separate alpha plane of one byte per pixel. A colour picture whose colours went through a gamma
// table when it was read can also keep the file's own samples (source rows, laid out as the
// rows), so that what nobody changed is written back as it was read.
class KitPNGDib
{
public:
    // Pictures above this many bytes (rows plus alpha plane) are refused before allocating: a file
    // of a few bytes can declare one, and loading, drawing and saving it must stay well within
    // 256 MB and a second. The kept file samples (at most the rows again) come on top.
    static constexpr std::int64_t kMaxBytes = 64LL * 1024 * 1024;

    static std::int64_t StrideFor(int width, int bits_per_pixel)
    {
        return ((static_cast<std::int64_t>(width) * bits_per_pixel + 31) / 32) * 4;
    }
    static std::int64_t BytesFor(int width, int height, int bits_per_pixel, bool alpha)
    {
        return StrideFor(width, bits_per_pixel) * height +
               (alpha ? static_cast<std::int64_t>(width) * height : 0);
    }

    // Allocates zero-filled rows (and alpha plane); the caller has checked BytesFor.
    void Allocate(int width, int height, int bits_per_pixel, bool alpha);
    void Clear();

    bool IsNull() const { return m_pixels.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitsPerPixel() const { return m_bits_per_pixel; }
    int Stride() const { return m_stride; }
    bool HasAlpha() const { return !m_alpha.empty(); }
    bool HasSource() const { return !m_source.empty(); }

    std::uint8_t* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_stride; }
    const std::uint8_t* Row(int y) const
    {
        return m_pixels.data() + static_cast<std::size_t>(y) * m_stride;
    }
    std::uint8_t* AlphaRow(int y) { return m_alpha.data() + static_cast<std::size_t>(y) * m_width; }
    const std::uint8_t* AlphaRow(int y) const
    {
        return m_alpha.data() + static_cast<std::size_t>(y) * m_width;
    }

    // Zero-filled source rows (24-bit pictures), as large as the rows.
    void AllocateSource() { m_source.assign(m_pixels.size(), 0); }
    std::uint8_t* SourceRow(int y)
    {
        return m_source.data() + static_cast<std::size_t>(y) * m_stride;
    }
    const std::uint8_t* SourceRow(int y) const
    {
        return m_source.data() + static_cast<std::size_t>(y) * m_stride;
    }

    std::array<QRgb, 256>& Colors() { return m_colors; }
    const std::array<QRgb, 256>& Colors() const { return m_colors; }

    // The packed sample (palette index) at x of a row of 1, 4 or 8 bits; 0 for 24 bits.
    int Index(int x, int y) const;
    void SetIndex(int x, int y, int index);
    // The pixel's colour as Qt's RGB (alpha bits 0xFF), through the colour table for indices.
    QRgb Color(int x, int y) const;

    // A QImage over the rows (Mono, Indexed8 or BGR888 sharing the memory; a 4-bit picture has no
    // QImage format and gives an Indexed8 copy).
    QImage View();

private:
    int m_width = 0;
    int m_height = 0;
    int m_bits_per_pixel = 0;
    int m_stride = 0;
    std::vector<std::uint8_t> m_pixels;
    std::vector<std::uint8_t> m_alpha;
    std::vector<std::uint8_t> m_source;
    std::array<QRgb, 256> m_colors{};
};
