/*
 * Tests the folder helpers behind the videos page against files in a temporary folder, whose path
 * is passed with backslashes and a trailing backslash. Listing keeps only .avi files, matched in
 * any case and sorted by name. PlanVideoRename turns a typed answer into a step and a target name.
 * RenameVideo carries out the rename, and the tests check that it never replaces another video.
 */
#include "captures/video_files.h"
#include "tests/captures/capture_files_fixture.h"
#include "tests/support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using captures::VideoRenameStep;

TEST(ListVideos, AviFilesInNameOrder)
{
    testsupport::TempDir dir;
    // The png, the ".avi.txt" file and the folder named folder.avi below must all be left out.
    for (const char* name : {"b_001.avi", "A_000.AVI", "shot.png", "c.avi.txt"})
        dir.Write(QString("cap\\") + name, "video");
    dir.MakeDir("cap\\folder.avi");
    // The folder is given as "CAP" yet the "cap" folder is found.
    EXPECT_EQ(captures::ListVideos(dir.WithBackslash() + "CAP\\"),
              QStringList({"A_000.AVI", "b_001.avi"}));
    // A missing folder and an empty path both give an empty list rather than an error.
    EXPECT_TRUE(captures::ListVideos(dir.WithBackslash() + "none\\").isEmpty());
    EXPECT_TRUE(captures::ListVideos("").isEmpty());
}

TEST(PlanVideoRename, DecidesFromTheTypedName)
{
    struct Case
    {
        const char* answer;
        VideoRenameStep step;
        const char* target;
    };
    // A name without an extension gets ".avi" appended, and Target holds that name even when the
    // step is not Rename.
    const Case cases[] = {
        {"clip", VideoRenameStep::Rename, "clip.avi"},
        {"clip.AVI", VideoRenameStep::Rename, "clip.AVI"}, // the extension as typed
        {"a rather long name for a video", VideoRenameStep::Rename,
         "a rather long name for a video.avi"},                         // no length limit
        {"game_000.avi", VideoRenameStep::InvalidName, "game_000.avi"}, // also a cancelled box
        {"..\\..\\x", VideoRenameStep::InvalidName, "..\\..\\x.avi"},
        {"sub/x.avi", VideoRenameStep::InvalidName, "sub/x.avi"},
        {"Game_000.avi", VideoRenameStep::Exists, "Game_000.avi"}, // the same file, other case
        {"other", VideoRenameStep::Exists, "other.avi"},
        {"OTHER.avi", VideoRenameStep::Exists, "OTHER.avi"},
    };
    testsupport::TempDir dir;
    dir.Write("cap\\game_000.avi", "video");
    dir.Write("cap\\other.avi", "video");
    for (const Case& c : cases)
    {
        const captures::VideoRenamePlan plan =
            captures::PlanVideoRename(dir.WithBackslash() + "cap\\", "game_000.avi", c.answer);
        EXPECT_EQ(plan.Step, c.step) << c.answer;
        EXPECT_EQ(plan.Target, QString(c.target)) << c.answer;
    }
}

TEST(RenameVideo, OneRenameThatNeverReplaces)
{
    testsupport::TempDir dir;
    dir.Write("cap\\game_000.avi", "first");
    dir.Write("cap\\other.avi", "second");
    const QString folder = dir.WithBackslash() + "cap\\";
    // The source is found although it is given in another case.
    EXPECT_TRUE(captures::RenameVideo(folder, "GAME_000.AVI", "fight.avi"));
    EXPECT_EQ(dir.Read("cap/fight.avi"), QByteArray("first"));
    EXPECT_FALSE(dir.Exists("cap/game_000.avi"));
    // An existing file in another case is not replaced, and both contents stay as they were.
    EXPECT_FALSE(captures::RenameVideo(folder, "fight.avi", "Other.avi"));
    EXPECT_EQ(dir.Read("cap/other.avi"), QByteArray("second"));
    EXPECT_EQ(dir.Read("cap/fight.avi"), QByteArray("first"));
}

TEST(RenameVideo, AFailedRenameKeepsTheVideo)
{
    testsupport::TempDir dir;
    dir.Write("cap\\game_000.avi", "first");
    capturetest::ReadOnlyFolder read_only(dir.Path(), dir.Native("cap"));
    if (!read_only.Holds())
        GTEST_SKIP() << "this file system lets the folder be changed";
    EXPECT_FALSE(captures::RenameVideo(dir.WithBackslash() + "cap\\", "game_000.avi", "x.avi"));
    EXPECT_EQ(QDir(dir.Native("cap")).entryList(QDir::Files, QDir::Name),
              QStringList({"game_000.avi"}));
}

} // namespace
