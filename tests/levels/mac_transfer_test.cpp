#include "levels/demo_levels.h"
#include "levels/tweak.h"
#include "tests/support/temp_dir.h"

#include "platform/errors.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace levels;

namespace {

constexpr int LevelsStart = 8740705; // 0x855F61
constexpr int LevelsEnd = LevelsStart + 16 * 2308;

QByteArray PatternImage(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

} // namespace

TEST(MacTransfer, CopiesTheTenTablesIntoEachRecordAndNothingElse)
{
    testsupport::TempDir dir;
    const QByteArray before = PatternImage(LevelsEnd + 4096);
    dir.Write("basilisk/Starterdisk.hfv", before);
    const QByteArray dos = MakeDemoLevelSet().Bytes();
    dir.Write("run/levels.dat", dos);

    TTweak tweak;
    tweak.CopyDosLevelsToMacImage(dir.Native("run/levels.dat"),
                                  dir.WithBackslash() + "BASILISK\\starterdisk.hfv");
    const QByteArray after = dir.Read("basilisk/Starterdisk.hfv");
    ASSERT_EQ(after.size(), before.size());

    // DOS body offset, Mac record offset, length.
    struct Window
    {
        int dos;
        int mac;
        int length;
    };
    const Window windows[] = {
        {0, 0, 720},     {720, 720, 720},  {1440, 1440, 256}, {1696, 1696, 256}, {1952, 1952, 96},
        {2112, 2112, 3}, {2119, 2136, 24}, {2143, 2160, 24},  {2215, 2232, 24},  {2263, 2280, 24}};
    QByteArray expected = before;
    for (int level = 0; level < 16; ++level)
    {
        const int body = 7 + level * 2306;
        const int record = LevelsStart + level * 2308;
        for (const Window& w : windows)
            expected.replace(record + w.mac, w.length, dos.mid(body + w.dos, w.length));
    }
    EXPECT_EQ(after, expected);
    EXPECT_EQ(after.left(LevelsStart), before.left(LevelsStart));
    EXPECT_EQ(after.mid(LevelsEnd), before.mid(LevelsEnd));
}

TEST(MacTransfer, MissingOrShortFilesRaiseAndChangeNothing)
{
    testsupport::TempDir dir;
    dir.Write("levels.dat", MakeDemoLevelSet().Bytes());
    TTweak tweak;
    EXPECT_THROW(tweak.CopyDosLevelsToMacImage(dir.Native("levels.dat"), dir.Native("none.hfv")),
                 platform::EInOutError);
    EXPECT_FALSE(dir.Exists("none.hfv"));

    const QByteArray short_image = PatternImage(LevelsStart + 100);
    dir.Write("short.hfv", short_image);
    EXPECT_THROW(tweak.CopyDosLevelsToMacImage(dir.Native("levels.dat"), dir.Native("short.hfv")),
                 platform::EInOutError);
    EXPECT_EQ(dir.Read("short.hfv"), short_image);

    dir.Write("disk.hfv", PatternImage(LevelsEnd));
    dir.Write("short.dat", QByteArray(1000, 'x'));
    EXPECT_THROW(tweak.CopyDosLevelsToMacImage(dir.Native("short.dat"), dir.Native("disk.hfv")),
                 platform::EInOutError);
    EXPECT_EQ(dir.Read("disk.hfv"), PatternImage(LevelsEnd));
}
