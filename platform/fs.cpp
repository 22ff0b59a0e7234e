/*
 * Implements the pack-path file calls declared in fs.h on top of POSIX calls and Qt. Each public
 * call first turns its pack path into a native one through Resolve, which applies "." and ".."
 * lexically, strips trailing dots and blanks, and matches each existing component by its exact
 * name or else ignoring case through the resolver cache. Calls that change files clear this
 * thread's last error, store the system's reason through Failed when they fail, and call Changed
 * after touching a folder's entries so the cache drops its stale listing. Paths from ListedChild
 * carry the verbatim mark, which Resolve strips and passes through untouched.
 */
#include "platform/fs.h"

#include "platform/dir_index.h"
#include "platform/last_error.h"
#include "platform/save_file.h"
#include "platform/wildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

// One reason per thread, so a failure on one thread never shows up in another thread's LastError.
thread_local QString t_last_error;

// What ListedChild puts before a native path: Windows' own mark of a path taken verbatim. A pack
// path never starts with it.
const QString kVerbatim = QStringLiteral("\\\\?\\");

// Whether a listed name, read as a "\" path the way Resolve reads pack paths, names something
// inside its folder: "a\b.png" does, "..\x.png", "\x.png" and "a\.." do not.
bool StaysInside(const QString& name)
{
    if (name.startsWith(u'\\'))
        return false;
    // Counts how deep the name reaches: each real piece adds one and ".." takes one away. Empty
    // pieces (from "a\\b"), "." and pieces made only of dots and blanks count for nothing, since
    // Components drops them too.
    int depth = 0;
    for (const QString& piece : name.split(u'\\'))
    {
        if (piece == QLatin1String(".."))
        {
            if (--depth < 0)
                return false;
        }
        else if (piece != QLatin1String(".") && !StripTrailingDotsAndBlanks(piece).isEmpty())
        {
            ++depth;
        }
    }
    // Zero means the name comes back to the folder itself, as "a\.." does (1, then 0), so that
    // name is refused as well.
    return depth > 0;
}

// Whether a listed name can be a file of its folder (see ListedChild).
bool CanBeListedChild(const QString& name)
{
    return name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(QChar(0)) && StaysInside(name);
}

// The components of a pack path, with "." and ".." applied lexically as Windows does.
QStringList Components(const QString& path, bool* absolute)
{
    // Example: "a\b\..\c." becomes "a/b/../c.", then a, b, then ".." drops b, then "c." is
    // stripped to "c", giving [a, c]. A ".." at the top is dropped instead of leaving the root.
    QString normal = path;
    normal.replace(u'\\', u'/');
    *absolute = normal.startsWith(u'/');
    QStringList result;
    for (const QString& raw : normal.split(u'/', Qt::SkipEmptyParts))
    {
        if (raw == QLatin1String("."))
            continue;
        if (raw == QLatin1String(".."))
        {
            if (!result.isEmpty())
                result.removeLast();
            continue;
        }
        const QString component = StripTrailingDotsAndBlanks(raw);
        if (!component.isEmpty())
            result.append(component);
    }
    return result;
}

QString Join(const QString& dir, const QString& name)
{
    // Keeps the root from doubling its slash: Join("/", "a") gives "/a", and Join("/x", "a") gives
    // "/x/a".
    return dir.endsWith(u'/') ? dir + name : dir + u'/' + name;
}

// The on-disk spelling of name inside dir: the exact name when it exists, else the first entry
// (in byte order) equal to it ignoring case; empty when there is none.
QString MatchEntry(const QString& dir, const QString& name)
{
    struct stat st;
    // lstat, so an exact name that is a dangling link still wins over other spellings. The exact
    // spelling is tried first, so it beats case variants that sort before it.
    if (::lstat(QFile::encodeName(Join(dir, name)).constData(), &st) == 0)
        return name;
    const QStringList spellings = ResolverCache().MatchAll(dir, name);
    return spellings.isEmpty() ? QString() : spellings.first();
}

bool IsDir(const QString& native)
{
    struct stat st;
    // stat follows links, so a link to a folder counts as a folder here.
    return ::stat(QFile::encodeName(native).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// This program changed the folder holding native: what the resolver keeps about it is stale.
void Changed(const QString& native)
{
    // Forgets the parent folder, the one whose listing gained, lost or renamed an entry.
    ResolverCache().Forget(QFileInfo(native).absolutePath());
}

} // namespace

// Windows ignores trailing dots and blanks of every path component ("VEZE2." is "VEZE2").
QString StripTrailingDotsAndBlanks(const QString& component)
{
    qsizetype end = component.size();
    while (end > 0 && (component[end - 1] == u'.' || component[end - 1] == u' '))
        --end;
    return component.left(end);
}

QString Resolve(const QString& path)
{
    // A ListedChild result fed back in loses the mark and is used as it stands, so a listed name
    // holding "\" stays one name and is never split again.
    if (path.startsWith(kVerbatim))
        return path.mid(kVerbatim.size());
    bool absolute = false;
    const QStringList components = Components(path, &absolute);
    const QString base = absolute ? QStringLiteral("/") : CurrentDir();

    // Most paths exist as written: then every component names itself.
    QString parent = base;
    for (qsizetype i = 0; i + 1 < components.size(); ++i)
        parent = Join(parent, components[i]);
    // With no components, for example "." or "\", the path is the base folder itself.
    const QString whole = components.isEmpty() ? base : Join(parent, components.last());
    struct stat st;
    // lstat, so a dangling link counts as existing and is returned as written.
    if (::lstat(QFile::encodeName(whole).constData(), &st) == 0)
        return whole;
    // A file about to be made, or spelt in another case, in a folder written as on disk.
    if (!components.isEmpty() && IsDir(parent))
    {
        // Only the last component needs matching here, since the folder was found as written. When
        // nothing matches, the caller's spelling is kept for a file not yet made.
        const QString entry = MatchEntry(parent, components.last());
        return Join(parent, entry.isEmpty() ? components.last() : entry);
    }

    // Slow path, one component at a time. After the first component that matches nothing, existing
    // stays false, and every later component is joined as the caller spelt it, without listing
    // folders that do not exist.
    QString result = base;
    bool existing = IsDir(result);
    for (const QString& component : components)
    {
        if (existing)
        {
            const QString entry = MatchEntry(result, component);
            if (!entry.isEmpty())
            {
                result = Join(result, entry);
                existing = IsDir(result);
                continue;
            }
            existing = false;
        }
        result = Join(result, component);
    }
    return result;
}

QStringList EntriesIgnoringCase(const QString& dir, const QString& name)
{
    return ResolverCache().MatchAll(Resolve(dir), name);
}

std::optional<QString> ListedChild(const QString& dir, const QString& name)
{
    if (!CanBeListedChild(name))
        return std::nullopt;
    const QString folder = Resolve(dir);
    // Looks for another spelling only when the folder exists; otherwise the name is joined as
    // given.
    const QString entry = IsDir(folder) ? MatchEntry(folder, name) : QString();
    return kVerbatim + Join(folder, entry.isEmpty() ? name : entry);
}

std::optional<QString> ListedChildAsNamed(const QString& dir, const QString& name)
{
    if (!CanBeListedChild(name))
        return std::nullopt;
    return kVerbatim + Join(Resolve(dir), name);
}

bool Exists(const QString& path)
{
    return QFileInfo::exists(Resolve(path));
}

bool FileExists(const QString& path)
{
    return QFileInfo(Resolve(path)).isFile();
}

bool DirExists(const QString& path)
{
    return IsDir(Resolve(path));
}

QStringList ListFiles(const QString& dir, const QString& mask)
{
    QStringList masks;
    // Example: "*.png; ;*.jpg" gives the masks "*.png" and "*.jpg". A mask that is empty or only
    // ";" gives no masks and so an empty list.
    for (const QString& part : mask.split(u';'))
    {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            masks.append(trimmed);
    }
    QStringList names;
    const QString native = Resolve(dir);
    if (masks.isEmpty() || !IsDir(native))
        return names;
    const QFileInfoList entries = QDir(native).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
    {
        const QString name = entry.fileName();
        // Dot names are skipped, which also hides CopyFile's temporary ".name.XXXXXX" files while
        // a copy runs.
        if (name.startsWith(u'.') || !entry.isFile())
            continue;
        const bool matches = std::any_of(masks.cbegin(), masks.cend(),
                                         [&](const QString& m) { return MatchesMask(name, m); });
        if (matches)
            names.append(name);
    }
    SortIgnoringCase(names);
    return names;
}

QStringList ListDirs(const QString& dir)
{
    QStringList names;
    const QString native = Resolve(dir);
    if (!IsDir(native))
        return names;
    names = QDir(native).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& n) { return n.startsWith(u'.'); }),
                names.end());
    SortIgnoringCase(names);
    return names;
}

bool CopyFile(const QString& src, const QString& dst, bool fail_if_exists)
{
    ClearLastError();
    const QString from = Resolve(src);
    const QString to = Resolve(dst);
    const QByteArray from_name = QFile::encodeName(from);
    struct stat from_stat;
    if (::stat(from_name.constData(), &from_stat) != 0)
        return Failed(errno);
    if (!S_ISREG(from_stat.st_mode))
        return Failed(S_ISDIR(from_stat.st_mode) ? EISDIR : 0);
    struct stat to_stat;
    const bool target_exists = ::stat(QFile::encodeName(to).constData(), &to_stat) == 0;
    if (target_exists && S_ISDIR(to_stat.st_mode))
        return Failed(EISDIR);
    if (target_exists && fail_if_exists)
        return Failed(EEXIST);
    // Same device and inode means dst is src itself, for example the same name resolved twice or a
    // hard name made by LinkFile. Copying would only rewrite the file over itself.
    if (target_exists && to_stat.st_dev == from_stat.st_dev && to_stat.st_ino == from_stat.st_ino)
        return true; // the same file: nothing to copy

    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return Failed(source.errorString());
    const QFileInfo target_info(to);
    // The temporary file lives in the target folder, so the final rename cannot cross devices.
    QTemporaryFile temp(
        Join(target_info.absolutePath(),
             QStringLiteral(".") + target_info.fileName() + QStringLiteral(".XXXXXX")));
    // Until setAutoRemove(false) below, QTemporaryFile deletes the temporary file on every early
    // return, so a failed copy leaves no partial file behind.
    if (!temp.open())
        return Failed(temp.errorString());
    // Straight through the descriptors, so that a write that fails keeps the system's reason.
    const int fd = temp.handle();
    char buffer[64 * 1024];
    for (;;)
    {
        // A read cut short by a signal (EINTR) is retried. Any other error fails with its own
        // errno.
        const ssize_t got = ::read(source.handle(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Failed(errno);
        if (got == 0)
            break;
        // write may take only part of the buffer, so this loops until all got bytes are written,
        // retrying on EINTR.
        for (ssize_t done = 0; done < got;)
        {
            const ssize_t wrote = ::write(fd, buffer + done, static_cast<size_t>(got - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0)
                return Failed(errno);
            done += wrote;
        }
    }
    ::fchmod(fd, from_stat.st_mode & 07777);
    // Sets the target's access and modification times to the source's, to the nanosecond. Folder
    // syncs compare these times, so a copy that keeps them will not be copied again.
    const struct timespec times[2] = {from_stat.st_atim, from_stat.st_mtim};
    // fsync before the rename, so that after a crash the target's name shows either the old file
    // or the whole new one.
    if (::futimens(fd, times) != 0 || ::fsync(fd) != 0)
        return Failed(errno);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(to).constData()) != 0)
        return Failed(errno);
    // The file now has the target's name; without this, the QTemporaryFile destructor would try to
    // remove it.
    temp.setAutoRemove(false);
    Changed(to);
    return true;
}

bool DeleteFile(const QString& path)
{
    ClearLastError();
    const QString native = Resolve(path);
    QFileInfo info(native);
    if (info.isDir())
        return Failed(EISDIR);
    if (!(info.exists() || info.isSymLink()))
        return Failed(ENOENT);
    const bool removed = ::unlink(QFile::encodeName(native).constData()) == 0;
    // errno is saved before Changed, whose calls may set it again.
    const int error = errno;
    Changed(native);
    return removed || Failed(error);
}

bool RenameFile(const QString& from, const QString& to)
{
    ClearLastError();
    const QString source = Resolve(from);
    QString target = Resolve(to);
    struct stat st;
    if (::lstat(QFile::encodeName(source).constData(), &st) != 0)
        return Failed(errno);
    if (target == source)
    {
        // Only the letter case changes: the target resolved to the source itself.
        bool absolute = false;
        // A verbatim target was not matched against the disk, so equality means it already names
        // the source exactly, and the rename does nothing.
        const QStringList parts = to.startsWith(kVerbatim)
                                      ? QStringList{QFileInfo(target).fileName()}
                                      : Components(to, &absolute);
        if (parts.isEmpty())
            return Failed(EINVAL);
        target = Join(QFileInfo(source).absolutePath(), parts.last());
        if (target == source)
            return true;
    }
    else if (::lstat(QFile::encodeName(target).constData(), &st) == 0)
    {
        return Failed(EEXIST); // as on Windows, a rename never replaces an existing entry
    }
    // std::rename on POSIX would replace an existing target; the lstat check above is what refuses
    // it.
    const bool renamed = std::rename(QFile::encodeName(source).constData(),
                                     QFile::encodeName(target).constData()) == 0;
    const int error = errno;
    Changed(source);
    Changed(target);
    return renamed || Failed(error);
}

bool LinkFile(const QString& src, const QString& dst)
{
    ClearLastError();
    const QByteArray from = QFile::encodeName(Resolve(src));
    const QString to = Resolve(dst);
    struct stat st;
    // lstat, so a symbolic link as src is refused by the S_ISREG check below and not followed.
    if (::lstat(from.constData(), &st) != 0)
        return Failed(errno);
    if (!S_ISREG(st.st_mode))
        return Failed(0);
    if (::link(from.constData(), QFile::encodeName(to).constData()) != 0)
        return Failed(errno);
    Changed(to);
    return true;
}

bool MakePath(const QString& dir)
{
    ClearLastError();
    const QString native = Resolve(dir);
    // Folder by folder, so that the system's reason for the one that cannot be made is kept.
    QStringList missing;
    // Walks up to the first existing folder or "/". prepend puts parents first: for "/a/b/c" with
    // only "/a" on disk, missing becomes ["/a/b", "/a/b/c"].
    for (QString folder = native; folder.size() > 1 && !IsDir(folder);
         folder = QFileInfo(folder).absolutePath())
    {
        missing.prepend(folder);
    }
    for (const QString& folder : missing)
    {
        const bool made = ::mkdir(QFile::encodeName(folder).constData(), 0777) == 0;
        const int error = errno;
        Changed(folder);
        // EEXIST on a folder means it now exists and counts as made. EEXIST on anything else is
        // reported as ENOTDIR, since a file blocks the path.
        if (!made && !(error == EEXIST && IsDir(folder)))
            return Failed(error == EEXIST ? ENOTDIR : error);
    }
    return true;
}

bool RemoveDir(const QString& dir)
{
    ClearLastError();
    const QString native = Resolve(dir);
    if (!IsDir(native))
        return Failed(ENOTDIR);
    // rmdir removes only an empty folder; a folder with entries fails with the system's reason.
    const bool removed = ::rmdir(QFile::encodeName(native).constData()) == 0;
    const int error = errno;
    Changed(native);
    return removed || Failed(error);
}

bool IsLink(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(Resolve(path)).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool RemoveLink(const QString& path)
{
    ClearLastError();
    const QString native = Resolve(path);
    const QByteArray name = QFile::encodeName(native);
    struct stat st;
    // lstat, so the link itself is checked and not what it points to.
    if (::lstat(name.constData(), &st) != 0)
        return Failed(errno);
    if (!S_ISLNK(st.st_mode))
        return Failed(EINVAL);
    const bool removed = ::unlink(name.constData()) == 0;
    const int error = errno;
    Changed(native);
    return removed || Failed(error);
}

std::optional<QByteArray> ReadFile(const QString& path)
{
    const QString native = Resolve(path);
    // A folder, a missing path, a failed open and a failed read all give nullopt.
    if (!QFileInfo(native).isFile())
        return std::nullopt;
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    ClearLastError();
    const QString native = Resolve(path);
    if (IsDir(native))
        return Failed(EISDIR);
    QSaveFile file(native);
    if (!file.open(QIODevice::WriteOnly))
        return Failed(file.errorString());
    // Cleared first, so an errno left by an earlier call is never reported as this write's reason.
    errno = 0;
    if (file.write(bytes) != bytes.size())
    {
        // The write's own error number where it left one; Qt's text of it otherwise.
        const QString reason = errno != 0 ? ReasonText(errno) : file.errorString();
        file.cancelWriting();
        return Failed(reason);
    }
    // The last error for a failed commit comes from CommitWhole.
    const bool committed = CommitWhole(file);
    Changed(native);
    return committed;
}

std::optional<QDateTime> ModificationTime(const QString& path)
{
    const QFileInfo info(Resolve(path));
    if (!info.exists())
        return std::nullopt;
    const QDateTime time = info.lastModified();
    if (!time.isValid())
        return std::nullopt;
    return time;
}

bool SetModificationTime(const QString& path, const QDateTime& time)
{
    ClearLastError();
    if (!time.isValid())
        return Failed(EINVAL);
    const qint64 ms = time.toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT keeps the access time; only the modification time is set.
    times[0].tv_nsec = UTIME_OMIT;
    // Floors toward minus infinity, since C++ division truncates. Example: ms = -1500 gives ms /
    // 1000 = -1 and ms % 1000 = -500, so tv_sec = -2, and tv_nsec = ((-500 + 1000) % 1000) *
    // 1000000 = 500000000, which makes -1.5 s.
    times[1].tv_sec = static_cast<time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    times[1].tv_nsec = static_cast<long>(((ms % 1000) + 1000) % 1000) * 1000000L;
    // Flags 0 follows symbolic links, so the file a link points to gets the time.
    if (::utimensat(AT_FDCWD, QFile::encodeName(Resolve(path)).constData(), times, 0) != 0)
        return Failed(errno);
    return true;
}

qint64 FileSize(const QString& path)
{
    const QString native = Resolve(path);
    if (!QFileInfo(native).isFile())
        return -1;
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.size();
}

QString CurrentDir()
{
    return QDir::currentPath();
}

bool SetCurrentDir(const QString& dir)
{
    return QDir::setCurrent(Resolve(dir));
}

void ClearLastError()
{
    t_last_error.clear();
}

bool Failed(int error)
{
    // Always returns false, so a failing call can end with "return Failed(...)"; error 0 leaves
    // the reason empty.
    t_last_error = ReasonText(error);
    return false;
}

bool Failed(const QString& reason)
{
    t_last_error = reason;
    return false;
}

QString LastError()
{
    return t_last_error;
}

QString ReasonText(int error)
{
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

QString WithReason(const QString& message, const QString& reason)
{
    if (reason.isEmpty())
        return message;
    // Example: "Cannot delete "x"" with reason "Permission denied" gives "Cannot delete "x":
    // Permission denied".
    if (message.endsWith(u'.'))
        return message.chopped(1) + ": " + reason + ".";
    return message + ": " + reason;
}

} // namespace platform::fs
