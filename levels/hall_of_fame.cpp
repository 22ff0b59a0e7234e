/*
 * Decodes the game's hall of fame file into name, minutes and ticks entries, and formats entries
 * as cells or as one ";"-joined list row for the statistics window.
 */
#include "levels/hall_of_fame.h"

#include "platform/fs.h"
#include "platform/text_file.h"
#include "state/shared_state.h"

#include <QFile>

namespace levels {

namespace {

constexpr int NameFieldSize = 25;
// Each record is 29 bytes: a 25-byte name and two 16-bit values, so 2 + 6 × 29 = 176 bytes.
constexpr int RecordSize = NameFieldSize + 4;
constexpr int MaxNameLength = NameFieldSize - 1;

// Little-endian: the bytes 0x34 0x12 give 0x1234.
int U16At(const QByteArray& bytes, int offset)
{
    return static_cast<unsigned char>(bytes[offset]) |
           (static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

} // namespace

QString DecodeHallOfFameName(const QByteArray& field)
{
    if (field.isEmpty())
        return {};
    const int first = static_cast<unsigned char>(field[0]);
    QByteArray text;
    if (first >= 1 && first <= MaxNameLength)
    {
        // A field shorter than the length byte says gives only the bytes it has.
        text = field.mid(1, first);
    }
    else if (first >= 0x20)
    {
        // A zero-ended name that fills all 24 bytes is cut at 24 characters.
        text = field.left(MaxNameLength);
        const qsizetype end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
    }
    // A first byte of 0, or 25 to 31, leaves the text empty and gives an empty name.
    return platform::DecodeCp1252(text);
}

std::vector<THallOfFameEntry> ParseHallOfFame(const QByteArray& bytes)
{
    std::vector<THallOfFameEntry> entries;
    // Bytes past 176 are dropped before anything is read.
    const QByteArray data = bytes.left(HallOfFameSize);
    if (data.size() < 2)
        return entries;
    // The stored count is capped at six: a count of 9 reads at most 6 records.
    const int count = qMin(U16At(data, 0), HallOfFameCapacity);
    for (int k = 0; k < count; ++k)
    {
        const int start = 2 + k * RecordSize;
        // The first record that runs past the data ends the list, so a truncated file gives only
        // its whole records.
        if (start + RecordSize > data.size())
            break;
        THallOfFameEntry entry;
        entry.Name = DecodeHallOfFameName(data.mid(start, NameFieldSize));
        entry.Minutes = U16At(data, start + NameFieldSize);
        entry.Ticks = U16At(data, start + NameFieldSize + 2);
        entries.push_back(entry);
    }
    return entries;
}

std::optional<std::vector<THallOfFameEntry>> ReadHallOfFame(const QString& path)
{
    if (!platform::fs::FileExists(path))
        return std::nullopt;
    QFile file(platform::fs::Resolve(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most the 176 bytes the format holds are read.
    return ParseHallOfFame(file.read(HallOfFameSize));
}

QString HallOfFamePathOf(int game_index)
{
    const state::SharedState& st = state::shared();
    return st.PackDir + "run\\" + st.LIni.GameFolder.at(static_cast<size_t>(game_index)) +
           "\\prince.hof";
}

QStringList HallOfFameCells(int k, const THallOfFameEntry& entry)
{
    // Minutes 60 and ticks 300 show as "59" and "25".
    return {QString::number(k + 1), entry.Name, QString::number(entry.Minutes - 1),
            QString::number(entry.Ticks / 12)};
}

QString HallOfFameLine(int k, const THallOfFameEntry& entry)
{
    THallOfFameEntry shown = entry;
    // The replacement is made on a copy; the caller's entry keeps its ";".
    shown.Name.replace(';', ',');
    return HallOfFameCells(k, shown).join(';');
}

} // namespace levels
