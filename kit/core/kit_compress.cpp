/*
 * Writes and reads the kit's blocked compression format. StreamCompress reserves the Total field,
 * cuts the source into pieces, and codes each piece on its own with zlib or LZRW. Each piece goes
 * out as a size and bytes, and Total is written in afterwards. StreamDecompress checks Total and
 * each block size against what remains before reading, then unpacks each block into at most one
 * piece. ZCompressBuffer and ZDecompressBuffer wrap zlib for single blocks and turn zlib failures
 * into KitException.
 */
#include "kit/core/kit_compress.h"

#include "kit/core/kit_exception.h"
#include "kit/core/kit_lzrw.h"
#include "kit/core/kit_stream.h"

#include <zlib.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Marked noreturn so callers can end on it without a return value.
[[noreturn]] void ZlibFailed(int code)
{
    throw KitException("Compression error " + std::to_string(code));
}

int PieceSize(int method)
{
    // Only method 1 selects zlib; every other number takes the LZRW piece size.
    return method == 1 ? kKitZlibPieceSize : kKitLzrwPieceSize;
}

} // namespace

QByteArray ZCompressBuffer(const void* data, int size)
{
    // Negative sizes are reported as zlib's buffer error, -5.
    if (size < 0)
        ZlibFailed(Z_BUF_ERROR);
    // compressBound is zlib's worst case for this input; the array is trimmed to the real size
    // after compressing.
    uLongf packed_size = compressBound(static_cast<uLong>(size));
    QByteArray packed(static_cast<qsizetype>(packed_size), Qt::Uninitialized);
    const int result = compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                                 static_cast<const Bytef*>(data), static_cast<uLong>(size), 9);
    // zlib reports failures as negative codes.
    if (result < 0)
        ZlibFailed(result);
    packed.truncate(static_cast<qsizetype>(packed_size));
    return packed;
}

QByteArray ZDecompressBuffer(const void* data, int size, int max_size)
{
    if (size < 0 || max_size < 0)
        ZlibFailed(Z_BUF_ERROR);
    // Zero-initialised so zalloc, zfree and opaque are null, which tells zlib to use its default
    // allocators.
    z_stream stream{};
    int result = inflateInit(&stream);
    if (result < 0)
        ZlibFailed(result);
    // One byte more than allowed, so a stream that does not fit is told from one that fills
    // the piece exactly.
    QByteArray output(max_size + 1, Qt::Uninitialized);
    // zlib's next_in is not const; inflate only reads through it.
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    // One call with Z_FINISH, since all input and the whole output buffer are given at once.
    result = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    // Frees zlib's state before any throw below.
    inflateEnd(&stream);
    // Success needs a finished stream that fits: with max_size 32767 a stream giving 32768 bytes
    // fails, and so does one cut short.
    if (result == Z_STREAM_END && produced <= static_cast<uLong>(max_size))
    {
        output.truncate(static_cast<qsizetype>(produced));
        return output;
    }
    // Non-negative results such as Z_OK or Z_NEED_DICT are reported as -5.
    ZlibFailed(result < 0 ? result : Z_BUF_ERROR);
}

void StreamCompress(KitStream& source, KitStream& dest, std::int64_t count, int method)
{
    // Remembers where Total goes so it can be written in once known.
    const qint64 start = dest.Position();
    dest.WriteInt32(0); // Total, written when it is known
    const int piece_size = PieceSize(method);
    // Room for a piece plus the slack LzrwCompress may need.
    std::vector<std::uint8_t> packed(static_cast<std::size_t>(piece_size + kLzrwOutputSlack));
    std::int64_t total = 0;
    while (count > 0)
    {
        // Fewer bytes than asked means the source is running out; none ends the loop early.
        const QByteArray piece = source.ReadAvailable(std::min<std::int64_t>(count, piece_size));
        if (piece.isEmpty())
            break;
        int packed_size = 0;
        if (method == 1)
        {
            const QByteArray block =
                ZCompressBuffer(piece.constData(), static_cast<int>(piece.size()));
            // assign resizes the vector to the zlib block's exact size.
            packed.assign(block.begin(), block.end());
            packed_size = static_cast<int>(block.size());
        }
        else
        {
            // Restores full capacity before LzrwCompress writes into it.
            packed.resize(static_cast<std::size_t>(piece_size + kLzrwOutputSlack));
            packed_size = LzrwCompress(reinterpret_cast<const std::uint8_t*>(piece.constData()),
                                       packed.data(), static_cast<int>(piece.size()));
        }
        // Each block adds its 4-byte size field: a piece packed to 20000 bytes adds 20004, and
        // exceeding the 32-bit Total throws before writing.
        total += packed_size + 4;
        if (total > std::numeric_limits<std::int32_t>::max())
            throw EWriteError();
        dest.WriteInt32(packed_size);
        dest.WriteRaw(packed.data(), packed_size);
        // Counts the bytes actually read, not the bytes asked for.
        count -= piece.size();
    }
    const qint64 end = dest.Position();
    // Writes Total into the placeholder, then returns to the end so dest stands after the data.
    dest.Seek(start);
    dest.WriteInt32(static_cast<std::int32_t>(total));
    dest.Seek(end);
}

void StreamDecompress(KitStream& source, KitStream& dest, int method)
{
    // Total must fit in what remains, so the block loop cannot read past the source.
    std::int64_t total = source.ReadInt32();
    if (total < 0 || total > source.Remaining())
        throw EReadError();
    const int piece_size = PieceSize(method);
    std::vector<std::uint8_t> output(static_cast<std::size_t>(piece_size));
    while (total > 0)
    {
        // Fewer than 4 bytes cannot hold a block size.
        if (total < 4)
            throw EReadError();
        const std::int32_t packed_size = source.ReadInt32();
        // A block must fit in Total after its size field: with 100 left, at most 96.
        if (packed_size < 0 || packed_size > total - 4)
            throw EReadError();
        const QByteArray packed = source.ReadBytes(packed_size);
        if (method == 1)
        {
            // Each zlib block may unpack to at most one piece.
            dest.WriteBytes(ZDecompressBuffer(packed.constData(), packed_size, piece_size));
        }
        else
        {
            // The output buffer holds exactly one piece, and its capacity is passed along.
            const int length =
                LzrwDecompress(reinterpret_cast<const std::uint8_t*>(packed.constData()),
                               packed_size, output.data(), piece_size);
            dest.WriteRaw(output.data(), length);
        }
        // packed_size never exceeds total - 4, so total only falls to zero and never below.
        total -= 4 + static_cast<std::int64_t>(packed_size);
    }
}
