/*
 * Checks the plain-text file helpers: whole-file reading and writing of lines in Windows-1252, the
 * mode that falls back to marked UTF-8, the line-by-line TextFileReader and ParseInt. Paths are
 * given with backslashes and in another case than the files on disk, and each helper still finds
 * the file, while the reader reports the name as it really is, with forward slashes. Failures come
 * as EInOutError, whose message names the file and, for the reader, the line.
 */
#include "platform/text_file.h"

#include "tests/platform/qt_printers.h"
#include "tests/support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

using testsupport::TempDir;

TEST(TextFile, ReadersAcceptEveryLineEnd)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // CR, LF and CR LF each end a line, but LF followed by CR is two ends, with an empty line
    // between them. A final end adds no line, so the empty-lines case gives four lines from four
    // ends, and an empty file gives none.
    const Case cases[] = {
        {"crlf", "one\r\ntwo\r\n", {"one", "two"}},
        {"lf", "one\ntwo\n", {"one", "two"}},
        {"cr", "one\rtwo\r", {"one", "two"}},
        {"mixed", "one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
        {"empty lines", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
        {"lf cr is two ends", "a\n\rb", {"a", "", "b"}},
        {"no final end", "last", {"last"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases)
    {
        dir.Write("case.txt", c.bytes);
        // Every case overwrites the same file, and reading it as CASE.TXT also checks the lookup
        // that ignores case.
        EXPECT_EQ(platform::ReadTextLines(dir.Path() + "\\CASE.TXT"), c.lines) << c.name;
    }
}

TEST(TextFile, Cp1252BothWays)
{
    TempDir dir;
    // 0x80 is the euro sign, 0xA0 a no-break space, 0xE9 e acute; 0x81 has no character and
    // must still survive a round trip.
    dir.Write("names.txt", QByteArray("\x80 5\r\ncaf\xE9\xA0\r\n\x81\x9F\r\n"));
    const QStringList lines = platform::ReadTextLines(dir.Path() + "\\names.txt");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromUtf8("\u20AC 5"));
    EXPECT_EQ(lines[1], QString::fromUtf8("caf\u00E9\u00A0"));
    // A byte with no character in the code page comes back as the code point of the same value,
    // which lets writing map it back to that byte.
    EXPECT_EQ(lines[2], QString::fromUtf8("\u0081\u0178"));

    platform::WriteTextLines(dir.Path() + "\\out.txt",
                             lines + QStringList{QString::fromUtf8("\u65E5")});
    EXPECT_EQ(dir.Read("out.txt"), QByteArray("\x80 5\r\ncaf\xE9\xA0\r\n\x81\x9F\r\n?\r\n"))
        << "CR LF after every line; what the code page cannot hold becomes ?";
}

// Files that hold what the user typed keep every character: Windows-1252 while the code page holds
// the text, byte for byte as before, else UTF-8 after the byte-order mark, which only the readers
// of such files take as a mark.
TEST(TextFile, TypedTextOutsideTheCodePageIsWrittenAsMarkedUtf8)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        QStringList lines;
        QByteArray bytes;
    };
    // One character outside the code page anywhere switches the whole file to UTF-8, so in the
    // Greek case the plain first line also follows the mark. Text whose code-page bytes would
    // begin with the mark is written as UTF-8 too, so reading it back never drops its first
    // letters. No lines give an empty file without a mark.
    const Case cases[] = {
        {"code page",
         {QString::fromUtf8("caf\u00E9 \u20AC"), "\u0160koda"},
         "caf\xE9 \x80\r\n\x8Akoda\r\n"},
        {"czech",
         {QString::fromUtf8("\u0161\u010D\u00ED\u0159.png")},
         "\xEF\xBB\xBF\xC5\xA1\xC4\x8D\xC3\xAD\xC5\x99.png\r\n"},
        {"greek on a later line",
         {"first", QString::fromUtf8("\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1")},
         "\xEF\xBB\xBF"
         "first\r\n\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1\r\n"},
        {"beyond the first plane",
         {QString::fromUtf8("\U0001F3AE")},
         "\xEF\xBB\xBF\xF0\x9F\x8E\xAE\r\n"},
        {"the mark's own letters",
         {QString::fromUtf8("\u00EF\u00BB\u00BFx")},
         "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBFx\r\n"},
        {"none", {}, ""},
    };
    for (const Case& c : cases)
    {
        const QString path = dir.Path() + "\\typed.txt";
        platform::WriteTextLines(path, c.lines, platform::TextCharset::Cp1252OrUtf8);
        EXPECT_EQ(dir.Read("typed.txt"), c.bytes) << c.name;
        EXPECT_EQ(platform::ReadTextLines(path, platform::TextCharset::Cp1252OrUtf8), c.lines)
            << c.name;
    }

    // Old files read exactly as before, a leading mark only where it is expected.
    const QByteArray old("\x80 5\r\ncaf\xE9\xEF\xBB\xBF\r\n\x81\x9F\r\n");
    dir.Write("old.txt", old);
    // The mark bytes here sit inside a line, so both modes read them as three code-page
    // characters.
    EXPECT_EQ(
        platform::ReadTextLines(dir.Path() + "\\old.txt", platform::TextCharset::Cp1252OrUtf8),
        platform::ReadTextLines(dir.Path() + "\\old.txt"));
    dir.Write("marked.txt", "\xEF\xBB\xBF\xCE\xB1\r\n");
    EXPECT_EQ(platform::ReadTextLines(dir.Path() + "\\marked.txt"),
              QStringList{QString::fromUtf8("\u00EF\u00BB\u00BF\u00CE\u00B1")})
        << "files of other programs keep their bytes";

    // The character an unassigned byte reads as counts as fitting, so such text is written back in
    // the code page.
    EXPECT_TRUE(platform::FitsCp1252(QString::fromUtf8("\u20AC\u0178\u00FF\u0081 abc")));
    EXPECT_FALSE(platform::FitsCp1252(QString::fromUtf8("Dvo\u0159\u00E1k")));
    EXPECT_FALSE(platform::FitsCp1252(QString::fromUtf8("\U0001F3AE")));
}

TEST(TextFile, WriteReplacesWholeAndReusesTheCaseOfAnExistingFile)
{
    TempDir dir;
    dir.Write("Launcher/LAUNCHER_P.DAT", "old old old old old\r\n");
    platform::WriteTextLines(dir.Path() + "\\launcher\\launcher_p.dat", {"1", "2"});
    // A single name in the folder proves no second file was made beside the old one; hidden files
    // are listed so a left-over one would also show.
    EXPECT_EQ(QDir(dir.Native("Launcher")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"LAUNCHER_P.DAT"});
    EXPECT_EQ(dir.Read("Launcher/LAUNCHER_P.DAT"), "1\r\n2\r\n");
    // A missing folder is not created, so the write throws.
    EXPECT_THROW(platform::WriteTextLines(dir.Path() + "\\nofolder\\x.dat", {"1"}),
                 platform::EInOutError);
}

TEST(TextFileReader, ReadsLinesNumbersAndPastTheEnd)
{
    TempDir dir;
    dir.Write("opts.ini", "title\r\n  42 \r\n-7\r\n+3\r\nskip\r\nlast");
    platform::TextFileReader reader(dir.Path() + "\\OPTS.ini");
    EXPECT_EQ(reader.Path(), dir.Path() + "/opts.ini");
    EXPECT_EQ(reader.ReadLine(), "title");
    EXPECT_EQ(reader.ReadInt(), 42);
    EXPECT_EQ(reader.ReadInt(), -7);
    EXPECT_EQ(reader.ReadInt(), 3);
    // Four lines have been consumed so far; skips move the count as reads do.
    EXPECT_EQ(reader.LineNumber(), 4);
    reader.SkipLines(1);
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "last");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "") << "a read past the end gives an empty line";
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.LineNumber(), 8);
}

TEST(TextFileReader, ErrorsNameTheFileAndTheLine)
{
    TempDir dir;
    dir.Write("count.ini", "3\r\nthree\r\n");
    platform::TextFileReader reader(dir.Path() + "\\count.ini");
    EXPECT_EQ(reader.ReadInt(), 3);
    try
    {
        reader.ReadInt();
        FAIL() << "a line that is not a number must raise EInOutError";
    }
    catch (const platform::EInOutError& error)
    {
        EXPECT_TRUE(error.Message().contains(dir.Path() + "/count.ini")) << error.what();
        EXPECT_TRUE(error.Message().contains("Line 2")) << error.what();
        EXPECT_TRUE(error.Message().contains("three")) << error.what();
    }
    try
    {
        reader.ReadInt();
        FAIL() << "a number past the end must raise EInOutError";
    }
    catch (const platform::EInOutError& error)
    {
        // A read past the end names the line it wanted, here the third of a two-line file.
        EXPECT_TRUE(error.Message().contains("line 3")) << error.what();
    }
    try
    {
        platform::TextFileReader missing(dir.Path() + "\\launcher_p.ini");
        FAIL() << "a missing file must raise EInOutError";
    }
    catch (const platform::EInOutError& error)
    {
        EXPECT_TRUE(error.Message().contains("File not found")) << error.what();
        EXPECT_TRUE(error.Message().contains(dir.Path() + "/launcher_p.ini")) << error.what();
    }
    // A folder given as the file also throws rather than giving an empty list.
    EXPECT_THROW(platform::ReadTextLines(dir.Path()), platform::EInOutError);
}

TEST(TextFile, ParseIntTakesWhatStrToIntTakes)
{
    struct Case
    {
        QString text;
        std::optional<int> value;
    };
    // Blanks around the number, one sign and leading zeros are allowed. The value must fit in 32
    // bits, both limits included. Anything else, empty or blank text included, gives no value.
    const Case cases[] = {
        {"0", 0},
        {"  12\t", 12},
        {"-5", -5},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"- 1", std::nullopt},
        {QString::fromUtf8("\u00A012"), std::nullopt}, // a no-break space is no blank
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ParseInt(c.text), c.value) << "text \"" << c.text.toStdString() << '"';
}
