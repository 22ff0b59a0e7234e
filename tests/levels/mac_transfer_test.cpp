/*
 * Checks that TTweak::CopyDosLevelsToMacImage copies ten tables from each of the sixteen DOS level
 * bodies into the matching 2308-byte records of a Mac disk image, and leaves every other byte as
 * it was. The synthetic tests fill the image with a byte pattern, so any stray or misplaced write
 * shows up as a difference. They then check the refusals: a missing image, a short image, a short
 * level file, a failed write, a too-small image and a folder. Each refusal must raise
 * platform::EInOutError and leave the image unchanged. The last test runs hfsutils on a real HFS
 * volume and uses cmp to prove that only table bytes change and the volume still mounts.
 */
#include "levels/demo_levels.h"
#include "levels/tweak.h"
#include "tests/support/temp_dir.h"

#include "platform/errors.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/run_tool.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace levels;

namespace {

using testsupport::RunTool;

// The first level record's offset in the image. The sixteen records follow it back to back, 2308
// bytes apart, so LevelsEnd is LevelsStart + 36928 = 8777633, one past the last record.
constexpr int LevelsStart = 8740705; // 0x855F61
constexpr int LevelsEnd = LevelsStart + 16 * 2308;

// Fills size bytes with a pattern that does not repeat every 256 bytes, because i/251 adds one
// every 251 bytes. For example, i = 1 gives 7 and i = 251 gives (1757 + 1) & 0xFF = 222. A block
// copied to the wrong place therefore rarely matches the bytes it replaced.
QByteArray PatternImage(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// DOS body offset, Mac record offset, length of the ten tables.
struct Window
{
    int dos;
    int mac;
    int length;
};
// The first six windows sit at the same offset in both layouts. The last four sit 17 bytes further
// on in the Mac record: 2119 becomes 2136, 2143 becomes 2160, and so on. For level 1, the window
// {2119, 2136, 24} copies DOS bytes 7 + 2306 + 2119 = 4432 onward to image offset LevelsStart +
// 2308 + 2136 = 8745149.
constexpr Window Windows[] = {
    {0, 0, 720},     {720, 720, 720},  {1440, 1440, 256}, {1696, 1696, 256}, {1952, 1952, 96},
    {2112, 2112, 3}, {2119, 2136, 24}, {2143, 2160, 24},  {2215, 2232, 24},  {2263, 2280, 24}};

// Tells whether an image offset falls inside some table window of some record. Offsets outside the
// sixteen records are never inside. For example, LevelsStart + 2308 + 2140 has in-record offset
// 2140, which lies in {2136, 24}, so the answer is true. LevelsStart + 2120 lies between 2115 and
// 2136, so the answer is false.
bool InATableWindow(qint64 offset)
{
    if (offset < LevelsStart || offset >= LevelsEnd)
        return false;
    const qint64 in_record = (offset - LevelsStart) % 2308;
    for (const Window& w : Windows)
    {
        if (in_record >= w.mac && in_record < w.mac + w.length)
            return true;
    }
    return false;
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
    // The image is named with backslashes and in different case from the file written above. The
    // file is then read back under its real name, so the transfer is expected to resolve that name
    // to the existing file.
    tweak.CopyDosLevelsToMacImage(dir.Native("run/levels.dat"),
                                  dir.WithBackslash() + "BASILISK\\starterdisk.hfv");
    const QByteArray after = dir.Read("basilisk/Starterdisk.hfv");
    ASSERT_EQ(after.size(), before.size());

    QByteArray expected = before;
    // Builds the expected image by applying each window to each record, where level L's DOS body
    // starts at 7 + L * 2306. Comparing the whole image means no byte outside the windows may
    // change.
    for (int level = 0; level < 16; ++level)
    {
        const int body = 7 + level * 2306;
        const int record = LevelsStart + level * 2308;
        for (const Window& w : Windows)
            expected.replace(record + w.mac, w.length, dos.mid(body + w.dos, w.length));
    }
    EXPECT_EQ(after, expected);
    EXPECT_EQ(after.left(LevelsStart), before.left(LevelsStart));
    EXPECT_EQ(after.mid(LevelsEnd), before.mid(LevelsEnd));
}

// Each refusal must leave the file system as it was. A missing image is not created. An image
// ending 100 bytes into the first record, and an image paired with a 1000-byte level file, keep
// their exact bytes.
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

// An image that cannot be written (a full disk; here a file-size limit below the level area, where
// a write fails as on a full disk) is told with the system's reason.
TEST(MacTransfer, AnImageThatCannotBeWrittenIsToldWithTheReason)
{
    testsupport::TempDir dir;
    dir.Write("levels.dat", MakeDemoLevelSet().Bytes());
    dir.Write("disk.hfv", PatternImage(LevelsEnd));
    TTweak tweak;
    QString told;
    try
    {
        // The limit lies far below LevelsStart, so the first write into the level area fails with
        // EFBIG. The guard is scoped inside the try block, so it is lifted before the image is
        // read back below.
        const testsupport::FileSizeLimit full(1024 * 1024);
        tweak.CopyDosLevelsToMacImage(dir.Native("levels.dat"), dir.Native("disk.hfv"));
    }
    catch (const platform::EInOutError& error)
    {
        told = error.Message();
    }
    EXPECT_EQ(told, "The disk image \"" + dir.Native("disk.hfv") +
                        "\" cannot be read or written: " + std::strerror(EFBIG) + ".");
    EXPECT_EQ(dir.Read("disk.hfv"), PatternImage(LevelsEnd));
}

// The records are written into the image itself: a second name of the same file (a hard link)
// sees the change, an image exactly as long as the level area is enough, and one byte less is
// refused before anything is written.
TEST(MacTransfer, PatchesTheImageInPlaceAndNeverExtendsIt)
{
    testsupport::TempDir dir;
    const QByteArray dos = MakeDemoLevelSet().Bytes();
    dir.Write("levels.dat", dos);
    const QByteArray before = PatternImage(LevelsEnd);
    dir.Write("disk.hfv", before);
    // A hard link gives the same file a second name. If the image were written to a new file and
    // renamed over the old one, "other name.hfv" would keep the old bytes.
    ASSERT_EQ(::link(QFile::encodeName(dir.Native("disk.hfv")).constData(),
                     QFile::encodeName(dir.Native("other name.hfv")).constData()),
              0);

    TTweak tweak;
    tweak.CopyDosLevelsToMacImage(dir.Native("levels.dat"), dir.Native("disk.hfv"));
    const QByteArray after = dir.Read("disk.hfv");
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    EXPECT_EQ(after.mid(LevelsStart, 720), dos.mid(7, 720)); // level 0's tiles
    EXPECT_EQ(dir.Read("other name.hfv"), after) << "the image was replaced, not patched";

    // An image exactly LevelsEnd bytes long is accepted above. One byte less must be refused with
    // a "too small" message before anything is written.
    const QByteArray one_short = PatternImage(LevelsEnd - 1);
    dir.Write("short.hfv", one_short);
    try
    {
        tweak.CopyDosLevelsToMacImage(dir.Native("levels.dat"), dir.Native("short.hfv"));
        FAIL() << "a disk image without room for the levels must be refused";
    }
    catch (const platform::EInOutError& error)
    {
        EXPECT_TRUE(error.Message().contains("too small")) << error.Message().toStdString();
    }
    EXPECT_EQ(dir.Read("short.hfv"), one_short);

    // A folder carrying the image's name must also raise, rather than be treated as an image.
    dir.MakeDir("folder.hfv");
    EXPECT_THROW(tweak.CopyDosLevelsToMacImage(dir.Native("levels.dat"), dir.Native("folder.hfv")),
                 platform::EInOutError);
}

// On a real HFS volume made by hfsutils: only bytes inside the ten table windows of the sixteen
// records change (as cmp sees it), and the volume still mounts and lists its files afterwards.
TEST(MacTransfer, RealHfsVolumeStaysReadable)
{
    for (const char* tool : {"dd", "hformat", "hmount", "hcopy", "hls", "humount", "cmp"})
    {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " (hfsutils, coreutils, diffutils) is not installed";
    }
    testsupport::TempDir dir;
    const QString root = dir.Path();
    dir.Write("readme.txt", "A file of our own on the volume.\n");
    int code = 0;
    // The 10 MiB (10485760 bytes) volume is larger than LevelsEnd, so all sixteen records fit
    // inside it.
    QString out = RunTool("dd", {"if=/dev/zero", "of=disk.hfv", "bs=1M", "count=10"}, &code, root);
    ASSERT_EQ(code, 0) << out.toStdString();
    out = RunTool("hformat", {"-l", "Quorvid", "disk.hfv"}, &code, root);
    ASSERT_EQ(code, 0) << out.toStdString();
    out = RunTool("hmount", {"disk.hfv"}, &code, root);
    ASSERT_EQ(code, 0) << out.toStdString();
    out = RunTool("hcopy", {"-r", "readme.txt", ":"}, &code, root);
    ASSERT_EQ(code, 0) << out.toStdString();
    const QString listing = RunTool("hls", {"-l"}, &code, root);
    ASSERT_EQ(code, 0) << listing.toStdString();
    ASSERT_TRUE(listing.contains("readme.txt")) << listing.toStdString();
    RunTool("humount", {}, &code, root);
    ASSERT_EQ(code, 0);
    QFile::copy(dir.Native("disk.hfv"), dir.Native("before.hfv"));

    // A level set whose tables differ from the empty volume almost everywhere.
    QByteArray dos = MakeDemoLevelSet().Bytes();
    // Sets the high bit of the first 2305 body bytes (2304 for level 15). Every window's DOS range
    // ends by 2263 + 24 = 2287, so every copied byte is nonzero. The exact count checked below
    // assumes the freshly formatted volume holds zeros in those windows.
    for (int level = 0; level < 16; ++level)
    {
        const int body = 7 + level * 2306;
        for (int i = 0; i < (level == 15 ? 2304 : 2305); ++i)
            dos[body + i] = static_cast<char>(dos[body + i] | 0x80);
    }
    dir.Write("levels.dat", dos);
    TTweak tweak;
    tweak.CopyDosLevelsToMacImage(dir.Native("levels.dat"), dir.Native("disk.hfv"));
    EXPECT_EQ(QFileInfo(dir.Native("disk.hfv")).size(), QFileInfo(dir.Native("before.hfv")).size());

    // cmp -l: one line per differing byte, "offset old new" with 1-based decimal offsets.
    out = RunTool("cmp", {"-l", "before.hfv", "disk.hfv"}, &code, root);
    // cmp exits with 1 when the files differ and prints nothing when they are equal.
    ASSERT_EQ(code, 1) << "the transfer changed nothing: " << out.toStdString();
    int changes = 0;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
    {
        const qint64 offset = line.simplified().section(u' ', 0, 0).toLongLong() - 1;
        EXPECT_TRUE(InATableWindow(offset)) << "byte " << offset << " changed";
        ++changes;
    }
    int window_bytes = 0;
    for (const Window& w : Windows)
        window_bytes += w.length;
    // The ten window lengths add up to 2147 bytes, so 16 * 2147 = 34352 changed bytes are
    // expected.
    EXPECT_EQ(changes, 16 * window_bytes); // every table byte differs from the empty volume

    out = RunTool("hmount", {"disk.hfv"}, &code, root);
    ASSERT_EQ(code, 0) << out.toStdString();
    // The listing after the transfer must match the one taken before it, byte for byte.
    EXPECT_EQ(RunTool("hls", {"-l"}, &code, root), listing);
    EXPECT_EQ(code, 0);
    RunTool("humount", {}, &code, root);
}
