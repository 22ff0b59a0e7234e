/*
 * Gathers compressed bytes in a fixed buffer and writes them as IDAT chunks through
 * TKitPNGChunk::WriteChunk. Append copies data in and Commit records bytes already written into
 * Space(); both flush when the buffer is exactly full.
 */
#include "kit/png/kit_png_idat_writer.h"

#include "kit/png/kit_png_chunk.h"

#include <algorithm>
#include <cstring>

KitPNGIdatWriter::KitPNGIdatWriter(KitStream& stream, int max_chunk_size)
    : m_stream(stream), m_buffer(static_cast<std::size_t>(std::max(max_chunk_size, 1)))
{
}

void KitPNGIdatWriter::Commit(std::size_t count)
{
    m_used += count;
    // Flushing only at exactly full needs count never to exceed SpaceLeft().
    if (m_used == m_buffer.size())
        Flush();
}

void KitPNGIdatWriter::Append(const std::uint8_t* data, std::size_t count)
{
    while (count > 0)
    {
        const std::size_t part = std::min(count, SpaceLeft());
        std::memcpy(Space(), data, part);
        data += part;
        count -= part;
        Commit(part);
    }
}

void KitPNGIdatWriter::Finish()
{
    if (m_used > 0 || m_chunks == 0)
        Flush();
}

void KitPNGIdatWriter::Flush()
{
    TKitPNGChunk::WriteChunk(m_stream, "IDAT", m_buffer.data(), static_cast<std::uint32_t>(m_used));
    m_used = 0;
    ++m_chunks;
}
