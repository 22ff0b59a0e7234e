/*
 * Finds the entries of a folder whose names equal a given name ignoring case. DirIndex lists a
 * folder once and groups its entries under their case folding, each group in sorted order.
 * DirIndexCache keeps up to 64 such indexes, keyed by the folder's encoded path, and reuses one
 * only while the folder's device, inode and both times match its listing. A folder changed within
 * kSettledNs of the clock is scanned by ScanIgnoringCase instead and nothing is kept. One mutex
 * guards the cache's map and counter.
 */
#include "platform/dir_index.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace platform::fs {

namespace {

std::int64_t WallClockNs()
{
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::int64_t Ns(const struct timespec& t)
{
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether an entry name in ASCII differs from an ASCII name other than in letter case; false
// when the entry holds other characters, which only Unicode case folding can judge.
bool IsAsciiOtherThan(const char* entry, const QByteArray& name)
{
    qsizetype i = 0;
    for (; entry[i] != '\0'; ++i)
    {
        // A non-ASCII byte returns false, so the entry goes on to the full Unicode comparison
        // instead of being rejected here.
        if (static_cast<unsigned char>(entry[i]) >= 0x80)
            return false;
        // An entry longer than name, or one whose bytes differ after lowering A–Z, is rejected.
        if (i >= name.size() || LowerAscii(entry[i]) != LowerAscii(name[i]))
            return true;
    }
    // Entry "ab" against name "abc" ends the loop at i = 2, and 2 != 3 gives true.
    return i != name.size();
}

} // namespace

bool LessIgnoringCase(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    if (folded != 0)
        return folded < 0;
    // Names equal ignoring case fall back to code-unit order, so "README" sorts before "readme"
    // ('R' is 0x52, 'r' is 0x72).
    return a < b;
}

void SortIgnoringCase(QStringList& names)
{
    std::sort(names.begin(), names.end(), LessIgnoringCase);
}

std::optional<DirIndex> DirIndex::Read(const QString& native_dir)
{
    const int fd =
        ::open(QFile::encodeName(native_dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<DirIndex> index = ReadAt(fd);
    ::close(fd);
    return index;
}

std::optional<DirIndex> DirIndex::ReadAt(int dir_fd)
{
    // fdopendir takes ownership of the duplicate, so closedir closes it and not the caller's
    // dir_fd.
    const int own = ::fcntl(dir_fd, F_DUPFD_CLOEXEC, 0);
    DIR* dir = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!dir)
    {
        if (own >= 0)
            ::close(own);
        return std::nullopt;
    }
    ::rewinddir(dir); // the duplicate shares its position with dir_fd
    DirIndex index;
    while (const struct dirent* entry = ::readdir(dir))
    {
        const char* name = entry->d_name;
        // Skips only "." and ".."; other names starting with a dot are kept.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        index.Add(QFile::decodeName(name));
    }
    ::closedir(dir);
    return index;
}

QString DirIndex::Match(const QString& name) const
{
    const auto it = m_by_folded.constFind(name.toCaseFolded());
    if (it == m_by_folded.constEnd())
        return {};
    // The exact spelling wins when it is listed; otherwise, with "Data" and "data" listed, "DATA"
    // gives "Data".
    return it->contains(name) ? name : it->first();
}

QStringList DirIndex::MatchAll(const QString& name) const
{
    return m_by_folded.value(name.toCaseFolded());
}

void DirIndex::Add(const QString& name)
{
    QStringList& spellings = m_by_folded[name.toCaseFolded()];
    // lower_bound keeps each list sorted, and the equality check makes adding a name already
    // listed do nothing.
    const auto at = std::lower_bound(spellings.begin(), spellings.end(), name);
    if (at == spellings.end() || *at != name)
        spellings.insert(at, name);
}

DirIndexCache::DirIndexCache(Clock now) : m_now(now ? std::move(now) : Clock(WallClockNs)) {}

bool DirIndexCache::Same(const Stamp& a, const Stamp& b)
{
    return a.dev == b.dev && a.ino == b.ino && Ns(a.mtime) == Ns(b.mtime) &&
           Ns(a.ctime) == Ns(b.ctime);
}

QStringList DirIndexCache::MatchAll(const QString& native_dir, const QString& name)
{
    const QByteArray local = QFile::encodeName(native_dir);
    const std::string key(local.constData(), static_cast<std::size_t>(local.size()));
    // The lock is held across stat and the listing, so concurrent callers take turns.
    std::lock_guard lock(m_mutex);
    // The clock is read before the folder's times, so a change after this point shows in them.
    const std::int64_t listed_at = m_now();
    struct stat st;
    // A path that is missing or not a folder drops its kept index.
    if (::stat(local.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        m_kept.erase(key);
        return {};
    }
    const Stamp stamp{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
    if (const auto it = m_kept.find(key); it != m_kept.end())
    {
        if (Same(it->second.stamp, stamp))
            return it->second.index->MatchAll(name);
        m_kept.erase(it);
    }

    // Counts both the direct scan and the full read below.
    ++m_listings;
    const std::int64_t changed_at = std::max(Ns(stamp.mtime), Ns(stamp.ctime));
    // With a change at 10 s and the clock at 12 s, 10e9 >= 12e9 − 3e9, so the folder is only
    // scanned; at 14 s, 10e9 < 11e9, so it is read and kept.
    if (changed_at >= listed_at - kSettledNs)
        return ScanIgnoringCase(native_dir, name);
    std::optional<DirIndex> index = DirIndex::Read(native_dir);
    if (!index)
        return {};
    // A full cache is emptied entirely before this index is added, so it never holds more than
    // kMaxFolders.
    if (m_kept.size() >= kMaxFolders)
        m_kept.clear();
    const auto& kept =
        m_kept.emplace(key, Kept{stamp, std::make_shared<const DirIndex>(std::move(*index))});
    return kept.first->second.index->MatchAll(name);
}

void DirIndexCache::Forget(const QString& native_dir)
{
    const QByteArray local = QFile::encodeName(native_dir);
    std::lock_guard lock(m_mutex);
    m_kept.erase(std::string(local.constData(), static_cast<std::size_t>(local.size())));
}

void DirIndexCache::SetClock(Clock now)
{
    std::lock_guard lock(m_mutex);
    m_now = now ? std::move(now) : Clock(WallClockNs);
    // Kept indexes were judged settled against the old clock, so they are dropped.
    m_kept.clear();
}

int DirIndexCache::Listings() const
{
    std::lock_guard lock(m_mutex);
    return m_listings;
}

QStringList ScanIgnoringCase(const QString& native_dir, const QString& name)
{
    QStringList found;
    DIR* dir = ::opendir(QFile::encodeName(native_dir).constData());
    if (!dir)
        return found;
    const QByteArray local = QFile::encodeName(name);
    const bool ascii = std::all_of(local.cbegin(), local.cend(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    while (const struct dirent* entry = ::readdir(dir))
    {
        // For an ASCII name, the byte check rejects most entries without decoding them.
        if (ascii && IsAsciiOtherThan(entry->d_name, local))
            continue;
        const QString entry_name = QFile::decodeName(entry->d_name);
        if (entry_name.compare(name, Qt::CaseInsensitive) == 0 && entry_name != "." &&
            entry_name != "..")
        {
            found.append(entry_name);
        }
    }
    ::closedir(dir);
    // Sorted by QString order.
    std::sort(found.begin(), found.end());
    return found;
}

DirIndexCache& ResolverCache()
{
    // A function-local static, built on the first call.
    static DirIndexCache cache;
    return cache;
}

} // namespace platform::fs
