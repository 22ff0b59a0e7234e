#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Test-only helpers around libpng: the reference decoder the kit's codec is compared with, a
// writer for fixtures the suites lack, and a chunk walker.

// A picture as libpng decodes it: expanded to 8-bit RGBA (sub-byte grey scaled, palette and
// tRNS expanded, 16-bit samples truncated to their high byte). No gamma is applied; fileGamma is
// the gAMA value (x 100000) or 0.
struct ReferencePicture
{
    bool ok = false;
    QString error;
    int width = 0;
    int height = 0;
    int colorType = 0;
    int bitDepth = 0;
    std::uint32_t fileGamma = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* Pixel(int x, int y) const
    {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// strict: every CRC (critical and ancillary) and every libpng warning counts as an error.
ReferencePicture DecodeWithLibpng(const QByteArray& file, bool strict);

// libpng's 8-bit gamma correction of a sample for a file gamma (x 100000) shown on a 2.2 screen.
int LibpngGammaCorrect(int sample, std::uint32_t file_gamma);

// What a fixture written with libpng holds. rows are PNG samples, height rows of the PNG row size.
struct LibpngWriteRequest
{
    int width = 1;
    int height = 1;
    int colorType = 0;
    int bitDepth = 8;
    bool interlace = false;
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> palette; // r, g, b triples
    std::vector<std::uint8_t> paletteAlpha;
    std::optional<std::uint16_t> transparentGrey;
    std::optional<std::array<std::uint16_t, 3>> transparentColor;
    std::uint32_t gamma = 0;
    int filters = -1;   // PNG_FILTER_* mask, -1 for libpng's default
    int level = -1;     // zlib level, -1 for libpng's default
    int strategy = -1;  // zlib strategy, -1 for libpng's default
    int bufferSize = 0; // IDAT size, 0 for libpng's default
};
QByteArray WriteWithLibpng(const LibpngWriteRequest& request);

// One chunk of a PNG file.
struct RawChunk
{
    QByteArray type;
    QByteArray data;
    bool crcOk = false;
};
std::vector<RawChunk> SplitChunks(const QByteArray& file);
QByteArray JoinChunks(const std::vector<RawChunk>& chunks); // CRCs recomputed

QByteArray ReadFixture(const QString& relative_path);
QString FixturePath(const QString& relative_path);
// Every PngSuite file, as paths relative to the fixtures folder.
std::vector<QString> PngSuiteFiles(const QString& folder);
