#include "kit/core/kit_exception.h"
#include "kit/core/kit_stream.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_bitmap_list.h"
#include "kit/store/kit_bmp_image.h"
#include "kit/store/kit_container_file.h"
#include "kit/store/kit_item_list.h"
#include "kit/store/kit_stream_payload.h"
#include "kit/store/kit_string_list.h"
#include "tests/kit/store/kit_store_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

// What a few bytes of outside input may make the readers build: compressed runs unpack a
// thousandfold, a line end becomes a line held, a byte becomes an item. Every read from one
// stream builds at most kKitMaxBuiltBytes (unpacked payloads, split lines, decoded pictures),
// and one load reads at most kKitMaxLoadItems items;
// past either, the read raises EReadError before it builds.

namespace {

QByteArray Int32(qint32 value)
{
    return storetest::Written([&](KitStream& s) { s.WriteInt32(value); });
}

// A compressed stream of blocks, each coding eight runs of 4095 copies of byte (32760 bytes):
// 39 bytes of input a block.
QByteArray RunBlocks(char byte, int blocks)
{
    QByteArray block = storetest::FromHex("40 FF 00");
    for (int run = 0; run < 8; ++run)
        block += storetest::FromHex("00 0F EF") + QByteArray(1, byte);
    QByteArray data;
    for (int i = 0; i < blocks; ++i)
        data += Int32(static_cast<qint32>(block.size())) + block;
    return Int32(static_cast<qint32>(data.size())) + data;
}

constexpr int kRunBlockBytes = 8 * 4095;

TEST(KitStreamLimits, StringPayloadsBuildAtMostTheAllowance)
{
    const int lines_past = static_cast<int>(kKitMaxBuiltBytes / 40) + 1;
    struct Case
    {
        const char* name;
        QByteArray payload;
        bool compressed;
        qsizetype lines; // -1: refused
    };
    const Case cases[] = {
        // 24 KB of input, 20 million line ends.
        {"line ends unpacked", RunBlocks('\n', 630), true, -1},
        {"one line unpacked past the allowance",
         RunBlocks('a', static_cast<int>(kKitMaxBuiltBytes / kRunBlockBytes) + 1), true, -1},
        {"one line unpacked, whose characters pass the allowance",
         RunBlocks('a', static_cast<int>(kKitMaxBuiltBytes / 2 / kRunBlockBytes) + 1), true, -1},
        {"line ends read plain", Int32(lines_past) + QByteArray(lines_past, '\n'), false, -1},
        {"a long line within it", RunBlocks('a', 300), true, 1},
        {"line ends within it", RunBlocks('\n', 20), true, 20 * kRunBlockBytes},
    };
    for (const Case& c : cases)
    {
        KitStrings strings;
        strings.Add("kept");
        const auto read = [&] {
            storetest::ReadAll(c.payload, [&](KitStream& s) {
                StreamReadStringsPayload(s, strings, c.compressed);
            });
        };
        if (c.lines < 0)
        {
            EXPECT_THROW(read(), EReadError) << c.name;
            ASSERT_EQ(strings.Count(), 1) << c.name;
            EXPECT_EQ(strings[0], "kept") << c.name;
            continue;
        }
        read();
        EXPECT_EQ(strings.Count(), c.lines) << c.name;
    }
}

// A picture header of a few bytes can ask for millions of pixels (Qt's reader fills the rows the
// data do not hold): the decoded pictures are charged too, before they are decoded.
TEST(KitStreamLimits, PicturesAreChargedBeforeTheyAreDecoded)
{
    // 16 bits a pixel, 2900 x 2900, one byte of its rows: 33.6 MB decoded, from 55 bytes.
    const QByteArray picture = storetest::FromHex(
        "42 4D 00 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00 54 0B 00 00 54 0B 00 00 01 00 10 00 "
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    ASSERT_GT(KitBmpDecodedBytes(picture), kKitMaxBuiltBytes / 2);
    const QByteArray item = storetest::FromHex("08") + Int32(static_cast<qint32>(picture.size())) +
                            picture; // an uncompressed payload
    TKitBitmapList list;
    EXPECT_THROW(storetest::ReadAll(Int32(3) + item + item + item,
                                    [&](KitStream& s) { list.LoadItemsFromStream(s, false); }),
                 EReadError);
    ASSERT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.GetDimension(0, 0), 2900);
}

// The allowance is the stream's, not a payload's: many payloads that fit one by one do not fit
// together. The string list keeps the items read whole.
TEST(KitStreamLimits, TheAllowanceCoversEveryPayloadOfAStream)
{
    const int blocks = static_cast<int>(kKitMaxBuiltBytes / 3 / kRunBlockBytes);
    const QByteArray item = storetest::FromHex("09") + RunBlocks('a', blocks); // compressed payload
    const QByteArray stream = Int32(3) + item + item + item;
    TKitStringList list;
    EXPECT_THROW(
        storetest::ReadAll(stream, [&](KitStream& s) { list.LoadItemsFromStream(s, false); }),
        EReadError);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0)->Items()->Strings(0).size(),
              static_cast<std::size_t>(blocks) * kRunBlockBytes);

    // A stream of its own for each payload reads every one.
    TKitStringListItem one;
    for (int i = 0; i < 3; ++i)
        storetest::ReadAll(item, [&](KitStream& s) { one.LoadFromStream(s); });
}

TEST(KitStreamLimits, ALoadReadsAtMostTheItemLimit)
{
    // Items of one byte each: no description, no number, no payload.
    const auto items = [](int count) { return Int32(count) + QByteArray(count, '\0'); };

    TKitStringList strings;
    strings.AddItem();
    EXPECT_THROW(storetest::ReadAll(items(kKitMaxLoadItems + 1),
                                    [&](KitStream& s) { strings.LoadItemsFromStream(s, false); }),
                 EReadError);
    EXPECT_EQ(strings.Count(), 0);
    TKitBitmapList bitmaps;
    EXPECT_THROW(storetest::ReadAll(items(kKitMaxLoadItems + 1),
                                    [&](KitStream& s) { bitmaps.LoadItemsFromStream(s, false); }),
                 EReadError);
    EXPECT_EQ(bitmaps.ListCount(), 0);

    storetest::ReadAll(items(kKitMaxLoadItems),
                       [&](KitStream& s) { strings.LoadItemsFromStream(s, false); });
    EXPECT_EQ(strings.Count(), kKitMaxLoadItems);

    // A container file's offset table is held to the same limit.
    testsupport::TempDir dir;
    const int count = kKitMaxLoadItems + 1;
    dir.Write(QStringLiteral("many.kit"), ContainerSignature(kckStringList) + Int32(count) +
                                              QByteArray(4 * count, '\0') +
                                              QByteArray(count, '\0'));
    int detected = 0;
    std::vector<std::int32_t> offsets;
    EXPECT_THROW(ContainerDetectFile(dir.Native(QStringLiteral("many.kit")), detected, &offsets),
                 EReadError);
}

} // namespace
