#include "platform/batch_copy.h"

#include "platform/unique_fd.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::fs {

namespace {

// Copies the rest of from into to: in the kernel where it can, else through a buffer. On a failure
// errno tells why, and reading whether it was the source that could not be read.
bool CopyData(int from, int to, bool* reading)
{
    *reading = false;
    for (;;)
    {
        const ssize_t got = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (got == 0)
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break; // not on this file system: the buffer carries on from where the kernel stopped
    }
    std::vector<char> buffer(128 * 1024);
    for (;;)
    {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got == 0)
            return true;
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            *reading = true;
            return false;
        }
        for (ssize_t done = 0; done < got;)
        {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put == 0)
                errno = ENOSPC; // a write that takes nothing: the file system has no room left
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

} // namespace

BatchCopy::BatchCopy(int dir_fd) : m_dir(dir_fd), m_pid(QByteArray::number(::getpid())) {}

BatchCopy::~BatchCopy()
{
    for (const Item& item : std::as_const(m_items))
        ::unlinkat(m_dir, item.temp.constData(), 0);
}

bool BatchCopy::Write(int source_fd, const struct stat& st, const QString& target, Failure* failure)
{
    const auto failed = [&](int error, bool reading) {
        if (failure)
            *failure = {target, error, reading};
        return false;
    };
    QByteArray temp_name;
    UniqueFd temp(CreateTemp(target, &temp_name));
    if (temp.get() < 0)
        return failed(errno, false);
    // The mode is set as far as the file system keeps it.
    ::fchmod(temp.get(), st.st_mode & 07777);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    bool reading = false;
    bool written = CopyData(source_fd, temp.get(), &reading);
    if (written)
        written = ::futimens(temp.get(), times) == 0;
    // Some file systems only find out at close that the data did not fit.
    if (written)
        written = ::close(temp.release()) == 0;
    if (!written)
    {
        const int error = errno;
        ::unlinkat(m_dir, temp_name.constData(), 0);
        return failed(error, reading);
    }
    if (const auto it = m_items.find(target); it != m_items.end())
        ::unlinkat(m_dir, it->temp.constData(), 0);
    m_items.insert(target, Item{temp_name, st.st_mtim});
    m_bytes += st.st_size;
    return true;
}

std::optional<struct timespec> BatchCopy::Date(const QString& target) const
{
    const auto it = m_items.constFind(target);
    if (it == m_items.constEnd())
        return std::nullopt;
    return it->date;
}

QStringList BatchCopy::Targets() const
{
    return m_items.keys();
}

BatchCopy::Outcome BatchCopy::Commit()
{
    Outcome outcome;
    if (m_items.isEmpty())
        return outcome;
    const bool flushed = ::syncfs(m_dir) == 0;
    const int flush_error = flushed ? 0 : errno;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
    {
        if (flushed && ::renameat(m_dir, it->temp.constData(), m_dir,
                                  QFile::encodeName(it.key()).constData()) == 0)
        {
            ++outcome.copied;
            continue;
        }
        const int error = flushed ? errno : flush_error;
        ::unlinkat(m_dir, it->temp.constData(), 0);
        ++outcome.failed;
        outcome.failures.push_back({it.key(), error, false});
    }
    if (outcome.copied > 0)
        ::fsync(m_dir); // the new names, durable before anything runs on them
    m_items.clear();
    m_bytes = 0;
    return outcome;
}

int BatchCopy::CreateTemp(const QString& target, QByteArray* name)
{
    // The target's name where it fits, so a file left by a crash tells what it was.
    QByteArray stem = QFile::encodeName(target);
    if (stem.size() > 200)
        stem = "quorvid-copy";
    const QByteArray prefix = "." + stem + ".~" + m_pid + "-";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        *name = prefix + QByteArray::number(++m_counter);
        const int fd =
            ::openat(m_dir, name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace platform::fs
