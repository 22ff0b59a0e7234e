// The kit's PNG picture: load, read pixels, draw to a small canvas (whole, at its own size, and
// stretched far beyond the canvas under a translated and clipped painter), save to memory. A bad
// input must end in one of the kit's errors, and whatever a load leaves behind, loaded or not,
// must read, draw and save.
#include "fuzz/fuzz_support.h"
#include "kit/png/kit_png_object.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// A grid of at most 48 x 48 pixels over the picture, its corners included.
void ReadPixels(const TKitPNGObject& png)
{
    const int width = png.GetWidth(), height = png.GetHeight();
    const int step_x = std::max(1, width / 47), step_y = std::max(1, height / 47);
    for (int y = 0; y < height; y += step_y)
        for (int x = 0; x < width; x += step_x)
        {
            try
            {
                png.ReadPixel(x, y);
                png.ReadPixel(width - 1 - x, height - 1 - y);
            }
            catch (const EKitPNGError&)
            {
                // A palette index beyond the palette.
            }
        }
}

void Draw(TKitPNGObject& png)
{
    QImage canvas(16, 16, QImage::Format_RGB32);
    canvas.fill(0);
    QPainter painter(&canvas);
    png.Draw(painter, {0, 0, 16, 16});
    png.Draw(painter, {0, 0, png.GetWidth(), png.GetHeight()});
    painter.translate(3, -2);
    painter.setClipRect(2, 4, 9, 7);
    png.Draw(painter, {40000, 30000, -40000, -30000});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::EnsureGuiApplication();
    QByteArray bytes = fuzz::Bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    KitStream stream(buffer);
    TKitPNGObject png;
    try
    {
        png.LoadFromStream(stream);
    }
    catch (const KitException&)
    {
        // What a failed load leaves must be as safe to use as a picture that loaded.
    }
    png.TransparencyKind();
    png.TransparentColor();
    ReadPixels(png);
    try
    {
        Draw(png);
    }
    catch (const EKitPNGOutMemory&)
    {
        // Refused before anything was allocated.
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    KitStream out_stream(out);
    png.SaveToStream(out_stream);
    return 0;
}
