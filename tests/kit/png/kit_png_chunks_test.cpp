/*
 * Tests the kit's PNG chunk reader and writer. Each test builds a file with libpng, splits it into
 * raw chunks, changes one chunk or byte, joins the chunks again and loads the result. Checks cover
 * header validation and the picture-memory cap, chunk order and lengths, image data spread over
 * several IDAT chunks, palette and transparency sizes and kinds, the state a failed load leaves
 * behind, and how ancillary, compressed-text and unknown chunks come back out of a save. Pixels
 * are compared with libpng's own decode, and ReadPixel packs red in the low byte, then green, then
 * blue.
 */
#include "kit_png_test_io.h"
#include "libpng_reference.h"

#include "kit/png/kit_png_big_endian.h"
#include "kit/png/kit_png_chunk_idat.h"
#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_chunk_plte.h"
#include "kit/png/kit_png_chunk_text.h"
#include "kit/png/kit_png_chunk_trns.h"
#include "kit/png/kit_png_info_chunks.h"

#include <QPainter>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

namespace {

// Samples run 0, 3, 6 and so on, so pixel (x, y) holds (y * width + x) * 3; in the default 8 x 8
// picture, pixel (3, 1) holds 33.
QByteArray SmallGrey(int width = 8, int height = 8)
{
    LibpngWriteRequest request;
    request.width = width;
    request.height = height;
    for (int i = 0; i < width * height; ++i)
        request.rows.push_back(static_cast<std::uint8_t>(i * 3));
    return WriteWithLibpng(request);
}

std::vector<RawChunk> WithChunk(std::vector<RawChunk> chunks, int at, const char* type,
                                const QByteArray& data)
{
    // The inserted chunk goes before index at, with crcOk set like the chunks around it.
    chunks.insert(chunks.begin() + at, RawChunk{type, data, true});
    return chunks;
}

QByteArray Be32(std::uint32_t v)
{
    QByteArray b(4, 0);
    // PNG stores chunk lengths and header fields big-endian.
    KitPNGWriteBE32(reinterpret_cast<std::uint8_t*>(b.data()), v);
    return b;
}

template <class Error> void ExpectLoadRaises(const QByteArray& bytes, const char* what)
{
    SCOPED_TRACE(what);
    TKitPNGObject png;
    EXPECT_THROW(LoadPng(png, bytes), Error);
}

TEST(KitPNGChunks, HeaderIsValidatedBeforeAnythingIsAllocated)
{
    // chunks[0] is the IHDR. Its 13 bytes are width (offset 0), height (4), bit depth (8), colour
    // type (9), compression (10), filter (11) and interlace (12).
    const std::vector<RawChunk> base = SplitChunks(SmallGrey());
    const auto with_header = [&](std::function<void(QByteArray&)> change) {
        std::vector<RawChunk> chunks = base;
        change(chunks[0].data);
        return JoinChunks(chunks);
    };
    const auto set32 = [](int at, std::uint32_t v) {
        return [=](QByteArray& d) { d.replace(at, 4, Be32(v)); };
    };
    const auto set8 = [](int at, int v) { return [=](QByteArray& d) { d[at] = char(v); }; };
    // A width above 65535 is refused as a size error, not as an invalid header.
    ExpectLoadRaises<EKitPNGSizeExceeds>(with_header(set32(0, 65536)), "width 65536");
    ExpectLoadRaises<EKitPNGSizeExceeds>(with_header(set32(4, 0xFFFFFFFF)), "height 2^32-1");
    ExpectLoadRaises<EKitPNGInvalidIHDR>(with_header(set32(0, 0)), "width 0");
    // Colour type 2 (RGB) at bit depth 1 is a combination PNG does not allow.
    ExpectLoadRaises<EKitPNGInvalidIHDR>(with_header([](QByteArray& d) { d[8] = 1, d[9] = 2; }),
                                         "RGB at 1 bit");
    ExpectLoadRaises<EKitPNGInvalidIHDR>(with_header(set8(9, 5)), "colour type 5");
    // chop(1) leaves the header 12 bytes long.
    ExpectLoadRaises<EKitPNGInvalidIHDR>(with_header([](QByteArray& d) { d.chop(1); }), "12 bytes");
    ExpectLoadRaises<EKitPNGUnknownCompression>(with_header(set8(10, 1)), "compression 1");
    ExpectLoadRaises<EKitPNGUnknownInterlace>(with_header(set8(12, 2)), "interlace 2");
    // 60000 x 60000 RGBA would need 13 GB: refused before allocating.
    ExpectLoadRaises<EKitPNGOutMemory>(with_header([](QByteArray& d) {
                                           d.replace(0, 8, Be32(60000) + Be32(60000));
                                           d[9] = 6;
                                       }),
                                       "60000 x 60000");
    // The picture memory (rows and alpha plane) may take 64 MiB: 4096 x 4096 RGBA just fits.
    const auto rgba = [&](int width) {
        return with_header([width](QByteArray& d) {
            d.replace(0, 8, Be32(width) + Be32(4096));
            d[9] = 6;
        });
    };
    // 4096 x 4096 at 4 bytes per pixel is 67,108,864 bytes, exactly 64 MiB; one more column adds
    // 4096 x 4 bytes and crosses the cap.
    ExpectLoadRaises<EKitPNGOutMemory>(rgba(4097), "4097 x 4096 RGBA");
    TKitPNGObject big;
    EXPECT_NO_THROW(LoadPng(big, rgba(4096)));
    EXPECT_EQ(big.GetWidth(), 4096);
    // The filter method is not checked.
    TKitPNGObject png;
    // Filter method 7 still loads.
    EXPECT_NO_THROW(LoadPng(png, with_header(set8(11, 7))));
}

TEST(KitPNGChunks, ChunkOrderAndLengthsOfUntrustedFilesAreChecked)
{
    const QByteArray good = SmallGrey();
    const std::vector<RawChunk> base = SplitChunks(good);
    // An empty stream fails on the 8-byte signature, as does a 7-byte one.
    ExpectLoadRaises<EKitPNGInvalidFileHeader>(QByteArray(), "empty stream");
    ExpectLoadRaises<EKitPNGInvalidFileHeader>(good.left(7), "short signature");
    ExpectLoadRaises<EKitPNGUnexpectedEnd>(good.left(8), "signature only");
    // A tEXt inserted at index 0 comes before the IHDR.
    ExpectLoadRaises<EKitPNGIHDRNotFirst>(JoinChunks(WithChunk(base, 0, "tEXt", "a\0b")),
                                          "text before the header");
    ExpectLoadRaises<EKitPNGInvalidIHDR>(JoinChunks(WithChunk(base, 1, "IHDR", base[0].data)),
                                         "a second header");
    // A length of 4 GiB from a 12-byte chunk header, and one just beyond the stream.
    QByteArray huge = good;
    // Offset 33 is the second chunk's length field: 8 signature bytes plus the 25-byte IHDR chunk
    // (4 length, 4 type, 13 data, 4 CRC).
    huge.replace(33, 4, Be32(0xFFFFFFF0));
    ExpectLoadRaises<EKitPNGUnexpectedEnd>(huge, "length 0xFFFFFFF0");
    huge.replace(33, 4, Be32(0x7FFFFFFF));
    ExpectLoadRaises<EKitPNGUnexpectedEnd>(huge, "length 2^31-1");
    // IEND has no data and takes 12 bytes, so dropping the last 12 removes it whole.
    ExpectLoadRaises<EKitPNGUnexpectedEnd>(good.left(good.size() - 12), "no IEND");
    // The final CRC cut off: the chunk's CRC belongs to the file.
    ExpectLoadRaises<EKitPNGUnexpectedEnd>(good.left(good.size() - 2), "IEND CRC cut");

    // Chunks read before an unexpected end stay listed and the picture can be cleared.
    TKitPNGObject png;
    EXPECT_THROW(LoadPng(png, good.left(good.size() - 12)), EKitPNGUnexpectedEnd);
    // The chunks read before the cut stay in the list, at least two of them.
    EXPECT_GE(png.Chunks().Count(), 2);
    png.ClearChunks();
    EXPECT_TRUE(png.GetEmpty());

    // A stream that is not a PNG leaves the picture empty.
    LoadPng(png, good);
    // The failed load replaces the good picture loaded just before.
    EXPECT_THROW(LoadPng(png, QByteArray("GIF89a..........")), EKitPNGInvalidFileHeader);
    EXPECT_TRUE(png.GetEmpty());
    EXPECT_THROW(png.HeaderChunk(), EKitPNGHeaderNotPresent);
}

TEST(KitPNGChunks, ImageDataRunsAcrossChunksAndStopsAtAnythingElse)
{
    LibpngWriteRequest request;
    request.width = 64;
    request.height = 64;
    request.colorType = 2;
    // A 200-byte buffer in the request yields several IDAT chunks, and the assertion confirms that
    // two of them are adjacent.
    request.bufferSize = 200;
    for (int i = 0; i < 64 * 64 * 3; ++i)
        request.rows.push_back(static_cast<std::uint8_t>((i * 7) ^ (i >> 5)));
    const QByteArray split = WriteWithLibpng(request);
    std::vector<RawChunk> chunks = SplitChunks(split);
    int first_idat = 0;
    while (chunks[first_idat].type != "IDAT")
        ++first_idat;
    ASSERT_EQ(chunks[first_idat + 1].type, "IDAT");

    TKitPNGObject png;
    LoadPng(png, split);
    const ReferencePicture ref = DecodeWithLibpng(split, true);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(png.ReadPixel(x, y),
                      ref.Pixel(x, y)[0] | (ref.Pixel(x, y)[1] << 8) | (ref.Pixel(x, y)[2] << 16));

    // An ancillary chunk between two IDAT chunks ends the image data, so the second IDAT is
    // refused.
    ExpectLoadRaises<EKitPNGMissingMultipleIDAT>(
        JoinChunks(WithChunk(chunks, first_idat + 1, "tEXt", QByteArray("Comment\0x", 9))),
        "text between image data chunks");

    // Damaged compressed data raises the zlib error with its description.
    std::vector<RawChunk> damaged = chunks;
    // Bytes 0 and 1 of the first IDAT are the zlib header; overwriting the next two corrupts the
    // start of the deflate data.
    damaged[first_idat].data[2] = char(0xFF);
    damaged[first_idat].data[3] = char(0xFF);
    try
    {
        LoadPng(png, JoinChunks(damaged));
        ADD_FAILURE() << "loaded";
    }
    catch (const EKitPNGZLIBError& e)
    {
        // -3 is zlib's Z_DATA_ERROR; the kit's message carries zlib's text and code after
        // "Description:".
        EXPECT_TRUE(std::string(e.what()).find("\r\n Description: data error (-3)") !=
                    std::string::npos)
            << e.what();
    }

    // The stream's Adler-32 check is reached after the last row.
    std::vector<RawChunk> bad_adler = SplitChunks(SmallGrey());
    for (RawChunk& chunk : bad_adler)
        if (chunk.type == "IDAT")
            chunk.data[chunk.data.size() - 1] = char(chunk.data.back() ^ 0x55);
    ExpectLoadRaises<EKitPNGZLIBError>(JoinChunks(bad_adler), "bad Adler-32");

    // A stream that ends early leaves the remaining rows blank.
    QByteArray rows(8 * 9, char(0x7F));
    for (int y = 0; y < 8; ++y)
        rows[y * 9] = 0;
    uLongf size = compressBound(rows.size());
    QByteArray compressed(static_cast<qsizetype>(size), 0);
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size,
             reinterpret_cast<const Bytef*>(rows.constData()), rows.size());
    compressed.resize(static_cast<qsizetype>(size));
    std::vector<RawChunk> tall = SplitChunks(SmallGrey());
    // The header now claims 16 rows, while the stream holds only 8.
    tall[0].data.replace(0, 8, Be32(8) + Be32(16));
    for (RawChunk& chunk : tall)
        if (chunk.type == "IDAT")
            chunk.data = compressed;
    LoadPng(png, JoinChunks(tall));
    // Row 7, the last one decoded, reads 0x7F7F7F; row 8 and the rows after it were never filled
    // and read 0.
    EXPECT_EQ(png.ReadPixel(0, 7), 0x7F7F7F);
    EXPECT_EQ(png.ReadPixel(0, 8), 0);
}

TEST(KitPNGChunks, PaletteAndTransparencySizesAreChecked)
{
    const std::vector<RawChunk> base = SplitChunks(ReadFixture("pngsuite/primary/basn3p08.png"));
    int plte = 0;
    while (base[plte].type != "PLTE")
        ++plte;
    // 769 bytes exceeds 256 entries of 3 bytes (768), and 10 is not a multiple of 3.
    for (int size : {769, 10})
    {
        std::vector<RawChunk> chunks = base;
        chunks[plte].data = QByteArray(size, 0);
        ExpectLoadRaises<EKitPNGInvalidPalette>(JoinChunks(chunks), "PLTE size");
    }
    ExpectLoadRaises<EKitPNGInvalidPalette>(
        JoinChunks(WithChunk(base, plte + 1, "tRNS", QByteArray(257, 0))), "tRNS of 257");

    TKitPNGObject png;
    LoadPng(png, JoinChunks(base));
    const auto* palette = png.Chunks().FindChunk<TKitPNGChunkPLTE>();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->Count(), 256);
    try
    {
        // Entries run from 0 to Count() - 1, so 256 is one past the end.
        palette->Item(256);
        ADD_FAILURE();
    }
    catch (const EKitPNGError& e)
    {
        EXPECT_STREQ(e.what(), "There is no such palette entry.");
    }
    try
    {
        TKitPNGChunkPLTE copy(&png);
        // Item(0) is the header chunk, which a PLTE copy cannot take.
        copy.Assign(*png.Chunks().Item(0));
        ADD_FAILURE();
    }
    catch (const EKitPNGError& e)
    {
        EXPECT_STREQ(e.what(), "The chunks must be compatible to be assigned.");
    }
}

// Every call a picture offers, as a program makes them after a load: none may read out of bounds
// (the sanitizers watch) or fail other than with a kit error.
void UseEverything(TKitPNGObject& png)
{
    png.TransparencyKind();
    png.TransparentColor();
    for (int y = 0; y < std::min(png.GetHeight(), 64); y += 3)
        for (int x = 0; x < std::min(png.GetWidth(), 64); x += 3)
        {
            try
            {
                png.ReadPixel(x, y);
            }
            catch (const EKitPNGError&)
            {
                // A palette index beyond the palette.
            }
        }
    QImage canvas(16, 16, QImage::Format_RGB32);
    canvas.fill(0);
    {
        QPainter painter(&canvas);
        png.Draw(painter, {0, 0, 16, 16});
        // A destination far larger than the 16 x 16 canvas, starting off it, makes Draw clip.
        png.Draw(painter, {-100, -100, 5000, 5000});
    }
    png.AssignTo();
    const QByteArray saved = SavePng(png);
    TKitPNGObject copy;
    copy.Assign(&png);
    // A copy made by Assign must save byte for byte what its source saves.
    EXPECT_EQ(SavePng(copy), saved);
    try
    {
        LoadPng(copy, saved);
    }
    catch (const KitException&)
    {
        // What was left of a damaged file need not make a whole one.
    }
    png.ClearChunks();
}

// A load that fails leaves a consistent picture behind, safe for every later call: the chunk that
// raised is dropped, and a header whose image data never came keeps no picture memory.
TEST(KitPNGChunks, AFailedLoadLeavesAPictureSafeForEveryLaterCall)
{
    const std::vector<RawChunk> palette = SplitChunks(ReadFixture("pngsuite/primary/basn3p08.png"));
    int plte = 0;
    while (palette[plte].type != "PLTE")
        ++plte;
    // 65535 x 8000 at one bit: 65 MB of picture for a 33-byte file; at 32767 rows, 268 MB.
    const QByteArray huge_header = Be32(65535) + Be32(8000) + QByteArray("\x01\0\0\0\0", 5);
    QByteArray huger_header = huge_header;
    huger_header.replace(4, 4, Be32(32767));
    std::vector<RawChunk> bad_palette = palette;
    bad_palette[plte].data = QByteArray(10, 0);
    std::vector<RawChunk> interlace = palette;
    // Byte 12 of the IHDR is the interlace method, and 2 is not one PNG defines.
    interlace[0].data[12] = 2;
    // The compressed data's own check (Adler-32) damaged: every row reads, then zlib refuses.
    std::vector<RawChunk> check = SplitChunks(SmallGrey());
    for (RawChunk& chunk : check)
        if (chunk.type == "IDAT")
            chunk.data[chunk.data.size() - 1] = static_cast<char>(chunk.data.back() ^ 0x55);

    struct Case
    {
        const char* name;
        QByteArray file;
        std::function<void(TKitPNGObject&, const QByteArray&)> load;
        std::function<void(const TKitPNGObject&)> state;
    };
    // decltype(error) turns a default-constructed instance into the exception type that
    // EXPECT_THROW needs.
    const auto raises = [](auto error) {
        return [error](TKitPNGObject& png, const QByteArray& bytes) {
            EXPECT_THROW(LoadPng(png, bytes), decltype(error));
        };
    };
    // A header whose image data never arrived stays listed but holds no picture memory, which
    // shows as a null Dib.
    const auto no_picture_memory = [](const TKitPNGObject& png) {
        ASSERT_TRUE(png.HasHeader());
        EXPECT_TRUE(png.HeaderChunk().Dib().IsNull());
    };
    const Case cases[] = {
        {"tRNS of 400 entries",
         JoinChunks(WithChunk(palette, plte + 1, "tRNS", QByteArray(400, 0))),
         raises(EKitPNGInvalidPalette()),
         [](const TKitPNGObject& png) {
             EXPECT_EQ(png.Chunks().FindChunk<TKitPNGChunktRNS>(), nullptr);
             EXPECT_EQ(png.TransparencyKind(), TKitPNGTransparencyKind::ptmNone);
         }},
        {"PLTE of 10 bytes", JoinChunks(bad_palette), raises(EKitPNGInvalidPalette()),
         [](const TKitPNGObject& png) {
             EXPECT_EQ(png.Chunks().FindChunk<TKitPNGChunkPLTE>(), nullptr);
         }},
        {"header of 65535 x 8000 and nothing after it",
         JoinChunks({RawChunk{"IHDR", huge_header, true}}), raises(EKitPNGUnexpectedEnd()),
         no_picture_memory},
        {"header of 65535 x 8000 and the end",
         JoinChunks({RawChunk{"IHDR", huge_header, true}, RawChunk{"IEND", {}, true}}),
         raises(EKitPNGNoImageData()), no_picture_memory},
        {"header of 65535 x 32767", JoinChunks({RawChunk{"IHDR", huger_header, true}}),
         raises(EKitPNGOutMemory()), [](const TKitPNGObject& png) { EXPECT_TRUE(png.GetEmpty()); }},
        {"unknown interlace", JoinChunks(interlace), raises(EKitPNGUnknownInterlace()),
         [](const TKitPNGObject& png) { EXPECT_TRUE(png.GetEmpty()); }},
        {"damaged data check", JoinChunks(check), raises(EKitPNGZLIBError()),
         [](const TKitPNGObject& png) {
             // The rows read stay, and the picture can still be written whole.
             EXPECT_EQ(png.ReadPixel(3, 1), 0x212121);
             EXPECT_NE(png.Chunks().FindChunk<TKitPNGChunkIDAT>(), nullptr);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TKitPNGObject png;
        // Each case loads into a fresh picture, checks the state left behind, and then runs every
        // later call on it.
        c.load(png, c.file);
        c.state(png);
        UseEverything(png);
    }
}

TEST(KitPNGChunks, PaletteTransparencyIsSingleColourOnlyForOneClearEntry)
{
    struct Case
    {
        std::vector<std::uint8_t> alpha;
        TKitPNGTransparencyKind kind;
    };
    // Bit transparency needs exactly one entry at 0, with every other listed entry at 255; a
    // second clear entry, or any value in between, makes it partial.
    const Case cases[] = {
        {{255, 0, 255}, TKitPNGTransparencyKind::ptmBit},
        {{0}, TKitPNGTransparencyKind::ptmBit},
        {{255, 128, 255}, TKitPNGTransparencyKind::ptmPartial},
        {{0, 0}, TKitPNGTransparencyKind::ptmPartial},
        {{0, 200}, TKitPNGTransparencyKind::ptmPartial},
    };
    for (const Case& c : cases)
    {
        LibpngWriteRequest request;
        request.width = 4;
        request.colorType = 3;
        // Three palette entries (9 bytes), used by four pixels with indices 0, 1, 2 and 1.
        request.palette = {10, 20, 30, 40, 50, 60, 70, 80, 90};
        request.paletteAlpha = c.alpha;
        request.rows = {0, 1, 2, 1};
        TKitPNGObject png;
        LoadPng(png, WriteWithLibpng(request));
        // The trace prints the alpha count and entry 1, or entry 0 when only one entry is given.
        EXPECT_EQ(png.TransparencyKind(), c.kind)
            << c.alpha.size() << " " << int(c.alpha[1 % c.alpha.size()]);
    }
    TKitPNGObject png;
    LoadPng(png, ReadFixture("pngsuite/primary/tp1n3p08.png"));
    EXPECT_EQ(png.TransparencyKind(), TKitPNGTransparencyKind::ptmBit);
    LoadPng(png, ReadFixture("pngsuite/primary/tm3n3p02.png"));
    EXPECT_EQ(png.TransparencyKind(), TKitPNGTransparencyKind::ptmPartial);
}

TEST(KitPNGChunks, SixteenBitTransparentColourComparesTheHighByte)
{
    for (int color_type : {0, 2})
    {
        SCOPED_TRACE(color_type);
        LibpngWriteRequest request;
        request.width = 3;
        request.colorType = color_type;
        request.bitDepth = 16;
        // Grey has one 16-bit channel and RGB has three, each written high byte first.
        const int channels = color_type == 2 ? 3 : 1;
        // 0x1234 (transparent), 0x12FF (same high byte), 0x5678.
        for (std::uint16_t v : {0x1234, 0x12FF, 0x5678})
            for (int c = 0; c < channels; ++c)
                request.rows.insert(request.rows.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
        if (color_type == 0)
            request.transparentGrey = 0x1234;
        else
            request.transparentColor = std::array<std::uint16_t, 3>{0x1234, 0x1234, 0x1234};
        TKitPNGObject png;
        LoadPng(png, WriteWithLibpng(request));
        EXPECT_EQ(png.TransparencyKind(), TKitPNGTransparencyKind::ptmBit);
        // Only the high byte 0x12 of 0x1234 enters the transparent colour, repeated in red, green
        // and blue.
        EXPECT_EQ(png.TransparentColor(), 0x121212);
        EXPECT_EQ(png.ReadPixel(0, 0), png.TransparentColor());
        // 0x5678 has high byte 0x56, so it stays visible.
        EXPECT_NE(png.ReadPixel(2, 0), png.TransparentColor());
    }
    // Two-bit grey looks its transparent level up on the spread ramp: 2 is grey 170.
    LibpngWriteRequest request;
    request.width = 4;
    request.bitDepth = 2;
    // 0x1B is 00 01 10 11 as 2-bit samples, so the four pixels hold 0, 1, 2 and 3.
    request.rows = {0x1B};
    request.transparentGrey = 2;
    TKitPNGObject png;
    LoadPng(png, WriteWithLibpng(request));
    // The 2-bit levels spread to 0, 85, 170 and 255.
    EXPECT_EQ(png.TransparentColor(), 0xAAAAAA);
    EXPECT_EQ(png.ReadPixel(2, 0), 0xAAAAAA);
}

// The transparent grey or colour is written as the saved picture stores it: at depth 16 the high
// byte with a low byte of 0, like every sample; 2-bit grey, saved at 4 bits, as its 4-bit sample.
// libpng then hides in the saved file the pixels the kit hid.
TEST(KitPNGChunks, TransparencyIsWrittenInTheTermsOfTheSavedPicture)
{
    struct Case
    {
        const char* name;
        int color_type, bit_depth;
        std::vector<std::uint16_t> samples; // one per pixel (grey, or red = green = blue)
        std::uint16_t transparent;
        QByteArray saved_trns;
        std::vector<int> saved_alpha;
    };
    // Each value is written as two big-endian bytes, the layout of a tRNS chunk for grey or
    // colour.
    const auto be16 = [](std::initializer_list<int> values) {
        QByteArray bytes;
        for (int v : values)
            bytes.append(char(v >> 8)).append(char(v));
        return bytes;
    };
    const Case cases[] = {
        {"2-bit grey", 0, 2, {0, 1, 2, 3}, 2, be16({10}), {255, 255, 0, 255}},
        {"16-bit grey", 0, 16, {0x1234, 0x12FF, 0x5678}, 0x1234, be16({0x1200}), {0, 0, 255}},
        {"16-bit colour",
         2,
         16,
         {0x1234, 0x12FF, 0x5678},
         0x1234,
         be16({0x1200, 0x1200, 0x1200}),
         {0, 0, 255}},
        {"8-bit colour", 2, 8, {0x12, 0x13, 0x56}, 0x12, be16({0x12, 0x12, 0x12}), {0, 255, 255}},
        {"4-bit grey", 0, 4, {0, 9, 15, 9}, 9, be16({9}), {255, 0, 255, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LibpngWriteRequest request;
        request.width = static_cast<int>(c.samples.size());
        request.colorType = c.color_type;
        request.bitDepth = c.bit_depth;
        const int channels = c.color_type == 2 ? 3 : 1;
        if (c.bit_depth < 8)
        {
            // Low-depth samples are packed most significant first. Sample i goes into byte i *
            // depth / 8, shifted left by 8 - depth - (i * depth) % 8; at depth 2, sample 2 lands
            // in byte 0 shifted by 2.
            request.rows.assign((request.width * c.bit_depth + 7) / 8, 0);
            for (int i = 0; i < request.width; ++i)
                request.rows[i * c.bit_depth / 8] |= static_cast<std::uint8_t>(
                    c.samples[i] << (8 - c.bit_depth - (i * c.bit_depth) % 8));
        }
        else
        {
            for (std::uint16_t v : c.samples)
                for (int k = 0; k < channels; ++k)
                {
                    // 16-bit samples are written high byte then low; 8-bit samples take only the
                    // low byte.
                    if (c.bit_depth == 16)
                        request.rows.push_back(static_cast<std::uint8_t>(v >> 8));
                    request.rows.push_back(static_cast<std::uint8_t>(v));
                }
        }
        if (c.color_type == 0)
            request.transparentGrey = c.transparent;
        else
            request.transparentColor =
                std::array<std::uint16_t, 3>{c.transparent, c.transparent, c.transparent};
        TKitPNGObject png;
        LoadPng(png, WriteWithLibpng(request));
        const QByteArray saved = SavePng(png);
        int written = 0;
        for (const RawChunk& chunk : SplitChunks(saved))
        {
            if (chunk.type == "tRNS")
            {
                EXPECT_EQ(chunk.data.toHex(), c.saved_trns.toHex());
                ++written;
            }
        }
        // The save must write exactly one tRNS.
        EXPECT_EQ(written, 1);
        const ReferencePicture ref = DecodeWithLibpng(saved, true);
        ASSERT_TRUE(ref.ok) << ref.error.toStdString();
        for (int x = 0; x < ref.width; ++x)
        {
            // Index 3 of libpng's RGBA pixel is its alpha.
            EXPECT_EQ(ref.Pixel(x, 0)[3], c.saved_alpha[x]) << x;
            // The kit hides the same pixels, by colour too.
            EXPECT_EQ(png.ReadPixel(x, 0) == png.TransparentColor(), c.saved_alpha[x] == 0) << x;
        }
    }
}

TEST(KitPNGChunks, AncillaryChunksSurviveALoadAndSave)
{
    const QByteArray original = ReadFixture("pngtest.png");
    TKitPNGObject png;
    LoadPng(png, original);
    const std::vector<RawChunk> before = SplitChunks(original);
    const std::vector<RawChunk> after = SplitChunks(SavePng(png));
    std::vector<RawChunk> expected;
    // The saved file should match the original chunk for chunk and in order, apart from cHRM,
    // which does not come back, and IDAT, which is compared as pixels elsewhere.
    for (const RawChunk& chunk : before)
        if (chunk.type != "cHRM" && chunk.type != "IDAT")
            expected.push_back(chunk);
    std::vector<RawChunk> kept;
    for (const RawChunk& chunk : after)
    {
        EXPECT_TRUE(chunk.crcOk) << chunk.type.constData();
        EXPECT_NE(chunk.type, "cHRM");
        if (chunk.type != "IDAT")
            kept.push_back(chunk);
    }
    ASSERT_EQ(kept.size(), expected.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
    {
        SCOPED_TRACE(expected[i].type.constData());
        EXPECT_EQ(kept[i].type, expected[i].type);
        if (kept[i].type == "zTXt")
        {
            // Compressed again: the keyword and the inflated text are what count.
            const auto* z = png.Chunks().FindChunk<TKitPNGChunkzTXT>();
            ASSERT_TRUE(z);
            // A saved zTXt starts with the keyword, a NUL separator and compression method 0.
            EXPECT_TRUE(kept[i].data.startsWith(z->Keyword + '\0' + '\0'));
            EXPECT_FALSE(z->Text.isEmpty());
        }
        else
            EXPECT_EQ(kept[i].data, expected[i].data);
    }
    // The time's year keeps its byte order; the text its keyword and text.
    const auto* time = png.Chunks().FindChunk<TKitPNGChunktIME>();
    ASSERT_TRUE(time);
    EXPECT_GT(time->Year, 1990);
    const auto* text = png.Chunks().FindChunk<TKitPNGChunkTEXT>();
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->Keyword.isEmpty());
}

TEST(KitPNGChunks, CompressedTextIsCappedAndKeptRawBeyondTheCap)
{
    // The chunk body is the keyword "Comment", a NUL, compression method 0, then the text
    // compressed at level 9.
    const auto ztxt = [](const QByteArray& text) {
        uLongf size = compressBound(text.size());
        QByteArray compressed(static_cast<qsizetype>(size), 0);
        compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                  reinterpret_cast<const Bytef*>(text.constData()), text.size(), 9);
        compressed.resize(static_cast<qsizetype>(size));
        return QByteArray("Comment\0\0", 9) + compressed;
    };
    const std::vector<RawChunk> base = SplitChunks(SmallGrey());
    // 2 MiB of zeros inflate from a few kilobytes: the text is not decoded.
    const QByteArray bomb = ztxt(QByteArray(2 * 1024 * 1024, 'A'));
    TKitPNGObject png;
    LoadPng(png, JoinChunks(WithChunk(base, 1, "zTXt", bomb)));
    const auto* big = png.Chunks().FindChunk<TKitPNGChunkzTXT>();
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->KeepsRawData());
    EXPECT_TRUE(big->Text.isEmpty());
    // Past the cap the chunk keeps its compressed bytes and writes them back unchanged, at index 1
    // just as it was inserted.
    EXPECT_EQ(SplitChunks(SavePng(png))[1].data, bomb);

    LoadPng(png, JoinChunks(WithChunk(base, 1, "zTXt", ztxt("small text"))));
    auto* small = png.Chunks().FindChunk<TKitPNGChunkzTXT>();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Keyword, "Comment");
    EXPECT_EQ(small->Text, "small text");
    // An empty text is written as one blank.
    small->Text.clear();
    TKitPNGObject again;
    LoadPng(again, SavePng(png));
    EXPECT_EQ(again.Chunks().FindChunk<TKitPNGChunkzTXT>()->Text, " ");
}

TEST(KitPNGChunks, UnknownChunksAreWrittenBackAsRead)
{
    const std::vector<RawChunk> base = SplitChunks(SmallGrey());
    // The explicit length of ten keeps the trailing NUL as part of the data.
    const QByteArray data("\x01\x02private\x00", 10);
    TKitPNGObject png;
    // A chunk type the kit does not interpret, placed right after the header.
    LoadPng(png, JoinChunks(WithChunk(base, 1, "prVt", data)));
    const std::vector<RawChunk> saved = SplitChunks(SavePng(png));
    EXPECT_EQ(saved[1].type, "prVt");
    EXPECT_EQ(saved[1].data, data);
    EXPECT_TRUE(saved[1].crcOk);
    // A bad CRC on any chunk does not stop the load.
    QByteArray bad = JoinChunks(WithChunk(base, 1, "prVt", data));
    // 33 is where the inserted chunk starts, 8 skips its length and type, and 10 skips its data,
    // so the bit flipped is in the first byte of its CRC.
    bad[33 + 8 + 10] = char(bad[33 + 8 + 10] ^ 1);
    EXPECT_NO_THROW(LoadPng(png, bad));
}

} // namespace
