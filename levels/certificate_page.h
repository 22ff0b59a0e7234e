#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace levels {

struct THallOfFameEntry;

// The certificate of completed levels: a fixed-layout text page of 110-character lines listing the
// games with a hall of fame ("COMPLETED LEVELS") and the games played ("PLAYING TIME ONLY").

// One game's row: the four texts the page prints, and the playing time in seconds it is sorted by.
struct TCertiItem
{
    QString Title;      // the game's name, 54 characters
    QString Runs;       // the run count, right-aligned in 4 characters
    QString Time;       // the playing time, "00d 00h 00m 00s", at least 15 characters
    QString HallOfFame; // the first entry: name in 20, minutes - 1 in 3, ":", seconds; or empty
    qint64 PlaySeconds = 0;
};

// The row of a game named game_name. hall_of_fame is the game's file (nullopt when it has none);
// only a file whose first entry it holds whole gives the game a hall-of-fame text. Numbers are
// never cut: a run count or minute count wider than its column widens the row.
TCertiItem MakeCertiItem(const QString& game_name, int run_count, qint64 play_seconds,
                         const std::optional<std::vector<THallOfFameEntry>>& hall_of_fame);

// The rows of every game of the pack, from the statistics files (created with 0 when missing) and
// the games' "prince.hof".
std::vector<TCertiItem> BuildCertiItems();

// Exchange sorts of all rows, descending: A by the hall-of-fame text (byte-wise, so by champion
// name, Z to A), B by playing time.
void SortCertificateRowsA(std::vector<TCertiItem>& items);
void SortCertificateRowsB(std::vector<TCertiItem>& items);

// The page's line with the player's name: name trimmed ("Noname" when empty), upper-cased with
// upper_case, centred.
QString CertificateNameLine(const QString& name, bool upper_case);

// The page's lines for name (trimmed; "Noname" when empty; upper-cased with upper_case) dated date.
// Sorts items as the two tables need.
QStringList CertificatePage(std::vector<TCertiItem> items, const QString& name, bool upper_case,
                            const QDate& date);

} // namespace levels
