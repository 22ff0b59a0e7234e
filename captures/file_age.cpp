/*
 * Turns a file's last-write time into the packed FAT date-time value, with -1 standing for every
 * failure.
 */
#include "captures/file_age.h"

#include "platform/fs.h"

namespace captures {

std::optional<std::int32_t> PackDosDateTime(const QDateTime& local_time)
{
    const QDate date = local_time.date();
    const QTime time = local_time.time();
    // The range check keeps (year - 1980) within the seven bits from bit 25 up: 2107 gives 127,
    // the largest value they hold.
    if (!date.isValid() || !time.isValid() || date.year() < 1980 || date.year() > 2107)
        return std::nullopt;
    const std::uint32_t packed =
        (std::uint32_t(date.year() - 1980) << 25) | (std::uint32_t(date.month()) << 21) |
        (std::uint32_t(date.day()) << 16) | (std::uint32_t(time.hour()) << 11) |
        (std::uint32_t(time.minute()) << 5) | std::uint32_t(time.second() / 2);
    return static_cast<std::int32_t>(packed);
}

std::int32_t FileAge(const QString& path)
{
    if (!platform::fs::FileExists(path))
        return -1;
    const std::optional<QDateTime> written = platform::fs::ModificationTime(path);
    if (!written)
        return -1;
    // A date outside the packable years also ends as -1, the same value as a missing or unreadable
    // file.
    return PackDosDateTime(written->toLocalTime()).value_or(-1);
}

} // namespace captures
