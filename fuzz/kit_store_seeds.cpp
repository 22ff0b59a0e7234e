// Writes the valid inputs the fuzz targets of the kit's stream readers start from, as the kit
// itself writes them: kit_store_seeds <corpus folder> puts seed-*.bin files into its kit_bmp,
// kit_strings, kit_string_list, kit_wave_list, kit_bitmap_list, kit_image_list and kit_container
// folders (run it again after a change of the formats, and keep what it wrote).
#include "fuzz/fuzz_support.h"
#include "fuzz/kit_store_fuzz.h"
#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_bitmap_list.h"
#include "kit/store/kit_bmp_image.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_image_list.h"
#include "kit/store/kit_stream_payload.h"
#include "kit/store/kit_string_list.h"
#include "kit/store/kit_wave_list.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>

namespace {

// Folder that every seed goes under; main sets it from its argument before the first Keep call,
// and ContainerFile puts its scratch file there too.
QString g_root;

// Writes bytes to <root>/<target>/seed-<name>.bin, creating the folder if needed and replacing any
// earlier seed of that name; if the file cannot be opened or is written short, it prints the path
// and exits with status 1, so the run stops at the first file it cannot write.
void Keep(const char* target, const std::string& name, const QByteArray& bytes)
{
    const QString folder = g_root + QStringLiteral("/") + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/seed-") + QString::fromStdString(name) +
               QStringLiteral(".bin"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// A picture whose neighbouring pixels differ, with a run of one colour in its last row.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
    {
        // Each component is masked to 0..255, so pixel (2, 1) is red (74 + 11) = 85, green (10 +
        // 71) = 81, blue (2 * 1 * 13) = 26.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           y == height - 1 ? qRgb(255, 255, 255)
                                           : qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71) & 0xFF,
                                                  (x * y * 13) & 0xFF));
    }
    return image;
}

QByteArray Wave()
{
    // Puts "RIFF" first, then the length of rest as a 4-byte count in the machine's byte order,
    // then rest itself.
    QByteArray wave("RIFF");
    const QByteArray rest = QByteArray::fromHex("57415645666d74201000000001000100401f0000401f0000"
                                                "0100080064617461080000008090a0b0c0d0e0f0");
    const qint32 riff_size = static_cast<qint32>(rest.size());
    wave.append(reinterpret_cast<const char*>(&riff_size), 4);
    return wave + rest;
}

// Adds three items: one with a description, ident 7 and four lines (one of them empty), one with
// nothing in it, and one holding a single 300-character line.
void FillStrings(TKitStringList& list, bool compressed)
{
    list.SetDefaultCompressed(compressed);
    TKitStringListItem* item = list.Item(list.AddItem());
    item->SetDescription(QStringLiteral("Hall of fame"));
    item->SetIdent(7);
    for (const char* line : {"Name=Value", "", "x", "a longer line aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
        item->Items()->Add(line);
    list.AddItem(); // empty: the header only
    list.Item(list.AddItem())->Items()->Add(std::string(300, '-'));
}

void FillWaves(TKitWaveList& list, bool compressed)
{
    list.SetDefaultCompressed(compressed);
    TKitWaveListItem* item = list.Item(list.AddItem());
    item->SetDescription(QStringLiteral("click"));
    QByteArray wave = Wave();
    // Loaded through ReadKitStream, so if the wave raises one of the kit's errors here, the error
    // is swallowed and the item keeps whatever the load left.
    fuzz::ReadKitStream(wave, [&](KitStream& s) { item->Wave()->LoadFromStream(s); });
    list.AddItem();
}

void FillBitmaps(TKitBitmapList& list, bool compressed)
{
    list.SetDefaultCompressed(compressed);
    // Sets the default pixel format before each AddList, giving five lists of a 7 x 3 pattern, one
    // per save format; the last AddList adds a sixth, empty list.
    for (const Kit::TKitSavePixelFormat format :
         {Kit::spfDefault, Kit::spfMono, Kit::spf4bit, Kit::spf8bit, Kit::spf16bit})
    {
        list.SetDefaultPixelFormat(format);
        list.Item(list.AddList())->Bitmap()->SetImage(Pattern(7, 3));
    }
    list.AddList();
}

void FillImages(TKitImageList& list, bool compressed, bool masked)
{
    list.SetDefaultCompressed(compressed);
    list.SetDefaultPixelFormat(masked ? Kit::spf8bit : Kit::spfDefault);
    TKitImageListItem* item = list.Item(list.AddList());
    item->SetSize(0, 4);
    item->SetSize(1, 3);
    item->SetMasked(masked);
    KitBitmap strip;
    strip.SetImage(Pattern(12, 3));
    KitBitmap mask;
    // A 1-bit mask of the strip's 12 x 3 size with only pixel (1, 1) set; it is passed to AddStrip
    // only when the item is masked.
    mask.SetPixelFormat(Kit::pf1bit);
    mask.SetSize(12, 3);
    mask.Image().setPixel(1, 1, 1);
    item->AddStrip(strip, masked ? &mask : nullptr);
    list.AddList();
}

template <typename List> QByteArray Items(List& list, bool with_offsets)
{
    return fuzz::WriteKitStream([&](KitStream& s) { list.SaveItemsToStream(s, with_offsets); });
}

// Saves the list as a whole container file of the given kind into the corpus root, reads the file
// back and deletes it, so only the returned bytes remain.
template <typename List> QByteArray ContainerFile(List& list, int kind)
{
    const QString file = g_root + QStringLiteral("/seed.kit");
    ContainerSaveToFile(file, kind, list);
    QFile input(file);
    input.open(QIODevice::ReadOnly);
    const QByteArray bytes = input.readAll();
    input.remove();
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    // Needs exactly one argument, the corpus folder; otherwise it prints the usage and returns 2.
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: kit_store_seeds <corpus folder>\n");
        return 2;
    }
    // Called before any QImage is built or drawn into by the seed makers below.
    fuzz::EnsureGuiApplication();
    g_root = QString::fromLocal8Bit(argv[1]);

    KitBitmap bitmap;
    bitmap.SetImage(Pattern(5, 3));
    // Five BMP seeds; the 1, 4 and 8-bit ones get the kit's standard palette, while 24 and 32-bit
    // get an empty palette list.
    for (const int bits : {1, 4, 8, 24, 32})
        Keep("kit_bmp", std::to_string(bits) + "bit",
             KitBmpEncode(bitmap.Image(), bits,
                          bits <= 8 ? KitStandardPalette(bits) : QList<QRgb>()));

    KitStrings lines;
    // Mixes CR LF, a lone LF, an empty line and a lone CR, so every line-ending case is read.
    lines.SetText("first\r\nsecond\n\nthird\rfourth " + std::string(200, 'z') + "\r\n");
    Keep("kit_strings", "lines",
         fuzz::WriteKitStream([&](KitStream& s) { StreamWriteStringsPayload(s, lines, true); }));
    // A single 40000-character line, for the seed named two-blocks.
    lines.SetText(std::string(40000, 'q') + "\r\nend");
    Keep("kit_strings", "two-blocks",
         fuzz::WriteKitStream([&](KitStream& s) { StreamWriteStringsPayload(s, lines, true); }));

    // Each pass writes 11 seeds, with "-compressed" added to the names on the second pass; only
    // the string list is also saved with its offset table.
    for (const bool compressed : {false, true})
    {
        const std::string packed = compressed ? "-compressed" : "";
        TKitStringList strings;
        FillStrings(strings, compressed);
        Keep("kit_string_list", "items" + packed, Items(strings, false));
        Keep("kit_string_list", "items-table" + packed, Items(strings, true));
        Keep("kit_container", "strings" + packed, ContainerFile(strings, kckStringList));

        TKitWaveList waves;
        FillWaves(waves, compressed);
        Keep("kit_wave_list", "items" + packed, Items(waves, false));
        Keep("kit_container", "waves" + packed, ContainerFile(waves, kckWave));

        TKitBitmapList bitmaps;
        FillBitmaps(bitmaps, compressed);
        Keep("kit_bitmap_list", "lists" + packed, Items(bitmaps, false));
        Keep("kit_container", "bitmaps" + packed, ContainerFile(bitmaps, kckBitmap));

        for (const bool masked : {false, true})
        {
            const std::string name = (masked ? "masked" : "plain") + packed;
            TKitImageList images;
            FillImages(images, compressed, masked);
            Keep("kit_image_list", name, Items(images, false));
            Keep("kit_container", "images-" + name, ContainerFile(images, kckImageList));
        }
    }
    return 0;
}
