// An image-list stream (the strip lists of a TKitImageList, with and without the offset table):
// read, every cell drawn small in each drawing style as a list box draws it, saved and read
// again.
#include "fuzz/kit_store_fuzz.h"
#include "kit/core/kit_bitmap.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "kit/store/kit_image_list.h"

namespace {

void DrawCells(TKitImageList& list)
{
    QImage canvas = fuzz::SmallCanvas();
    QPainter painter(&canvas);
    qint64 pictures = 0;
    for (int i = 0; i < list.ListCount(); ++i)
    {
        TKitImageListItem* item = list.Item(i);
        pictures +=
            item->ImageStrip()->Image().sizeInBytes() + item->MaskStrip()->Image().sizeInBytes();
        item->SetBkColor(0x00C0C0C0);
        item->SetBlendColor(0x00FF0000);
        // A few cells of each list are enough to reach every path.
        for (int cell = 0; cell < item->Count() && cell < 4; ++cell)
        {
            for (const auto style : {TKitImageListItem::dsFocus, TKitImageListItem::dsSelected,
                                     TKitImageListItem::dsNormal, TKitImageListItem::dsTransparent})
            {
                item->SetStyle(style);
                list.Draw(painter, 1, 1, i, cell, true);
            }
            list.DrawImage(painter, {0, 0, 24, 24}, i, cell, KitPlace::Stretch);
            KitBitmap bitmap;
            list.GetBitmap(i, cell, bitmap);
            list.GetPixel(i, {0, 0}, cell);
        }
    }
    fuzz::Check(pictures <= kKitMaxBuiltBytes, "a load builds at most the build allowance");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::EnsureGuiApplication();
    fuzz::LoadUseSaveReload<TKitImageList>(
        fuzz::Bytes(data, size), [](const TKitImageList& list) { return list.ListCount(); },
        DrawCells);
    return 0;
}
