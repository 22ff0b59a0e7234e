#include "platform/folder_sync.h"

#include "platform/dir_index.h"
#include "platform/fs.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::fs {

namespace {

// Copies wait under temporary names until this much is written, so a large sync neither holds
// twice the space of the files it replaces nor leaves one huge flush to the end.
constexpr qint64 kBatchBytes = 512LL * 1024 * 1024;

class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

int OpenDir(const QString& native)
{
    return ::open(QFile::encodeName(native).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A file date in whole seconds, as the launcher has always compared dates: milliseconds since the
// epoch divided by 1000.
qint64 Seconds(const struct timespec& t)
{
    return (static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000) / 1000;
}

struct SourceFile
{
    QString name;
    QByteArray local; // the name as the file system spells it
    struct stat st;
};

// The ordinary files of a folder (links followed, hidden files left out), in the order of a sorted
// file list box.
std::vector<SourceFile> ListSourceFiles(int dir_fd)
{
    std::vector<SourceFile> files;
    const int own = ::fcntl(dir_fd, F_DUPFD_CLOEXEC, 0);
    DIR* dir = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!dir)
    {
        if (own >= 0)
            ::close(own);
        return files;
    }
    while (const struct dirent* entry = ::readdir(dir))
    {
        if (entry->d_name[0] == '.')
            continue;
        struct stat st;
        if (::fstatat(dir_fd, entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        files.push_back({QFile::decodeName(entry->d_name), QByteArray(entry->d_name), st});
    }
    ::closedir(dir);
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) {
        return LessIgnoringCase(a.name, b.name);
    });
    return files;
}

// Copies the rest of from into to: in the kernel where it can, else through a buffer.
bool CopyData(int from, int to)
{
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
            return false;
        }
        for (ssize_t done = 0; done < got;)
        {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
    }
}

// Copies written whole under temporary (hidden) names in the target folder, waiting to take their
// names. Commit flushes them to disk together, then renames them.
class PendingCopies
{
public:
    explicit PendingCopies(int dir_fd) : m_dir(dir_fd), m_pid(QByteArray::number(::getpid())) {}
    ~PendingCopies()
    {
        for (const Item& item : std::as_const(m_items))
            ::unlinkat(m_dir, item.temp.constData(), 0);
    }
    PendingCopies(const PendingCopies&) = delete;
    PendingCopies& operator=(const PendingCopies&) = delete;

    // The date the target will carry once committed, when a copy to it waits.
    std::optional<struct timespec> Date(const QString& target) const
    {
        const auto it = m_items.constFind(target);
        if (it == m_items.constEnd())
            return std::nullopt;
        return it->date;
    }

    qint64 Bytes() const { return m_bytes; }
    QStringList Targets() const { return m_items.keys(); }

    // Copies the open source (described by st) to a temporary file for target, with the source's
    // mode and dates. False when that fails; nothing is then left behind.
    bool Write(int source_fd, const struct stat& st, const QString& target)
    {
        QByteArray temp_name;
        Fd temp(CreateTemp(target, &temp_name));
        if (temp.get() < 0)
            return false;
        // The mode is set as far as the file system keeps it.
        ::fchmod(temp.get(), st.st_mode & 07777);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        const bool written = CopyData(source_fd, temp.get()) && ::futimens(temp.get(), times) == 0;
        if (!written || ::close(temp.release()) != 0)
        {
            ::unlinkat(m_dir, temp_name.constData(), 0);
            return false;
        }
        if (const auto it = m_items.find(target); it != m_items.end())
            ::unlinkat(m_dir, it->temp.constData(), 0); // a later spelling of the same name
        m_items.insert(target, Item{temp_name, st.st_mtim});
        m_bytes += st.st_size;
        return true;
    }

    // One flush of the file system for every waiting copy, then each takes its name. When the
    // flush fails no copy takes its name: the targets stay as they were.
    void Commit(SyncSummary& summary)
    {
        if (m_items.isEmpty())
            return;
        const bool flushed = ::syncfs(m_dir) == 0;
        int renamed = 0;
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        {
            if (flushed && ::renameat(m_dir, it->temp.constData(), m_dir,
                                      QFile::encodeName(it.key()).constData()) == 0)
            {
                ++renamed;
                continue;
            }
            ::unlinkat(m_dir, it->temp.constData(), 0);
            ++summary.failed;
        }
        if (renamed > 0)
            ::fsync(m_dir); // the new names, durable before the game starts
        summary.copied += renamed;
        m_items.clear();
        m_bytes = 0;
    }

private:
    struct Item
    {
        QByteArray temp;
        struct timespec date;
    };

    int CreateTemp(const QString& target, QByteArray* name)
    {
        // The target's name where it fits, so a file left by a crash tells what it was.
        QByteArray stem = QFile::encodeName(target);
        if (stem.size() > 200)
            stem = "quorvid-sync";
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

    int m_dir;
    QByteArray m_pid;
    QHash<QString, Item> m_items; // by target name
    qint64 m_bytes = 0;
    unsigned m_counter = 0;
};

QString WithSeparator(const QString& folder)
{
    if (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        return folder;
    return folder + u'\\';
}

// A name the resolver would take apart ("a\b"), shorten ("name."), or that does not survive the
// way back to the file system: it goes through the resolver, path by path, as a pack path would.
bool NeedsTheResolver(const SourceFile& file)
{
    return file.name.contains(u'\\') || StripTrailingDotsAndBlanks(file.name) != file.name ||
           QFile::encodeName(file.name) != file.local;
}

void SyncThroughTheResolver(const QString& src, const QString& dst, const QString& name,
                            SyncSummary& summary)
{
    const QString from = WithSeparator(src) + name;
    const QString to = WithSeparator(dst) + name;
    bool copy = !FileExists(to);
    if (!copy)
    {
        const auto source_time = ModificationTime(from);
        const auto target_time = ModificationTime(to);
        copy = !source_time || !target_time ||
               source_time->toSecsSinceEpoch() != target_time->toSecsSinceEpoch();
    }
    if (!copy)
        ++summary.unchanged;
    else if (CopyFile(from, to, false))
        ++summary.copied;
    else
        ++summary.failed;
}

// What the target folder holds under the name a source file is compared with.
struct Target
{
    QString name;                        // the entry found ignoring case, else the source's name
    bool listed = false;                 // an entry of that name exists (or waits to be renamed)
    std::optional<struct timespec> date; // set when it is an ordinary file
    bool is_dir = false;
};

// The target folder as the copies of this run leave it: what is on disk, the copies waiting for
// their names, and, once a name is not there as given, a case-folded index of one listing.
class TargetFolder
{
public:
    TargetFolder(int dir_fd, const PendingCopies& pending) : m_dir(dir_fd), m_pending(pending) {}

    Target Find(const SourceFile& file)
    {
        Target target;
        target.name = file.name;
        target.listed = true;
        // The name as given comes first, as the resolver takes it.
        if (Look(file.local, &target))
            return target;
        const QString entry = Index().Match(file.name);
        if (entry.isEmpty() || entry == file.name)
        {
            target.listed = !entry.isEmpty();
            return target;
        }
        target.name = entry;
        Look(QFile::encodeName(entry), &target);
        return target;
    }

    // A name this run has just made: later lookups ignoring case must find it.
    void Added(const QString& name)
    {
        if (m_index)
            m_index->Add(name);
    }

private:
    // Whether the entry local exists, waiting or on disk (a broken link too); fills in its state.
    bool Look(const QByteArray& local, Target* target) const
    {
        if (const auto waiting = m_pending.Date(target->name))
        {
            target->date = waiting;
            return true;
        }
        struct stat st;
        if (::fstatat(m_dir, local.constData(), &st, 0) == 0)
        {
            if (S_ISREG(st.st_mode))
                target->date = st.st_mtim;
            target->is_dir = S_ISDIR(st.st_mode);
            return true;
        }
        // A broken link is an entry of that name, replaced like a missing file.
        return ::fstatat(m_dir, local.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

    const DirIndex& Index()
    {
        if (!m_index)
        {
            m_index = DirIndex::ReadAt(m_dir);
            if (!m_index)
                m_index.emplace();
            for (const QString& name : m_pending.Targets())
                m_index->Add(name);
        }
        return *m_index;
    }

    int m_dir;
    const PendingCopies& m_pending;
    std::optional<DirIndex> m_index;
};

} // namespace

SyncSummary SyncFolderFiles(const QString& src, const QString& dst)
{
    SyncSummary summary;
    const QString target_dir = Resolve(dst);
    const Fd from(OpenDir(Resolve(src)));
    const Fd to(OpenDir(target_dir));
    if (from.get() < 0 || to.get() < 0)
        return summary;

    PendingCopies pending(to.get());
    TargetFolder folder(to.get(), pending);
    for (const SourceFile& file : ListSourceFiles(from.get()))
    {
        if (NeedsTheResolver(file))
        {
            pending.Commit(summary); // the resolver sees the folder as the copies before left it
            SyncThroughTheResolver(src, dst, file.name, summary);
            const QFileInfo landed(Resolve(WithSeparator(dst) + file.name));
            if (landed.absolutePath() == target_dir && landed.exists())
                folder.Added(landed.fileName());
            continue;
        }

        const Target target = folder.Find(file);
        // Equal dates also cover a target that is the source itself (the same folder, a link).
        if (target.date && Seconds(*target.date) == Seconds(file.st.st_mtim))
        {
            ++summary.unchanged;
            continue;
        }
        if (target.is_dir)
        {
            ++summary.failed; // a folder is never replaced by a file
            continue;
        }
        const Fd source(::openat(from.get(), file.local.constData(), O_RDONLY | O_CLOEXEC));
        struct stat source_st;
        if (source.get() < 0 || ::fstat(source.get(), &source_st) != 0 ||
            !S_ISREG(source_st.st_mode) || !pending.Write(source.get(), source_st, target.name))
        {
            ++summary.failed;
            continue;
        }
        if (!target.listed)
            folder.Added(target.name);
        if (pending.Bytes() >= kBatchBytes)
            pending.Commit(summary);
    }
    pending.Commit(summary);
    ResolverCache().Forget(target_dir);
    return summary;
}

} // namespace platform::fs
