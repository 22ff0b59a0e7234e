/*
 * Converts between QImages and BMP file images held in byte arrays. Encoding sizes the whole file,
 * zero-fills it and writes little-endian header fields, the colour table and bottom-up rows in
 * place, with IndexMapper supplying indices up to 8 bits. Decoding first parses the headers with
 * ReadHeader, whose own flag decides whether rows are copied here or the data go to QtReader.
 * KitBmpDecodedBytes follows the same header path to charge the decoded size without decoding.
 * Each refusal of input ends in EInvalidGraphic through Invalid.
 */
#include "kit/store/kit_bmp_image.h"

#include "kit/core/kit_exception.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// Byte sizes of the file header and the info header; the colour table starts at their sum, 54.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// Writes the low 16 bits little-endian, low byte first; callers size out before writing.
void PutU16(QByteArray& out, int at, std::uint32_t value)
{
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Two PutU16 calls, low half first, give the 32-bit little-endian layout.
void PutU32(QByteArray& out, int at, std::uint32_t value)
{
    PutU16(out, at, value & 0xFFFF);
    PutU16(out, at + 2, value >> 16);
}

// Callers keep at + 2 within in; ReadHeader checks the 54-byte minimum before reading offsets up
// to 50.
std::uint32_t GetU16(const QByteArray& in, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(in.constData()) + at;
    return p[0] | (p[1] << 8);
}

std::uint32_t GetU32(const QByteArray& in, qsizetype at)
{
    return GetU16(in, at) | (GetU16(in, at + 2) << 16);
}

// Bytes per stored row: bits rounded up to whole 32-bit words. Example: width 10 at 4 bits is 40
// bits, (40 + 31) / 32 = 2 words, 8 bytes; at 24 bits 240 bits give 8 words, 32 bytes.
qint64 RowBytes(qint64 width, int bit_count)
{
    return ((width * bit_count + 31) / 32) * 4;
}

// The formats whose pixels are palette indices, so IndexMapper can read them with pixelIndex.
bool IsIndexed(const QImage& image)
{
    return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
           image.format() == QImage::Format_Indexed8;
}

// Every decode failure goes through here, so KitBmpDecodedBytes can catch one exception type.
[[noreturn]] void Invalid()
{
    throw EInvalidGraphic();
}

// Pixel indices into palette for one row, by the image's own index or the nearest colour.
class IndexMapper
{
public:
    // The direct path is taken only when the image is indexed and each of its colour-table entries
    // equals the palette entry at the same position; otherwise an RGB32 copy is made once, so
    // Index can read raw scan lines.
    IndexMapper(const QImage& image, const QList<QRgb>& palette)
        : m_image(image), m_palette(palette)
    {
        const QList<QRgb> table = image.colorTable();
        m_direct = IsIndexed(image) && !table.isEmpty() && table.size() <= palette.size();
        for (qsizetype i = 0; m_direct && i < table.size(); ++i)
            m_direct = (table[i] | 0xFF000000u) == (palette[i] | 0xFF000000u);
        if (!m_direct)
            m_rgb = image.convertToFormat(QImage::Format_RGB32);
    }

    // Direct images keep their stored index; other pixels are matched by RGB with alpha masked
    // off, and each distinct colour's nearest entry is searched once, then served from m_cache.
    int Index(int x, int y)
    {
        if (m_direct)
            return m_image.pixelIndex(x, y);
        const QRgb colour = reinterpret_cast<const QRgb*>(m_rgb.constScanLine(y))[x] & 0xFFFFFF;
        const auto cached = m_cache.constFind(colour);
        if (cached != m_cache.constEnd())
            return *cached;
        const int index = KitNearestPaletteIndex(m_palette, colour);
        m_cache.insert(colour, index);
        return index;
    }

private:
    // References, not copies: the mapper must not outlive the image and palette, which
    // KitBmpEncode keeps alive for the whole row loop.
    const QImage& m_image;
    const QList<QRgb>& m_palette;
    // Filled only when m_direct is false.
    QImage m_rgb;
    bool m_direct = false;
    QHash<QRgb, int> m_cache;
};

// The header fields the kit reads, and whether it reads the picture itself (uncompressed
// 1/4/8/24/32 bits with the 40-byte header) or hands it to Qt's reader.
struct Header
{
    qint64 bits_offset = 0;
    std::int32_t width = 0;
    std::int32_t signed_height = 0;
    // Magnitude of signed_height; the sign, which KitBmpDecode uses to pick the row order, stays
    // in signed_height.
    qint64 height = 0;
    int bit_count = 0;
    qint64 colours_used = 0;
    // True when KitBmpDecode copies the rows itself; false sends the data to QtReader.
    bool own = false;
};

Header ReadHeader(const QByteArray& data)
{
    // Fewer than 54 bytes, or a first word other than the signature KitBmpEncode writes, is
    // refused.
    if (data.size() < kFileHeaderSize + kInfoHeaderSize || GetU16(data, 0) != 19778)
        Invalid();
    Header header;
    header.bits_offset = GetU32(data, 10);
    const qint64 info_size = GetU32(data, 14);
    header.width = static_cast<std::int32_t>(GetU32(data, 18));
    header.signed_height = static_cast<std::int32_t>(GetU32(data, 22));
    const int planes = static_cast<int>(GetU16(data, 26));
    header.bit_count = static_cast<int>(GetU16(data, 28));
    const std::uint32_t compression = GetU32(data, 30);
    header.colours_used = GetU32(data, 46);
    // Refusing INT32_MIN keeps height at most 2^31 - 1, so it fits an int later; zero sizes and
    // more than one plane are refused outright.
    if (header.width <= 0 || header.signed_height == 0 || header.signed_height == INT32_MIN ||
        planes != 1)
        Invalid();
    header.height = header.signed_height < 0 ? -static_cast<qint64>(header.signed_height)
                                             : header.signed_height;
    const int bits = header.bit_count;
    // Any other header size, a nonzero compression or another depth such as 16 leaves own false.
    header.own = info_size == kInfoHeaderSize && compression == 0 &&
                 (bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32);
    return header;
}

// Qt's reader over data, for the BMP kinds the kit does not read itself.
class QtReader
{
public:
    // m_buffer is declared before m_reader, so it is constructed first and its address is usable
    // here; the data are set and opened before any read.
    explicit QtReader(const QByteArray& data) : m_reader(&m_buffer, "BMP")
    {
        m_buffer.setData(data);
        m_buffer.open(QIODevice::ReadOnly);
    }

    // The picture's size and format from its header, checked against the pixel limit.
    QSize Size()
    {
        // size() reads only the header, and width times height is taken in 64 bits, so an
        // oversized picture is refused before Read allocates it.
        const QSize size = m_reader.size();
        if (!size.isValid() || static_cast<qint64>(size.width()) * size.height() > kKitMaxBmpPixels)
            Invalid();
        return size;
    }
    // Format_Invalid when the reader cannot tell; KitBmpDecodedBytes then charges 32 bits.
    QImage::Format Format() { return m_reader.imageFormat(); }

    QImage Read()
    {
        // Repeats the size check so Read never decodes an oversized picture, whatever the caller
        // did before.
        Size();
        QImage image;
        if (!m_reader.read(&image) || image.isNull())
            Invalid();
        // As the kit's own reading does, a colour table shorter than the depth is padded with
        // black, so that every index of the pixels has a colour.
        const int entries = image.depth() <= 8 ? 1 << image.depth() : 0;
        // entries is 0 above 8 bits, so only indexed results are padded; e.g. a 4-bit result with
        // 6 colours gets 10 black entries, making 16.
        if (image.colorCount() < entries)
        {
            QList<QRgb> table = image.colorTable();
            table.resize(entries, qRgb(0, 0, 0));
            image.setColorTable(table);
        }
        return image;
    }

private:
    QBuffer m_buffer;
    QImageReader m_reader;
};

} // namespace

// The 16 base colours are shared by 4 and 8 bits; 8 bits appends 216 cube and 24 grey entries, 256
// in all.
QList<QRgb> KitStandardPalette(int bit_count)
{
    if (bit_count == 1)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    QList<QRgb> palette = {
        qRgb(0, 0, 0),          qRgb(0x80, 0, 0),    qRgb(0, 0x80, 0),    qRgb(0x80, 0x80, 0),
        qRgb(0, 0, 0x80),       qRgb(0x80, 0, 0x80), qRgb(0, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0, 0),    qRgb(0, 0xFF, 0),    qRgb(0xFF, 0xFF, 0),
        qRgb(0, 0, 0xFF),       qRgb(0xFF, 0, 0xFF), qRgb(0, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF)};
    // Any bit count other than 1 and 4 gets the full 256-entry table; KitBmpEncode cuts it to
    // 2^bit_count.
    if (bit_count == 4)
        return palette;
    for (int r = 0; r < 6; ++r)
    {
        for (int g = 0; g < 6; ++g)
        {
            for (int b = 0; b < 6; ++b)
                palette.append(qRgb(r * 0x33, g * 0x33, b * 0x33));
        }
    }
    for (int i = 0; i < 24; ++i)
        palette.append(qRgb(8 + 10 * i, 8 + 10 * i, 8 + 10 * i));
    return palette;
}

// Linear scan of squared RGB distance with alpha ignored; an empty palette returns 0 without
// looking at any entry.
int KitNearestPaletteIndex(const QList<QRgb>& palette, QRgb colour)
{
    int best = 0;
    long long best_distance = -1;
    for (qsizetype i = 0; i < palette.size(); ++i)
    {
        const long long dr = qRed(palette[i]) - qRed(colour);
        const long long dg = qGreen(palette[i]) - qGreen(colour);
        const long long db = qBlue(palette[i]) - qBlue(colour);
        const long long distance = dr * dr + dg * dg + db * db;
        // best_distance -1 marks no entry seen yet; strict < keeps the earlier entry on ties.
        if (best_distance < 0 || distance < best_distance)
        {
            best = static_cast<int>(i);
            best_distance = distance;
            // An exact match cannot be beaten, so the scan stops. Example: colour (0x80, 0, 0) in
            // the standard palette stops at index 1.
            if (distance == 0)
                break;
        }
    }
    return best;
}

QByteArray KitBmpEncode(const QImage& image, int bit_count, const QList<QRgb>& palette_in)
{
    if (image.isNull())
        Invalid();
    const int width = image.width();
    const int height = image.height();
    // entries is 2^bit_count up to 8 bits and 0 above, which selects the indexed branch below.
    const int entries = bit_count <= 8 ? 1 << bit_count : 0;
    const qint64 row_bytes = RowBytes(width, bit_count);
    // Example: 10 x 3 pixels at 4 bits give 16 entries, info_size 104, row_bytes 8, image_size 24
    // and file_size 14 + 104 + 24 = 142.
    const qint64 info_size = kInfoHeaderSize + 4LL * entries;
    const qint64 image_size = row_bytes * height;
    const qint64 file_size = kFileHeaderSize + info_size + image_size;
    // Larger files raise EWriteError, so the 32-bit casts below never truncate.
    if (file_size > 0x7FFFFFFF)
        throw EWriteError();

    // The zero fill matters: unset header fields, reserved table bytes and row padding stay 0, and
    // 1- and 4-bit packing ORs into zeroed bytes.
    QByteArray out(static_cast<qsizetype>(file_size), '\0');
    PutU16(out, 0, 19778); // "BM"
    PutU32(out, 2, static_cast<std::uint32_t>(file_size));
    PutU32(out, 10, static_cast<std::uint32_t>(kFileHeaderSize + info_size));
    PutU32(out, 14, kInfoHeaderSize);
    PutU32(out, 18, static_cast<std::uint32_t>(width));
    // A positive height marks bottom-up rows, the order the loops below write.
    PutU32(out, 22, static_cast<std::uint32_t>(height));
    PutU16(out, 26, 1);
    PutU16(out, 28, static_cast<std::uint32_t>(bit_count));
    PutU32(out, 34, static_cast<std::uint32_t>(image_size));

    char* bits = out.data() + kFileHeaderSize + info_size;
    if (entries > 0)
    {
        // A longer palette is cut to 2^bit_count; a shorter one leaves the rest of the file's
        // table zero, so black.
        QList<QRgb> palette = palette_in.isEmpty() ? KitStandardPalette(bit_count) : palette_in;
        palette.resize(qMin<qsizetype>(palette.size(), entries));
        // A monochrome picture is black (bit 0) and white (bit 1), as the platform's monochrome
        // bitmaps are, whatever order its own table has.
        if (bit_count == 1 && palette.size() == 2 && (palette[0] & 0xFFFFFF) == 0xFFFFFF &&
            (palette[1] & 0xFFFFFF) == 0)
            palette = KitStandardPalette(1);
        for (qsizetype i = 0; i < palette.size(); ++i)
        {
            // Table entries are B, G, R with the fourth byte left 0.
            char* entry = out.data() + kFileHeaderSize + kInfoHeaderSize + 4 * i;
            entry[0] = static_cast<char>(qBlue(palette[i]));
            entry[1] = static_cast<char>(qGreen(palette[i]));
            entry[2] = static_cast<char>(qRed(palette[i]));
        }
        // The mapper gets the written palette, so each index is below its size, fits bit_count and
        // names the colour in the file.
        IndexMapper mapper(image, palette);
        for (int y = 0; y < height; ++y)
        {
            // Image row y goes to file row height - 1 - y, giving the bottom-up order.
            auto* row = reinterpret_cast<unsigned char*>(bits + row_bytes * (height - 1 - y));
            for (int x = 0; x < width; ++x)
            {
                const int index = mapper.Index(x, y);
                // At 4 bits even x fills the high nibble; at 1 bit x = 0 is bit 0x80 and only
                // nonzero indices set a bit. Example: x = 3 at 4 bits ORs into the low nibble of
                // byte 1.
                if (bit_count == 8)
                    row[x] = static_cast<unsigned char>(index);
                else if (bit_count == 4)
                    row[x / 2] |= static_cast<unsigned char>(index << ((x % 2) ? 0 : 4));
                else if (index)
                    row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
            }
        }
        return out;
    }

    // BGR888 stores B, G, R per pixel; ARGB32 is B, G, R, A in memory on little-endian hosts, so
    // rows copy byte for byte.
    const QImage source =
        image.convertToFormat(bit_count == 32 ? QImage::Format_ARGB32 : QImage::Format_BGR888);
    // Only the pixel bytes of each row are copied; the padding stays zero.
    const std::size_t used = static_cast<std::size_t>(width) * (bit_count / 8);
    for (int y = 0; y < height; ++y)
        std::memcpy(bits + row_bytes * (height - 1 - y), source.constScanLine(y), used);
    return out;
}

qint64 KitBmpDecodedBytes(const QByteArray& data)
{
    try
    {
        const Header header = ReadHeader(data);
        QSize size(header.width, static_cast<int>(qMin<qint64>(header.height, INT_MAX)));
        // 4-bit pictures are decoded into Indexed8, so they are charged 8 bits per pixel.
        int depth = header.bit_count == 4 ? 8 : header.bit_count;
        if (!header.own)
        {
            QtReader reader(data);
            size = reader.Size();
            const QImage::Format format = reader.Format();
            depth = format == QImage::Format_Invalid
                        ? 32
                        : static_cast<int>(QImage::toPixelFormat(format).bitsPerPixel());
        }
        const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
        // Only own pictures reach this with too many pixels, since reader.Size refuses the others
        // by exception; both give 0.
        if (pixels > kKitMaxBmpPixels)
            return 0;
        // Example: 100 x 50 at 8 bits: (800 + 31) / 32 * 4 = 100 bytes per row, 5000 in all.
        return (static_cast<qint64>(size.width()) * depth + 31) / 32 * 4 * size.height();
    }
    catch (const EInvalidGraphic&)
    {
        // Header and reader refusals become 0 instead of an exception.
        return 0;
    }
}

KitBmpPicture KitBmpDecode(const QByteArray& data)
{
    const Header header = ReadHeader(data);
    if (!header.own)
        return {QtReader(data).Read(), header.bit_count};

    const qsizetype size = data.size();
    const qint64 bits_offset = header.bits_offset;
    const std::int32_t width = header.width;
    const std::int32_t signed_height = header.signed_height;
    const qint64 height = header.height;
    const int bit_count = header.bit_count;
    const qint64 colours_used = header.colours_used;
    // Width and height are below 2^31, so the pixel count is exact; a row may take up to 2^33
    // bytes, so the rows are checked against the data by division (their product with the
    // height need not fit 64 bits).
    const qint64 row_bytes = RowBytes(width, bit_count);
    // row_bytes is at least 4, as width and bit_count are positive, so the division is defined.
    // Example: 1000 bytes after bits_offset with row_bytes 12 allow at most 83 rows.
    if (static_cast<qint64>(width) * height > kKitMaxBmpPixels ||
        bits_offset < kFileHeaderSize + kInfoHeaderSize || bits_offset > size ||
        height > (size - bits_offset) / row_bytes)
        Invalid();
    const auto* rows = reinterpret_cast<const unsigned char*>(data.constData()) + bits_offset;
    // A positive signed_height means bottom-up storage, so image row y reads stored row height - 1
    // - y; a negative one reads rows in order.
    const auto row_at = [&](int y) {
        return rows + row_bytes * (signed_height > 0 ? height - 1 - y : y);
    };
    const int w = width;
    const int h = static_cast<int>(height);

    if (bit_count > 8)
    {
        // 32-bit rows land in ARGB32 unchanged, so the fourth byte becomes alpha; 24-bit rows land
        // in BGR888.
        QImage image(w, h, bit_count == 32 ? QImage::Format_ARGB32 : QImage::Format_BGR888);
        if (image.isNull())
            Invalid();
        const std::size_t used = static_cast<std::size_t>(w) * (bit_count / 8);
        for (int y = 0; y < h; ++y)
            std::memcpy(image.scanLine(y), row_at(y), used);
        return {image, bit_count};
    }

    const qint64 entries = 1LL << bit_count;
    // colours_used 0 means the full table, and larger counts are clamped. Example: 8 bits with
    // colours_used 20 reads 20 entries and pads 236 black.
    const qint64 listed = colours_used == 0 ? entries : qMin(colours_used, entries);
    const qint64 table_at = kFileHeaderSize + kInfoHeaderSize;
    // The table is read from right after the 40-byte header, whatever bits_offset says, so the
    // listed entries must lie inside data.
    if (table_at + 4 * listed > size)
        Invalid();
    QList<QRgb> table;
    for (qint64 i = 0; i < entries; ++i)
    {
        if (i < listed)
        {
            const auto* entry =
                reinterpret_cast<const unsigned char*>(data.constData()) + table_at + 4 * i;
            // File entries are B, G, R, reserved; the reserved byte is dropped and qRgb makes the
            // colour opaque.
            table.append(qRgb(entry[2], entry[1], entry[0]));
        }
        else
        {
            table.append(qRgb(0, 0, 0));
        }
    }
    // 4-bit data are expanded into Indexed8; Mono keeps the file's bit order, most significant bit
    // first.
    QImage image(w, h, bit_count == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    if (image.isNull())
        Invalid();
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
    {
        const unsigned char* source = row_at(y);
        unsigned char* target = image.scanLine(y);
        if (bit_count == 1)
        {
            // The stored row holds these (w + 7) / 8 bytes, since row_bytes rounds up further.
            std::memcpy(target, source, static_cast<std::size_t>((w + 7) / 8));
        }
        else if (bit_count == 8)
        {
            std::memcpy(target, source, static_cast<std::size_t>(w));
        }
        else
        {
            // High nibble first: x = 0 is source[0] >> 4, x = 1 the low nibble of source[0].
            for (int x = 0; x < w; ++x)
                target[x] = (x % 2) ? (source[x / 2] & 0x0F) : (source[x / 2] >> 4);
        }
    }
    return {image, bit_count};
}
