/*
 * Finds the PCM samples inside an in-memory RIFF WAVE image by reading little-endian chunk headers
 * from offset 12, taking the format from "fmt " and stopping at the first "data" chunk.
 */
#include "kit/store/kit_wave_pcm.h"

namespace {

// Little-endian: the bytes 0x44, 0xAC give 0xAC44.
std::uint32_t U16(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return p[0] | (p[1] << 8);
}

std::uint32_t U32(const QByteArray& data, qsizetype at)
{
    return U16(data, at) | (U16(data, at + 2) << 16);
}

} // namespace

std::optional<KitWavePcm> WaveFindPcm(const QByteArray& riff)
{
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    KitWavePcm pcm;
    bool have_format = false;
    qsizetype at = 12;
    while (at + 8 <= riff.size())
    {
        const QByteArray id = riff.mid(at, 4);
        const qint64 size = U32(riff, at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = riff.size() - body;
        if (id == "fmt ")
        {
            // The format body must hold at least 16 bytes and lie inside the image.
            if (size < 16 || size > available)
                return std::nullopt;
            std::uint32_t tag = U16(riff, body);
            // WAVE_FORMAT_EXTENSIBLE: the sub-format GUID starts with the real tag.
            if (tag == 0xFFFE && size >= 40)
                tag = U16(riff, body + 24);
            if (tag != 1)
                return std::nullopt;
            pcm.channels = static_cast<int>(U16(riff, body + 2));
            // The top bit is masked off so the rate fits a non-negative int.
            pcm.sample_rate = static_cast<int>(U32(riff, body + 4) & 0x7FFFFFFF);
            pcm.block_align = static_cast<int>(U16(riff, body + 12));
            pcm.bits_per_sample = static_cast<int>(U16(riff, body + 14));
            have_format = true;
        }
        else if (id == "data")
        {
            // A "data" chunk before any "fmt " refuses the image.
            if (!have_format)
                return std::nullopt;
            pcm.data_offset = body;
            // In a 100-byte image with a data chunk header at 36, body is 44 and available 56, so
            // a claimed size of 1000 gives data_size 56.
            pcm.data_size = static_cast<qsizetype>(qMin<qint64>(size, available));
            if (pcm.channels <= 0 || pcm.sample_rate <= 0 || pcm.bits_per_sample <= 0 ||
                pcm.block_align <= 0)
                return std::nullopt;
            return pcm;
        }
        // Chunks are padded to an even size.
        const qint64 next = body + size + (size & 1);
        if (next > riff.size())
            break;
        at = static_cast<qsizetype>(next);
    }
    return std::nullopt;
}
