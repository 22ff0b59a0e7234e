#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace captures {

// A local time packed as a FAT directory entry stores it, date in the high word and time in the
// low word: ((year - 1980) << 25) | (month << 21) | (day << 16) | (hour << 11) | (minute << 5) |
// (second / 2), read as a signed 32-bit value (dates from 2044 on come out negative, as they did
// for the launcher on Windows). nullopt for a year the format cannot hold (before 1980, after
// 2107).
std::optional<std::int32_t> PackDosDateTime(const QDateTime& local_time);

// The file's last-write time in local time, packed as above; -1 when the file cannot be read or
// its date does not fit. The unit is two seconds, so files written within two seconds tie.
std::int32_t FileAge(const QString& path);

} // namespace captures
