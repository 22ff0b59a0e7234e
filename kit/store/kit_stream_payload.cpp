/*
 * Reads and writes the stream forms of integers, Booleans, bitmaps, string lists and waves. Each
 * payload is either a sized block or a compressed block; the bitmap form inside it is a BMP file
 * image. Writing picks a bit depth from a colour count or from the bitmap's own format and encodes
 * through KitBmpEncode. Reading unpacks compressed bytes into a buffer limited by the stream's
 * build allowance and charges what was unpacked. It then charges what the bytes will build before
 * the bitmap or list is filled.
 */
#include "kit/store/kit_stream_payload.h"

#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_compress.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_stream.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_bmp_image.h"
#include "kit/store/kit_wave.h"

#include <QBuffer>

namespace {

// A memory stream that refuses to grow past a limit: a compressed payload is outside input, and
// a few bytes of runs can ask for much more. Its buffer grows by doubling up to the limit and
// never beyond it, so the limit is what it ever allocates.
class LimitedBuffer : public QBuffer
{
public:
    explicit LimitedBuffer(qint64 limit) : m_limit(limit) {}

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        // The check is on the end offset, not the length, so a write at an earlier position is
        // measured from where it lands; returning -1 fails the write.
        const qint64 end = pos() + length;
        if (end > m_limit)
            return -1;
        QByteArray& bytes = buffer();
        // Capacity doubles but is capped at the limit: with limit 1000 and capacity 300, a write
        // ending at 350 reserves 600, and from 600 a write ending at 900 reserves 1000, not 1200.
        if (end > bytes.capacity())
            bytes.reserve(static_cast<qsizetype>(qMin(m_limit, qMax(end, 2 * bytes.capacity()))));
        return QBuffer::writeData(data, length);
    }

private:
    qint64 m_limit;
};

// Bits per pixel of a format: pf15bit shares 16, and pf32bit, pfDevice and pfCustom all come to
// 32.
int OwnBitCount(Kit::TPixelFormat format)
{
    switch (format)
    {
    case Kit::pf1bit:
        return 1;
    case Kit::pf4bit:
        return 4;
    case Kit::pf8bit:
        return 8;
    case Kit::pf15bit:
    case Kit::pf16bit:
        return 16;
    case Kit::pf24bit:
        return 24;
    case Kit::pf32bit:
    case Kit::pfDevice:
    case Kit::pfCustom:
        break;
    }
    return 32;
}

// The reverse mapping for a decoded BMP; any unlisted count becomes pfDevice.
Kit::TPixelFormat FormatOfBitCount(int bit_count)
{
    switch (bit_count)
    {
    case 1:
        return Kit::pf1bit;
    case 4:
        return Kit::pf4bit;
    case 8:
        return Kit::pf8bit;
    case 16:
        return Kit::pf16bit;
    case 24:
        return Kit::pf24bit;
    case 32:
        return Kit::pf32bit;
    default:
        return Kit::pfDevice;
    }
}

QList<QRgb> PaletteOf(const KitBitmap& bitmap)
{
    return bitmap.Image().colorTable();
}

} // namespace

void StreamWriteInteger(KitStream& stream, std::int32_t value)
{
    stream.WriteInt32(value);
}

std::int32_t StreamReadInteger(KitStream& stream)
{
    return stream.ReadInt32();
}

void StreamWriteBoolean(KitStream& stream, bool value)
{
    stream.WriteBool(value);
}

bool StreamReadBoolean(KitStream& stream)
{
    return stream.ReadBool();
}

KitBitmapInfoHeader BitmapInfoHeaderFor(const KitBitmap& bitmap, int colours)
{
    if (bitmap.Empty())
        throw EInvalidGraphic();
    KitBitmapInfoHeader header;
    header.width = bitmap.Width();
    header.height = bitmap.Height();
    // For example, 256 colours gives 8 bits, while 0 or -1 falls through to the bitmap's own
    // depth.
    switch (colours)
    {
    case 2:
        header.bit_count = 1;
        break;
    case 16:
        header.bit_count = 4;
        break;
    case 256:
        header.bit_count = 8;
        break;
    case 65536:
        header.bit_count = 16;
        break;
    default:
        header.bit_count = OwnBitCount(bitmap.PixelFormat());
        break;
    }
    if (header.bit_count == 16 || header.bit_count == 32)
        header.bit_count = 24;
    // Rows are padded to whole 32-bit words: width 10 at 24 bits gives (240+31)/32 = 7 words, 28
    // bytes a row, times the height. The 64-bit product avoids overflow before the cast.
    header.image_size = static_cast<std::uint32_t>(
        ((static_cast<qint64>(header.width) * header.bit_count + 31) / 32) * 4 * header.height);
    // At 8 bits the table adds 256 entries of 4 bytes: 40 + 1024 = 1064.
    header.info_size = 40 + (header.bit_count < 24 ? 4 * (1 << header.bit_count) : 0);
    return header;
}

QByteArray BitmapToBmpFileImage(const KitBitmap& bitmap, const QList<QRgb>& palette, int colours)
{
    const KitBitmapInfoHeader header = BitmapInfoHeaderFor(bitmap, colours);
    return KitBmpEncode(bitmap.Image(), header.bit_count, palette);
}

void StreamWriteBmpImage(KitStream& stream, const KitBitmap& bitmap, const QList<QRgb>& palette,
                         int colours, bool with_prefix)
{
    const QByteArray image = BitmapToBmpFileImage(bitmap, palette, colours);
    if (with_prefix)
        stream.WriteInt32(static_cast<std::int32_t>(image.size()));
    stream.WriteBytes(image);
}

QByteArray KitBitmapSaveToBytes(const KitBitmap& bitmap)
{
    if (bitmap.Empty())
        return {};
    int bit_count = OwnBitCount(bitmap.PixelFormat());
    // Only pf32bit keeps 32 bits; 16-bit formats, and pfDevice and pfCustom (32 from OwnBitCount),
    // are written at 24.
    if (bit_count == 16 || (bit_count == 32 && bitmap.PixelFormat() != Kit::pf32bit))
        bit_count = 24;
    return KitBmpEncode(bitmap.Image(), bit_count, PaletteOf(bitmap));
}

void KitBitmapLoadFromBytes(KitBitmap& bitmap, const QByteArray& bytes)
{
    KitBitmap loaded;
    // Decoding into a fresh bitmap and assigning at the end leaves the target untouched if
    // KitBmpDecode throws.
    if (!bytes.isEmpty())
    {
        const KitBmpPicture picture = KitBmpDecode(bytes);
        loaded.SetPixelFormat(FormatOfBitCount(picture.bit_count));
        loaded.SetImage(picture.image);
    }
    bitmap.Assign(&loaded);
}

void StreamWriteCompressedBytes(KitStream& stream, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    KitStream source(buffer);
    // The coder is given the whole byte count and method 0; the method is not written, so the
    // reader must pass the same one.
    StreamCompress(source, stream, bytes.size(), 0);
}

QByteArray StreamReadCompressedBytes(KitStream& stream)
{
    // The unpacked output cannot grow past what the stream still allows to be built, so a few
    // compressed bytes cannot allocate more than that.
    LimitedBuffer buffer(stream.BuildAllowance());
    buffer.open(QIODevice::WriteOnly);
    KitStream dest(buffer);
    try
    {
        StreamDecompress(stream, dest, 0);
    }
    catch (const EWriteError&)
    {
        throw EReadError();
    }
    // The size actually produced is charged, so later builds see the reduced allowance.
    stream.ChargeBuild(buffer.size());
    return buffer.data();
}

void StreamWriteSizedBytes(KitStream& stream, const QByteArray& bytes)
{
    stream.WriteInt32(static_cast<std::int32_t>(bytes.size()));
    stream.WriteBytes(bytes);
}

QByteArray StreamReadSizedBytes(KitStream& stream)
{
    return stream.ReadBytes(stream.ReadInt32());
}

void StreamWriteBitmapPayload(KitStream& stream, const KitBitmap& bitmap, bool compressed,
                              int colours)
{
    if (compressed)
    {
        // Only an explicit count is forced to 2 for a 1-bit bitmap; -1 keeps the bitmap's own
        // save.
        if (colours != -1 && bitmap.PixelFormat() == Kit::pf1bit)
            colours = 2;
        StreamWriteCompressedBytes(
            stream, colours == -1 ? KitBitmapSaveToBytes(bitmap)
                                  : BitmapToBmpFileImage(bitmap, PaletteOf(bitmap), colours));
    }
    else if (colours != -1)
    {
        // The size prefix here gives the same Int32-count-then-bytes shape as
        // StreamWriteSizedBytes, so both uncompressed forms read back through
        // StreamReadSizedBytes.
        StreamWriteBmpImage(stream, bitmap, PaletteOf(bitmap), colours, true);
    }
    else
    {
        StreamWriteSizedBytes(stream, KitBitmapSaveToBytes(bitmap));
    }
}

void StreamReadBitmapPayload(KitStream& stream, KitBitmap& bitmap, bool compressed)
{
    const QByteArray bytes =
        compressed ? StreamReadCompressedBytes(stream) : StreamReadSizedBytes(stream);
    // The decoded size is charged before KitBitmapLoadFromBytes builds the picture, so an
    // oversized image is refused before it is built.
    stream.ChargeBuild(KitBmpDecodedBytes(bytes));
    KitBitmapLoadFromBytes(bitmap, bytes);
}

void StreamWriteStringsPayload(KitStream& stream, const KitStrings& strings, bool compressed)
{
    const std::string text = strings.Text();
    // fromRawData borrows text's memory without copying; text lives until the end of this
    // function, past both writes.
    const QByteArray bytes =
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    if (compressed)
        StreamWriteCompressedBytes(stream, bytes);
    else
        StreamWriteSizedBytes(stream, bytes);
}

void StreamReadStringsPayload(KitStream& stream, KitStrings& strings, bool compressed)
{
    const QByteArray bytes =
        compressed ? StreamReadCompressedBytes(stream) : StreamReadSizedBytes(stream);
    // A view over bytes, which lives to the end of the function; its cost is charged before
    // SetText builds the list.
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    stream.ChargeBuild(KitStrings::TextCost(text));
    strings.SetText(text);
}

void StreamWriteWavePayload(KitStream& stream, const TKitWave& wave, bool compressed)
{
    if (compressed)
        StreamWriteCompressedBytes(stream, wave.Data());
    else
        StreamWriteSizedBytes(stream, wave.Data());
}

void StreamReadWavePayload(KitStream& stream, TKitWave& wave, bool compressed)
{
    // Uncompressed, the wave reads its own size prefix directly from the stream.
    if (!compressed)
    {
        wave.LoadFromStreamSized(stream);
        return;
    }
    // Compressed, the unpacked bytes become a separate read-only stream that the wave loads in
    // full.
    QBuffer unpacked;
    unpacked.setData(StreamReadCompressedBytes(stream));
    unpacked.open(QIODevice::ReadOnly); // at position 0: the whole unpacked wave is read
    KitStream source(unpacked);
    wave.LoadFromStream(source);
}
