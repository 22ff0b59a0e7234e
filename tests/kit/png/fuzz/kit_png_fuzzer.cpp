// libFuzzer target for the kit's PNG loader (clang only; build and run with run-fuzzer.sh). The
// replayed corpus in kit_png_fuzz_test.cpp covers the same paths in the normal test run.
#include "kit/png/kit_png_object.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
    }
    // Writing a picture near the 256 MiB cap takes minutes under the fuzzer's instrumentation;
    // small pictures cover the encoder's paths.
    if (static_cast<qint64>(png.GetWidth()) * png.GetHeight() > (1 << 20))
        return 0;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    KitStream out_stream(out);
    png.SaveToStream(out_stream);
    return 0;
}
