/*
 * Allocates and addresses the picture's rows. Rows are padded to 4 bytes, while the alpha plane
 * and source rows are kept beside them. Packed samples are read and written most significant bits
 * first, which matches QImage's Mono layout. Colours resolve through the 256-entry table or come
 * straight from 24-bit BGR bytes.
 */
#include "kit/png/kit_png_dib.h"

void KitPNGDib::Allocate(int width, int height, int bits_per_pixel, bool alpha)
{
    m_width = width;
    m_height = height;
    m_bits_per_pixel = bits_per_pixel;
    // The stride rounds bits up to whole 32-bit words. For example, width 10 at 4 bits gives (40 +
    // 31) / 32 = 2 words, which is 8 bytes.
    m_stride = static_cast<int>(StrideFor(width, bits_per_pixel));
    m_pixels.assign(static_cast<std::size_t>(m_stride) * height, 0);
    // The alpha plane is one byte per pixel with no row padding, indexed by width.
    m_alpha.assign(alpha ? static_cast<std::size_t>(width) * height : 0, 0);
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<std::uint8_t>().swap(m_source);
}

void KitPNGDib::Clear()
{
    m_width = m_height = m_bits_per_pixel = m_stride = 0;
    std::vector<std::uint8_t>().swap(m_pixels);
    std::vector<std::uint8_t>().swap(m_alpha);
    std::vector<std::uint8_t>().swap(m_source);
}

int KitPNGDib::Index(int x, int y) const
{
    const std::uint8_t* row = Row(y);
    switch (m_bits_per_pixel)
    {
    case 1:
        // The leftmost pixel is the high bit. For example, x = 10 reads byte 1 with shift 5.
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
        // An even x is the high nibble and an odd x the low one.
        return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15;
    case 8:
        return row[x];
    default:
        return 0;
    }
}

void KitPNGDib::SetIndex(int x, int y, int index)
{
    std::uint8_t* row = Row(y);
    switch (m_bits_per_pixel)
    {
    case 1: {
        const int shift = 7 - (x & 7);
        // The old bit is masked out before the new one is ORed in. Only index bit 0 is used.
        row[x >> 3] =
            static_cast<std::uint8_t>((row[x >> 3] & ~(1 << shift)) | ((index & 1) << shift));
        break;
    }
    case 4: {
        const int shift = (x & 1) ? 0 : 4;
        row[x >> 1] =
            static_cast<std::uint8_t>((row[x >> 1] & ~(15 << shift)) | ((index & 15) << shift));
        break;
    }
    case 8:
        row[x] = static_cast<std::uint8_t>(index);
        break;
    default:
        break;
    }
}

QRgb KitPNGDib::Color(int x, int y) const
{
    if (m_bits_per_pixel == 24)
    {
        const std::uint8_t* p = Row(y) + 3 * x;
        // Bytes are stored blue, green, red, so they are reversed for qRgb.
        return qRgb(p[2], p[1], p[0]);
    }
    // Table entries get alpha 0xFF whatever they hold.
    return m_colors[Index(x, y)] | 0xFF000000u;
}

QImage KitPNGDib::View()
{
    if (IsNull())
        return {};
    // The table is cut to 2^bits entries: 2, 16, or 256 for 8 and 24 bits, since min caps it at 8.
    QList<QRgb> table(m_colors.begin(), m_colors.begin() + (1 << std::min(m_bits_per_pixel, 8)));
    switch (m_bits_per_pixel)
    {
    case 1: {
        // These QImages wrap m_pixels without copying. They are only valid until Allocate or Clear
        // replaces the memory.
        QImage image(m_pixels.data(), m_width, m_height, m_stride, QImage::Format_Mono);
        image.setColorTable(table);
        return image;
    }
    case 8: {
        QImage image(m_pixels.data(), m_width, m_height, m_stride, QImage::Format_Indexed8);
        image.setColorTable(table);
        return image;
    }
    case 4: {
        QImage image(m_width, m_height, QImage::Format_Indexed8);
        image.setColorTable(table);
        for (int y = 0; y < m_height; ++y)
        {
            uchar* out = image.scanLine(y);
            for (int x = 0; x < m_width; ++x)
                out[x] = static_cast<uchar>(Index(x, y));
        }
        return image;
    }
    default:
        // BGR888 matches the blue, green, red byte order of the 24-bit rows.
        return QImage(m_pixels.data(), m_width, m_height, m_stride, QImage::Format_BGR888);
    }
}
