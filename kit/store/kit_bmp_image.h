#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// BMP file images as the kit's streams hold them: the 14-byte file header, a 40-byte
// BITMAPINFOHEADER, the colour table (B, G, R, 0 per entry, 2^bits entries, only up to 8 bits)
// and the rows bottom-up, each padded to 4 bytes. Pictures here are QImages in the layouts
// KitBitmap uses.

// The palettes pictures are written with when no palette is given: 1 bit black and white; 4 bits
// the 16 VGA colours (black, dark red, dark green, dark yellow, dark blue, dark magenta, dark
// cyan, light grey C0, grey 80, red, green, yellow, blue, magenta, cyan, white); 8 bits those 16,
// then a 6 x 6 x 6 colour cube (levels 00 33 66 99 CC FF, red slowest, entries 16-231) and 24
// greys from 08 to EE in steps of 10 (entries 232-255).
QList<QRgb> KitStandardPalette(int bit_count);
// The entry of palette nearest to colour (squared distance in R, G, B; the lower index on ties).
int KitNearestPaletteIndex(const QList<QRgb>& palette, QRgb colour);

// The BMP file image of image at bit_count 1, 4, 8, 24 or 32. Up to 8 bits the colour table is
// palette (cut or padded with black to 2^bit_count entries), or the standard palette when
// palette is empty; pixels of an indexed image whose colour table is that palette keep their
// index, others take the nearest entry. A 1-bit table of white and black is written black and
// white. 24 bits are B, G, R; 32 bits B, G, R and the fourth byte.
QByteArray KitBmpEncode(const QImage& image, int bit_count, const QList<QRgb>& palette);

struct KitBmpPicture
{
    QImage image;
    int bit_count = 0; // biBitCount of the file
};

// Reads a BMP file image. Uncompressed 1/4/8/24/32-bit images with the 40-byte header are read
// here, keeping every byte (the fourth byte of 32-bit pixels too); other BMP kinds (RLE, 16 bits,
// bit fields, other header sizes) go to Qt's reader. The data are outside input: sizes and
// offsets are checked against the data, and the picture against kKitMaxBmpPixels (64 MB at 32
// bits, however few bytes a 1-bit or RLE picture takes), before anything is allocated; a picture
// that cannot be read, or is larger, raises EInvalidGraphic ("Bitmap image is not valid").
constexpr qint64 kKitMaxBmpPixels = qint64(1) << 24;
KitBmpPicture KitBmpDecode(const QByteArray& data);
// The bytes the picture KitBmpDecode(data) makes takes, read from the headers alone (what a
// reader charges before it decodes); 0 for data KitBmpDecode refuses.
qint64 KitBmpDecodedBytes(const QByteArray& data);
