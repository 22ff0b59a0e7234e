#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace albumtest {

// A temporary folder on another filesystem than near (/dev/shm's tmpfs), so that no hard link can
// join the two; null when the machine has none.
std::unique_ptr<QTemporaryDir> FolderOnAnotherFilesystem(const QString& near);

// How many names the file has (its hard links); 0 when it is not there.
int NameCount(const QString& path);

// Whether the two paths name one file.
bool SameFile(const QString& a, const QString& b);

} // namespace albumtest
