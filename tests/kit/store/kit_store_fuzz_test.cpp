/*
 * Builds a corpus of string, wave, bitmap and image-list item streams, each written once
 * uncompressed and once compressed, and feeds damaged copies of them to the matching list readers.
 * Mutate applies one to three random edits drawn from a single std::mt19937, so the sequence of
 * damaged inputs depends only on each test's starting seed. ReadAllWays loads each copy with the
 * table flag it was written with and with the opposite one. It then writes whatever the list kept
 * and reads that back, expecting the same count. Further tests damage lone BMP pictures, a small
 * wave and a compressed payload, and a container file read through its offset table.
 */
#include "kit/core/kit_exception.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_bitmap_list.h"
#include "kit/store/kit_bmp_image.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_image_list.h"
#include "kit/store/kit_stream_payload.h"
#include "kit/store/kit_string_list.h"
#include "kit/store/kit_wave_list.h"
#include "kit/store/kit_wave_pcm.h"
#include "tests/kit/store/kit_store_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

// Replays a corpus of streams the kit wrote, each mutated many times in ways fixed by a seed:
// every reader either reads the data or raises one of the kit's errors, and never touches memory
// outside its buffers (the test runs under AddressSanitizer and UndefinedBehaviorSanitizer in
// scripts/test.sh).

namespace {

// Fixed bytes of one small wave stream. Corpus loads it into a wave-list item, and the second test
// mutates it directly.
QByteArray SmallWave()
{
    return storetest::FromHex("52 49 46 46 28 00 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 00 "
                              "01 00 40 1F 00 00 40 1F 00 00 01 00 08 00 64 61 74 61 04 00 00 00 "
                              "80 90 A0 B0");
}

// One corpus entry. The kind selects the reader in ReadAllWays, and the bytes are the store's
// items as SaveItemsToStream wrote them.
struct Sample
{
    const char* name;
    int kind; // the container kind the bytes hold
    // The table flag the bytes were written with; ReadAllWays also tries the opposite value.
    bool table;
    QByteArray bytes;
};

// Serialises a store's items into a byte array, both to build the corpus and to write back what a
// damaged read left behind.
QByteArray Items(KitItemStore& store, bool table)
{
    return storetest::Written([&](KitStream& s) { store.SaveItemsToStream(s, table); });
}

// Two passes, compressed off then on, with four samples each, give eight samples; that count is
// what the first test's run total checks. Strings come first, so corpus[0] is the uncompressed
// string list the container-file test uses.
std::vector<Sample> Corpus()
{
    std::vector<Sample> corpus;
    for (bool compressed : {false, true})
    {
        TKitStringList strings;
        strings.SetDefaultCompressed(compressed);
        // Three items with idents 0, 3 and 6. They hold 4, 5 and 6 lines of lengths 0, 7, 14 and
        // so on, made of 'a', 'b' and 'c' respectively.
        for (int i = 0; i < 3; ++i)
        {
            TKitStringListItem* item = strings.Item(strings.AddItem());
            item->SetDescription(QStringLiteral("text %1").arg(i));
            item->SetIdent(i * 3);
            for (int line = 0; line < 4 + i; ++line)
                item->Items()->Add(std::string(static_cast<std::size_t>(line * 7), 'a' + i));
        }
        // A trailing item with no description and no lines, so readers also meet an empty entry.
        strings.AddItem();
        corpus.push_back({"strings", kckStringList, true, Items(strings, true)});

        TKitWaveList waves;
        waves.SetDefaultCompressed(compressed);
        // An empty first item, then a second item that holds the loaded wave.
        waves.AddItem();
        TKitWaveListItem* wave = waves.Item(waves.AddItem());
        storetest::ReadAll(SmallWave(), [&](KitStream& s) { wave->Wave()->LoadFromStream(s); });
        corpus.push_back({"waves", kckWave, false, Items(waves, false)});

        TKitBitmapList bitmaps;
        bitmaps.SetDefaultCompressed(compressed);
        // Five bitmap lists of a 5x3 pattern, with the default save pixel format changed before
        // each AddList.
        for (Kit::TKitSavePixelFormat format :
             {Kit::spfDefault, Kit::spfMono, Kit::spf4bit, Kit::spf8bit, Kit::spf16bit})
        {
            bitmaps.SetDefaultPixelFormat(format);
            bitmaps.Item(bitmaps.AddList())->Bitmap()->SetImage(storetest::Pattern(5, 3));
        }
        corpus.push_back({"bitmaps", kckBitmap, true, Items(bitmaps, true)});

        TKitImageList images;
        images.SetDefaultCompressed(compressed);
        TKitImageListItem* item = images.Item(images.AddList());
        // Sizes are set on indexes 0 and 1 before a 9x2 strip is added together with a 1-bit mask
        // of the same 9x2 size.
        item->SetSize(0, 3);
        item->SetSize(1, 2);
        item->SetMasked(true);
        KitBitmap strip;
        strip.SetImage(storetest::Pattern(9, 2));
        KitBitmap mask;
        mask.SetPixelFormat(Kit::pf1bit);
        mask.SetSize(9, 2);
        item->AddStrip(strip, &mask);
        // A second, untouched list follows the filled one.
        images.AddList();
        corpus.push_back({"images", kckImageList, false, Items(images, false)});
    }
    return corpus;
}

// One deterministic mutation of bytes.
QByteArray Mutate(const QByteArray& bytes, std::mt19937& random)
{
    // The mutations work on a copy, so the corpus sample stays unchanged for its next 799
    // mutations.
    QByteArray out = bytes;
    // Picks a position in [0, size); a size of zero or less yields 0, so the modulo never divides
    // by zero. For example, size 5 gives 0 to 4.
    const auto at = [&](qsizetype size) {
        return size <= 0 ? 0 : static_cast<qsizetype>(random() % static_cast<unsigned>(size));
    };
    // Values written as raw four-byte integers by mutation kind 1.
    static const qint32 kSpecial[] = {0,     1,     -1,         2,         3,          4,  255, 256,
                                      32768, 65535, 0x7FFFFFFF, INT32_MIN, 0x40000000, 13, 70};
    // Each mutation applies between one and three edits.
    const int steps = 1 + static_cast<int>(random() % 3);
    for (int step = 0; step < steps; ++step)
    {
        switch (random() % 6)
        {
        case 0: // flip bits of a byte
            if (!out.isEmpty())
                out[at(out.size())] =
                    static_cast<char>(out[at(out.size())] ^ (1 << (random() % 8)));
            break;
        case 1: // an integer that matters somewhere
            // The four-byte write needs at least four bytes. The start comes from at(size - 3), so
            // for size 10 it is 0 to 6 and the write ends by index 9. memcpy stores the value in
            // host byte order.
            if (out.size() >= 4)
            {
                const qint32 value = kSpecial[random() % std::size(kSpecial)];
                std::memcpy(out.data() + at(out.size() - 3), &value, 4);
            }
            break;
        case 2: // cut short
            // at(size + 1) yields 0 to size, so the cut may leave the array whole or empty it
            // entirely.
            out.truncate(at(out.size() + 1));
            break;
        case 3: // random bytes in between
            // Inserts 1 to 8 copies of a single random byte anywhere, including at the end.
            out.insert(at(out.size() + 1),
                       QByteArray(1 + random() % 8, static_cast<char>(random())));
            break;
        case 4: // a slice repeated
            if (!out.isEmpty())
            {
                // Copies up to 16 bytes starting at 'from' (mid stops at the end) and inserts them
                // at a second random position.
                const qsizetype from = at(out.size());
                out.insert(at(out.size()), out.mid(from, 1 + random() % 16));
            }
            break;
        default: // a random byte
            if (!out.isEmpty())
                out[at(out.size())] = static_cast<char>(random());
            break;
        }
    }
    return out;
}

// Reads bytes as every reader of their kind would; only the kit's errors may come out.
void ReadAllWays(const Sample& sample, const QByteArray& bytes)
{
    // Only KitException is swallowed. Any other exception escapes the test body and fails it.
    const auto guarded = [&](const std::function<void(KitStream&)>& read) {
        try
        {
            storetest::ReadAll(bytes, read);
        }
        catch (const KitException&)
        {
        }
    };
    // Each sample is read twice: once with its own table flag and once with the opposite one.
    for (bool table : {sample.table, !sample.table})
    {
        switch (sample.kind)
        {
        case kckStringList: {
            TKitStringList list;
            // After a damaged load, whatever the list holds is written and read back outside the
            // guard. A throw there, or a count mismatch, fails the test.
            guarded([&](KitStream& s) { list.LoadItemsFromStream(s, table); });
            // Whatever was read writes and reads back.
            const QByteArray again = Items(list, table);
            TKitStringList back;
            storetest::ReadAll(again, [&](KitStream& s) { back.LoadItemsFromStream(s, table); });
            EXPECT_EQ(back.Count(), list.Count());
            break;
        }
        case kckWave: {
            TKitWaveList list;
            guarded([&](KitStream& s) { list.LoadItemsFromStream(s, table); });
            TKitWaveList back;
            storetest::ReadAll(Items(list, table),
                               [&](KitStream& s) { back.LoadItemsFromStream(s, table); });
            EXPECT_EQ(back.Count(), list.Count());
            break;
        }
        case kckBitmap: {
            TKitBitmapList list;
            guarded([&](KitStream& s) { list.LoadItemsFromStream(s, table); });
            TKitBitmapList back;
            storetest::ReadAll(Items(list, table),
                               [&](KitStream& s) { back.LoadItemsFromStream(s, table); });
            EXPECT_EQ(back.ListCount(), list.ListCount());
            break;
        }
        default: {
            TKitImageList list;
            guarded([&](KitStream& s) { list.LoadItemsFromStream(s, table); });
            // Pulls every cell bitmap and transparent colour, so the code that cuts cells from
            // damaged strips runs, not only the load.
            for (int i = 0; i < list.ListCount(); ++i)
            {
                TKitImageListItem* item = list.Item(i);
                for (int cell = 0; cell < item->Count(); ++cell)
                {
                    KitBitmap bitmap;
                    item->GetCellBitmap(cell, bitmap);
                    list.GetTransparentColor(i, cell);
                }
            }
            TKitImageList back;
            storetest::ReadAll(Items(list, table),
                               [&](KitStream& s) { back.LoadItemsFromStream(s, table); });
            EXPECT_EQ(back.ListCount(), list.ListCount());
            break;
        }
        }
    }
}

TEST(KitStoreFuzz, DamagedContainerStreamsRaiseTheKitsErrorsOnly)
{
    // A fixed seed makes every run replay the same 6400 mutations, so any failure can be
    // reproduced.
    std::mt19937 random(19);
    int runs = 0;
    for (const Sample& sample : Corpus())
    {
        SCOPED_TRACE(sample.name);
        // The undamaged bytes are read first, as a baseline that must also succeed.
        ReadAllWays(sample, sample.bytes);
        for (int i = 0; i < 800; ++i)
        {
            const QByteArray mutated = Mutate(sample.bytes, random);
            ReadAllWays(sample, mutated);
            ++runs;
        }
    }
    // Eight samples times 800 mutations each.
    EXPECT_EQ(runs, 8 * 800);
}

TEST(KitStoreFuzz, DamagedBmpWaveAndCompressedDataRaiseTheKitsErrorsOnly)
{
    std::mt19937 random(4144);
    KitBitmap bitmap;
    bitmap.SetImage(storetest::Pattern(6, 3));
    std::vector<QByteArray> pictures;
    // Four BMP images with colour counts 2, 16, 256 and 0, plus a 32-bit bitmap saved by
    // KitBitmapSaveToBytes: five pictures in all.
    for (int colours : {2, 16, 256, 0})
        pictures.push_back(BitmapToBmpFileImage(bitmap, {}, colours));
    bitmap.SetPixelFormat(Kit::pf32bit);
    pictures.push_back(KitBitmapSaveToBytes(bitmap));
    // A long run of one byte followed by a short repeating tail gives the compressed stream both
    // long runs and literal data.
    const QByteArray packed = storetest::Written([](KitStream& s) {
        StreamWriteCompressedBytes(s, QByteArray(3000, 'z') + "tail abc abc");
    });
    for (int i = 0; i < 2000; ++i)
    {
        // The pictures are taken in turn, i modulo 5, so each one gets 400 mutations.
        const QByteArray picture =
            Mutate(pictures[static_cast<std::size_t>(i) % pictures.size()], random);
        try
        {
            // The decoder may raise only EInvalidGraphic; any other exception fails the test.
            KitBmpDecode(picture);
        }
        catch (const EInvalidGraphic&)
        {
        }
        const QByteArray wave = Mutate(SmallWave(), random);
        // WaveFindPcm runs outside any try block, so it must not throw at all on damaged input.
        WaveFindPcm(wave);
        TKitWave loaded;
        try
        {
            storetest::ReadAll(wave, [&](KitStream& s) { loaded.LoadFromStream(s); });
        }
        catch (const KitException&)
        {
        }
        try
        {
            storetest::ReadAll(Mutate(packed, random),
                               [](KitStream& s) { StreamReadCompressedBytes(s); });
        }
        catch (const KitException&)
        {
        }
    }
}

// Container files read through the offset table: damaged counts and offsets never lead outside
// the file.
TEST(KitStoreFuzz, DamagedContainerFilesRaiseTheKitsErrorsOnly)
{
    std::mt19937 random(142);
    testsupport::TempDir dir;
    const QString file = dir.Native(QStringLiteral("fuzz.kit"));
    const std::vector<Sample> corpus = Corpus();
    const Sample& strings = corpus[0];
    // The string-list container signature is prepended to the uncompressed string items, forming a
    // whole container file.
    const QByteArray original = ContainerSignature(kckStringList) + strings.bytes;
    for (int i = 0; i < 200; ++i)
    {
        // Every iteration overwrites the same file with a fresh mutation.
        dir.Write(QStringLiteral("fuzz.kit"), Mutate(original, random));
        try
        {
            int count = 0;
            std::vector<std::int32_t> offsets;
            // Files whose damage changed the detected kind are skipped. A detection error itself
            // is caught by the outer handler.
            if (ContainerDetectFile(file, count, &offsets) != kckStringList)
                continue;
            // Each item is loaded separately, and its error is caught inside the loop, so later
            // indexes of the offset table are still tried.
            for (int index = 0; index < count; ++index)
            {
                TKitStringListItem item;
                try
                {
                    ContainerLoadItemFromFile(file, kckStringList, &offsets, &item, index);
                }
                catch (const KitException&)
                {
                }
            }
        }
        catch (const KitException&)
        {
        }
    }
}

} // namespace
