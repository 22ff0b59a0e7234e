/*
 * Tests the kit's container format. It checks signatures and extensions per kind, exact bytes for
 * items, payloads and lists, and how header fields are read. It also checks round trips of every
 * list kind with and without the offset table, and container files on disk. Bytes are made with
 * storetest::Written and read back with storetest::ReadAll, so most checks run in memory; only the
 * file tests use a temporary folder.
 */
#include "kit/core/kit_exception.h"
#include "kit/core/kit_stream.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_bitmap_list.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_image_list.h"
#include "kit/store/kit_stream_payload.h"
#include "kit/store/kit_string_list.h"
#include "kit/store/kit_wave_list.h"
#include "tests/kit/store/kit_store_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using storetest::FromHex;
using storetest::Hex;

// Builds in memory what a container file holds, the kind's signature then the items with their
// offset table; ContainerSaveToFile is compared against it.
QByteArray FileOf(int kind, KitItemStore& container)
{
    return storetest::Written([&](KitStream& stream) {
        stream.WriteBytes(ContainerSignature(kind));
        container.SaveItemsToStream(stream, true);
    });
}

// Gives an item a description, an ident and two lines, the values behind the hand-built vectors
// below.
void FillStringItem(TKitStringListItem& item)
{
    item.SetDescription(QStringLiteral("ab"));
    item.SetIdent(7);
    item.Items()->Add("x");
    item.Items()->Add("y");
}

// A minimal PCM wave: 4 samples of 8-bit mono at 8000 Hz.
QByteArray SmallWave()
{
    return FromHex("52 49 46 46 28 00 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 00 01 00 40 1F "
                   "00 00 40 1F 00 00 01 00 08 00 64 61 74 61 04 00 00 00 80 90 A0 B0");
}

// Kinds 0 to 5 have signatures and extensions; kind 5 shares kind 0's signature and kind 1's
// extension, and kinds outside that range give empty results.
TEST(KitContainerFormat, SignaturesAndExtensions)
{
    const char* const texts[] = {"KITIML30", "KITBML30", "KITWVL30",
                                 "KITSLL30", "KITGLL50", "KITIML30"};
    const char* const exts[] = {"iml", "bmp", "wav", "txt", "*", "bmp"};
    for (int kind = 0; kind < 6; ++kind)
    {
        // A signature is the length byte 08 followed by the 8 characters.
        EXPECT_EQ(ContainerSignature(kind), QByteArray("\x08") + texts[kind]) << kind;
        EXPECT_EQ(ContainerKindFileExt(kind, false), QLatin1String(exts[kind])) << kind;
        EXPECT_EQ(ContainerKindFileExt(kind, true), u'.' + QLatin1String(exts[kind])) << kind;
    }
    EXPECT_EQ(ContainerKindFileExt(6, true), QString());
    EXPECT_EQ(ContainerKindFileExt(-1, false), QString());
    EXPECT_TRUE(ContainerSignature(6).isEmpty());
}

// The vectors worked out by hand from the format description.
TEST(KitContainerFormat, HandBuiltVectorsByteForByte)
{
    TKitWaveList waves;
    // An empty wave list is the 9-byte signature and a 4-byte count of 0.
    EXPECT_EQ(Hex(FileOf(kckWave, waves)), Hex(FromHex("08 4B 49 54 57 56 4C 33 30 00 00 00 00")));

    TKitStringList strings;
    FillStringItem(*strings.Item(strings.AddItem()));
    strings.AddItem();
    // The first offset, 0x15 = 21, is 9 signature bytes plus the 4-byte count plus two 4-byte
    // table entries. The first item is 18 bytes (8 header bytes, a 4-byte length and 6 text
    // bytes), so the second starts at 21 + 18 = 39 = 0x27. The empty second item is the single
    // byte 00.
    EXPECT_EQ(Hex(FileOf(kckStringList, strings)),
              Hex(FromHex("08 4B 49 54 53 4C 4C 33 30 | 02 00 00 00 | 15 00 00 00 27 00 00 00 | "
                          "0E 02 61 62 07 00 00 00 06 00 00 00 78 0D 0A 79 0D 0A | 00")));

    // Compressed: six bytes do not pay for coding, so the block is stored.
    strings.Item(0)->SetCompressed(true);
    // The size field 0B = 11 covers the 4-byte field holding 7 and the 7 bytes after it.
    EXPECT_EQ(Hex(storetest::Written([&](KitStream& s) { strings.Item(0)->SaveToStream(s); })),
              Hex(FromHex("0F 02 61 62 07 00 00 00 | 0B 00 00 00 | 07 00 00 00 | 80 78 0D 0A 79 "
                          "0D 0A")));

    // A one-line text and the compressed payload expected for it.
    struct Payload
    {
        const char* line;
        const char* bytes;
    };
    // Both lines shrink when coded: 18 repeating characters take 0x0E = 14 bytes, that is 4 + 10,
    // and 40 'A's take 0x0D = 13, that is 4 + 9.
    const Payload payloads[] = {
        {"abcabcabcabcabcabc", "0E 00 00 00 | 0A 00 00 00 | 40 10 00 61 62 63 00 3C 0D 0A"},
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "0D 00 00 00 | 09 00 00 00 | 40 80 00 00 00 "
                                                     "18 41 0D 0A"},
    };
    for (const Payload& payload : payloads)
    {
        KitStrings lines;
        lines.Add(payload.line);
        EXPECT_EQ(Hex(storetest::Written(
                      [&](KitStream& s) { StreamWriteStringsPayload(s, lines, true); })),
                  Hex(FromHex(payload.bytes)))
            << payload.line;
    }

    TKitImageList images;
    images.AddList();
    // A fresh image list item writes 16 by 16 as its size.
    EXPECT_EQ(Hex(storetest::Written([&](KitStream& s) { images.Item(0)->SaveToStream(s); })),
              Hex(FromHex("00 | 10 00 00 00 | 10 00 00 00 | 04 00 00 00 | 00 | 00 00 00 00")));

    TKitBitmapList bitmaps;
    TKitBitmapListItem* item = bitmaps.Item(bitmaps.AddList());
    // One pixel saved as 8 bits is a BMP of 1082 bytes: 14 + 40 header bytes, a 256-entry table of
    // 1024 bytes and one row padded to 4 bytes, with the pixels at 0x436 = 1078.
    item->SetPixelFormat(Kit::spf8bit);
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(qRgb(0xFF, 0x66, 0x33));
    item->Bitmap()->SetImage(pixel);
    const QByteArray written = storetest::Written([&](KitStream& s) { item->SaveToStream(s); });
    ASSERT_EQ(written.size(), 5 + 1082);
    EXPECT_EQ(Hex(written.left(5)), Hex(FromHex("48 3A 04 00 00")));
    EXPECT_EQ(Hex(written.mid(5, 14)), Hex(FromHex("42 4D 3A 04 00 00 00 00 00 00 36 04 00 00")));
    // The fixed palette's entry 16 + 36 x 5 + 6 x 2 + 1 is FF 66 33 exactly.
    EXPECT_EQ(static_cast<unsigned char>(written.at(5 + 1078)), 16 + 36 * 5 + 6 * 2 + 1);
    // Entry 16 of the table, at 54 + 4 * 16, is black.
    EXPECT_EQ(Hex(written.mid(5 + 54 + 4 * 16, 4)), Hex(FromHex("00 00 00 00")));

    // 2x2 24-bit bitmap, uncompressed own save: the BMP prefixed by its size.
    TKitBitmapListItem* rgb = bitmaps.Item(bitmaps.AddList());
    QImage two(2, 2, QImage::Format_RGB32);
    two.setPixel(0, 0, qRgb(255, 0, 0));
    two.setPixel(1, 0, qRgb(0, 255, 0));
    two.setPixel(0, 1, qRgb(0, 0, 255));
    two.setPixel(1, 1, qRgb(255, 255, 255));
    rgb->Bitmap()->SetPixelFormat(Kit::pf24bit);
    rgb->Bitmap()->SetImage(two);
    // The size 0x46 = 70 is 54 header bytes plus two rows of 6 pixel bytes each padded to 8.
    EXPECT_EQ(Hex(storetest::Written([&](KitStream& s) { rgb->SaveToStream(s); }).left(5)),
              Hex(FromHex("08 46 00 00 00")));
}

// Every item kind with no contents writes just 00, and an empty list writes only its count, with
// no table.
TEST(KitContainerFormat, AnItemWithNothingIsOneZeroByte)
{
    TKitWaveListItem wave;
    TKitStringListItem strings;
    TKitBitmapListItem bitmap;
    for (TKitListItem* item : std::initializer_list<TKitListItem*>{&wave, &strings, &bitmap})
        EXPECT_EQ(Hex(storetest::Written([&](KitStream& s) { item->SaveToStream(s); })), "00")
            << item->metaObject()->className();
    // Both forms of an empty container are the count 0 alone.
    TKitStringList empty;
    for (bool table : {false, true})
        EXPECT_EQ(Hex(storetest::Written([&](KitStream& s) { empty.SaveItemsToStream(s, table); })),
                  "00 00 00 00");
}

TEST(KitContainerFormat, HeaderFieldsOnReading)
{
    // Ident 0x00012345 keeps its low 16 bits; a Boolean byte above 1 is true; clear bits clear
    // Description and Ident.
    TKitStringListItem item;
    item.SetDescription(QStringLiteral("old"));
    item.SetIdent(9);
    // The 4-byte ident 0x00012345 is cut to its low 16 bits, 0x2345, when read.
    EXPECT_EQ(storetest::ReadAll(FromHex("05 45 23 01 00"),
                                 [&](KitStream& s) { ReadItemHeader(s, item); }),
              0);
    EXPECT_EQ(item.Ident(), 0x2345);
    EXPECT_TRUE(item.Compressed());
    EXPECT_TRUE(item.Description().isEmpty());
    // A header byte of 00 resets the ident and the compressed flag.
    storetest::ReadAll(FromHex("00"), [&](KitStream& s) { ReadItemHeader(s, item); });
    EXPECT_EQ(item.Ident(), 0);
    EXPECT_FALSE(item.Compressed());

    storetest::ReadAll(FromHex("07"), [](KitStream& s) { EXPECT_TRUE(StreamReadBoolean(s)); });
    EXPECT_EQ(Hex(storetest::Written([](KitStream& s) { StreamWriteBoolean(s, true); })), "01");

    // Descriptions are 8-bit text and cut at 255 bytes, so what follows stays readable.
    TKitStringListItem long_item;
    // 300 'd's and a euro sign become the first 255 'd's, so the euro is lost and the ident after
    // it still reads as 3.
    long_item.SetDescription(QString(300, u'd') + QChar(0x20AC));
    long_item.SetIdent(3);
    const QByteArray written = storetest::Written([&](KitStream& s) { long_item.SaveToStream(s); });
    EXPECT_EQ(static_cast<unsigned char>(written[1]), 255);
    TKitStringListItem back;
    EXPECT_EQ(storetest::ReadAll(written, [&](KitStream& s) { back.LoadFromStream(s); }), 0);
    EXPECT_EQ(back.Description(), QString(255, u'd'));
    EXPECT_EQ(back.Ident(), 3);
    TKitStringListItem euro;
    euro.SetDescription(QString(QChar(0x20AC)));
    // The euro sign is written as the single byte 80 after its length 01.
    EXPECT_EQ(Hex(storetest::Written([&](KitStream& s) { WriteItemHeader(s, euro); })), "02 01 80");
}

// Every list kind, with and without the table, compressed and not, reads back to the same
// items; a stream read with the wrong table flag is not mistaken for the right one.
TEST(KitContainerFormat, EveryListKindRoundTrips)
{
    // Each combination of the compressed flag and the table flag must read back what it wrote.
    for (bool compressed : {false, true})
    {
        for (bool table : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "compressed " << compressed << " table " << table);
            TKitStringList strings;
            strings.SetDefaultCompressed(compressed);
            FillStringItem(*strings.Item(strings.AddItem()));
            strings.AddItem();
            // A line longer than 65535 bytes, an empty line and bytes above 7F.
            strings.Item(1)->Items()->Add(std::string(70000, 'q'));
            strings.Item(1)->Items()->Add("");
            strings.Item(1)->Items()->Add("\x80\xFF");
            const QByteArray bytes =
                storetest::Written([&](KitStream& s) { strings.SaveItemsToStream(s, table); });
            TKitStringList strings_back;
            EXPECT_EQ(storetest::ReadAll(
                          bytes, [&](KitStream& s) { strings_back.LoadItemsFromStream(s, table); }),
                      0);
            ASSERT_EQ(strings_back.Count(), 2);
            for (int i = 0; i < 2; ++i)
            {
                EXPECT_TRUE(strings_back.Item(i)->Items()->Equals(*strings.Item(i)->Items()));
                EXPECT_EQ(strings_back.Item(i)->Description(), strings.Item(i)->Description());
                EXPECT_EQ(strings_back.Item(i)->Ident(), strings.Item(i)->Ident());
                // Every item read back has the list's default compressed flag.
                EXPECT_EQ(strings_back.Item(i)->Compressed(), compressed);
            }

            TKitWaveList waves;
            waves.SetDefaultCompressed(compressed);
            waves.AddItem();
            waves.AddItem();
            storetest::ReadAll(SmallWave(),
                               [&](KitStream& s) { waves.Item(1)->Wave()->LoadFromStream(s); });
            waves.Item(1)->SetDescription(QStringLiteral("beep"));
            const QByteArray wave_bytes =
                storetest::Written([&](KitStream& s) { waves.SaveItemsToStream(s, table); });
            TKitWaveList waves_back;
            storetest::ReadAll(wave_bytes,
                               [&](KitStream& s) { waves_back.LoadItemsFromStream(s, table); });
            ASSERT_EQ(waves_back.Count(), 2);
            EXPECT_TRUE(waves_back.Item(0)->Wave()->IsEmpty());
            // The wave bytes loaded earlier come back unchanged.
            EXPECT_EQ(waves_back.Item(1)->Wave()->Data(), SmallWave());
            EXPECT_EQ(waves_back.Item(1)->Description(), QStringLiteral("beep"));

            TKitBitmapList bitmaps;
            bitmaps.SetDefaultCompressed(compressed);
            // One item per save format; the empty sixth item, added next, must also survive the
            // round trip.
            for (Kit::TKitSavePixelFormat format :
                 {Kit::spfDefault, Kit::spfMono, Kit::spf4bit, Kit::spf8bit, Kit::spf16bit})
            {
                bitmaps.SetDefaultPixelFormat(format);
                bitmaps.Item(bitmaps.AddList())->Bitmap()->SetImage(storetest::Pattern(9, 4));
            }
            bitmaps.AddList(); // empty
            const QByteArray bitmap_bytes =
                storetest::Written([&](KitStream& s) { bitmaps.SaveItemsToStream(s, table); });
            TKitBitmapList bitmaps_back;
            storetest::ReadAll(bitmap_bytes,
                               [&](KitStream& s) { bitmaps_back.LoadItemsFromStream(s, table); });
            ASSERT_EQ(bitmaps_back.ListCount(), 6);
            EXPECT_EQ(bitmaps_back.Item(1)->PixelFormat(), Kit::spfMono);
            // Each save format decides the pixel format read back; 16 bits comes back as 24.
            EXPECT_EQ(bitmaps_back.Item(1)->Bitmap()->PixelFormat(), Kit::pf1bit);
            EXPECT_EQ(bitmaps_back.Item(2)->Bitmap()->PixelFormat(), Kit::pf4bit);
            EXPECT_EQ(bitmaps_back.Item(3)->Bitmap()->PixelFormat(), Kit::pf8bit);
            EXPECT_EQ(bitmaps_back.Item(4)->Bitmap()->PixelFormat(), Kit::pf24bit);
            // Full colour survives the own save and 16 bits (written as 24).
            for (int i : {0, 4})
                EXPECT_TRUE(storetest::SamePixels(bitmaps_back.Item(i)->Bitmap()->Image(),
                                                  storetest::Pattern(9, 4)))
                    << i;
            EXPECT_TRUE(bitmaps_back.Item(5)->Bitmap()->Empty());
            // Writing what was read gives the same bytes.
            EXPECT_EQ(Hex(storetest::Written(
                          [&](KitStream& s) { bitmaps_back.SaveItemsToStream(s, table); })),
                      Hex(bitmap_bytes));

            TKitImageList images;
            images.SetDefaultCompressed(compressed);
            TKitImageListItem* strip = images.Item(images.AddList());
            // The image size is 4 wide and 3 high, as the checks after the read confirm.
            strip->SetSize(0, 4);
            strip->SetSize(1, 3);
            strip->SetMasked(true);
            KitBitmap picture;
            picture.SetImage(storetest::Pattern(13, 3));
            KitBitmap mask;
            mask.SetPixelFormat(Kit::pf1bit);
            mask.SetSize(12, 3);
            mask.Image().setPixel(5, 1, 1);
            // A 13-wide strip holds three 4-wide images, so the thirteenth column is dropped,
            // which is why Pattern(12, 3) is compared.
            strip->AddStrip(picture, &mask);
            ASSERT_EQ(strip->Count(), 3);
            images.AddList();
            const QByteArray image_bytes =
                storetest::Written([&](KitStream& s) { images.SaveItemsToStream(s, table); });
            TKitImageList images_back;
            storetest::ReadAll(image_bytes,
                               [&](KitStream& s) { images_back.LoadItemsFromStream(s, table); });
            ASSERT_EQ(images_back.ListCount(), 2);
            EXPECT_TRUE(images_back.Item(0)->Masked());
            EXPECT_EQ(images_back.Item(0)->Width(), 4);
            EXPECT_EQ(images_back.Item(0)->Height(), 3);
            ASSERT_EQ(images_back.Item(0)->Count(), 3);
            EXPECT_TRUE(storetest::SamePixels(images_back.Item(0)->ImageStrip()->Image(),
                                              storetest::Pattern(12, 3)));
            EXPECT_EQ(images_back.Item(0)->MaskStrip()->Image().pixelIndex(5, 1), 1);
            EXPECT_EQ(images_back.Item(0)->MaskStrip()->Image().pixelIndex(4, 1), 0);
            EXPECT_EQ(Hex(storetest::Written(
                          [&](KitStream& s) { images_back.SaveItemsToStream(s, table); })),
                      Hex(image_bytes));
        }
    }
}

// Reading with the table flag skips the table; without it the table would be taken as item
// data, so the two sides must agree.
TEST(KitContainerFormat, TheTableFlagMustMatch)
{
    TKitStringList strings;
    FillStringItem(*strings.Item(strings.AddItem()));
    strings.AddItem();
    const QByteArray with_table =
        storetest::Written([&](KitStream& s) { strings.SaveItemsToStream(s, true); });
    TKitStringList wrong;
    // Read without the table flag, the offsets are taken as item data and the read throws.
    EXPECT_ANY_THROW(
        storetest::ReadAll(with_table, [&](KitStream& s) { wrong.LoadItemsFromStream(s, false); }));
    TKitStringList right;
    storetest::ReadAll(with_table, [&](KitStream& s) { right.LoadItemsFromStream(s, true); });
    EXPECT_EQ(right.Count(), 2);
}

// Container files: detection, one item by its number, errors naming the file.
TEST(KitContainerFormat, ContainerFiles)
{
    testsupport::TempDir dir;
    TKitStringList strings;
    for (int i = 0; i < 3; ++i)
    {
        TKitStringListItem* item = strings.Item(strings.AddItem());
        item->SetIdent(100 + i);
        item->Items()->Add("line " + std::to_string(i));
    }
    const QString file = dir.Native(QStringLiteral("texts.kit"));
    ContainerSaveToFile(file, kckStringList, strings);
    EXPECT_EQ(dir.Read(QStringLiteral("texts.kit")), FileOf(kckStringList, strings));

    int count = 0;
    std::vector<std::int32_t> offsets;
    EXPECT_EQ(ContainerDetectFile(file, count, &offsets), kckStringList);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(offsets.size(), 3u);
    // The first item follows the 9-byte signature, the 4-byte count and three 4-byte offsets: 13 +
    // 12 = 25.
    EXPECT_EQ(offsets[0], 13 + 4 * 3);

    TKitStringListItem second;
    EXPECT_TRUE(ContainerLoadItemFromFile(file, kckStringList, nullptr, &second, 1));
    EXPECT_EQ(second.Ident(), 101);
    EXPECT_EQ(second.Items()->Text(), "line 1\r\n");
    TKitStringListItem third;
    EXPECT_TRUE(ContainerLoadItemFromFile(file, kckWave, &offsets, &third, 2)); // kind not checked
    EXPECT_EQ(third.Ident(), 102);
    // Index 3 is past the last of the three items.
    EXPECT_THROW(ContainerLoadItemFromFile(file, kckStringList, &offsets, &third, 3), EListError);

    try
    {
        ContainerLoadItemFromFile(file, kckWave, nullptr, &third, 0);
        FAIL();
    }
    catch (const KitException& error)
    {
        // The error message carries the full path of the file.
        EXPECT_EQ(std::string(error.what()), "Cannot open file " + file.toStdString());
    }

    // An image-list file is kind 0 (never 5); any other start is kind 6.
    TKitImageList images;
    // Kind 5 writes kind 0's signature, so detection reports an image list.
    ContainerSaveToFile(dir.Native(QStringLiteral("images.kit")), kckBitmapImage, images);
    EXPECT_EQ(ContainerDetectFile(dir.Native(QStringLiteral("images.kit")), count, nullptr),
              kckImageList);
    dir.Write(QStringLiteral("other.kit"), "\x08KITXXX30\0\0\0\0");
    EXPECT_EQ(ContainerDetectFile(dir.Native(QStringLiteral("other.kit")), count, nullptr),
              kckUnknown);
    // An unknown signature is not an error; count comes back as -1.
    EXPECT_EQ(count, -1);
    dir.Write(QStringLiteral("short.kit"), "\x08KIT");
    EXPECT_EQ(ContainerDetectFile(dir.Native(QStringLiteral("short.kit")), count, nullptr),
              kckUnknown);
    // Only a file that cannot be opened throws; a short or unknown one is kckUnknown.
    EXPECT_THROW(ContainerDetectFile(dir.Native(QStringLiteral("missing.kit")), count, nullptr),
                 EFOpenError);

    // Counts the file cannot hold, and offsets outside it.
    const QByteArray header = ContainerSignature(kckStringList);
    // These cases are a count of FF FF FF FF, two items whose table is cut short, a count of
    // 0x40000000 with no data, and no count at all. Each one throws EReadError naming the file.
    for (const QByteArray& bytes :
         {header + FromHex("FF FF FF FF"), header + FromHex("02 00 00 00 19 00 00 00"),
          header + FromHex("00 00 00 40"), header})
    {
        dir.Write(QStringLiteral("bad.kit"), bytes);
        try
        {
            ContainerDetectFile(dir.Native(QStringLiteral("bad.kit")), count, nullptr);
            FAIL() << storetest::Hex(bytes);
        }
        catch (const EReadError& error)
        {
            EXPECT_EQ(std::string(error.what()),
                      "Stream read error in " +
                          dir.Native(QStringLiteral("bad.kit")).toStdString());
        }
    }
    // One item whose offset, 0xFF, lies past the end of this 14-byte file.
    dir.Write(QStringLiteral("bad.kit"), header + FromHex("01 00 00 00 FF 00 00 00 00"));
    EXPECT_THROW(ContainerLoadItemFromFile(dir.Native(QStringLiteral("bad.kit")), kckStringList,
                                           nullptr, &third, 0),
                 EReadError);
}

// Damaged streams keep the items read whole and announce one change at the end.
TEST(KitContainerFormat, ADamagedStreamKeepsTheItemsReadSoFar)
{
    TKitStringList strings;
    for (int i = 0; i < 3; ++i)
        strings.Item(strings.AddItem())->Items()->Add("text " + std::to_string(i));
    QByteArray bytes =
        storetest::Written([&](KitStream& s) { strings.SaveItemsToStream(s, false); });
    // Cutting 3 bytes damages only the third item, so the first two are read whole.
    bytes.chop(3);
    TKitStringList back;
    int changes = 0;
    back.OnChange = [&](QObject*) { ++changes; };
    EXPECT_THROW(
        storetest::ReadAll(bytes, [&](KitStream& s) { back.LoadItemsFromStream(s, false); }),
        EReadError);
    EXPECT_EQ(back.Count(), 2);
    // The read ends with one change notification and the update state closed, even though it
    // threw.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(back.IsUpdating());
}

} // namespace
