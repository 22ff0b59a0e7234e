// Container files (a kind's signature, the item count, the offset table, the items) as the kit
// reads them from disk: the kind detected, every item loaded by its number through the table,
// the whole list loaded, used, saved as a container file and detected again.
#include "fuzz/kit_store_fuzz.h"
#include "kit/store/kit_bitmap_list.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_image_list.h"
#include "kit/store/kit_string_list.h"
#include "kit/store/kit_wave_list.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

// In memory where the system has a folder there: saving a container file syncs it to disk, and
// a run saves one for every input.
const QTemporaryDir& Folder()
{
    static const auto folder =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable()
            ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/kit_container_fuzz-XXXXXX"))
            : std::make_unique<QTemporaryDir>();
    return *folder;
}

std::unique_ptr<TKitListItem> NewItem(int kind)
{
    switch (kind)
    {
    case kckImageList:
        return std::make_unique<TKitImageListItem>();
    case kckBitmap:
        return std::make_unique<TKitBitmapListItem>();
    case kckWave:
        return std::make_unique<TKitWaveListItem>();
    default:
        return std::make_unique<TKitStringListItem>();
    }
}

// What a caller may still do with an item whose load failed or succeeded: save it, and give an
// image-list item (of a modest cell size) images of its own and draw them.
void UseItem(TKitListItem& item)
{
    fuzz::WriteKitStream([&](KitStream& s) { item.SaveToStream(s); });
    auto* images = qobject_cast<TKitImageListItem*>(&item);
    if (!images || images->Width() * images->Height() > 4096)
        return;
    KitBitmap strip;
    strip.SetImage(QImage(2 * images->Width(), images->Height(), QImage::Format_RGB32));
    strip.Image().fill(Qt::red);
    try
    {
        images->AddStrip(strip);
    }
    catch (const KitException&)
    {
        return; // "Too many images"
    }
    QImage canvas = fuzz::SmallCanvas();
    QPainter painter(&canvas);
    images->Draw(painter, 0, 0, images->Count() - 1);
}

// The whole file into the list of its kind, used and saved again: the saved file has the kind
// and as many items.
template <typename List, typename Count>
void LoadWholeFile(const QString& file, int kind, Count count)
{
    List list;
    {
        QFile input(file);
        input.open(QIODevice::ReadOnly);
        KitStream stream(input);
        try
        {
            stream.Seek(ContainerSignature(kind).size());
            list.LoadItemsFromStream(stream, true);
        }
        catch (const KitException&)
        {
        }
    }
    const QString saved = Folder().filePath(QStringLiteral("saved.kit"));
    ContainerSaveToFile(saved, kind, list);
    int saved_count = -1;
    fuzz::Check(ContainerDetectFile(saved, saved_count, nullptr) == kind,
                "a saved container file has its kind");
    fuzz::Check(saved_count == count(list), "a saved container file has every item");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::EnsureGuiApplication();
    const QString file = Folder().filePath(QStringLiteral("input.kit"));
    {
        QFile output(file);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        output.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    int count = 0;
    std::vector<std::int32_t> offsets;
    int kind = kckUnknown;
    try
    {
        kind = ContainerDetectFile(file, count, &offsets);
    }
    catch (const KitException&)
    {
        return 0;
    }
    if (kind == kckUnknown || kind == kckGraphic)
        return 0;
    // A bitmap list loads its bitmaps one by one as they are drawn; a few of them, and the last,
    // reach every item reader.
    for (int index = 0; index < count;
         index = index < 8 ? index + 1 : std::max(index + 1, count - 1))
    {
        const std::unique_ptr<TKitListItem> item = NewItem(kind);
        try
        {
            ContainerLoadItemFromFile(file, kind, index % 2 ? &offsets : nullptr, item.get(),
                                      index);
        }
        catch (const KitException&)
        {
        }
        UseItem(*item);
    }
    switch (kind)
    {
    case kckImageList:
        LoadWholeFile<TKitImageList>(file, kind, [](const auto& l) { return l.ListCount(); });
        break;
    case kckBitmap:
        LoadWholeFile<TKitBitmapList>(file, kind, [](const auto& l) { return l.ListCount(); });
        break;
    case kckWave:
        LoadWholeFile<TKitWaveList>(file, kind, [](const auto& l) { return l.Count(); });
        break;
    default:
        LoadWholeFile<TKitStringList>(file, kind, [](const auto& l) { return l.Count(); });
        break;
    }
    return 0;
}
