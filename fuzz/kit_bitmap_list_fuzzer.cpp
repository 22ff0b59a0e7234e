// A bitmap-list stream (the lists of a TKitBitmapList, with and without the offset table): read,
// every bitmap drawn small as a control draws it, saved and read again.
#include "fuzz/kit_store_fuzz.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "kit/store/kit_bitmap_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::EnsureGuiApplication();
    fuzz::LoadUseSaveReload<TKitBitmapList>(
        fuzz::Bytes(data, size), [](const TKitBitmapList& list) { return list.ListCount(); },
        [](TKitBitmapList& list) {
            QImage canvas = fuzz::SmallCanvas();
            QPainter painter(&canvas);
            qint64 pictures = 0;
            for (int i = 0; i < list.ListCount(); ++i)
            {
                pictures += list.Item(i)->Bitmap()->Image().sizeInBytes();
                if (!list.IsValidImage(i, 0))
                    continue;
                list.GetTransparentColor(i, 0);
                list.DrawImage(painter, {0, 0, 24, 24}, i, 0, KitPlace::Stretch);
                list.Draw(painter, 2, 2, i, 0, true);
            }
            fuzz::Check(pictures <= kKitMaxBuiltBytes, "a load builds at most the build allowance");
        });
    return 0;
}
