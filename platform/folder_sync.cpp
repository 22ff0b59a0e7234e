#include "platform/folder_sync.h"

#include "platform/batch_copy.h"
#include "platform/dir_index.h"
#include "platform/display_path.h"
#include "platform/fs.h"
#include "platform/unique_fd.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::fs {

namespace {

// Copies wait under temporary names until this much is written, so a large sync neither holds
// twice the space of the files it replaces nor leaves one huge flush to the end.
constexpr qint64 kBatchBytes = 512LL * 1024 * 1024;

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

// Counts a failed copy; the first one is told: the file and the system's reason. The name is
// shown as it stands (it may hold a "\\").
void Failed(SyncSummary& summary, const QString& folder, const QString& name, bool reading,
            int error)
{
    ++summary.failed;
    if (summary.failure.isEmpty())
        summary.failure = WithReason("\"" + DisplayPath(folder) + u'/' + name + "\" could not be " +
                                         (reading ? "read" : "written"),
                                     ReasonText(error));
}

void Failed(SyncSummary& summary, const QFileInfo& file, bool reading, int error)
{
    Failed(summary, file.absolutePath(), file.fileName(), reading, error);
}

void Commit(BatchCopy& pending, const QString& target_dir, SyncSummary& summary)
{
    const BatchCopy::Outcome outcome = pending.Commit();
    summary.copied += outcome.copied;
    for (const BatchCopy::Failure& failure : outcome.failures)
        Failed(summary, target_dir, failure.target, false, failure.error);
}

QString WithSeparator(const QString& folder)
{
    if (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        return folder;
    return folder + u'\\';
}

// Why the source just opened as fd (-1 when the open failed, errno still telling why) cannot be
// copied: the system's error number, EINVAL for what is no ordinary file, 0 when it can be; st then
// describes it.
int SourceError(int fd, struct stat* st)
{
    if (fd < 0 || ::fstat(fd, st) != 0)
        return errno;
    return S_ISREG(st->st_mode) ? 0 : EINVAL;
}

// One copy between pack paths, written whole through a batch of its own like every other copy.
bool CopyResolved(const QString& from, const QString& to, SyncSummary& summary)
{
    const QFileInfo source(Resolve(from));
    const QFileInfo target(Resolve(to));
    const UniqueFd in(
        ::open(QFile::encodeName(source.filePath()).constData(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (const int error = SourceError(in.get(), &st))
    {
        Failed(summary, source, true, error);
        return false;
    }
    if (target.isDir())
    {
        Failed(summary, target, false, EISDIR); // a folder is never replaced by a file
        return false;
    }
    const UniqueFd folder(OpenDir(target.absolutePath()));
    if (folder.get() < 0)
    {
        const int error = errno;
        Failed(summary, target, false, error);
        return false;
    }
    BatchCopy one(folder.get());
    BatchCopy::Failure failure;
    if (!one.Write(in.get(), st, target.fileName(), &failure))
    {
        Failed(summary, failure.reading ? source : target, failure.reading, failure.error);
        return false;
    }
    const BatchCopy::Outcome outcome = one.Commit();
    for (const BatchCopy::Failure& failed : outcome.failures)
        Failed(summary, target, false, failed.error);
    return outcome.copied == 1;
}

// A name the resolver would take apart ("a\b"), shorten ("name."), or that does not survive the
// way back to the file system: it goes through the resolver, path by path, as a pack path would.
bool NeedsTheResolver(const SourceFile& file)
{
    return file.name.contains(u'\\') || StripTrailingDotsAndBlanks(file.name) != file.name ||
           QFile::encodeName(file.name) != file.local;
}

// A name with "\\" is one file of each folder (ListedChild), never a path into or out of them;
// a name the resolver only shortens ("name.") is taken as Windows takes it. Returns the target
// written, if any.
std::optional<QString> SyncThroughTheResolver(const QString& src, const QString& dst,
                                              const QString& name, SyncSummary& summary)
{
    const bool listed = name.contains(u'\\');
    const std::optional<QString> source =
        listed ? ListedChild(src, name) : WithSeparator(src) + name;
    const std::optional<QString> target =
        listed ? ListedChild(dst, name) : WithSeparator(dst) + name;
    if (!source || !target)
    {
        // A name that cannot be a file of both folders is never copied.
        ++summary.failed;
        if (summary.failure.isEmpty())
            summary.failure = "\"" + DisplayPath(src) + u'/' + name +
                              "\" was not copied: its name leads out of the folder";
        return std::nullopt;
    }
    const QString& from = *source;
    const QString& to = *target;
    // A name Windows could not hold ("name.") may name no file as Windows takes it: nothing to
    // copy.
    if (!FileExists(from))
        return std::nullopt;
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
    else if (CopyResolved(from, to, summary))
        ++summary.copied;
    return to;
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
    TargetFolder(int dir_fd, const BatchCopy& pending) : m_dir(dir_fd), m_pending(pending) {}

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
    const BatchCopy& m_pending;
    std::optional<DirIndex> m_index;
};

} // namespace

SyncSummary SyncFolderFiles(const QString& src, const QString& dst)
{
    SyncSummary summary;
    const QString source_dir = Resolve(src);
    const QString target_dir = Resolve(dst);
    const UniqueFd from(OpenDir(source_dir));
    const UniqueFd to(OpenDir(target_dir));
    if (from.get() < 0 || to.get() < 0)
        return summary;

    BatchCopy pending(to.get());
    TargetFolder folder(to.get(), pending);
    for (const SourceFile& file : ListSourceFiles(from.get()))
    {
        if (NeedsTheResolver(file))
        {
            // The resolver sees the folder as the copies before left it.
            Commit(pending, target_dir, summary);
            const std::optional<QString> to = SyncThroughTheResolver(src, dst, file.name, summary);
            const QFileInfo landed(to ? Resolve(*to) : QString());
            if (to && landed.absolutePath() == target_dir && landed.exists())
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
            // A folder is never replaced by a file.
            Failed(summary, target_dir, target.name, false, EISDIR);
            continue;
        }
        const UniqueFd source(::openat(from.get(), file.local.constData(), O_RDONLY | O_CLOEXEC));
        struct stat source_st;
        if (const int error = SourceError(source.get(), &source_st))
        {
            Failed(summary, source_dir, file.name, true, error);
            continue;
        }
        BatchCopy::Failure failure;
        if (!pending.Write(source.get(), source_st, target.name, &failure))
        {
            if (failure.reading)
                Failed(summary, source_dir, file.name, true, failure.error);
            else
                Failed(summary, target_dir, target.name, false, failure.error);
            continue;
        }
        if (!target.listed)
            folder.Added(target.name);
        if (pending.Bytes() >= kBatchBytes)
            Commit(pending, target_dir, summary);
    }
    Commit(pending, target_dir, summary);
    ResolverCache().Forget(target_dir);
    return summary;
}

} // namespace platform::fs
