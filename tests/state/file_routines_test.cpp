/*
 * Tests the file helpers in state against real temporary folders. Paths are passed in backslash
 * form with trailing separators, as the helpers take them. CurrentDirGuard fixes the working
 * folder for calls that depend on it, and ResetSharedState clears the shared RootDir and
 * LauncherDir before a test sets them. The helpers cover copying a folder's changed files,
 * deleting a folder's files only inside the pack root, running a program and waiting for it,
 * running a codec installer, and short path names.
 */
#include "state/file_routines.h"
#include "state/shared_state.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using testsupport::CurrentDirGuard;
using testsupport::StatSeconds;
using testsupport::TempDir;
using testsupport::Touch;

TEST(SyncFolder, CopiesMissingAndRedatedFilesOnly)
{
    TempDir dir;
    // The pairs cover equal dates, a newer source, an older source, a missing target, a name that
    // differs only in case, an extra target file and a source sub-folder.
    dir.Write("src\\same.txt", "new");
    dir.Write("dst\\same.txt", "old");
    dir.Write("src\\newer.txt", "new");
    dir.Write("dst\\newer.txt", "old");
    dir.Write("src\\older.txt", "new");
    dir.Write("dst\\older.txt", "old");
    dir.Write("src\\missing.txt", "new");
    dir.Write("src\\case.txt", "new");
    dir.Write("dst\\CASE.TXT", "old");
    dir.Write("dst\\extra.txt", "keep");
    dir.MakeDir("src\\sub");
    // Touch sets each file's modification time, which decides whether it is copied.
    Touch(dir.Native("src/same.txt"), "2010-01-01 10:00:00");
    Touch(dir.Native("dst/same.txt"), "2010-01-01 10:00:00");
    Touch(dir.Native("src/newer.txt"), "2012-01-01 10:00:00");
    Touch(dir.Native("dst/newer.txt"), "2010-01-01 10:00:00");
    Touch(dir.Native("src/older.txt"), "2008-01-01 10:00:00");
    Touch(dir.Native("dst/older.txt"), "2010-01-01 10:00:00");
    Touch(dir.Native("src/missing.txt"), "2007-03-05 14:08:09");
    Touch(dir.Native("src/case.txt"), "2011-01-01 10:00:00");

    state::SyncFolder(dir.Native("src") + "\\", dir.Native("dst") + "\\");

    EXPECT_EQ(dir.Read("dst\\same.txt"), "old") << "equal dates: no copy";
    EXPECT_EQ(dir.Read("dst\\newer.txt"), "new");
    // A file is copied whenever its dates differ, not only when the source is newer.
    EXPECT_EQ(dir.Read("dst\\older.txt"), "new") << "a newer target is copied over too";
    EXPECT_EQ(dir.Read("dst\\missing.txt"), "new");
    EXPECT_EQ(dir.Read("dst\\CASE.TXT"), "new") << "the entry differing in case is overwritten";
    EXPECT_FALSE(QDir(dir.Native("dst")).entryList().contains("case.txt")) << "no second entry";
    EXPECT_EQ(dir.Read("dst\\extra.txt"), "keep");
    EXPECT_FALSE(dir.Exists("dst\\sub")) << "sub-folders are not copied";
    // same.txt is left out because it was not copied; each copied file must carry its source's
    // modification time.
    for (const char* name : {"newer.txt", "older.txt", "missing.txt"})
        EXPECT_EQ(StatSeconds(dir.Native(QString("dst/") + name)),
                  StatSeconds(dir.Native(QString("src/") + name)))
            << name << ": the copy keeps the date";
}

class DeleteFolderFilesTest : public ::testing::Test
{
protected:
    // Each test gets fresh shared state with RootDir set to m_root, files in launcher\temp and a
    // sub-folder, and a file outside the root to prove nothing there is touched.
    DeleteFolderFilesTest()
    {
        state::ResetSharedState();
        state::shared().RootDir = m_root.WithBackslash();
        m_root.Write("launcher\\temp\\a.png", "a");
        m_root.Write("launcher\\temp\\b.html", "b");
        m_root.Write("launcher\\temp\\sub\\c.png", "c");
        m_outside.Write("keep.txt", "k");
    }

    TempDir m_root;
    TempDir m_outside;
};

TEST_F(DeleteFolderFilesTest, RefusesFoldersOutsideThePack)
{
    // The working folder is the outside folder, so a relative path would land there if it were
    // resolved instead of refused.
    CurrentDirGuard cwd(m_outside.Path());
    struct Case
    {
        const char* name;
        QString folder;
    };
    const Case cases[] = {
        {"empty", ""},
        {"blank", "  "},
        {"relative", "."},
        {"relative with separator", "launcher\\temp\\"},
        {"outside the root", m_outside.WithBackslash()},
        {"climbing out of the root",
         m_root.WithBackslash() + "..\\" + QFileInfo(m_outside.Path()).fileName() + "\\"},
    };
    // Every case, including a path that starts in the root and uses ".." to leave it, must return
    // false and delete nothing on either side.
    for (const Case& c : cases)
    {
        EXPECT_FALSE(state::DeleteFolderFiles(c.folder)) << c.name;
        EXPECT_TRUE(m_outside.Exists("keep.txt")) << c.name;
        EXPECT_TRUE(m_root.Exists("launcher\\temp\\a.png")) << c.name;
    }
}

TEST_F(DeleteFolderFilesTest, DeletesFilesButKeepsSubFolders)
{
    // Only the folder's own files go; the sub-folder and its file stay.
    EXPECT_TRUE(state::DeleteFolderFiles(m_root.WithBackslash() + "launcher\\temp\\"));
    EXPECT_FALSE(m_root.Exists("launcher\\temp\\a.png"));
    EXPECT_FALSE(m_root.Exists("launcher\\temp\\b.html"));
    EXPECT_TRUE(m_root.Exists("launcher\\temp\\sub\\c.png"));
}

// Names come from listing the folder: "x\\..\\victim.txt" is a file of temp\\, not a way out of it.
TEST_F(DeleteFolderFilesTest, ListedNamesWithBackslashesAreFilesOfTheFolder)
{
    m_root.Write("launcher\\victim.txt", "v");
    for (const QString& name :
         {QStringLiteral("a\\b.png"), QStringLiteral("x\\..\\..\\victim.txt")})
    {
        // These paths use '/' as the separator, so the backslashes stay inside the file names
        // within temp.
        QFile file(m_root.Native("launcher/temp") + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    EXPECT_TRUE(state::DeleteFolderFiles(m_root.WithBackslash() + "launcher\\temp\\"));

    EXPECT_TRUE(m_root.Exists("launcher\\victim.txt"));
    // "a\b.png" is deleted, while the listed name containing ".." is left in place and
    // launcher\victim.txt is untouched.
    EXPECT_EQ(QDir(m_root.Native("launcher/temp")).entryList(QDir::Files),
              QStringList{"x\\..\\..\\victim.txt"});
}

TEST(RunAndWait, ReportsExitCodesAndFailedStarts)
{
    TempDir dir;
    CurrentDirGuard cwd(dir.Path());
    dir.WriteScript("tool", "exit 7\n");
    const auto result = state::RunAndWait(dir.Native("tool"), "", 0);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exit_code, 7);

    const auto missing = state::RunAndWait(dir.Native("nothing.exe"), " -x", 1);
    // A program that cannot start reports started as false, so it cannot be mistaken for exit code
    // 0.
    EXPECT_FALSE(missing.started) << "not started is not exit code 0";
}

TEST(RunAndWait, PassesArgumentsAndRunsInTheCurrentFolder)
{
    TempDir dir;
    dir.MakeDir("work");
    // The pack names a Windows program; the native program beside it runs.
    dir.Write("bin\\tool.exe", "MZ placeholder");
    // The script writes its working folder and then each argument in brackets, one per line.
    dir.WriteScript(
        "bin\\tool",
        "pwd > args.txt\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> args.txt; done\n");
    CurrentDirGuard cwd(dir.Native("work"));
    // The argument string is split like a command line: the quoted part becomes one argument
    // without its quotes, and backslashes are kept.
    const auto result = state::RunAndWait(dir.WithBackslash() + "bin\\tool.exe",
                                          " -conf \"my game.conf\" C:\\pack\\ x", 0);
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exit_code, 0);
    // The first line must be the folder set by the guard, followed by the four arguments.
    EXPECT_EQ(dir.Read("work\\args.txt"),
              (dir.Native("work") + "\n[-conf]\n[my game.conf]\n[C:\\pack\\]\n[x]\n").toUtf8());
}

TEST(InstallZmbvCodec, RunsANativeInstallerInTheLauncherFolder)
{
    TempDir dir;
    CurrentDirGuard cwd(dir.Path());
    state::ResetSharedState();
    state::shared().RootDir = dir.WithBackslash();
    state::shared().LauncherDir = dir.WithBackslash() + "launcher\\";
    dir.MakeDir("launcher");

    // With no installer present, the call returns without running anything or changing the working
    // folder.
    state::InstallZmbvCodec(); // no installer: silent
    EXPECT_EQ(QDir::currentPath(), dir.Path());

    dir.WriteScript("launcher\\zmbv_install_p", "pwd > ran.txt\necho \"$@\" >> ran.txt\nexit 3\n");
    state::InstallZmbvCodec();
    // The installer must run in the launcher folder with -noverbose as its only argument.
    EXPECT_EQ(dir.Read("launcher\\ran.txt"), (dir.Native("launcher") + "\n-noverbose\n").toUtf8());
    EXPECT_EQ(QDir::currentPath(), dir.Path()) << "back in the root folder";
}

TEST(ShortPathName, IsTheIdentity)
{
    // The function returns its input unchanged, quotes and spaces included.
    EXPECT_EQ(state::ShortPathName("\"C:\\Long Folder\\x.exe\""), "\"C:\\Long Folder\\x.exe\"");
    EXPECT_EQ(state::ShortPathName("/tmp/a b/c"), "/tmp/a b/c");
}

} // namespace
