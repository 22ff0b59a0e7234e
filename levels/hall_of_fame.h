#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace levels {

// The game's hall of fame, "prince.hof" in the game folder: a little-endian entry count, then six
// records of a 25-byte name, the minutes and the ticks (12 a second) left when the game was won,
// 176 bytes in all.
constexpr int HallOfFameSize = 176;
constexpr int HallOfFameCapacity = 6;

struct THallOfFameEntry
{
    QString Name;
    int Minutes = 0;
    int Ticks = 0;
};

// The entries the bytes hold: as many as the count says, at most six, and only those that lie
// wholly inside bytes (a short file shows what it holds). Bytes beyond the 176 are not looked at.
std::vector<THallOfFameEntry> ParseHallOfFame(const QByteArray& bytes);

// A record's name field: a first byte of 1..24 is the length of the text after it; a first byte
// of 0x20 or more starts a text ended by a zero byte (at most 24 characters), the game's own form;
// 0 (or a control character) is no name. Characters are Windows-1252.
QString DecodeHallOfFameName(const QByteArray& field);

// The entries of the file at path, or nullopt when there is no such file (or it cannot be read).
std::optional<std::vector<THallOfFameEntry>> ReadHallOfFame(const QString& path);

// The hall of fame of game game_index: PackDir + "run\" + its folder + "\prince.hof".
QString HallOfFamePathOf(int game_index);

// An entry as the statistics window shows it: rank (k + 1), name, minutes - 1, seconds
// (ticks div 12), each a cell of its own.
QStringList HallOfFameCells(int k, const THallOfFameEntry& entry);

// The same as one row of the window's list, the cells joined by ";" where the list cuts its
// columns: a ";" in the name becomes "," so that the name stays in its column.
QString HallOfFameLine(int k, const THallOfFameEntry& entry);

} // namespace levels
