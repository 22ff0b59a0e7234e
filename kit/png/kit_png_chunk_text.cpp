/*
 * Handles text chunks, which split their data at the first NUL into keyword and text. The
 * compressed variant skips one method byte after the NUL and inflates the rest within a size
 * limit. When that fails it marks itself raw and keeps the undecoded data. Saving rebuilds the
 * data from the fields unless the chunk is raw.
 */
#include "kit/png/kit_png_chunk_text.h"

#include "kit/png/kit_png_object.h"

#include <zlib.h>

#include <optional>

namespace {

// Inflates a zlib stream; nothing when it is damaged or inflates beyond limit bytes.
std::optional<QByteArray> InflateLimited(const char* data, qsizetype size, qsizetype limit)
{
    // Zero-initialising leaves zalloc, zfree and opaque null, so zlib uses its default allocators.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return std::nullopt;
    QByteArray out;
    char buffer[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = static_cast<uInt>(size);
    int result = Z_OK;
    // Each pass inflates into a 16 KiB buffer and appends what was produced.
    while (result == Z_OK)
    {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
        // The check runs after each append, so at most one buffer beyond the limit is ever held.
        if (out.size() > limit)
            break;
        // When the input is used up, output space remains and the stream has not ended, the data
        // is truncated. The result stays Z_OK, so nothing is returned.
        if (result == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            break;
    }
    inflateEnd(&z);
    if (result != Z_STREAM_END || out.size() > limit)
        return std::nullopt;
    return out;
}

QByteArray Deflate(const QByteArray& text, int level)
{
    // compressBound gives the worst-case size. compress2 then lowers size to the actual length,
    // and the buffer is cut to that.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(text.constData()), static_cast<uLong>(text.size()),
              level);
    out.resize(static_cast<qsizetype>(size));
    return out;
}

} // namespace

bool TKitPNGChunkTEXT::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
    // With shorter data, Keyword and Text keep whatever they already held.
    if (DataSize() >= 3)
    {
        const qsizetype zero = Data().indexOf('\0');
        // Without a NUL the whole data is the keyword. For example, "Title\0Hi" gives keyword
        // "Title" and text "Hi".
        Keyword = zero < 0 ? Data() : Data().left(zero);
        Text = zero < 0 ? QByteArray() : Data().mid(zero + 1);
    }
    return true;
}

bool TKitPNGChunkTEXT::SaveChunk(KitStream& stream)
{
    // QByteArray + char appends one NUL byte between the fields.
    Data() = Keyword + '\0' + Text;
    return TKitPNGChunk::SaveChunk(stream);
}

void TKitPNGChunkTEXT::Assign(const TKitPNGChunk& source)
{
    TKitPNGChunk::Assign(source);
    if (const auto* other = dynamic_cast<const TKitPNGChunkTEXT*>(&source))
    {
        Keyword = other->Keyword;
        Text = other->Text;
    }
}

bool TKitPNGChunkzTXT::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
    // The flag is reset first, so a reload that decodes clears an earlier raw state.
    m_raw = false;
    if (DataSize() < 4)
        return true;
    const qsizetype zero = Data().indexOf('\0');
    // The keyword's NUL and a method byte must both fit. For example, "abc\0" has zero = 3, and 3
    // + 2 > 4 makes the chunk raw.
    if (zero < 0 || zero + 2 > Data().size())
    {
        m_raw = true;
        return true;
    }
    const std::optional<QByteArray> text =
        InflateLimited(Data().constData() + zero + 2, Data().size() - zero - 2, kMaxText);
    if (!text)
    {
        m_raw = true;
        return true;
    }
    // The fields change only on success, so a raw chunk leaves Keyword and Text as they were.
    Keyword = Data().left(zero);
    Text = *text;
    return true;
}

bool TKitPNGChunkzTXT::SaveChunk(KitStream& stream)
{
    if (!m_raw)
    {
        // An empty text is deflated as a single space.
        const QByteArray text = Text.isEmpty() ? QByteArray(" ") : Text;
        // The two NULs end the keyword and form the method byte 0.
        Data() = Keyword + '\0' + '\0' + Deflate(text, Owner()->DeflateLevel());
    }
    return TKitPNGChunk::SaveChunk(stream);
}

void TKitPNGChunkzTXT::Assign(const TKitPNGChunk& source)
{
    TKitPNGChunkTEXT::Assign(source);
    if (const auto* other = dynamic_cast<const TKitPNGChunkzTXT*>(&source))
        m_raw = other->m_raw;
}
