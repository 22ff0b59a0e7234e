/*
 * Tests where captures live and how screenshots are listed and deleted. CaptureFolder and
 * ReplayFolder build paths from SharedState's PackDir and its list of game folders.
 * ListScreenshots lists a capture folder's PNG files, oldest first. DeleteScreenshotFiles removes
 * a listed screenshot with its _small.png and .txt companions and reports what it could not
 * remove. Folders are given Windows-style and found case-insensitively, while file names holding
 * backslashes or dots count as names within the folder, never as paths.
 */
#include "captures/capture_folders.h"
#include "captures/screenshot_files.h"
#include "state/shared_state.h"
#include "tests/captures/capture_files_fixture.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Lists all files, hidden ones included, sorted by name, so that a leftover dot file would show in
// the comparisons.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(CaptureFolders, FollowThePackDirAndTheGameFolder)
{
    state::SharedState shared;
    shared.PackDir = "/packs/demo\\";
    shared.LIni.GameFolder = {"alpha", "beta"};
    // Index 1 picks beta.
    EXPECT_EQ(captures::CaptureFolder(shared, 1),
              QString("/packs/demo\\launcher\\capture\\beta\\"));
    EXPECT_EQ(captures::ReplayFolder(shared, 0), QString("/packs/demo\\run\\alpha\\"));
    // Index 2 is past the two game folders and -1 lies before them; both give empty paths.
    EXPECT_EQ(captures::CaptureFolder(shared, 2), QString());
    EXPECT_EQ(captures::ReplayFolder(shared, -1), QString());
}

TEST(ListScreenshots, PngFilesWithoutSmallOldestFirst)
{
    testsupport::TempDir dir;
    // Each file gets the modification time paired with it, and the expected order follows these
    // times, not the names.
    const char* files[][2] = {
        {"shot_001.png", "2021-01-01 10:00:02"},    {"shot_000.png", "2021-01-01 10:00:00"},
        {"SHOT_002.PNG", "2021-01-01 10:00:04"},    {"shot_000_small.png", "2021-01-01 10:00:06"},
        {"my_smallest.png", "2021-01-01 10:00:06"}, {"X_SMALL.png", "2020-01-01 00:00:00"},
        {"notes.txt", "2021-01-01 10:00:06"},       {"clip.avi", "2021-01-01 10:00:06"},
        {"x.png.png", "2022-01-01 00:00:00"},
    };
    for (const auto& [name, date] : files)
    {
        dir.Write(QString("capture\\") + name, "x");
        testsupport::Touch(dir.Native(QString("capture/") + name), date);
    }
    // X_SMALL.png (2020) comes first, shot_000 to SHOT_002 follow by seconds, and x.png.png (2022)
    // is last. shot_000_small.png and my_smallest.png hold _small and are dropped, as are the
    // .txt, the .avi, this directory and the hidden file.
    dir.MakeDir("capture\\folder.png");
    dir.Write("capture\\.hidden.png", "x");

    // "_small" is matched with its case: "X_SMALL.png" stays, "my_smallest.png" goes.
    EXPECT_EQ(
        captures::ListScreenshots(dir.WithBackslash() + "Capture\\"),
        QStringList({"X_SMALL.png", "shot_000.png", "shot_001.png", "SHOT_002.PNG", "x.png.png"}));
}

TEST(ListScreenshots, NoFolderGivesNoNames)
{
    testsupport::TempDir dir;
    dir.MakeDir("empty");
    // An empty folder and a folder that does not exist both list nothing.
    EXPECT_TRUE(captures::ListScreenshots(dir.WithBackslash() + "empty\\").isEmpty());
    EXPECT_TRUE(captures::ListScreenshots(dir.WithBackslash() + "missing\\").isEmpty());
    // An empty folder path (no game chosen) never lists the current folder.
    dir.Write("here.png", "x");
    // The current directory becomes dir, which holds here.png, so an empty path that fell back to
    // it would list that file.
    testsupport::CurrentDirGuard cwd(dir.Path());
    EXPECT_TRUE(captures::ListScreenshots("").isEmpty());
}

TEST(DeleteScreenshotFiles, TheListedFileAndItsCompanionsByBaseName)
{
    struct Case
    {
        const char* listed;
        QStringList files;
        QStringList left;
    };
    // Each case gives the name as listed, the files written and the files that must remain.
    const Case cases[] = {
        // The companions are named from the lower-cased base; the folder ignores case.
        {"Shot.PNG", {"Shot.PNG", "shot_small.png", "shot.txt", "other.png"}, {"other.png"}},
        // Only the final ".png" goes: x.png's files stay.
        {"x.png.png",
         {"x.png.png", "x.png_small.png", "x.png.txt", "x.png", "x_small.png", "x.txt"},
         {"x.png", "x.txt", "x_small.png"}},
        // Missing companions are skipped.
        {"game_000.png", {"game_000.png"}, {}},
        {"game_000.png", {"game_000.png", "GAME_000.TXT"}, {}},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh folder, so one case's leftovers cannot affect the next.
        testsupport::TempDir dir;
        for (const QString& file : c.files)
            dir.Write("cap\\" + file, "x");
        const captures::ScreenshotDeletion deletion =
            captures::DeleteScreenshotFiles(dir.WithBackslash() + "cap\\", c.listed);
        // Every case succeeds: the screenshot goes and nothing is reported as left.
        EXPECT_TRUE(deletion.ScreenshotGone) << c.listed;
        EXPECT_TRUE(deletion.Left.isEmpty()) << c.listed;
        EXPECT_EQ(FilesIn(dir.Native("cap")), c.left) << c.listed;
    }
}

TEST(DeleteScreenshotFiles, NamesDifferingInCaseAreTwoScreenshots)
{
    // Two screenshots that differ only in case sit side by side on a case-sensitive file system.
    testsupport::TempDir dir;
    dir.Write("cap\\Shot.png", "upper");
    dir.Write("cap\\shot.png", "lower");
    const captures::ScreenshotDeletion deletion =
        captures::DeleteScreenshotFiles(dir.WithBackslash() + "cap\\", "Shot.png");
    // Shot.png is gone, which its twin shot.png must not hide.
    EXPECT_TRUE(deletion.ScreenshotGone);
    // Only Shot.png goes; its lower-cased twin stays untouched.
    EXPECT_EQ(FilesIn(dir.Native("cap")), QStringList({"shot.png"}));
}

// Writes files whose names hold "\" and dots as they stand, as a Linux program may name them.
void WriteLiteral(const QString& folder, const QStringList& names)
{
    for (const QString& name : names)
    {
        QFile file(folder + "/" + name);
        // ASSERT_TRUE in a void helper returns from the helper only, so the calling test carries
        // on after a failure.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        // Each file holds its own name as its contents.
        file.write(name.toUtf8());
    }
}

// A listed name is a file of the capture folder, "\" and ".." pieces included: never a path to
// another file. A name that cannot be a file of the folder deletes nothing.
TEST(DeleteScreenshotFiles, ANameWithBackslashesIsAFileOfTheFolder)
{
    struct Case
    {
        QString listed;
        bool gone;
        QStringList left; // in cap, after the deletion
    };
    // These names are written literally into cap: a file called a\b.png with its companions, and
    // files called ..\victim.png and ..\victim.txt that only look like paths to the parent.
    const QStringList literal = {"a\\b.png", "a\\b_small.png", "a\\b.txt", "..\\victim.png",
                                 "..\\victim.txt"};
    // A plain name with a backslash deletes the literal file and its companions, in either case.
    // Each name with .. pieces, whether joined by backslash or slash, deletes nothing and comes
    // back in Left, although a file named ..\victim.png does exist literally.
    const Case cases[] = {
        {"a\\b.png", true, {"..\\victim.png", "..\\victim.txt"}},
        {"A\\B.PNG", true, {"..\\victim.png", "..\\victim.txt"}},
        {"..\\victim.png", false, literal},
        {"a\\..\\..\\victim.png", false, literal},
        {"../victim.png", false, literal},
    };
    for (const Case& c : cases)
    {
        // Each case's failures carry its listed name.
        SCOPED_TRACE(c.listed.toStdString());
        testsupport::TempDir dir;
        // These are decoys: victim files in the parent and a real sub-folder a holding b.png and
        // b.txt. The checks at the end show that none of them is touched.
        dir.Write("launcher\\capture\\victim.png", "victim");
        dir.Write("launcher\\capture\\victim.txt", "victim's text");
        dir.Write("launcher\\capture\\cap\\a\\b.png", "in a sub-folder");
        dir.Write("launcher\\capture\\cap\\a\\b.txt", "in a sub-folder");
        const QString cap = dir.Native("launcher/capture/cap");
        WriteLiteral(cap, literal);

        const captures::ScreenshotDeletion deletion = captures::DeleteScreenshotFiles(
            dir.WithBackslash() + "launcher\\capture\\cap\\", c.listed);
        EXPECT_EQ(deletion.ScreenshotGone, c.gone);
        // A failed case reports the path as cap, a slash and the listed name.
        EXPECT_EQ(deletion.Left, c.gone ? QStringList() : QStringList{cap + "/" + c.listed});
        // Both lists are sorted the same way, so order cannot make the comparison fail.
        QStringList left = c.left;
        left.sort();
        QStringList files = FilesIn(cap);
        files.sort();
        EXPECT_EQ(files, left);
        EXPECT_EQ(FilesIn(cap + "/a"), QStringList({"b.png", "b.txt"}));
        EXPECT_EQ(FilesIn(dir.Native("launcher/capture")),
                  QStringList({"victim.png", "victim.txt"}));
    }
}

// The listing dates the files it lists, not the files their names would lead to as paths.
TEST(ListScreenshots, NamesWithBackslashesAreDatedAsListed)
{
    testsupport::TempDir dir;
    // A real a/new.png in a sub-folder and a literal file named a\new.png share one name.
    dir.Write("cap\\a\\new.png", "x");
    WriteLiteral(dir.Native("cap"), {"a\\new.png", "z.png"});
    // The literal a\new.png dates from 2020, z.png from 2021 and the sub-folder's a/new.png from
    // 2022. Listing a\new.png before z.png shows that the literal file's date was used; the 2022
    // date would have put it last.
    testsupport::Touch(dir.Path() + "/cap/a\\new.png", "2020-01-01 10:00:00");
    testsupport::Touch(dir.Native("cap/z.png"), "2021-01-01 10:00:00");
    testsupport::Touch(dir.Native("cap/a/new.png"), "2022-01-01 10:00:00");
    EXPECT_EQ(captures::ListScreenshots(dir.WithBackslash() + "cap\\"),
              QStringList({"a\\new.png", "z.png"}));
}

TEST(DeleteScreenshotFiles, AFailedDeletionIsReported)
{
    testsupport::TempDir dir;
    dir.Write("cap\\shot.png", "x");
    dir.Write("cap\\shot.txt", "a description");
    // With the folder unwritable, neither file can be removed.
    capturetest::ReadOnlyFolder read_only(dir.Path(), dir.Native("cap"));
    if (!read_only.Holds())
        GTEST_SKIP() << "this file system lets the folder be changed";
    const captures::ScreenshotDeletion deletion =
        captures::DeleteScreenshotFiles(dir.WithBackslash() + "cap\\", "shot.png");
    EXPECT_FALSE(deletion.ScreenshotGone);
    // Left names every file that stayed, the screenshot first and then its .txt, as native paths.
    EXPECT_EQ(deletion.Left, QStringList({dir.Native("cap/shot.png"), dir.Native("cap/shot.txt")}));
    // DeletionFailedText puts a heading first and then each path after a carriage return.
    EXPECT_EQ(captures::DeletionFailedText(deletion.Left), "Could not delete:\r" +
                                                               dir.Native("cap/shot.png") + "\r" +
                                                               dir.Native("cap/shot.txt"));
}

} // namespace
