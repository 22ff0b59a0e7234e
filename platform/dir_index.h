#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unordered_map>

namespace platform::fs {

// Orders names ignoring case, and names that differ only in case by their bytes, so the order is
// total: the order of a sorted file list box.
bool LessIgnoringCase(const QString& a, const QString& b);
void SortIgnoringCase(QStringList& names);

// The names in one folder from one listing, looked up ignoring case as the resolver matches a
// path component. Names are compared by their case folding, which equals Qt's case-insensitive
// comparison.
class DirIndex
{
public:
    // Lists every entry of the native folder, hidden ones included; nullopt when it cannot be read.
    static std::optional<DirIndex> Read(const QString& native_dir);
    static std::optional<DirIndex> ReadAt(int dir_fd); // an open folder; dir_fd stays open

    // The entry a path component names: itself when listed, else the first in byte order of the
    // entries equal to it ignoring case; empty when there is none.
    QString Match(const QString& name) const;
    // Every entry equal to name ignoring case, in byte order.
    QStringList MatchAll(const QString& name) const;
    // Records an entry made after the listing.
    void Add(const QString& name);

private:
    QHash<QString, QStringList> m_by_folded; // each list in byte order
};

// The indexes of the folders the resolver looked into, so that probing for a name that is not there
// does not list the folder each time. An index serves while the folder's device, inode, change
// and modification times are as they were at its listing. A folder changed shortly before its
// listing is not kept: a change in the same clock tick as the listing would leave those times as
// they were, and the stale index would hide it.
class DirIndexCache
{
public:
    using Clock = std::function<std::int64_t()>; // wall-clock nanoseconds since the epoch

    // How long a folder must have been left unchanged before its index is kept: more than the
    // coarsest file-time step in use (two seconds on FAT).
    static constexpr std::int64_t kSettledNs = 3'000'000'000;
    static constexpr std::size_t kMaxFolders = 64;

    explicit DirIndexCache(Clock now = {});

    // Every entry of a native folder equal to name ignoring case, in byte order; empty when there
    // is none or the folder cannot be read. A kept index answers while the folder is unchanged; a
    // folder that will not be kept is scanned without building one.
    QStringList MatchAll(const QString& native_dir, const QString& name);
    // Drops what is kept about a folder this program has just changed.
    void Forget(const QString& native_dir);
    int Listings() const; // how many folders MatchAll has listed, for tests
    // Replaces the clock (empty: the wall clock) and drops every kept index; tests move the clock
    // ahead to treat the folders they just made as settled.
    void SetClock(Clock now);

private:
    struct Stamp
    {
        dev_t dev;
        ino_t ino;
        struct timespec mtime;
        struct timespec ctime;
    };
    struct Kept
    {
        Stamp stamp;
        std::shared_ptr<const DirIndex> index;
    };
    static bool Same(const Stamp& a, const Stamp& b);

    Clock m_now;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Kept> m_kept;
    int m_listings = 0;
};

// Every entry of a native folder equal to name ignoring case, in byte order, from one listing.
QStringList ScanIgnoringCase(const QString& native_dir, const QString& name);

// The cache the resolver uses.
DirIndexCache& ResolverCache();

} // namespace platform::fs
