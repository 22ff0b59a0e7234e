// The kit's BMP file images, as bitmap payloads hold them: load, draw small, save at the
// picture's own depth and load that again. A bad input must end in "Bitmap image is not valid".
#include "fuzz/kit_store_fuzz.h"
#include "kit/core/kit_bitmap.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "kit/store/kit_stream_payload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::EnsureGuiApplication();
    KitBitmap bitmap;
    try
    {
        KitBitmapLoadFromBytes(bitmap, fuzz::Bytes(data, size));
    }
    catch (const KitException&)
    {
        return 0;
    }
    if (bitmap.Empty())
        return 0;
    QImage canvas = fuzz::SmallCanvas();
    {
        QPainter painter(&canvas);
        const KitRect whole{0, 0, bitmap.Width(), bitmap.Height()};
        DrawBitmapInRect(painter, {0, 0, 24, 24}, bitmap, whole, kitClNone, KitPlace::Stretch);
        DrawBitmapInRect(painter, {0, 0, 24, 24}, bitmap, whole, bitmap.TransparentColor(),
                         KitPlace::TransparentColor);
    }
    const QByteArray saved = KitBitmapSaveToBytes(bitmap);
    KitBitmap back;
    KitBitmapLoadFromBytes(back, saved);
    fuzz::Check(back.Width() == bitmap.Width() && back.Height() == bitmap.Height(),
                "a saved bitmap reads back at its size");
    return 0;
}
