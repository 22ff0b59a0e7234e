#include "kit/png/kit_png_chunk_idat.h"

#include "kit/png/kit_png_big_endian.h"
#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_errors.h"
#include "kit/png/kit_png_idat_writer.h"
#include "kit/png/kit_png_object.h"
#include "kit/png/kit_png_row_convert.h"
#include "kit/png/kit_png_row_filters.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

struct Pass
{
    int x0, y0, dx, dy;
};
constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass kWhole = {0, 0, 1, 1};

int PassWidth(const Pass& pass, int width)
{
    return width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
}

// Reads a chunk header (length and type) after a chunk's CRC; a length beyond the format's limit
// or the stream raises EKitPNGUnexpectedEnd.
std::uint32_t ReadChunkHeader(KitStream& stream, char type[4])
{
    std::uint8_t head[8];
    if (stream.Remaining() < 8)
        throw EKitPNGUnexpectedEnd();
    stream.ReadInto(head, 8);
    std::memcpy(type, head + 4, 4);
    const std::uint32_t length = KitPNGReadBE32(head);
    if (length > 0x7FFFFFFFu || length + 4LL > stream.Remaining())
        throw EKitPNGUnexpectedEnd();
    return length;
}

// The inflate side: feeds zlib from the run of IDAT chunks, at most 65535 bytes per read.
class IdatInflater
{
public:
    IdatInflater(KitStream& stream, std::uint32_t first_size)
        : m_stream(stream), m_chunk_left(first_size), m_input(65535)
    {
        const int result = inflateInit(&m_z);
        if (result != Z_OK)
            RaiseKitPNGZlibError(result);
    }
    ~IdatInflater() { inflateEnd(&m_z); }

    // Fills buffer with count bytes; false when the zlib stream ended first.
    bool Read(std::uint8_t* buffer, std::size_t count)
    {
        m_z.next_out = buffer;
        m_z.avail_out = static_cast<uInt>(count);
        while (m_z.avail_out > 0)
        {
            if (m_ended)
                return false;
            if (m_z.avail_in == 0)
                FillInput(/*draining=*/false);
            Inflate();
        }
        return true;
    }

    // Inflates what the run still holds after the last row, so that the stream's own check
    // (Adler-32) is verified. Gives up quietly after more than limit surplus bytes, and when the
    // IDAT run ends before the zlib stream.
    void Drain(std::int64_t limit)
    {
        std::uint8_t scratch[4096];
        while (!m_ended && limit > 0)
        {
            if (m_z.avail_in == 0 && !FillInput(/*draining=*/true))
                return;
            m_z.next_out = scratch;
            m_z.avail_out = sizeof scratch;
            Inflate();
            limit -= static_cast<std::int64_t>(sizeof scratch - m_z.avail_out);
        }
    }

    // Moves past the rest of the current chunk's data and its CRC.
    void SkipToChunkEnd()
    {
        m_stream.Seek(m_stream.Position() + m_chunk_left);
        m_chunk_left = 0;
        TKitPNGChunk::SkipCrc(m_stream);
    }

private:
    void Inflate()
    {
        const int result = inflate(&m_z, Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            m_ended = true;
        else if (result != Z_OK && !(result == Z_BUF_ERROR && m_z.avail_in == 0))
            RaiseKitPNGZlibError(result);
    }

    bool FillInput(bool draining)
    {
        while (m_chunk_left == 0)
        {
            const qint64 crc_position = m_stream.Position();
            if (draining && m_stream.Remaining() < 12)
                return false;
            TKitPNGChunk::SkipCrc(m_stream);
            char type[4];
            if (draining)
            {
                std::uint8_t head[8];
                m_stream.ReadInto(head, 8);
                const std::uint32_t length = KitPNGReadBE32(head);
                if (std::memcmp(head + 4, "IDAT", 4) != 0 || length > 0x7FFFFFFFu ||
                    length + 4LL > m_stream.Remaining())
                {
                    m_stream.Seek(crc_position);
                    return false;
                }
                m_chunk_left = length;
                continue;
            }
            m_chunk_left = ReadChunkHeader(m_stream, type);
            if (std::memcmp(type, "IDAT", 4) != 0)
                throw EKitPNGMissingMultipleIDAT();
        }
        const std::uint32_t part = std::min<std::uint32_t>(m_chunk_left, 65535);
        m_stream.ReadInto(m_input.data(), part);
        m_chunk_left -= part;
        m_z.next_in = m_input.data();
        m_z.avail_in = part;
        return true;
    }

    KitStream& m_stream;
    std::uint32_t m_chunk_left;
    std::vector<std::uint8_t> m_input;
    z_stream m_z{};
    bool m_ended = false;
};

} // namespace

bool TKitPNGChunkIDAT::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    SetChunkType(type);
    Data().clear();
    TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    // A gAMA chunk read after the header changes the grey ramp.
    if (header.ColorType() == 0 || header.ColorType() == 4)
        header.BuildGreyPalette();
    if (size > stream.Remaining())
        throw EKitPNGUnexpectedEnd();

    KitPNGDib& dib = header.Dib();
    const int width = header.Width();
    const int height = header.Height();
    const int color_type = header.ColorType();
    const int bit_depth = header.BitDepth();
    const int bpp = KitPNGPixelBytes(color_type, bit_depth);
    const std::size_t row_bytes =
        static_cast<std::size_t>(KitPNGRowBytes(color_type, bit_depth, width));
    const std::uint8_t* gamma = KitPNGGammaOrNull(Owner()->DecodeGamma());
    // Colours read through a gamma table keep the file's samples beside them, so that a picture
    // saved unchanged writes them back as they were (decoding maps several samples to one
    // colour). They take less than the rows and the alpha plane the header allowed.
    if (gamma && (color_type == 2 || color_type == 6))
        dib.AllocateSource();

    IdatInflater inflater(stream, size);
    // Each buffer holds the filter-type byte and the row.
    std::vector<std::uint8_t> current(row_bytes + 1), prior(row_bytes + 1);
    const bool interlaced = header.InterlaceMethod() == 1;
    bool complete = true;
    for (int p = 0; p < (interlaced ? 7 : 1) && complete; ++p)
    {
        const Pass& pass = interlaced ? kAdam7[p] : kWhole;
        const int pass_width = PassWidth(pass, width);
        const std::size_t pass_bytes =
            static_cast<std::size_t>(KitPNGRowBytes(color_type, bit_depth, pass_width));
        if (pass_bytes == 0)
            continue;
        std::fill(prior.begin(), prior.end(), 0);
        for (int y = pass.y0; y < height; y += pass.dy)
        {
            if (!inflater.Read(current.data(), pass_bytes + 1))
            {
                complete = false;
                break;
            }
            KitPNGUnfilterRow(current[0], current.data() + 1, prior.data() + 1, pass_bytes, bpp);
            KitPNGDecodeRow(color_type, bit_depth, current.data() + 1, pass_width, dib.Row(y),
                            dib.HasAlpha() ? dib.AlphaRow(y) : nullptr, pass.x0, pass.dx, gamma,
                            dib.HasSource() ? dib.SourceRow(y) : nullptr);
            std::swap(current, prior);
        }
    }
    if (complete)
        inflater.Drain(static_cast<std::int64_t>(row_bytes + 1) * height + 65536);
    inflater.SkipToChunkEnd();
    return true;
}

namespace {

// Picks the filter for a row from the allowed set and leaves the filtered row (type byte first)
// in the returned buffer.
class FilterChooser
{
public:
    FilterChooser(std::uint8_t filters, std::size_t row_bytes, int bpp) : m_bpp(bpp)
    {
        filters &= 31;
        if (filters == 0 || filters == TKitPNGObject::pfNone)
            m_single = 0;
        else if ((filters & (filters - 1)) == 0)
            m_single = std::countr_zero(static_cast<unsigned>(filters));
        for (int f = 0; f < 5; ++f)
        {
            if (filters & (1 << f))
                m_buffers[f].resize(row_bytes + 1);
        }
        m_allowed = filters;
    }

    // raw holds the type byte slot and the row; it may be returned itself for filter None.
    std::uint8_t* Choose(std::uint8_t* raw, const std::uint8_t* prior, std::size_t size)
    {
        if (m_single == 0)
        {
            raw[0] = 0;
            return raw;
        }
        if (m_single > 0)
            return Apply(m_single, raw, prior, size);
        int best = -1;
        int best_score = 0;
        for (int f = 0; f < 5; ++f)
        {
            if (!(m_allowed & (1 << f)))
                continue;
            std::uint8_t* out = Apply(f, raw, prior, size);
            const int score = KitPNGFilterScore(out + 1, size);
            if (score > best_score)
            {
                best = f;
                best_score = score;
            }
        }
        if (best <= 0)
        {
            raw[0] = 0;
            return raw;
        }
        return m_buffers[best].data();
    }

private:
    std::uint8_t* Apply(int filter, const std::uint8_t* raw, const std::uint8_t* prior,
                        std::size_t size)
    {
        std::uint8_t* out = m_buffers[filter].data();
        out[0] = static_cast<std::uint8_t>(filter);
        KitPNGFilterRow(filter, raw + 1, prior + 1, out + 1, size, m_bpp);
        return out;
    }

    int m_bpp;
    int m_single = -1;
    std::uint8_t m_allowed = 0;
    std::vector<std::uint8_t> m_buffers[5];
};

// Whether two rows of the picture hold the same pixels, alpha and kept file samples.
bool SameRows(const KitPNGDib& dib, int a, int b)
{
    const auto stride = static_cast<std::size_t>(dib.Stride());
    return std::memcmp(dib.Row(a), dib.Row(b), stride) == 0 &&
           (!dib.HasAlpha() || std::memcmp(dib.AlphaRow(a), dib.AlphaRow(b),
                                           static_cast<std::size_t>(dib.Width())) == 0) &&
           (!dib.HasSource() || std::memcmp(dib.SourceRow(a), dib.SourceRow(b), stride) == 0);
}

} // namespace

bool TKitPNGChunkIDAT::SaveChunk(KitStream& stream)
{
    const TKitPNGChunkIHDR& header = Owner()->HeaderChunk();
    const KitPNGDib& dib = header.Dib();
    const int width = dib.Width();
    const int height = dib.Height();
    const int color_type = header.ColorType();
    const int bit_depth = header.StoredBitDepth();
    const int bpp = KitPNGPixelBytes(color_type, bit_depth);
    const std::size_t row_bytes =
        static_cast<std::size_t>(KitPNGRowBytes(color_type, bit_depth, width));
    const std::uint8_t* gamma = KitPNGGammaOrNull(Owner()->EncodeGamma());
    const std::uint8_t* decode = KitPNGGammaOrNull(Owner()->DecodeGamma());

    z_stream z{};
    int result = deflateInit(&z, Owner()->DeflateLevel());
    if (result != Z_OK)
        RaiseKitPNGZlibError(result);
    struct DeflateEnd
    {
        z_stream* z;
        ~DeflateEnd() { deflateEnd(z); }
    } deflate_end{&z};

    KitPNGIdatWriter writer(stream, Owner()->MaxDataChunkSize());
    const auto compress = [&](const std::uint8_t* data, std::size_t count, int flush) {
        z.next_in = const_cast<Bytef*>(data);
        z.avail_in = static_cast<uInt>(count);
        do
        {
            z.next_out = writer.Space();
            z.avail_out = static_cast<uInt>(writer.SpaceLeft());
            const uInt before = z.avail_out;
            result = deflate(&z, flush);
            if (result == Z_STREAM_ERROR)
                RaiseKitPNGZlibError(result);
            writer.Commit(before - z.avail_out);
        } while (z.avail_in > 0 || (flush == Z_FINISH && result != Z_STREAM_END) ||
                 z.avail_out == 0);
    };

    // last: the filtered row handed over last (type byte first).
    std::vector<std::uint8_t> raw(row_bytes + 1), prior(row_bytes + 1), last(row_bytes + 1);
    FilterChooser chooser(Owner()->RowFilters(), row_bytes, bpp);
    const bool interlaced = Owner()->Interlacing() == 1;
    for (int p = 0; p < (interlaced ? 7 : 1) && width > 0; ++p)
    {
        const Pass& pass = interlaced ? kAdam7[p] : kWhole;
        const int pass_width = PassWidth(pass, width);
        const std::size_t pass_bytes =
            static_cast<std::size_t>(KitPNGRowBytes(color_type, bit_depth, pass_width));
        if (pass_bytes == 0)
            continue;
        std::fill(prior.begin(), prior.end(), 0);
        // A row equal to the two before it in the pass (the blank rows of a picture whose data
        // ended early, a plain background) filters to the bytes of the one before it: those go
        // to the compressor again, without converting or filtering the row.
        int repeats = 0;
        for (int y = pass.y0; y < height; y += pass.dy)
        {
            repeats = y > pass.y0 && SameRows(dib, y, y - pass.dy) ? repeats + 1 : 0;
            if (repeats >= 2)
            {
                compress(last.data(), pass_bytes + 1, Z_NO_FLUSH);
                continue;
            }
            KitPNGEncodeRow(color_type, bit_depth, dib.Row(y),
                            dib.HasAlpha() ? dib.AlphaRow(y) : nullptr, pass_width, pass.x0,
                            pass.dx, raw.data() + 1, gamma, decode,
                            dib.HasSource() ? dib.SourceRow(y) : nullptr);
            const std::uint8_t* filtered = chooser.Choose(raw.data(), prior.data(), pass_bytes);
            std::memcpy(last.data(), filtered, pass_bytes + 1);
            compress(filtered, pass_bytes + 1, Z_NO_FLUSH);
            std::swap(raw, prior);
        }
    }
    compress(nullptr, 0, Z_FINISH);
    writer.Finish();
    return true;
}
