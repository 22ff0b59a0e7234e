#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <cstdint>

class KitBitmap;
class KitStream;
class KitStrings;
class TKitWave;

// The stream routines every container item uses: integers and Booleans, BMP file images, and
// the payloads of bitmaps, string lists and waves. A payload is either an Int32 byte count and
// that many bytes, or (compressed) the kit's compressed stream with the LZRW1/KH coder, method 0;
// the method is not stored.
//
// Payloads are outside input when read: a count that is negative or larger than what the stream
// holds raises EReadError before anything is allocated. What a payload builds out of the input
// (the bytes a compressed payload unpacks to, the lines of a string list, the picture of a
// bitmap) is charged to the stream's build allowance (KitStream::ChargeBuild) before it is
// built: past it, EReadError.

void StreamWriteInteger(KitStream& stream, std::int32_t value);
std::int32_t StreamReadInteger(KitStream& stream);
// Writes 0 or 1; reads any non-zero byte as true.
void StreamWriteBoolean(KitStream& stream, bool value);
bool StreamReadBoolean(KitStream& stream);

// The fields of a BITMAPINFOHEADER as the kit fills them.
struct KitBitmapInfoHeader
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bit_count = 0;
    std::uint32_t image_size = 0;
    // 40 plus the colour table (4 bytes per entry) below 24 bits.
    int info_size = 40;
};

// Colour counts: 2 -> 1 bit, 16 -> 4, 256 -> 8, 65536 -> 16; anything else -> the bitmap's own
// depth (pf15bit/pf16bit 16, pfDevice and pf32bit 32); 16 and 32 bits become 24. An empty bitmap
// raises EInvalidGraphic ("Bitmap image is not valid").
KitBitmapInfoHeader BitmapInfoHeaderFor(const KitBitmap& bitmap, int colours);
// The BMP file image at the depth BitmapInfoHeaderFor gives. Up to 8 bits the colour table is
// palette or, when it is empty, the standard palette of that depth (KitStandardPalette).
QByteArray BitmapToBmpFileImage(const KitBitmap& bitmap, const QList<QRgb>& palette, int colours);
// Writes the BMP file image, preceded by its whole size as Int32 when with_prefix.
void StreamWriteBmpImage(KitStream& stream, const KitBitmap& bitmap, const QList<QRgb>& palette,
                         int colours, bool with_prefix);

// The bitmap's own save: a BMP file image at its own depth (pf1bit, pf4bit and pf8bit with their
// colour table, pf24bit 24 bits, pf32bit 32 bits with the fourth byte, any other format 24
// bits). An empty bitmap saves as nothing.
QByteArray KitBitmapSaveToBytes(const KitBitmap& bitmap);
// Loads a BMP file image; the pixel format follows its bit count. No bytes give an empty bitmap.
void KitBitmapLoadFromBytes(KitBitmap& bitmap, const QByteArray& bytes);

// colours -1 is the bitmap's own save. Compressed, a pf1bit bitmap is always written with 2
// colours; uncompressed it keeps the count asked for.
void StreamWriteBitmapPayload(KitStream& stream, const KitBitmap& bitmap, bool compressed,
                              int colours);
void StreamReadBitmapPayload(KitStream& stream, KitBitmap& bitmap, bool compressed);

// The lines, each followed by CR LF (the last one too).
void StreamWriteStringsPayload(KitStream& stream, const KitStrings& strings, bool compressed);
void StreamReadStringsPayload(KitStream& stream, KitStrings& strings, bool compressed);

// The complete RIFF image.
void StreamWriteWavePayload(KitStream& stream, const TKitWave& wave, bool compressed);
void StreamReadWavePayload(KitStream& stream, TKitWave& wave, bool compressed);

// The compressed stream of bytes (method 0), and back (the whole of what it unpacks to, charged
// to the stream's build allowance as it unpacks).
void StreamWriteCompressedBytes(KitStream& stream, const QByteArray& bytes);
QByteArray StreamReadCompressedBytes(KitStream& stream);
// Int32 count, then the bytes; and back.
void StreamWriteSizedBytes(KitStream& stream, const QByteArray& bytes);
QByteArray StreamReadSizedBytes(KitStream& stream);
