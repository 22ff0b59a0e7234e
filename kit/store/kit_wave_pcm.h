#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// The PCM samples of a RIFF WAVE image, found by walking its chunks: what a sound output needs
// to play it.
struct KitWavePcm
{
    int channels = 0;
    int sample_rate = 0;
    int bits_per_sample = 0;
    int block_align = 0;
    qsizetype data_offset = 0; // the samples in the image
    qsizetype data_size = 0;
};

// The samples of a PCM wave (format tag 1, or the extensible format with the PCM sub-format);
// nullopt for other formats or a damaged image. Chunk sizes are checked against the image; a
// "data" chunk that claims more than the image holds is cut to what is there.
std::optional<KitWavePcm> WaveFindPcm(const QByteArray& riff);
