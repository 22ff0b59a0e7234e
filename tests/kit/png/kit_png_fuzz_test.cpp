#include "kit_png_test_io.h"
#include "libpng_reference.h"

#include "kit/png/kit_png_big_endian.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Loads damaged input the way the loader meets it in the wild: it either loads or raises a kit
// error, and a loaded picture can be read, drawn and written. Run under the sanitizers, this
// shows that no input reads or writes out of bounds.
void Exercise(const QByteArray& bytes)
{
    TKitPNGObject png;
    try
    {
        LoadPng(png, bytes);
    }
    catch (const KitException&)
    {
        png.ClearChunks();
        return;
    }
    for (int y = 0; y < png.GetHeight(); y += 3)
        for (int x = 0; x < png.GetWidth(); x += 3)
        {
            try
            {
                png.ReadPixel(x, y);
            }
            catch (const EKitPNGError&)
            {
                // A palette index beyond the palette.
            }
        }
    QImage canvas(8, 8, QImage::Format_RGB32);
    QPainter painter(&canvas);
    png.Draw(painter, {0, 0, 8, 8});
    painter.end();
    TKitPNGObject again;
    try
    {
        LoadPng(again, SavePng(png));
    }
    catch (const KitException&)
    {
    }
}

class Mutator
{
public:
    explicit Mutator(std::uint32_t seed) : m_seed(seed) {}
    std::uint32_t Next(std::uint32_t bound)
    {
        m_seed = m_seed * 1664525u + 1013904223u;
        return bound ? (m_seed >> 8) % bound : 0;
    }

private:
    std::uint32_t m_seed;
};

// Deterministic variants of one file: truncations, flipped bytes, altered chunk lengths and
// chunk types, and damaged compressed data.
std::vector<QByteArray> Mutations(const QByteArray& file, std::uint32_t seed)
{
    std::vector<QByteArray> out;
    Mutator random(seed);
    const qsizetype size = file.size();
    for (qsizetype cut = 0; cut < size; cut += std::max<qsizetype>(1, size / 24))
        out.push_back(file.left(cut));
    for (int i = 0; i < 24; ++i)
    {
        QByteArray flipped = file;
        const int count = 1 + static_cast<int>(random.Next(4));
        for (int k = 0; k < count; ++k)
        {
            const auto at = static_cast<qsizetype>(random.Next(static_cast<std::uint32_t>(size)));
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << random.Next(8)));
        }
        out.push_back(flipped);
    }
    // Every chunk's length set to awkward values, every type renamed.
    const std::uint32_t lengths[] = {0, 1, 12, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    qsizetype pos = 8;
    while (pos + 12 <= size)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(file.constData()) + pos;
        const std::uint32_t length = KitPNGReadBE32(p);
        for (std::uint32_t value : {length + 1, length - 1, lengths[random.Next(6)]})
        {
            QByteArray altered = file;
            KitPNGWriteBE32(reinterpret_cast<std::uint8_t*>(altered.data()) + pos, value);
            out.push_back(altered);
        }
        QByteArray renamed = file;
        renamed.replace(pos + 4, 4, random.Next(2) ? "IDAT" : "IHDR");
        out.push_back(renamed);
        if (length > 0x7FFFFFFF || pos + 12 + static_cast<qsizetype>(length) > size)
            break;
        pos += 12 + length;
    }
    return out;
}

TEST(KitPNGFuzz, DamagedFilesLoadOrRaiseKitErrors)
{
    std::vector<QString> seeds;
    for (const char* folder : {"primary", "16bit", "unused", "corrupt"})
        for (const QString& path : PngSuiteFiles(QString::fromLatin1(folder)))
            seeds.push_back(path);
    seeds.push_back(QStringLiteral("pngtest.png"));
    std::uint32_t seed = 1;
    int cases = 0;
    for (const QString& path : seeds)
    {
        SCOPED_TRACE(path.toStdString());
        const QByteArray file = ReadFixture(path);
        ASSERT_FALSE(file.isEmpty());
        Exercise(file);
        for (const QByteArray& variant : Mutations(file, seed++))
        {
            Exercise(variant);
            ++cases;
        }
    }
    EXPECT_GT(cases, 10000);
}

} // namespace
