#include "platform/folder_sync.h"

#include "platform/dir_index.h"
#include "platform/fs.h"

#include "tests/platform/qt_printers.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

using testsupport::StatSeconds;
using testsupport::TempDir;
using testsupport::Touch;
namespace fs = platform::fs;

namespace {

void WriteGameFolder(const TempDir& dir, int files)
{
    for (int i = 0; i < files; ++i)
    {
        const QString name = QString("set/File%1.Dat").arg(i, 3, 10, QChar('0'));
        dir.Write(name, QByteArray::number(i));
        const struct timespec times[2] = {{1'100'000'000 + i * 60L, 0},
                                          {1'100'000'000 + i * 60L, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(dir.Native(name)).constData(), times, 0);
    }
}

// A file whose name holds "\\", written as it stands (TempDir takes "\\" as a separator).
void WriteNamed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(FolderSync, CopiesOnceAndFindsEveryFileUnchangedTheSecondTime)
{
    TempDir dir;
    WriteGameFolder(dir, 120);
    dir.MakeDir("game");

    const fs::SyncSummary first = fs::SyncFolderFiles(dir.Native("set"), dir.Native("game"));
    EXPECT_EQ(first.copied, 120);
    EXPECT_EQ(first.unchanged, 0);
    EXPECT_EQ(first.failed, 0);

    const fs::SyncSummary second = fs::SyncFolderFiles(dir.Native("set"), dir.Native("game"));
    EXPECT_EQ(second.copied, 0);
    EXPECT_EQ(second.unchanged, 120);

    // One file given another date by the game: only it travels back.
    Touch(dir.Native("game/File007.Dat"), "2020-02-02 12:00:00");
    const fs::SyncSummary back = fs::SyncFolderFiles(dir.Native("game"), dir.Native("set"));
    EXPECT_EQ(back.copied, 1);
    EXPECT_EQ(back.unchanged, 119);
    EXPECT_EQ(StatSeconds(dir.Native("set/File007.Dat")),
              StatSeconds(dir.Native("game/File007.Dat")));
}

// Resolving each file's path would list the growing target folder for every new file.
TEST(FolderSync, ResolvesEachFolderOnceNotEachFile)
{
    TempDir dir;
    WriteGameFolder(dir, 200);
    dir.MakeDir("Game");
    const int before = fs::ResolverCache().Listings();

    const fs::SyncSummary summary =
        fs::SyncFolderFiles(dir.WithBackslash() + "SET\\", dir.WithBackslash() + "game\\");

    EXPECT_EQ(summary.copied, 200);
    EXPECT_LE(fs::ResolverCache().Listings() - before, 2);
}

TEST(FolderSync, CopiesLargeFilesByteForByte)
{
    TempDir dir;
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    QRandomGenerator random(7);
    for (char& c : big)
        c = static_cast<char>(random.bounded(256));
    dir.Write("set/Levels.Dat", big);
    dir.Write("set/empty.dat", "");
    dir.Write("game/LEVELS.DAT", "an older level set");
    Touch(dir.Native("game/LEVELS.DAT"), "2001-01-01 00:00:00");

    const fs::SyncSummary summary = fs::SyncFolderFiles(dir.Native("set"), dir.Native("game"));

    EXPECT_EQ(summary.copied, 2);
    EXPECT_EQ(dir.Read("game/LEVELS.DAT"), big);
    EXPECT_EQ(dir.Read("game/empty.dat"), "");
    EXPECT_EQ(QDir(dir.Native("game")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"empty.dat", "LEVELS.DAT"}));
}

TEST(FolderSync, MissingFoldersCopyNothing)
{
    TempDir dir;
    WriteGameFolder(dir, 3);
    const fs::SyncSummary to_nowhere = fs::SyncFolderFiles(dir.Native("set"), dir.Native("none"));
    EXPECT_EQ(to_nowhere.copied + to_nowhere.failed + to_nowhere.unchanged, 0);
    EXPECT_FALSE(dir.Exists("none"));
    const fs::SyncSummary from_nowhere = fs::SyncFolderFiles(dir.Native("none"), dir.Native("set"));
    EXPECT_EQ(from_nowhere.copied + from_nowhere.failed + from_nowhere.unchanged, 0);
}

// A set file named with "\\" (legal on Linux) is one file of the set, copied as one file of the
// game folder; one whose name would climb out of either folder is never copied.
TEST(FolderSync, NamesWithBackslashesAreFilesOfTheFoldersNeverPaths)
{
    TempDir dir;
    dir.MakeDir("set");
    dir.MakeDir("game/sub");
    WriteNamed(dir.Native("set"), "sub\\inner.dat", "one file");
    WriteNamed(dir.Native("set"), "x\\..\\..\\outside.dat", "climbs out");

    const fs::SyncSummary summary = fs::SyncFolderFiles(dir.Native("set"), dir.Native("game"));

    EXPECT_EQ(summary.copied, 1);
    EXPECT_EQ(summary.failed, 1);
    QFile copied(dir.Native("game") + "/sub\\inner.dat");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "one file");
    EXPECT_FALSE(dir.Exists("game/sub/inner.dat"));
    EXPECT_FALSE(dir.Exists("outside.dat"));
}

// On a full disk (here a file-size limit, under which a write past it fails as on a full disk) a
// copy that does not fit leaves its target as it was and no temporary file behind; the copies that
// fit go on, and the first that failed is told by its file, named as it stands, and the system's
// reason. A name with "\\" is copied another way and is told the same.
TEST(FolderSync, ACopyThatDoesNotFitLeavesItsTargetAndIsToldByNameAndReason)
{
    for (const QString name : {"GFXSET.TXT", "gfx\\GFXSET.TXT"})
    {
        TempDir dir;
        dir.MakeDir("set");
        dir.MakeDir("game");
        WriteNamed(dir.Native("set"), name, QByteArray(64 * 1024, 'g'));
        dir.Write("set/PITCH.GFX", "pitch");
        dir.Write("set/SOUNDSET.TXT", QByteArray(64 * 1024, 's'));
        const QString target = dir.Native("game") + u'/' + name;
        WriteNamed(dir.Native("game"), name, "old graphics");
        Touch(target, "2001-01-01 00:00:00");
        const qint64 old_date = StatSeconds(target);

        fs::SyncSummary summary;
        {
            const testsupport::FileSizeLimit full(16 * 1024);
            summary = fs::SyncFolderFiles(dir.Native("set"), dir.Native("game"));
        }

        const std::string row = name.toStdString();
        EXPECT_EQ(summary.copied, 1) << row;
        EXPECT_EQ(summary.failed, 2) << row;
        EXPECT_EQ(
            summary.failure.toStdString(),
            ("\"" + target + "\" could not be written: " + std::strerror(EFBIG)).toStdString());
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << row;
        EXPECT_EQ(kept.readAll(), "old graphics") << row;
        EXPECT_EQ(StatSeconds(target), old_date) << row;
        EXPECT_EQ(dir.Read("game/PITCH.GFX"), "pitch") << row;
        EXPECT_EQ(QDir(dir.Native("game")).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{name, "PITCH.GFX"}))
            << row;
    }
}
