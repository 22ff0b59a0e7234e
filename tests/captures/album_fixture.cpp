/*
 * Helpers for the album tests. Screenshot draws a seeded paletted picture and WriteScreenshot
 * saves it as PNG. MeanAbsoluteDifference compares two pictures by colour, and Tool and RunTool
 * find and run outside programs such as tidy or an archiver.
 */
#include "tests/captures/album_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace albumtest {

QImage Screenshot(int seed, int width, int height)
{
    QImage picture(width, height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
    {
        // The palette depends on the seed, so the same index gives a different colour for each
        // seed; with seed 1, index 1 is qRgb(48, 98, 56).
        const int r = (i * 37 + seed * 11) % 256;
        const int g = (i * 91 + seed * 7) % 256;
        const int b = (i * 53 + seed * 3) % 256;
        colours << qRgb(r, g, b);
    }
    picture.setColorTable(colours);
    for (int y = 0; y < height; ++y)
    {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < width; ++x)
        {
            // Bands use indices 0 to 191: y*64/height climbs from 0 to 63 down the picture, and
            // each 40-pixel column adds 0, 64 or 128. At x=0, y=100, seed 1 and height 200 that is
            // 32+64 = 96. The block uses 200 to 249 and the lines use 255, so the three never
            // share a palette entry.
            int index = (y * 64 / height) + 64 * ((x / 40 + seed) % 3); // bands
            if (std::abs(x - 160 - seed * 5) < 30 && std::abs(y - 100) < 20)
                index = 200 + seed % 50; // a block
            if ((x + y + seed) % 53 == 0)
                index = 255; // thin diagonal lines
            line[x] = static_cast<uchar>(index);
        }
    }
    return picture;
}

void WriteScreenshot(const QString& path, int seed, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(Screenshot(seed, width, height).save(path, "PNG")) << path.toStdString();
}

double MeanAbsoluteDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    // 1e9 is far above any real result, which lies between 0 and 255, so a size mismatch or a null
    // picture fails any sensible threshold.
    if (x.size() != y.size() || x.isNull())
        return 1e9;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
    {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

QString Tool(const QString& name)
{
    // /usr/bin first: a machine may have a stand-in of the same name earlier on the path.
    const QString debian = "/usr/bin/" + name;
    if (QFileInfo(debian).isExecutable())
        return debian;
    return QStandardPaths::findExecutable(name);
}

QByteArray RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << args.join(' ').toStdString() << "\n"
        << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace albumtest
