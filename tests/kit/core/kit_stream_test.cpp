/*
 * Tests KitStream's little-endian binary format and its refusal of short reads on a QBuffer, the
 * integer rounding of KitMulDiv and KitRound, and the conversion of KitRect, with exclusive right
 * and bottom edges, to Qt's inclusive QRect.
 */
#include "kit/core/kit_stream.h"
#include "kit/core/kit_types.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

TEST(KitStream, IntegersAreLittleEndianAndShortReadsRaise)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    KitStream stream(buffer);
    stream.WriteInt32(-2);
    stream.WriteUInt16(0x1234);
    stream.WriteBool(true);
    // -2 takes four bytes, 0x1234 is written low byte first, and true is the single byte 01: seven
    // bytes in all.
    EXPECT_EQ(buffer.data().toHex(), "feffffff341201");

    stream.Seek(0);
    EXPECT_EQ(stream.ReadInt32(), -2);
    EXPECT_EQ(stream.ReadUInt16(), 0x1234);
    EXPECT_TRUE(stream.ReadBool());
    // All seven bytes are consumed, so one more byte raises an error.
    EXPECT_THROW(stream.ReadByte(), EReadError);
    stream.Seek(5);
    // A count beyond what the stream holds is refused before anything is allocated.
    EXPECT_THROW(stream.ReadBytes(1LL << 40), EReadError);
    // The refused read leaves the position at 5.
    EXPECT_EQ(stream.Position(), 5);
}

TEST(KitRounding, MulDivRoundsHalvesAwayFromZeroAndRoundHalvesToEven)
{
    struct Case
    {
        int a, b, c, expected;
    };
    // 32*255/63 = 8160/63 ≈ 129.5 gives 130, and 1.5 and -1.5 give 2 and -2. A zero divisor, or a
    // result beyond the int range such as INT32_MAX*2, gives -1. 100/-3 ≈ -33.3 gives -33.
    const Case cases[] = {
        {32, 255, 63, 130}, {1, 1, 2, 1},   {-1, 1, 2, -1},        {3, 1, 2, 2},
        {5, 7, 0, -1},      {1, -3, 2, -2}, {INT32_MAX, 2, 1, -1}, {10, 10, -3, -33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KitMulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
    // Unlike KitMulDiv, KitRound sends halves to the even neighbour.
    EXPECT_EQ(KitRound(2.5), 2);
    EXPECT_EQ(KitRound(3.5), 4);
    EXPECT_EQ(KitRound(-2.5), -2);
}

TEST(KitRect, ConvertsToQtsInclusiveRectangle)
{
    const KitRect r{2, 3, 12, 8};
    // Right 12 is exclusive, so the width is 10, and Qt's inclusive right() is 11.
    EXPECT_EQ(r.ToQRect(), QRect(2, 3, 10, 5));
    EXPECT_EQ(r.ToQRect().right(), 11);
    EXPECT_EQ(KitRect::FromQRect(r.ToQRect()), r);
}

} // namespace
