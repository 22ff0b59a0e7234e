/*
 * Codes and decodes single blocks in the LZRW format. The coder walks the source once. At each
 * position it picks a run of one repeated byte, a back reference found through a 4096-slot hash
 * table of recent positions, or a literal. It packs one control bit per item into 16-bit words,
 * each written in a place reserved ahead of its items. The decoder reads the control words top bit
 * first and rebuilds the bytes, checking every item against the block size and the output
 * capacity. The QByteArray overloads size the buffers and cut them to the returned length.
 */
#include "kit/core/kit_lzrw.h"

#include "kit/core/kit_exception.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::uint8_t kFlagCoded = 0x40;
constexpr std::uint8_t kFlagStored = 0x80;
// Marks an unused slot. It never equals a real position, because positions stay below 65535.
constexpr std::uint16_t kEmpty = 0xFFFF;
// Distances must fit the 12-bit field.
constexpr std::uint32_t kMaxDistance = 4095;
// Runs shorter than 16 bytes are left to matches and literals; the count is stored minus 16.
constexpr std::uint32_t kMinRun = 16;
constexpr std::uint32_t kMaxRun = 4095;
// Lengths 3..18 fit the 4-bit field as length - 3.
constexpr std::uint32_t kMinMatch = 3;
constexpr std::uint32_t kMaxMatch = 18;

[[noreturn]] void Fail()
{
    throw KitException("LZRW Error!");
}

// The byte at i, or 0 past the end: the hash of the last two positions looks beyond the input,
// and what stands there only changes which earlier position is tried, never the result.
std::uint32_t ByteAt(const std::uint8_t* source, std::uint32_t size, std::uint32_t i)
{
    return i < size ? source[i] : 0;
}

// Looks up the position last seen with the same three-byte hash and returns the match length
// there (0 when below 3); the position becomes the hash's newest entry either way.
std::uint32_t FindMatch(const std::uint8_t* source, std::uint32_t x, std::uint32_t size,
                        std::uint16_t* table, std::uint32_t& offset)
{
    // Folds three bytes into a 12-bit index into the 4096-slot table.
    const std::uint32_t mixed =
        ((((ByteAt(source, size, x) << 4) ^ ByteAt(source, size, x + 1)) << 4) ^
         ByteAt(source, size, x + 2));
    const std::uint32_t hash = ((mixed * 40543u) >> 4) & 0xFFF;
    const std::uint32_t entry = table[hash];
    table[hash] = static_cast<std::uint16_t>(x);
    // The slot has already been updated, so a refused match still leaves x as the newest entry.
    if (entry == kEmpty || x - entry > kMaxDistance)
        return 0;
    std::uint32_t length = 0;
    // The comparison stops at 18 bytes or at the end of the input. The earlier copy may overlap
    // the bytes at x.
    while (length < kMaxMatch && x + length < size && source[x + length] == source[entry + length])
        ++length;
    if (length < kMinMatch)
        return 0;
    offset = entry;
    return length;
}

void PutWord(std::uint8_t* dest, std::uint32_t at, std::uint32_t word)
{
    dest[at] = static_cast<std::uint8_t>(word >> 8);
    dest[at + 1] = static_cast<std::uint8_t>(word);
}

} // namespace

int LzrwCompress(const std::uint8_t* source, std::uint8_t* dest, int size_in)
{
    // Negative sizes and blocks over 65535 raise KitException, as does running out of memory for
    // the table.
    if (size_in < 0 || size_in > kLzrwMaxBlockSize)
        Fail();
    std::vector<std::uint16_t> table;
    try
    {
        table.assign(4096, kEmpty);
    }
    catch (const std::bad_alloc&)
    {
        Fail();
    }
    const auto size = static_cast<std::uint32_t>(size_in);
    // The flag is set to coded first and switched to stored at the end if coding does not pay.
    dest[0] = kFlagCoded;
    std::uint32_t x = 0;
    // Byte 0 is the flag and bytes 1-2 are reserved for the first control word, which z points to;
    // items start at 3.
    std::uint32_t y = 3;
    std::uint32_t z = 1;
    std::uint32_t bits = 0;
    std::uint32_t command = 0; // only the low 16 bits are ever stored
    // Stops once output reaches the source size. What was already written past it fits in the
    // caller's slack.
    while (x < size && y <= size)
    {
        if (bits > 15)
        {
            // After 16 items the finished word goes to its reserved place, and the next two output
            // bytes are reserved for the following word.
            PutWord(dest, z, command);
            z = y;
            y += 2;
            bits = 0;
        }
        std::uint32_t count = 1;
        while (x + count < size && count < kMaxRun && source[x + count] == source[x])
            ++count;
        std::uint32_t offset = 0;
        if (count >= kMinRun)
        {
            // Example: 20 copies of one byte give 0x00, 0x00, 0x04 and the byte. The zero top 12
            // bits read as distance 0, which the decoder takes as a run.
            dest[y] = 0;
            PutWord(dest, y + 1, count - kMinRun);
            dest[y + 3] = source[x];
            y += 4;
            x += count;
            command = (command << 1) + 1;
        }
        else if (const std::uint32_t length = FindMatch(source, x, size, table.data(), offset))
        {
            // Example: a 5-byte match 100 bytes back becomes (100 << 4) + 2 = 1602, stored as 0x06
            // 0x42.
            PutWord(dest, y, ((x - offset) << 4) + (length - kMinMatch));
            y += 2;
            x += length;
            command = (command << 1) + 1;
        }
        else
        {
            dest[y++] = source[x++];
            command <<= 1;
        }
        ++bits;
    }
    // Moves the last word's bits to the top, where the decoder reads them first. The zero low bits
    // are never reached, because the input ends first.
    command <<= (16 - bits);
    PutWord(dest, z, command);
    // Coding that does not shrink the block falls back to storing it; a size of 0 gives just the
    // flag byte, length 1.
    if (y > size)
    {
        if (size > 0)
            std::memmove(dest + 1, source, size);
        dest[0] = kFlagStored;
        y = size + 1;
    }
    return static_cast<int>(y);
}

int LzrwDecompress(const std::uint8_t* packed, int size_in, std::uint8_t* dest, int capacity_in)
{
    // Even a stored block needs its flag byte.
    if (size_in < 1 || capacity_in < 0)
        Fail();
    const auto size = static_cast<std::uint32_t>(size_in);
    const auto capacity = static_cast<std::uint32_t>(capacity_in);
    if (packed[0] == kFlagStored)
    {
        if (size - 1 > capacity)
            Fail();
        if (size > 1)
            std::memcpy(dest, packed + 1, size - 1);
        return static_cast<int>(size - 1);
    }
    // A coded block needs the flag and its first control word.
    if (size < 3)
        Fail();
    std::uint32_t x = 3;
    std::uint32_t y = 0;
    std::uint32_t command = (packed[1] << 8) | packed[2];
    std::uint32_t bits = 16;
    while (x < size)
    {
        if (bits == 0)
        {
            // A control word is always followed by an item.
            if (x + 2 >= size)
                Fail();
            command = (packed[x] << 8) | packed[x + 1];
            x += 2;
            bits = 16;
        }
        if ((command & 0x8000) == 0)
        {
            if (y >= capacity)
                Fail();
            dest[y++] = packed[x++];
        }
        else
        {
            if (x + 2 > size)
                Fail();
            // A real distance is never 0, so 0 marks a run.
            const std::uint32_t distance = (packed[x] << 4) | (packed[x + 1] >> 4);
            if (distance == 0)
            {
                if (x + 4 > size)
                    Fail();
                const std::uint32_t count = ((packed[x + 1] << 8) | packed[x + 2]) + kMinRun;
                // Written as a subtraction so the check cannot overflow; y never exceeds capacity.
                if (count > capacity - y)
                    Fail();
                std::memset(dest + y, packed[x + 3], count);
                y += count;
                x += 4;
            }
            else
            {
                const std::uint32_t length = (packed[x + 1] & 0x0F) + kMinMatch;
                // distance > y rejects a reference that points before the start of the output.
                if (distance > y || length > capacity - y)
                    Fail();
                // Byte by byte: a match may overlap the bytes it produces.
                for (std::uint32_t i = 0; i < length; ++i, ++y)
                    dest[y] = dest[y - distance];
                x += 2;
            }
        }
        // Keeps command at 16 bits so the top-bit test sees the next item.
        command = (command << 1) & 0xFFFF;
        --bits;
    }
    return static_cast<int>(y);
}

QByteArray LzrwCompress(const QByteArray& source)
{
    // Leaves room for the coder's slack, then cuts the buffer to the block length.
    QByteArray packed(source.size() + kLzrwOutputSlack, Qt::Uninitialized);
    const int length = LzrwCompress(reinterpret_cast<const std::uint8_t*>(source.constData()),
                                    reinterpret_cast<std::uint8_t*>(packed.data()),
                                    static_cast<int>(source.size()));
    packed.truncate(length);
    return packed;
}

QByteArray LzrwDecompress(const QByteArray& packed, int capacity)
{
    // The caller gives the output limit, and the result is cut to what was decoded.
    QByteArray output(capacity, Qt::Uninitialized);
    const int length = LzrwDecompress(reinterpret_cast<const std::uint8_t*>(packed.constData()),
                                      static_cast<int>(packed.size()),
                                      reinterpret_cast<std::uint8_t*>(output.data()), capacity);
    output.truncate(length);
    return output;
}
