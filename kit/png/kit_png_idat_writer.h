#pragma once

#include "kit/core/kit_stream.h"

#include <cstdint>
#include <vector>

// Collects compressed image data and writes it as IDAT chunks: a chunk whenever max_chunk_size
// bytes are gathered, and what is left as a last, shorter one. The compressor writes straight into
// Space() and reports what it wrote with Commit().
class KitPNGIdatWriter
{
public:
    KitPNGIdatWriter(KitStream& stream, int max_chunk_size);

    std::uint8_t* Space() { return m_buffer.data() + m_used; }
    std::size_t SpaceLeft() const { return m_buffer.size() - m_used; }
    void Commit(std::size_t count);
    void Append(const std::uint8_t* data, std::size_t count);
    // Writes the rest; a stream that produced nothing still gets one (empty) IDAT chunk.
    void Finish();

    int ChunksWritten() const { return m_chunks; }

private:
    void Flush();

    KitStream& m_stream;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_used = 0;
    int m_chunks = 0;
};
