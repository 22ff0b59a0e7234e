// The kit's PNG picture: load, read pixels, draw to a small canvas, save to memory. A bad input
// must end in one of the kit's errors, and a picture that loaded must draw and save.
#include "fuzz/fuzz_support.h"
#include "kit/png/kit_png_object.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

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
        return 0;
    }
    try
    {
        for (int y = 0; y < png.GetHeight(); y += 7)
            for (int x = 0; x < png.GetWidth(); x += 7)
                png.ReadPixel(x, y);
    }
    catch (const EKitPNGError&)
    {
        // A palette index beyond the palette.
    }
    QImage canvas(16, 16, QImage::Format_RGB32);
    {
        QPainter painter(&canvas);
        png.Draw(painter, {0, 0, 16, 16});
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    KitStream out_stream(out);
    png.SaveToStream(out_stream);
    return 0;
}
