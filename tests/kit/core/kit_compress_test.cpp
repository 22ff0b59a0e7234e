/*
 * Tests the LZRW block coder, the zlib block helpers and the length-prefixed stream format built
 * on them. Compress and Decompress wrap the raw LZRW calls in byte vectors, and Generate builds
 * four kinds of input from a seeded mt19937, so every run sees the same data. StreamOf and Unpack
 * drive StreamCompress and StreamDecompress through QBuffer-backed KitStreams. Int32At and
 * BlockSizes read the little-endian total and the per-block sizes back out, so the framing itself
 * can be checked. The last test compares blocks and whole streams with Python's zlib and is
 * skipped when python3 cannot be run.
 */
#include "kit/core/kit_compress.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_lzrw.h"
#include "kit/core/kit_stream.h"
#include "tests/kit/core/kit_core_fixture.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

QByteArray ToArray(const Bytes& bytes)
{
    // QByteArray copies the bytes, so the result does not depend on the vector's lifetime.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

Bytes Compress(const Bytes& source)
{
    // Room for the input plus kLzrwOutputSlack bytes is reserved before coding. The vector is then
    // shrunk to the length LzrwCompress returns, so it holds exactly the packed block.
    Bytes packed(source.size() + kLzrwOutputSlack);
    packed.resize(static_cast<std::size_t>(
        LzrwCompress(source.data(), packed.data(), static_cast<int>(source.size()))));
    return packed;
}

// Exactly sized buffers on both sides, so the sanitizer sees any access outside them.
Bytes Decompress(const Bytes& packed, int capacity)
{
    // The copy has exactly packed.size() bytes of storage, with no spare capacity for a read past
    // the end to land in.
    Bytes exact_packed(packed);
    Bytes output(static_cast<std::size_t>(capacity));
    const int length = LzrwDecompress(exact_packed.data(), static_cast<int>(exact_packed.size()),
                                      output.data(), capacity);
    // A returned length outside 0..capacity fails here before the resize below uses it.
    EXPECT_GE(length, 0);
    EXPECT_LE(length, capacity);
    output.resize(static_cast<std::size_t>(length));
    return output;
}

Bytes Repeat(std::uint8_t byte, std::size_t count)
{
    return Bytes(count, byte);
}

// Inputs of the kinds the containers hold: random bytes, a two-letter alphabet, text with
// repeats, runs between literals.
Bytes Generate(std::mt19937& random, int kind, std::size_t size)
{
    // Kind 0 is uniform bytes, 1 is 'a'/'b' at random, 2 is the phrase with occasional skips, and
    // any other kind is runs followed by a literal.
    Bytes bytes(size);
    static const char text[] = "the quick brown fox jumps over the lazy dog; ";
    std::size_t i = 0;
    while (i < size)
    {
        switch (kind)
        {
        case 0:
            bytes[i++] = static_cast<std::uint8_t>(random());
            break;
        case 1:
            bytes[i++] = (random() & 1) ? 'a' : 'b';
            break;
        case 2:
            // random() % 3 / 2 is 1 only when the remainder is 2, so about a third of positions
            // skip ahead one character. For example i = 4 with remainder 2 takes text[5]. sizeof
            // text - 1 leaves out the terminating null.
            bytes[i] = static_cast<std::uint8_t>(text[(i + random() % 3 / 2) % (sizeof text - 1)]);
            ++i;
            break;
        default: {
            // Runs are 0 to 39 bytes long, and both the run and the literal after it stop at size.
            const std::size_t run = random() % 40;
            const auto value = static_cast<std::uint8_t>(random());
            for (std::size_t k = 0; k < run && i < size; ++k)
                bytes[i++] = value;
            if (i < size)
                bytes[i++] = static_cast<std::uint8_t>(random());
        }
        }
    }
    return bytes;
}

TEST(KitLzrw, CodesTheKnownVectorsExactly)
{
    struct Case
    {
        const char* name;
        Bytes source;
        Bytes packed;
    };
    // Each case must code to exactly these bytes and decode back to the source. Flag 0x40 is coded
    // and 0x80 is stored. In a coded block, a control word whose top bit is set makes the first
    // item a copy.
    const Case cases[] = {
        // After the first literal the output position is past the size already: stored.
        {"abc is stored", {'a', 'b', 'c'}, {0x80, 'a', 'b', 'c'}},
        {"a 16-byte run is a run item", Repeat('a', 16), {0x40, 0x80, 0x00, 0x00, 0x00, 0x00, 'a'}},
        // 15 equal bytes: a literal, then a match one byte back of length 14 (key 0x001B).
        {"a 15-byte run is not", Repeat('a', 15), {0x40, 0x40, 0x00, 'a', 0x00, 0x1B}},
        {"one byte is stored", {7}, {0x80, 7}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Compress(c.source), c.packed) << c.name;
        EXPECT_EQ(Decompress(c.packed, kKitLzrwPieceSize), c.source) << c.name;
    }

    // 20,000 equal bytes: the flag, one control word and five runs of at most 4,095 bytes.
    const Bytes many = Repeat(0x5A, 20000);
    const Bytes packed = Compress(many);
    // 20,000 / 4,095 rounds up to 5 runs, so 1 flag byte + 2 control bytes + 5 × 4-byte items =
    // 23.
    ASSERT_EQ(packed.size(), 23u);
    EXPECT_EQ(packed[0], 0x40);
    EXPECT_EQ(packed[1], 0xF8); // five copy items, first in the top bit
    EXPECT_EQ(packed[2], 0x00);
    int total = 0;
    // Items start after the flag and the two-byte control word, and each run item is 4 bytes.
    for (std::size_t at = 3; at < packed.size(); at += 4)
    {
        // A run item stores its length minus 16 in bytes 1 and 2. For example 0x0F 0xEF gives 4079
        // + 16 = 4095.
        const int count = ((packed[at + 1] << 8) | packed[at + 2]) + 16;
        EXPECT_EQ(packed[at], 0);
        EXPECT_LE(count, 4095);
        EXPECT_EQ(packed[at + 3], 0x5A);
        total += count;
    }
    EXPECT_EQ(total, 20000);
    EXPECT_EQ(Decompress(packed, kKitLzrwPieceSize), many);

    // What does not pay is stored: one byte longer than the piece, flag 128.
    std::mt19937 random(7);
    const Bytes noise = Generate(random, 0, 1000);
    const Bytes stored = Compress(noise);
    ASSERT_EQ(stored.size(), 1001u);
    EXPECT_EQ(stored[0], 0x80);
    EXPECT_TRUE(std::equal(noise.begin(), noise.end(), stored.begin() + 1));
}

TEST(KitLzrw, RoundTripsEveryKindOfPieceAndSurvivesDamagedBlocks)
{
    // A fixed seed keeps the inputs and the damage the same from run to run.
    std::mt19937 random(20240601);
    // The sizes straddle the points where the coder's output changes: 15/16 around the 16-byte run
    // item, and 4095/4096/4111 around the 4,095-byte run cap (4111 = 4095 + 16).
    const std::size_t sizes[] = {0,  1,  2,   3,    4,    15,   16,    17,
                                 18, 19, 100, 4095, 4096, 4111, 32780, 32781};
    int damaged_raised = 0;
    for (int kind = 0; kind < 4; ++kind)
    {
        for (std::size_t size : sizes)
        {
            const Bytes source = Generate(random, kind, size);
            const Bytes packed = Compress(source);
            // A packed block is never more than one flag byte longer than its source.
            ASSERT_LE(packed.size(), size + 1) << "kind " << kind << " size " << size;
            ASSERT_EQ(Decompress(packed, kKitLzrwPieceSize), source)
                << "kind " << kind << " size " << size;

            // Damaged copies: flipped bytes, cut or lengthened blocks, a small output buffer.
            for (int trial = 0; trial < 40 && !packed.empty(); ++trial)
            {
                Bytes damaged = packed;
                switch (trial % 4)
                {
                case 0:
                    for (int flips = 0; flips < 3; ++flips)
                        damaged[random() % damaged.size()] ^=
                            static_cast<std::uint8_t>(random() | 1);
                    break;
                case 1:
                    // Cuts the block to a random length below its own, possibly to nothing.
                    damaged.resize(random() % damaged.size());
                    break;
                case 2:
                    for (int extra = 0; extra < 6; ++extra)
                        damaged.push_back(static_cast<std::uint8_t>(random()));
                    break;
                default:
                    break;
                }
                const int capacity =
                    trial % 4 == 3 ? static_cast<int>(random() % (size + 1)) : kKitLzrwPieceSize;
                // Each damaged block must either decode inside its buffer or raise KitException
                // with the LZRW message. Any other exception escapes and fails the test.
                try
                {
                    Decompress(damaged, capacity);
                }
                catch (const KitException& e)
                {
                    EXPECT_STREQ(e.what(), "LZRW Error!");
                    ++damaged_raised;
                }
            }
        }
    }
    // At least one damaged block must have been rejected, so the error path is known to be
    // reached.
    EXPECT_GT(damaged_raised, 0);

    // Pure noise as a block: whatever it decodes to stays inside the buffer.
    for (int trial = 0; trial < 2000; ++trial)
    {
        Bytes noise = Generate(random, trial % 4, 1 + random() % 200);
        // Every third trial forces the coded flag, so the item decoder reads the noise rather than
        // the stored path.
        noise[0] = trial % 3 == 0 ? 0x40 : noise[0];
        try
        {
            Decompress(noise, 1 + static_cast<int>(random() % 300));
        }
        catch (const KitException&)
        {
        }
    }
}

TEST(KitLzrw, RejectsBlocksThatReachOutside)
{
    struct Case
    {
        const char* name;
        Bytes packed;
        int capacity;
    };
    // In the last case the first control word is all zero bits, which announces 16 literals. The
    // 16 'a' bytes use them all up, and the second control word has nothing after it.
    const Case cases[] = {
        {"empty block", {}, 100},
        {"coded flag without a control word", {0x40, 0x80}, 100},
        {"a match before the first byte", {0x40, 0x80, 0x00, 0x00, 0x10}, 100},
        {"a match further back than the output", {0x40, 0x40, 0x00, 'a', 0x00, 0x20}, 100},
        {"a match cut off", {0x40, 0x80, 0x00, 0x00}, 100},
        {"a run cut off", {0x40, 0x80, 0x00, 0x00, 0x00, 0x05}, 100},
        {"a run longer than the buffer", {0x40, 0x80, 0x00, 0x00, 0x0F, 0xFF, 'x'}, 4110},
        {"a literal past the buffer", {0x40, 0x00, 0x00, 'a', 'b', 'c'}, 2},
        {"a stored block longer than the buffer", {0x80, 'a', 'b', 'c'}, 2},
        {"a control word with no item after it",
         {0x40, 0x00, 0x00, 'a', 'a', 'a', 'a', 'a', 'a',  'a', 'a',
          'a',  'a',  'a',  'a', 'a', 'a', 'a', 'a', 0x00, 0x00},
         100},
    };
    // Every case must raise. ADD_FAILURE is reached only if decoding returned normally.
    for (const Case& c : cases)
    {
        try
        {
            Decompress(c.packed, c.capacity);
            ADD_FAILURE() << c.name << ": no error";
        }
        catch (const KitException& e)
        {
            EXPECT_STREQ(e.what(), "LZRW Error!") << c.name;
        }
    }
    // A flag byte other than the two known ones is decoded as coded.
    EXPECT_EQ(Decompress({0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 'a'}, 100), Repeat('a', 16));
    // A stored flag with no bytes after it decodes to nothing, even into a zero-size buffer.
    EXPECT_EQ(Decompress({0x80}, 0), Bytes{});
}

// Writes the stream after the bytes in before, by seeking the read-write destination to their end.
// A negative count means all of data, and the whole destination is returned, prefix included.
QByteArray StreamOf(const QByteArray& data, int method, qint64 count = -1,
                    const QByteArray& before = {})
{
    QByteArray source_bytes = data;
    QBuffer source(&source_bytes);
    source.open(QIODevice::ReadOnly);
    QByteArray dest_bytes = before;
    QBuffer dest(&dest_bytes);
    dest.open(QIODevice::ReadWrite);
    dest.seek(before.size());
    KitStream in(source);
    KitStream out(dest);
    StreamCompress(in, out, count < 0 ? data.size() : count, method);
    // After compressing, the position must be the end of the buffer, so nothing was left past the
    // written stream.
    EXPECT_EQ(dest.pos(), dest.size());
    return dest_bytes;
}

QByteArray Unpack(const QByteArray& stream, int method, qint64 start = 0)
{
    QByteArray source_bytes = stream;
    QBuffer source(&source_bytes);
    source.open(QIODevice::ReadOnly);
    // The read starts at start, which skips any prefix written ahead of the stream.
    source.seek(start);
    QByteArray dest_bytes;
    QBuffer dest(&dest_bytes);
    dest.open(QIODevice::WriteOnly);
    KitStream in(source);
    KitStream out(dest);
    StreamDecompress(in, out, method);
    return dest_bytes;
}

std::int32_t Int32At(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return static_cast<std::int32_t>(value);
}

std::vector<int> BlockSizes(const QByteArray& stream, qsizetype start = 0)
{
    std::vector<int> sizes;
    // The stream is a 4-byte total followed by blocks, each a 4-byte size and that many bytes. For
    // an empty stream the total is 0, end = start + 4, and no block is read.
    const qsizetype end = start + 4 + Int32At(stream, start);
    for (qsizetype at = start + 4; at < end; at += 4 + sizes.back())
        sizes.push_back(Int32At(stream, at));
    return sizes;
}

TEST(KitStreamCompression, SplitsIntoPiecesAndRoundTrips)
{
    std::mt19937 random(99);
    const QByteArray empty_stream = StreamOf(QByteArray(), 0);
    // An empty source writes only a total of zero.
    EXPECT_EQ(empty_stream.toHex(), "00000000");
    EXPECT_TRUE(Unpack(empty_stream, 0).isEmpty());

    struct Case
    {
        int method;
        int size;
        std::size_t blocks;
        int last_block; // -1: not checked
    };
    // kKitLzrwPieceSize + 1 random bytes split into a full piece and one byte. That byte does not
    // pay to code, so its block is the stored flag plus the byte, 2 in all.
    const Case cases[] = {
        {0, kKitLzrwPieceSize, 1, -1},
        {0, kKitLzrwPieceSize + 1, 2, 2}, // the second block stores one byte
        {1, kKitZlibPieceSize, 1, -1},
        {1, kKitZlibPieceSize + 1, 2, -1},
        {0, 100000, 4, -1},
        {1, 100000, 4, -1},
    };
    for (const Case& c : cases)
    {
        const QByteArray data = ToArray(Generate(random, 0, static_cast<std::size_t>(c.size)));
        const QByteArray stream = StreamOf(data, c.method);
        const std::vector<int> sizes = BlockSizes(stream);
        EXPECT_EQ(sizes.size(), c.blocks) << "method " << c.method << " size " << c.size;
        int total = 0;
        for (int size : sizes)
            total += 4 + size;
        // The total counts each block's 4-byte size field plus its bytes, and the stream adds 4
        // more for the total itself.
        EXPECT_EQ(Int32At(stream, 0), total);
        EXPECT_EQ(stream.size(), 4 + total);
        if (c.last_block >= 0)
        {
            EXPECT_EQ(sizes.back(), c.last_block);
        }
        EXPECT_EQ(Unpack(stream, c.method), data) << "method " << c.method << " size " << c.size;
    }

    // Text compresses; the stream may follow other data; a count beyond the source stops
    // where the source ends.
    const QByteArray text = ToArray(Generate(random, 2, 70000));
    const QByteArray prefix("HEAD");
    for (int method : {0, 1})
    {
        // The count runs 500 bytes past the source, so coding must stop where the source ends. The
        // stream also follows the four-byte prefix, and repeated text must shrink below three
        // quarters of its size.
        const QByteArray stream = StreamOf(text, method, text.size() + 500, prefix);
        EXPECT_TRUE(stream.startsWith(prefix));
        EXPECT_LT(stream.size(), text.size() * 3 / 4) << "method " << method;
        EXPECT_EQ(Unpack(stream, method, prefix.size()), text);
        EXPECT_EQ(Unpack(StreamOf(text, method, 1000), method), text.left(1000));
    }
}

TEST(KitStreamCompression, DamagedStreamsRaiseWithoutReachingOutside)
{
    // 5,004 bytes of mostly one letter, coded as one LZRW block. The cases below damage copies of
    // it.
    const QByteArray good = StreamOf(QByteArray(5000, 'q') + QByteArray("tail"), 0);
    // Takes bytes by value and writes value little-endian at at, so each case damages its own
    // copy.
    auto with_int = [](QByteArray bytes, qsizetype at, std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
        return bytes;
    };
    struct Case
    {
        const char* name;
        QByteArray stream;
        int method;
    };
    // The "past a piece" case has total 43 = 4 + 39. Its 39-byte block is the flag 0x40, the
    // control word 0xFF80 (nine copy items) and nine run items of 0x0FEF + 16 = 4,095 bytes each.
    const Case cases[] = {
        {"negative total", with_int(good, 0, -1), 0},
        {"total beyond the data", with_int(good, 0, good.size()), 0},
        {"negative block size", with_int(good, 4, -5), 0},
        {"block size beyond the total", with_int(good, 4, Int32At(good, 0)), 0},
        {"total that leaves less than a size field", with_int(good, 0, Int32At(good, 0) + 2) + "xx",
         0},
        {"cut in the middle", good.left(good.size() - 3), 0},
        {"zero-length block", with_int(with_int(QByteArray(8, 0), 0, 4), 4, 0), 0},
        {"zero-length zlib block", with_int(with_int(QByteArray(8, 0), 0, 4), 4, 0), 1},
        {"lzrw data read as zlib", good, 1},
        {"no total at all", QByteArray("\x01\x00", 2), 0},
        // Nine runs of 4095 bytes: more than a piece, which is what one block ever holds.
        {"a block that unpacks past a piece",
         with_int(with_int(QByteArray(8, 0), 0, 43), 4, 39) + QByteArray::fromHex("40FF80") +
             QByteArray::fromHex("000FEF78").repeated(9),
         0},
    };
    for (const Case& c : cases)
    {
        try
        {
            Unpack(c.stream, c.method);
            ADD_FAILURE() << c.name << ": no error";
        }
        catch (const KitException& e)
        {
            const std::string message = e.what();
            // Damage is caught by the stream reader, the LZRW decoder or zlib, depending on where
            // it lies, so any of their messages is accepted.
            EXPECT_TRUE(message == "Stream read error" || message == "LZRW Error!" ||
                        message.rfind("Compression error ", 0) == 0)
                << c.name << ": " << message;
        }
    }
}

TEST(KitZlibBlocks, RejectDamagedTruncatedAndOversizedStreams)
{
    // One byte more than a zlib piece, so its decoded form cannot fit the piece-sized limit.
    const QByteArray piece(kKitZlibPieceSize + 1, 'z');
    const QByteArray packed = ZCompressBuffer(piece.constData(), static_cast<int>(piece.size()));
    struct Case
    {
        const char* name;
        QByteArray block;
        const char* message;
    };
    // -5 and -3 are zlib's Z_BUF_ERROR and Z_DATA_ERROR: output that does not fit or input cut
    // short, and input that is not a zlib stream.
    const Case cases[] = {
        {"one byte more than a piece", packed, "Compression error -5"},
        {"cut short", packed.left(packed.size() - 6), "Compression error -5"},
        {"not zlib at all", QByteArray("garbage!"), "Compression error -3"},
    };
    for (const Case& c : cases)
    {
        try
        {
            ZDecompressBuffer(c.block.constData(), static_cast<int>(c.block.size()),
                              kKitZlibPieceSize);
            ADD_FAILURE() << c.name << ": no error";
        }
        catch (const KitException& e)
        {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    // Exactly one piece is the largest block that must decode.
    const QByteArray fits = piece.left(kKitZlibPieceSize);
    const QByteArray fits_packed = ZCompressBuffer(fits.constData(), static_cast<int>(fits.size()));
    EXPECT_EQ(ZDecompressBuffer(fits_packed.constData(), static_cast<int>(fits_packed.size()),
                                kKitZlibPieceSize),
              fits);
}

// Python's zlib module links the same system zlib: our level-9 blocks must be its bytes, and
// its blocks and streams must decode here.
TEST(KitZlibBlocks, MatchPythonsZlibByteForByte)
{
    std::mt19937 random(5);
    QByteArray pieces;
    for (int kind = 0; kind < 4; ++kind)
        pieces += ToArray(Generate(random, kind, kKitZlibPieceSize));
    const std::optional<QByteArray> python = kittest::RunPython(QStringLiteral(R"(
import sys, zlib, struct
data = sys.stdin.buffer.read()
piece = 32767
blocks = [zlib.compress(data[i:i + piece], 9) for i in range(0, len(data), piece)]
for block in blocks:
    print(block.hex())
stream = b''.join(struct.pack('<i', len(b)) + b for b in blocks)
print((struct.pack('<i', len(stream)) + stream).hex())
)"),
                                                                {}, pieces);
    // RunPython gives no value when python3 cannot be run, and the test is skipped rather than
    // failed.
    if (!python)
        GTEST_SKIP() << "python3 is not installed";
    const QList<QByteArray> lines = python->trimmed().split('\n');
    // Four hex lines, one per block, then one line holding the whole framed stream.
    ASSERT_EQ(lines.size(), 5);
    for (int kind = 0; kind < 4; ++kind)
    {
        const QByteArray piece = pieces.mid(kind * kKitZlibPieceSize, kKitZlibPieceSize);
        const QByteArray ours = ZCompressBuffer(piece.constData(), static_cast<int>(piece.size()));
        EXPECT_EQ(ours.toHex(), lines[kind].trimmed()) << "kind " << kind;
        const QByteArray theirs = QByteArray::fromHex(lines[kind].trimmed());
        EXPECT_EQ(ZDecompressBuffer(theirs.constData(), static_cast<int>(theirs.size()),
                                    kKitZlibPieceSize),
                  piece);
    }
    const QByteArray python_stream = QByteArray::fromHex(lines[4].trimmed());
    EXPECT_EQ(Unpack(python_stream, 1), pieces);
    // Our stream from the same pieces must equal Python's framing byte for byte.
    EXPECT_EQ(StreamOf(pieces, 1), python_stream);
}

} // namespace
