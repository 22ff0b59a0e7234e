/*
 * Loads and saves a chunk the kit keeps as raw bytes. Loading reads the data and steps past the
 * CRC without checking it. Saving computes a zlib CRC-32 over the type and data, then writes the
 * length, type, data and CRC in that order.
 */
#include "kit/png/kit_png_chunk.h"

#include "kit/png/kit_png_big_endian.h"
#include "kit/png/kit_png_errors.h"

#include <zlib.h>

TKitPNGChunk::TKitPNGChunk(TKitPNGObject* owner) : m_owner(owner) {}

void TKitPNGChunk::Assign(const TKitPNGChunk& source)
{
    m_type = source.m_type;
    m_data = source.m_data;
}

bool TKitPNGChunk::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    m_type = type;
    // The size is checked before reading, so a length past the stream's end raises an error
    // instead of giving a short chunk.
    if (size > stream.Remaining())
        throw EKitPNGUnexpectedEnd();
    m_data = stream.ReadBytes(size);
    SkipCrc(stream);
    return true;
}

bool TKitPNGChunk::SaveChunk(KitStream& stream)
{
    // The type is padded with spaces or cut to exactly four bytes, because WriteChunk always reads
    // four type characters.
    WriteChunk(stream, m_type.leftJustified(4, ' ', true).constData(), Bytes(), DataSize());
    return true;
}

void TKitPNGChunk::WriteChunk(KitStream& stream, const char* type, const std::uint8_t* data,
                              std::uint32_t size)
{
    std::uint8_t head[8];
    KitPNGWriteBE32(head, size);
    for (int i = 0; i < 4; ++i)
        head[4 + i] = static_cast<std::uint8_t>(type[i]);
    // The CRC starts at the type; the length field is not part of it.
    uLong crc = crc32(0L, head + 4, 4);
    if (size > 0)
        crc = crc32(crc, data, size);
    std::uint8_t tail[4];
    KitPNGWriteBE32(tail, static_cast<std::uint32_t>(crc));
    stream.WriteRaw(head, 8);
    stream.WriteRaw(data, size);
    stream.WriteRaw(tail, 4);
}

void TKitPNGChunk::SkipCrc(KitStream& stream)
{
    if (stream.Remaining() < 4)
        throw EKitPNGUnexpectedEnd();
    stream.Seek(stream.Position() + 4);
}
