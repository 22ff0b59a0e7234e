#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/stat.h>
#include <vector>

namespace platform::fs {

// Copies into one folder, each written whole under a temporary (hidden) name and waiting to take
// its name. Commit flushes them to disk together and then renames them, so a crash leaves every
// target old or new, never cut short, at the cost of one flush instead of one per file. Copies
// that were never committed are removed.
class BatchCopy
{
public:
    // A copy that did not take its name, and the system's error number (errno) of the step that
    // failed. reading: the source could not be read; otherwise the target could not be written.
    struct Failure
    {
        QString target;
        int error = 0;
        bool reading = false;
    };

    struct Outcome
    {
        int copied = 0;
        int failed = 0;
        std::vector<Failure> failures; // one for each failed copy
    };

    explicit BatchCopy(int dir_fd); // the target folder, open; it stays the caller's
    ~BatchCopy();
    BatchCopy(const BatchCopy&) = delete;
    BatchCopy& operator=(const BatchCopy&) = delete;

    // Copies the open source (described by st) into a temporary file for the entry target, with
    // the source's mode and dates. A copy to a target that already waits replaces it. False when
    // the copy fails (a full disk, a file too large, a folder that may not be written): nothing is
    // then left behind, and failure, when given, tells why.
    bool Write(int source_fd, const struct stat& st, const QString& target,
               Failure* failure = nullptr);

    // The date a waiting copy will give its target.
    std::optional<struct timespec> Date(const QString& target) const;
    QStringList Targets() const;
    qint64 Bytes() const { return m_bytes; }

    // One flush of the file system for every waiting copy, then each takes its name. When the
    // flush fails (a write the disk could not take after all) no copy takes its name: the targets
    // stay as they were.
    Outcome Commit();

private:
    struct Item
    {
        QByteArray temp;
        struct timespec date;
    };
    int CreateTemp(const QString& target, QByteArray* name);

    int m_dir;
    QByteArray m_pid;
    QHash<QString, Item> m_items; // by target name
    qint64 m_bytes = 0;
    unsigned m_counter = 0;
};

} // namespace platform::fs
