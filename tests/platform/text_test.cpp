#include "platform/text.h"

#include "tests/platform/qt_printers.h"
#include <gtest/gtest.h>

#include <limits>

TEST(TrimBlanksAndControls, TakesOnlyControlsAndBlanksAtBothEnds)
{
    struct Case
    {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"  Prince  ", "Prince"},
        {"\t\r\n x y \x01", "x y"},
        {"", ""},
        {" \t ", ""},
        {QString::fromUtf8("\u00A0Prince\u00A0"), QString::fromUtf8("\u00A0Prince\u00A0")},
        {QString::fromUtf8(" \u2003x\u3000 "), QString::fromUtf8("\u2003x\u3000")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::TrimBlanksAndControls(c.text), c.expected)
            << '"' << c.text.toStdString() << '"';
    // The reason the helper exists: Qt's trimming takes the no-break space too.
    EXPECT_NE(QString::fromUtf8("\u00A0x").trimmed(),
              platform::TrimBlanksAndControls(QString::fromUtf8("\u00A0x")));
}

// A message quotes at most a hundred characters of a line: a short line whole, a long one cut and
// marked, never in the middle of a character made of two UTF-16 units.
TEST(ExcerptForMessage, QuotesShortTextWholeAndMarksACut)
{
    const QString hundred(100, u'7');
    const QString emoji = QString::fromUtf8("\U0001F600");
    struct Case
    {
        const char* name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"short", "x", "x"},
        {"exactly the length", hundred, hundred},
        {"one over", hundred + "8", hundred + " ..."},
        {"a megabyte", QString(1 << 20, u'7'), hundred + " ..."},
        {"a pair across the cut", QString(99, u'7') + emoji + "x", QString(99, u'7') + " ..."},
        {"a pair before the cut", QString(98, u'7') + emoji + "xy",
         QString(98, u'7') + emoji + " ..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ExcerptForMessage(c.text), c.expected) << c.name;
    EXPECT_EQ(platform::ExcerptForMessage("abcdef", 3), "abc ...");
}

TEST(RoundHalfEven, MatchesPythonsRound)
{
    // Expected values generated once with python3: [(v, round(v)) for v in values]. Python's
    // round() rounds halves to even on the exact binary value, as the design's Round does.
    struct Case
    {
        double value;
        long long expected;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {4.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-7.5, -8},
        {2.4999999999999996, 2},
        {2.5000000000000004, 3},
        {0.49999999999999994, 0},
        {1234567.5, 1234568},
        {1e15 + 0.5, 1000000000000000},
        {2.675, 3},
        {-0.0, 0},
        {1536.0 / 1024.0, 2},
        {2560.0 / 1024.0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::RoundHalfEven(c.value), c.expected) << "value " << c.value;
    EXPECT_EQ(platform::RoundHalfEven(std::numeric_limits<double>::infinity()),
              std::numeric_limits<long long>::max());
    EXPECT_EQ(platform::RoundHalfEven(-1e300), std::numeric_limits<long long>::min());
}
