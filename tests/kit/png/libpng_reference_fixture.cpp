/*
 * Decodes and writes PNG files through libpng so tests have a reference to compare against. It
 * also splits files into raw chunks and rejoins them, and finds fixture files. DecodeWithLibpng
 * feeds a byte array to libpng through the ReadData callback. Errors go through OnError into an
 * ErrorState, which jumps back to the caller's setjmp branch. Transforms are set so that rows come
 * out as 8-bit RGBA. WriteWithLibpng does the reverse with WriteData, appending to a QByteArray.
 * SplitChunks and JoinChunks let a test edit, damage or reorder chunks and build a file again.
 */
#include "libpng_reference.h"

#include <QDir>
#include <QFile>

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <csetjmp>
#include <cstring>

namespace {

// Read cursor that ReadData moves forward; it points at the caller's array and does not own it, so
// the array must outlive the read struct.
struct ReadSource
{
    const QByteArray* data;
    // Offset of the next byte to hand to libpng; ReadData raises an error rather than let it pass
    // data->size().
    qsizetype position = 0;
};

// Passed to libpng as its error pointer, so OnError and OnWarning write into the caller's local
// state.
struct ErrorState
{
    QString message;
    // When set, the first warning is kept as a failure message too.
    bool strict = false;
};

// libpng read callback: copies exactly length bytes or ends the read through png_error, which does
// not return here.
void ReadData(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    // A short file stops here instead of reading past the buffer: with 20 bytes and position 16, a
    // request for 8 bytes fails.
    if (source->position + static_cast<qsizetype>(length) > source->data->size())
        png_error(png, "Read past the end");
    std::memcpy(out, source->data->constData() + source->position, length);
    source->position += static_cast<qsizetype>(length);
}

// Overwrites any kept warning, so the reported message is the error that stopped the read or
// write.
void OnError(png_structp png, png_const_charp message)
{
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    state->message = QString::fromLatin1(message);
    // An error handler must not return to libpng; this lands in the setjmp branch of
    // DecodeWithLibpng or WriteWithLibpng.
    png_longjmp(png, 1);
}

// Warnings never stop libpng; in strict mode only the first one is kept, and the decode finishes
// and then reports ok as false.
void OnWarning(png_structp png, png_const_charp message)
{
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    if (state->strict && state->message.isEmpty())
        state->message = QStringLiteral("warning: ") + QString::fromLatin1(message);
}

// Write callback: appends each block libpng produces to the QByteArray set with png_set_write_fn.
void WriteData(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

// Output goes to memory, so there is nothing to flush.
void Flush(png_structp) {}

} // namespace

// Returns ok false with the error text on any libpng error, and also in strict mode when a warning
// was seen, even though the pixels were filled.
ReferencePicture DecodeWithLibpng(const QByteArray& file, bool strict)
{
    ReferencePicture picture;
    ErrorState state;
    state.strict = strict;
    ReadSource source{&file};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    // setjmp returns 0 on the way in and nonzero when OnError jumps back; that branch frees the
    // libpng structs and returns the message.
    if (setjmp(png_jmpbuf(png)))
    {
        picture.ok = false;
        picture.error = state.message;
        png_destroy_read_struct(&png, &info, nullptr);
        return picture;
    }
    png_set_read_fn(png, &source, ReadData);
    if (strict)
        png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_read_info(png, info);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    picture.colorType = png_get_color_type(png, info);
    picture.bitDepth = png_get_bit_depth(png, info);
    // fileGamma keeps its default when there is no gAMA chunk; libpng's fixed point is gamma times
    // 100000, so 1/2.2 reads as 45455.
    png_fixed_point gamma = 0;
    if (png_get_gAMA_fixed(png, info, &gamma))
        picture.fileGamma = static_cast<std::uint32_t>(gamma);
    // Palette and low-depth images are expanded to 8 bits with tRNS turned into alpha, 16-bit
    // samples are cut to 8, grey becomes RGB, and an opaque 0xFF alpha is added after the colour
    // when there is none; every pixel is then 4 bytes.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image run the Adam7 passes itself, so interlaced files fill the rows the same
    // as plain ones.
    png_set_interlace_handling(png);
    // Applies the transforms above; it must come after them and before any rows are read.
    png_read_update_info(png, info);
    // One buffer of width*height*4 bytes, for example 24 bytes for 3x2, with one row pointer every
    // width*4 bytes.
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    rows.resize(static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rows[y] = picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4;
    png_read_image(png, rows.data());
    // Reads the chunks after the image data, so a bad CRC there still fails a strict decode.
    png_read_end(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    picture.ok = state.message.isEmpty();
    picture.error = state.message;
    return picture;
}

// Raises a sample to 1/(g*2.2), where g is file_gamma/100000. With 100000 the exponent is about
// 0.4545, so sample 64 gives 255*0.2510^0.4545 ≈ 136.07, stored as 136. With 45455 the exponent is
// about 1 and samples stay the same.
int LibpngGammaCorrect(int sample, std::uint32_t file_gamma)
{
    const double exponent = 1.0 / (file_gamma / 100000.0 * 2.2);
    // floor(x + 0.5) rounds halves upward.
    return static_cast<int>(std::floor(255.0 * std::pow(sample / 255.0, exponent) + 0.5));
}

// Negative settings in the request leave libpng's defaults; any libpng error gives an empty array.
QByteArray WriteWithLibpng(const LibpngWriteRequest& request)
{
    QByteArray out;
    ErrorState state;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    png_infop info = png_create_info_struct(png);
    // On an error any partial output is dropped and an empty array is returned.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteData, Flush);
    // filters is passed as libpng's filter mask.
    if (request.filters >= 0)
        png_set_filter(png, PNG_FILTER_TYPE_BASE, request.filters);
    if (request.level >= 0)
        png_set_compression_level(png, request.level);
    if (request.strategy >= 0)
        png_set_compression_strategy(png, request.strategy);
    // A bufferSize of zero or less keeps libpng's default buffer.
    if (request.bufferSize > 0)
        png_set_compression_buffer_size(png, static_cast<png_size_t>(request.bufferSize));
    png_set_IHDR(png, info, static_cast<png_uint_32>(request.width),
                 static_cast<png_uint_32>(request.height), request.bitDepth, request.colorType,
                 request.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // A gamma of 0 writes no gAMA chunk.
    if (request.gamma)
        png_set_gAMA_fixed(png, info, static_cast<png_fixed_point>(request.gamma));
    std::vector<png_color> palette;
    // The palette is flat RGB triples; 1 or 2 trailing bytes are ignored, so 7 bytes give 2
    // entries.
    for (std::size_t i = 0; i + 2 < request.palette.size(); i += 3)
        palette.push_back({request.palette[i], request.palette[i + 1], request.palette[i + 2]});
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    // Zero-filled, so fields the request does not set are written as 0.
    png_color_16 trans{};
    if (request.transparentGrey)
        trans.gray = *request.transparentGrey;
    if (request.transparentColor)
    {
        trans.red = (*request.transparentColor)[0];
        trans.green = (*request.transparentColor)[1];
        trans.blue = (*request.transparentColor)[2];
    }
    // Palette alpha wins; the grey or colour tRNS form is used only when there is no palette
    // alpha.
    if (!request.paletteAlpha.empty())
        png_set_tRNS(png, info, const_cast<png_bytep>(request.paletteAlpha.data()),
                     static_cast<int>(request.paletteAlpha.size()), nullptr);
    else if (request.transparentGrey || request.transparentColor)
        png_set_tRNS(png, info, nullptr, 0, &trans);
    png_write_info(png, info);
    // Bytes per row for the IHDR values, for example 15 for 5 pixels of 8-bit RGB; request.rows
    // must hold height rows packed at this stride.
    const std::size_t row_bytes = png_get_rowbytes(png, info);
    std::vector<png_bytep> rows(static_cast<std::size_t>(request.height));
    for (int y = 0; y < request.height; ++y)
        rows[y] = const_cast<png_bytep>(request.rows.data()) + y * row_bytes;
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Starts at offset 8 past the signature without checking it. It stops at the first chunk whose
// stated length runs past the end, so trailing bytes are dropped. Chunks with bad CRCs are kept
// and flagged.
std::vector<RawChunk> SplitChunks(const QByteArray& file)
{
    std::vector<RawChunk> chunks;
    const auto* p = reinterpret_cast<const std::uint8_t*>(file.constData());
    qsizetype pos = 8;
    // 12 bytes is the length, type and CRC around the data.
    while (pos + 12 <= file.size())
    {
        const std::uint32_t length =
            (p[pos] << 24) | (p[pos + 1] << 16) | (p[pos + 2] << 8) | p[pos + 3];
        // The sum is done in 64 bits, so a length such as 0xFFFFFFFF ends the loop instead of
        // wrapping.
        if (pos + 12 + static_cast<qint64>(length) > file.size())
            break;
        RawChunk chunk;
        chunk.type = file.mid(pos + 4, 4);
        chunk.data = file.mid(pos + 8, length);
        const std::uint8_t* c = p + pos + 8 + length;
        const std::uint32_t stored = (c[0] << 24) | (c[1] << 16) | (c[2] << 8) | c[3];
        // The CRC covers type and data but not the length field.
        chunk.crcOk = crc32(0, p + pos + 4, length + 4) == stored;
        chunks.push_back(chunk);
        pos += 12 + length;
    }
    return chunks;
}

// Writes the standard signature and then each chunk with its length and CRC worked out again. A
// file that SplitChunks reads whole, with that signature and correct CRCs, comes back byte for
// byte.
QByteArray JoinChunks(const std::vector<RawChunk>& chunks)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    for (const RawChunk& chunk : chunks)
    {
        const QByteArray body = chunk.type + chunk.data;
        const auto length = static_cast<std::uint32_t>(chunk.data.size());
        // crcOk is ignored and every chunk gets a correct CRC, so a test that wants a bad CRC must
        // patch the bytes afterwards.
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(body.constData()), body.size()));
        // The length and CRC are written big-endian, most significant byte first.
        const char head[4] = {char(length >> 24), char(length >> 16), char(length >> 8),
                              char(length)};
        const char tail[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
        out.append(head, 4).append(body).append(tail, 4);
    }
    return out;
}

// The root is the source directory fixed at build time by QUORVID_SOURCE_DIR; nothing checks that
// the path exists.
QString FixturePath(const QString& relative_path)
{
    return QStringLiteral(QUORVID_SOURCE_DIR "/tests/kit/png/fixtures/") + relative_path;
}

// A file that cannot be opened returns an empty array, the same as an empty file.
QByteArray ReadFixture(const QString& relative_path)
{
    QFile file(FixturePath(relative_path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Gives paths relative to the fixtures folder, sorted by name, for regular *.png files only; a
// missing folder gives an empty list.
std::vector<QString> PngSuiteFiles(const QString& folder)
{
    std::vector<QString> files;
    const QDir dir(FixturePath(QStringLiteral("pngsuite/") + folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        files.push_back(QStringLiteral("pngsuite/") + folder + QLatin1Char('/') + name);
    return files;
}
