/*
 * Tests the kit's string, geometry and system helpers against fixed tables of inputs and expected
 * results. The string helpers work on std::string, with "\\" as the path separator and positions
 * counted from 1. The rectangle helpers treat the right and bottom edges as lying outside. The
 * system helpers resolve path prefixes to directories and split file names, with the Windows
 * directory placed inside the folder of ConfigDirScope.
 */
#include "kit/core/kit_geometry.h"
#include "kit/core/kit_stream.h"
#include "kit/core/kit_string_routines.h"
#include "kit/core/kit_strings.h"
#include "kit/core/kit_sys_routines.h"
#include "platform/user_dirs.h"
#include "tests/kit/core/kit_core_fixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(KitStringRoutines, BehaveAsTheKitAlwaysHas)
{
    struct Case
    {
        std::string input, trimmed, with_backslash, without_backslash;
        bool blank;
    };
    // TrimStr removes tabs, CR and LF as well as spaces. A backslash is appended even to empty or
    // blank input. Only one trailing backslash is removed. Blank means empty or spaces only.
    const Case cases[] = {
        {"", "", "\\", "", true},
        {"   ", "", "   \\", "   ", true},
        {"C:\\", "C:\\", "C:\\", "C:", false},
        {"\t dir \r\n", "dir", "\t dir \r\n\\", "\t dir \r\n", false},
        {"a\\\\", "a\\\\", "a\\\\", "a\\", false},
        {"\\", "\\", "\\", "", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TrimStr(c.input), c.trimmed) << c.input;
        EXPECT_EQ(AddTrailingBackslash(c.input), c.with_backslash) << c.input;
        EXPECT_EQ(RemoveTrailingBackslash(c.input), c.without_backslash) << c.input;
        EXPECT_EQ(IsBlank(c.input), c.blank) << c.input;
    }
    // A tab is not blank, even though TrimStr removes it.
    EXPECT_FALSE(IsBlank("\t"));
    // Every occurrence is counted, adjacent ones included.
    EXPECT_EQ(CountChar("a;b;;c", ';'), 3);
    // Keeps what lies before the last '.'; without a '.', the input comes back whole.
    EXPECT_EQ(CutAtLastChar("a.b.c", '.'), "a.b");
    EXPECT_EQ(CutAtLastChar("abc", '.'), "abc");

    struct Split
    {
        std::string input;
        std::string lines; // the list's Text, or "untouched"
    };
    const Split splits[] = {
        {"a;;b;", "a\r\n\r\nb\r\n"}, {";a", "\r\na\r\n"}, {"a", "a\r\n"}, {";", "\r\n"},
        {"", "untouched"},
    };
    for (const Split& s : splits)
    {
        KitStrings list;
        list.Add("untouched");
        // A non-empty input replaces the list's contents, while an empty one leaves it untouched.
        // A trailing separator adds no item, but a lone separator gives one empty item.
        SplitToStrings(s.input, ';', &list);
        EXPECT_EQ(list.Text(), s.lines == "untouched" ? "untouched\r\n" : s.lines) << s.input;
    }
    // A null list is accepted.
    SplitToStrings("a;b", ';', nullptr);

    struct Pos
    {
        const char* sub;
        const char* s;
        int start;
        int expected;
    };
    // Searches from the 1-based start. 0 means not found, which is also the result for an empty
    // sub, an empty s, a start of 0 or a start past the end; "cb" from 4 fails because only "b"
    // remains.
    const Pos positions[] = {
        {"b", "abcb", 1, 2},  {"b", "abcb", 3, 4},   {"b", "abcb", 5, 0},
        {"cb", "abcb", 4, 0}, {"", "abc", 1, 0},     {"a", "", 1, 0},
        {"a", "abc", 0, 0},   {"abcd", "abc", 1, 0}, {"c", "abc", 3, 3},
    };
    for (const Pos& p : positions)
        EXPECT_EQ(PosFrom(p.sub, p.s, p.start), p.expected)
            << p.sub << " in " << p.s << " from " << p.start;

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    KitStream stream(buffer);
    WriteStringToStream(std::string("ab\0c", 4), stream);
    // The raw bytes are written, embedded NUL included.
    EXPECT_EQ(buffer.data(), QByteArray("ab\0c", 4)); // no length, no terminator
    stream.Seek(0);
    // Reads exactly the count asked for; zero reads nothing, and 5 with one byte left raises
    // EReadError.
    EXPECT_EQ(ReadStringFromStream(stream, 3), std::string("ab\0", 3));
    EXPECT_EQ(ReadStringFromStream(stream, 0), "");
    EXPECT_THROW(ReadStringFromStream(stream, 5), EReadError);

    const std::string some = "x";
    EXPECT_EQ(StrToPCharOrNil(std::string()), nullptr);
    // For a non-empty string the string's own buffer comes back, not a copy.
    EXPECT_EQ(StrToPCharOrNil(some), some.c_str());
    EXPECT_EQ(WideStrToPWideCharOrNil(QString()), nullptr);
    EXPECT_NE(WideStrToPWideCharOrNil(QStringLiteral("x")), nullptr);
}

TEST(KitGeometry, RectanglesCountRightAndBottomAsOutside)
{
    struct Fit
    {
        KitRect src, dst, expected;
    };
    // The source is scaled by one factor and anchored at the destination's top-left. 320x200 into
    // 160x200 scales by 0.5 to 160x100; 100x300 into 50x50 scales by 1/6 to 16.7, rounded to 17,
    // by 50. A 5x5 source is scaled up to 10x10, and a zero-width source gives an empty rectangle.
    const Fit fits[] = {
        {{0, 0, 320, 200}, {10, 20, 170, 220}, {10, 20, 170, 120}},
        {{0, 0, 100, 300}, {0, 0, 50, 50}, {0, 0, 17, 50}},
        {{0, 0, 5, 5}, {0, 0, 25, 10}, {0, 0, 10, 10}},
        {{0, 0, 0, 5}, {3, 4, 25, 10}, {3, 4, 3, 4}},
        // 5 x 0.5 = 2.5 rounds to even.
        {{0, 0, 5, 2}, {0, 0, 100, 1}, {0, 0, 2, 1}},
    };
    for (const Fit& f : fits)
        EXPECT_EQ(RectFitInto(f.src, f.dst), f.expected) << f.src.right << "x" << f.src.bottom;

    const KitRect outer{0, 0, 10, 10};
    // The inner rectangle must lie wholly inside, so {0,0,9,9} passes.
    EXPECT_TRUE(RectInsideRect({1, 1, 9, 9}, outer));
    EXPECT_FALSE(RectInsideRect({0, 0, 10, 10}, outer)); // the bottom-right point is outside
    EXPECT_TRUE(RectInsideRect({0, 0, 9, 9}, outer));
    EXPECT_FALSE(RectInsideRect({-1, 0, 5, 5}, outer));
    int width = 0;
    int height = 0;
    // Width is right minus left (10) and height is bottom minus top (5).
    RectSize({2, 3, 12, 8}, width, height);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(height, 5);

    KitRect same{5, 6, 45, 26};
    RotateRectBounds(same, 0);
    EXPECT_EQ(same, (KitRect{5, 6, 45, 26}));
    KitRect quarter{5, 6, 45, 26};
    RotateRectBounds(quarter, 90);
    // A 40x20 rectangle turned by 90 degrees becomes 20x40, moved to the origin.
    EXPECT_EQ(quarter, (KitRect{0, 0, 20, 40}));
    // Other angles agree with Qt's own rotation within the rounding of the half sizes.
    for (double angle : {15.0, 30.0, 45.0, 120.0, 200.0, -33.0})
    {
        KitRect r{0, 0, 60, 20};
        RotateRectBounds(r, angle);
        // Qt turns a rectangle of the same size centred on the origin; only the sizes are
        // compared, within 2.
        const QRectF qt = QTransform().rotate(angle).mapRect(QRectF(-30, -10, 60, 20));
        EXPECT_NEAR(r.Width(), qt.width(), 2.0) << angle;
        EXPECT_NEAR(r.Height(), qt.height(), 2.0) << angle;
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
    }

    EXPECT_EQ(MaxIntArray({3, -1, 7, 2}), 7);
    EXPECT_EQ(MinIntArray({3, -1, 7, 2}), -1);
    EXPECT_DOUBLE_EQ(MinExtArray({0.5, -2.25, 1}), -2.25);
    // An empty array gives 0.
    EXPECT_EQ(MaxIntArray({}), 0);
}

TEST(KitSysRoutines, PathPrefixesNamesAndPlatformFacts)
{
    kittest::ConfigDirScope config;
    const QString windows = platform::WindowsDirectory();
    EXPECT_TRUE(windows.startsWith(config.Path()));
    struct Case
    {
        Kit::TKitPathPrefix prefix;
        bool with_separator;
        QString expected;
    };
    const QString program = QCoreApplication::applicationDirPath();
    const Case cases[] = {
        {Kit::ppWindows, true, windows + u'/'},
        {Kit::ppWindows, false, windows},
        {Kit::ppSystem, true, platform::SystemDirectory() + u'/'},
        {Kit::ppProgram, true, program + u'/'},
        {Kit::ppProgram, false, program},
        {Kit::ppFixed, true, QString()},
        {Kit::ppFixed, false, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathPrefixDirectory(c.prefix, c.with_separator), c.expected) << c.prefix;
    EXPECT_TRUE(platform::IsInsideUserConfigDir(windows + QStringLiteral("/x.INI")));
    // Only real sub-paths count: "configx" shares the prefix but is outside, and the config folder
    // itself is not inside.
    EXPECT_FALSE(platform::IsInsideUserConfigDir(config.Path() + QStringLiteral("/configx/a")));
    EXPECT_FALSE(platform::IsInsideUserConfigDir(config.Path() + QStringLiteral("/config")));

    struct FileName
    {
        const char* path;
        const char* name;
        const char* with_ini;
        bool has_extension;
    };
    const FileName names[] = {
        {"/usr/bin/quorvid", "quorvid", "/usr/bin/quorvid.INI", false},
        {"C:\\dir\\prog.exe", "prog.exe", "C:\\dir\\prog.INI", true},
        {"/a.b/prog", "prog", "/a.b/prog.INI", false},
        {"settings.ini", "settings.ini", "settings.INI", true},
    };
    for (const FileName& n : names)
    {
        const QString path = QString::fromLatin1(n.path);
        EXPECT_EQ(KitExtractFileName(path), QString::fromLatin1(n.name));
        EXPECT_EQ(KitChangeFileExt(path, QStringLiteral(".INI")), QString::fromLatin1(n.with_ini));
        EXPECT_EQ(KitHasExtension(path), n.has_extension) << n.path;
    }

    const QString user = GetWindowsUserName();
    EXPECT_FALSE(user.isEmpty());
    // Falls back to "(Unknown)" when the platform reports no user name.
    EXPECT_EQ(user, platform::UserName().value_or(QStringLiteral("(Unknown)")));
    EXPECT_GT(ScreenColorDepth(), 0);
    QFont scalable(QStringLiteral("DejaVu Sans"));
    // A scalable font counts as TrueType.
    EXPECT_TRUE(IsTrueTypeFont(scalable));
}

} // namespace
