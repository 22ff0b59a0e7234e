/*
 * Tests the formatting helpers in state. Where a system tool gives the same output (touch and date
 * for file dates, printf for width-3 numbers), the expected text comes from running that tool in
 * the C locale; elsewhere it comes from fixed tables. File-based helpers are tried on files
 * written in a temporary folder, and a missing file or a folder yields empty text or -1.
 */
#include "state/formatting.h"
#include "state/shared_state.h"
#include "tests/support/temp_dir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Output of a command run with LC_ALL=C, without its final newline.
QString RunC(const QString& program, const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL=C makes date print English weekday names and keeps printf output locale-free,
    // matching the helpers.
    env.insert("LC_ALL", "C");
    process.setProcessEnvironment(env);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Only the one trailing newline that the tools add is removed.
    if (out.endsWith('\n'))
        out.chop(1);
    return out;
}

TEST(FileDateText, MatchesGnuDate)
{
    testsupport::TempDir dir;
    // The stamps include a leap day and the last second of a year.
    const char* const stamps[] = {"2007-03-05 14:08:09", "1999-12-31 23:59:59",
                                  "2024-02-29 00:00:01", "2021-07-04 09:05:03"};
    for (const char* stamp : stamps)
    {
        dir.Write("f.txt", "x");
        const QString path = dir.Native("f.txt");
        RunC("touch", {"-d", stamp, path});
        // date -r prints the file's modification time in the "YYYY-MM-DD Day HH:MM:SS" form the
        // helper must match.
        const QString expected = RunC("date", {"-r", path, "+%Y-%m-%d %a %H:%M:%S"});
        EXPECT_EQ(state::FileDateText(path), expected) << "stamp=" << stamp;
    }
    EXPECT_EQ(state::FileDateText(dir.Native("missing.txt")), "");
    EXPECT_EQ(state::FileDateText(dir.Path()), "") << "a folder is not a file";
}

TEST(FileDateText, DesignExampleIsMonday)
{
    testsupport::TempDir dir;
    dir.Write("f.txt", "x");
    RunC("touch", {"-d", "2007-03-05 14:08:09", dir.Native("f.txt")});
    EXPECT_EQ(state::FileDateText(dir.Native("f.txt")), "2007-03-05 Mon 14:08:09");
}

TEST(IntToWidth3, MatchesPrintf)
{
    for (int n : {0, 7, 12, 99, 100, 999, 1000, 123456, -5, -12, -100})
    {
        // printf right-aligns in width 3 and never cuts: 7 gives "  7", -5 gives " -5", 1000 gives
        // "1000".
        const QString expected = RunC("printf", {"%3d", QString::number(n)});
        EXPECT_EQ(state::IntToWidth3(n), expected) << "n=" << n;
    }
}

TEST(TwoDigits, PadsBelowTen)
{
    struct Case
    {
        int n;
        const char* expected;
    };
    // One '0' is prepended whenever n is below 10, negatives included, so -5 gives "0-5".
    const Case cases[] = {{0, "00"},  {7, "07"},    {9, "09"},  {10, "10"},
                          {12, "12"}, {123, "123"}, {-5, "0-5"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(state::TwoDigits(c.n), c.expected) << "n=" << c.n;
        EXPECT_EQ(state::IntToTwoDigits(c.n), c.expected) << "n=" << c.n;
    }
}

TEST(DurationText, SplitsDaysHoursMinutesSeconds)
{
    struct Case
    {
        qint64 seconds;
        const char* expected;
    };
    // 90061 = 86400 + 3600 + 60 + 1, which is one of each unit.
    const Case cases[] = {
        {90061, "01d 01h 01m 01s"},
        {59, "00d 00h 00m 59s"},
        {3600, "00d 01h 00m 00s"},
        {86399, "00d 23h 59m 59s"},
        {100LL * 86400 + 5, "100d 00h 00m 05s"}, // days have no upper limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(state::DurationText(c.seconds), c.expected) << "seconds=" << c.seconds;
    // SecondsToDuration returns the same split as the text, as separate fields.
    const state::TDuration d = state::SecondsToDuration(90061);
    EXPECT_EQ(d.Days, 1);
    EXPECT_EQ(d.Hours, 1);
    EXPECT_EQ(d.Minutes, 1);
    EXPECT_EQ(d.Seconds, 1);
}

TEST(FileSizeText, RoundsKilobytesHalfToEven)
{
    struct Case
    {
        int size;
        const char* expected;
    };
    // Python's round() is half-to-even too: round(1.5) == 2, round(2.5) == 2, round(3.5) == 4.
    const Case cases[] = {{0, "1 kByte"},     {100, "1 kByte"},   {1023, "1 kByte"},
                          {1024, "1 kBytes"}, {1536, "2 kBytes"}, {2560, "2 kBytes"},
                          {2561, "3 kBytes"}, {3584, "4 kBytes"}, {10240, "10 kBytes"}};
    testsupport::TempDir dir;
    // Sizes are divided by 1024 and rounded half to even, with a minimum of 1; "kByte" is singular
    // only below 1024. For example, 1536/1024 = 1.5 gives 2, 2560/1024 = 2.5 gives 2, 2561 gives
    // 3, and 3584/1024 = 3.5 gives 4.
    for (const Case& c : cases)
    {
        dir.Write("f.bin", QByteArray(c.size, 'x'));
        EXPECT_EQ(state::FileSizeText(dir.Native("f.bin")), c.expected) << "size=" << c.size;
        EXPECT_EQ(state::FileSizeOf(dir.Native("f.bin")), c.size) << "size=" << c.size;
    }
    dir.Write("f.bin", QByteArray(100, 'x'));
    // A second argument other than the default gives empty text.
    EXPECT_EQ(state::FileSizeText(dir.Native("f.bin"), 2), "") << "another flag";
    EXPECT_EQ(state::FileSizeOf(dir.Native("missing.bin")), -1);
    EXPECT_EQ(state::FileSizeText(dir.Native("missing.bin")), "")
        << "a missing file is not 1 kByte";
}

TEST(Padding, TrimsThenPadsOrCuts)
{
    EXPECT_EQ(state::Blanks(3), "   ");
    EXPECT_EQ(state::Blanks(0), "");
    EXPECT_EQ(state::Blanks(-2), "");
    // "ab" is centred by prepending (7 − 2) / 2 = 2 blanks and adding nothing after it.
    EXPECT_EQ(state::CenterText("  ab ", 7), "  ab"); // (7 - 2) / 2 truncates to 2
    EXPECT_EQ(state::CenterText("abcdef", 4), "abcdef") << "longer text is not cut";
    EXPECT_EQ(state::PadRight(" abc ", 6), "abc   ");
    // PadRight and PadLeft cut text that is longer than the width, unlike CenterText.
    EXPECT_EQ(state::PadRight("abcdef", 4), "abcd");
    EXPECT_EQ(state::PadLeft(" abc ", 6), "   abc");
    EXPECT_EQ(state::PadLeft("abcdef", 4), "abcd");
    EXPECT_EQ(state::PadRight("abc", 0), "");
    // Only characters up to U+0020 are trimmed: a no-break space stays.
    EXPECT_EQ(state::PadRight(QString(QChar(0xA0)) + "ab", 4), QString(QChar(0xA0)) + "ab ");
}

TEST(IsAllDigits, EmptyCounts)
{
    // The empty string counts as all digits; a sign or a space does not.
    EXPECT_TRUE(state::IsAllDigits(""));
    EXPECT_TRUE(state::IsAllDigits("0123456789"));
    EXPECT_FALSE(state::IsAllDigits("12a"));
    EXPECT_FALSE(state::IsAllDigits(" 12"));
    EXPECT_FALSE(state::IsAllDigits("-1"));
}

TEST(WeekdayName, MondayFirst)
{
    const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(state::WeekdayName(day), names[day - 1]) << "day=" << day;
    // A day outside 1–7, such as 0, gives empty text.
    EXPECT_EQ(state::WeekdayName(0), "");
}

TEST(WindowsVersionCode, OtherVersionWithMajorTen)
{
    state::ResetSharedState();
    // After a reset the code is -1, and the shared major version reads 10.
    EXPECT_EQ(state::WindowsVersionCode(), -1);
    EXPECT_EQ(state::shared().WindowsMajorVersion, 10);
}

} // namespace
