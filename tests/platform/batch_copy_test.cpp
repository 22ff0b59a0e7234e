/*
 * Tests a batch of file copies into one open folder. Each Write stages a source file's content and
 * date under a target name, and only Commit moves the staged copies onto their names and reports
 * counts and failures. The tests check four things: targets stay untouched until the commit, and a
 * second write to one name replaces the first. A batch dropped uncommitted leaves nothing, and a
 * name taken by a folder, or a full disk, fails without leaving a temporary file.
 */
#include "platform/batch_copy.h"

#include "platform/fs.h"
#include "platform/unique_fd.h"

#include "tests/platform/qt_printers.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using testsupport::StatSeconds;
using testsupport::TempDir;
using testsupport::Touch;
namespace fs = platform::fs;

namespace {

// Lists files sorted by name, hidden ones included, so any leftover file shows up in the
// comparisons.
QStringList Entries(const TempDir& dir, const QString& folder)
{
    return QDir(dir.Native(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Writes the source file rel into the batch under target.
bool Write(fs::BatchCopy& batch, const TempDir& dir, const QString& rel, const QString& target)
{
    // A failed open gives a negative descriptor, and the && chain then returns false without
    // calling fstat or Write.
    const fs::UniqueFd source(::open(QFile::encodeName(dir.Native(rel)).constData(), O_RDONLY));
    struct stat st;
    return source.get() >= 0 && ::fstat(source.get(), &st) == 0 &&
           batch.Write(source.get(), st, target);
}

} // namespace

TEST(BatchCopy, TargetsChangeOnlyWhenTheBatchIsCommitted)
{
    TempDir dir;
    dir.Write("src/a.dat", "new a");
    dir.Write("src/b.dat", "new b");
    // The source gets an older date of its own, so the test can see that staging and committing
    // carry it to the target.
    Touch(dir.Native("src/a.dat"), "2009-09-09 09:09:09");
    dir.Write("dst/A.DAT", "old a");
    // The batch works relative to this folder descriptor; the targets given to Write are plain
    // names inside it.
    const fs::UniqueFd target(
        ::open(QFile::encodeName(dir.Native("dst")).constData(), O_RDONLY | O_DIRECTORY));
    fs::BatchCopy batch(target.get());

    ASSERT_TRUE(Write(batch, dir, "src/a.dat", "A.DAT"));
    ASSERT_TRUE(Write(batch, dir, "src/b.dat", "b.dat"));
    EXPECT_EQ(dir.Read("dst/A.DAT"), "old a") << "a waiting copy leaves its target alone";
    EXPECT_FALSE(dir.Exists("dst/b.dat"));
    EXPECT_EQ(batch.Targets().size(), 2);
    // Date answers from the staged copy before any commit; its seconds match the source's, not the
    // old target's.
    ASSERT_TRUE(batch.Date("A.DAT"));
    EXPECT_EQ(batch.Date("A.DAT")->tv_sec, StatSeconds(dir.Native("src/a.dat")));

    const fs::BatchCopy::Outcome outcome = batch.Commit();
    EXPECT_EQ(outcome.copied, 2);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(dir.Read("dst/A.DAT"), "new a");
    EXPECT_EQ(dir.Read("dst/b.dat"), "new b");
    EXPECT_EQ(StatSeconds(dir.Native("dst/A.DAT")), StatSeconds(dir.Native("src/a.dat")));
    EXPECT_EQ(Entries(dir, "dst"), (QStringList{"A.DAT", "b.dat"})) << "no temporary file stays";
    // Commit empties the batch, which the next test relies on when it writes to the same object
    // again.
    EXPECT_TRUE(batch.Targets().isEmpty());
}

TEST(BatchCopy, ALaterCopyToTheSameTargetReplacesTheWaitingOneAndUncommittedCopiesGo)
{
    TempDir dir;
    dir.Write("src/first.dat", "first");
    dir.Write("src/second.dat", "second");
    dir.MakeDir("dst");
    const fs::UniqueFd target(
        ::open(QFile::encodeName(dir.Native("dst")).constData(), O_RDONLY | O_DIRECTORY));
    {
        fs::BatchCopy batch(target.get());
        ASSERT_TRUE(Write(batch, dir, "src/first.dat", "X.DAT"));
        ASSERT_TRUE(Write(batch, dir, "src/second.dat", "X.DAT"));
        // One file in the folder for two writes to X.DAT: the second write took over the first's
        // temporary file instead of adding one.
        EXPECT_EQ(Entries(dir, "dst").size(), 1) << "one temporary file for one target";
        EXPECT_EQ(batch.Commit().copied, 1);
        EXPECT_EQ(dir.Read("dst/X.DAT"), "second");

        // Staged after the commit and dropped with the batch at the closing brace, never
        // committed.
        ASSERT_TRUE(Write(batch, dir, "src/first.dat", "never.dat"));
    }
    EXPECT_EQ(Entries(dir, "dst"), QStringList{"X.DAT"})
        << "a batch never committed leaves nothing";
}

// A copy whose name is taken by a folder by the time the batch is committed cannot take it: that
// copy fails with the system's reason and leaves nothing behind, and the others take their names.
TEST(BatchCopy, ACopyThatCannotTakeItsNameIsToldWithTheReason)
{
    TempDir dir;
    dir.Write("src/a.dat", "new a");
    dir.MakeDir("dst");
    const fs::UniqueFd target(
        ::open(QFile::encodeName(dir.Native("dst")).constData(), O_RDONLY | O_DIRECTORY));
    fs::BatchCopy batch(target.get());
    ASSERT_TRUE(Write(batch, dir, "src/a.dat", "A.DAT"));
    ASSERT_TRUE(Write(batch, dir, "src/a.dat", "B.DAT"));
    // The folder is made after both copies are staged, so the clash shows only at Commit.
    dir.Write("dst/B.DAT/inside.dat", "a folder in the copy's place");

    const fs::BatchCopy::Outcome outcome = batch.Commit();

    EXPECT_EQ(outcome.copied, 1);
    EXPECT_EQ(outcome.failed, 1);
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0].target, "B.DAT");
    // EISDIR is the system's error for a name that is a directory; reading is false because the
    // failure did not come from reading the source.
    EXPECT_EQ(outcome.failures[0].error, EISDIR);
    EXPECT_FALSE(outcome.failures[0].reading);
    EXPECT_EQ(dir.Read("dst/A.DAT"), "new a");
    EXPECT_EQ(Entries(dir, "dst"), (QStringList{"A.DAT"})) << "no temporary file stays";
    EXPECT_EQ(dir.Read("dst/B.DAT/inside.dat"), "a folder in the copy's place");
}

// On a full disk a copy fails and leaves nothing behind, whether its data passes through a buffer
// (a small file) or is written in large blocks; the target keeps its old content. CopyFile and a
// batch alike.
TEST(BatchCopy, ACopyThatDoesNotFitOnTheDiskFailsAndKeepsTheOldTarget)
{
    struct Case
    {
        const char* name;
        qsizetype size_bytes;
    };
    // Both sizes exceed the 200-byte limit set below, so each copy must fail whichever way its
    // data is written.
    const Case cases[] = {{"small file", 300}, {"large file", 512 * 1024}};
    for (const Case& c : cases)
    {
        TempDir dir;
        dir.Write("src/game.sav", QByteArray(c.size_bytes, 's'));
        dir.Write("dst/game.sav", "old save");
        const fs::UniqueFd target(
            ::open(QFile::encodeName(dir.Native("dst")).constData(), O_RDONLY | O_DIRECTORY));
        {
            // Lowers the file-size limit for this block only, so a write past 200 bytes fails as
            // it would on a full disk.
            const testsupport::FileSizeLimit full_disk(200);
            EXPECT_FALSE(fs::CopyFile(dir.Native("src/game.sav"), dir.Native("dst/game.sav")))
                << c.name;
            fs::BatchCopy batch(target.get());
            // Staging already writes the data, so Write itself fails here and Commit then has
            // nothing to copy.
            EXPECT_FALSE(Write(batch, dir, "src/game.sav", "game.sav")) << c.name;
            EXPECT_EQ(batch.Commit().copied, 0) << c.name;
        }
        // Checked after the limit is lifted at the closing brace, so reading back is not affected
        // by it.
        EXPECT_EQ(dir.Read("dst/game.sav"), "old save") << c.name;
        EXPECT_EQ(Entries(dir, "dst"), QStringList{"game.sav"}) << c.name;
    }
}
