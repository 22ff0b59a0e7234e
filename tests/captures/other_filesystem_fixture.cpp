/*
 * Gives tests stat-based facts about files: whether /dev/shm lies on another device than a given
 * path, how many hard links a file has, and whether two paths name one inode.
 */
#include "tests/captures/other_filesystem_fixture.h"

#include <QFile>

#include <sys/stat.h>

namespace albumtest {

namespace {

bool Stat(const QString& path, struct stat* st)
{
    // encodeName turns the path into the local file encoding, so non-ASCII names reach stat.
    return ::stat(QFile::encodeName(path).constData(), st) == 0;
}

} // namespace

std::unique_ptr<QTemporaryDir> FolderOnAnotherFilesystem(const QString& near)
{
    struct stat shm;
    struct stat here;
    // Returns null if either stat fails or if both paths share a device, where a hard link could
    // join them.
    if (!Stat("/dev/shm", &shm) || !Stat(near, &here) || shm.st_dev == here.st_dev)
        return nullptr;
    // QTemporaryDir replaces XXXXXX with a unique suffix.
    auto folder = std::make_unique<QTemporaryDir>("/dev/shm/quorvid-test-XXXXXX");
    return folder->isValid() ? std::move(folder) : nullptr;
}

int NameCount(const QString& path)
{
    struct stat st;
    // A file that is not there gives 0; st_nlink counts its names.
    return Stat(path, &st) ? static_cast<int>(st.st_nlink) : 0;
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat sa;
    struct stat sb;
    // Device and inode together identify a file; the same inode number can recur on another
    // filesystem.
    return Stat(a, &sa) && Stat(b, &sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace albumtest
