/*
 * Builds the levels certificate as text lines. Each game's statistics and hall of fame become a
 * TCertiItem row with fixed-width fields. CertificatePage then lays out a banner, the centred name
 * and date, two tables and a signature. BuildCertiItems reads every game's numbers through the
 * shared state. The page works on its own copy of the rows, sorting it once by hall-of-fame text
 * for the completed table and again by playing time for the played table, and numbers each table
 * from 1.
 */
#include "levels/certificate_page.h"

#include "levels/hall_of_fame.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "state/formatting.h"
#include "state/settings_files.h"
#include "state/shared_state.h"

#include <utility>

namespace levels {

namespace {

// The width that Centred centres in; table rows and the closing lines are appended as they are,
// not padded to it.
constexpr int PageWidth = 110;

const char* const kBanner[] = {
    "/--------------------------------------------------------------------\\",
    "|    ****  ***** ***** ****** ** ***** **  ****    **   ****** ***** |",
    "|   **  ** *   * ** ** ****** *  *   * *  **  **  ***   ****** *   * |",
    "|  **   *  *     *   *   *    *  *     * **   *   * *     *    *     |",
    "|  *      ***** ** **   **   ** ***** ** *       *  *    **   *****  |",
    "|  *      *     *****   *    *  *  *  *  *      ** **    *    *      |",
    "| **   ** *     *  **   *    *  *     * **   ** * ***    *    *      |",
    "| **  ** *     **  *   **   ** **    ** **  ** *    *   **   *       |",
    "|  ****  ***** *   *   **   *  *     *   **** **   **   **   *****   |",
    "\\--------------------------------------------------------------------/",
};

// The completed table's rule and header have a hall-of-fame column that the playing-time table's
// pair lacks.
const char* const kCompletedRule =
    "=== ====================================================== ==== =============== "
    "==============================";
const char* const kCompletedHeader =
    "NO                      T I T L E                          RUNS  PLAYING TIME             "
    "HALL OF FAME        ";
const char* const kPlayedRule =
    "=== ====================================================== ==== ===============";
const char* const kPlayedHeader =
    "NO                      T I T L E                          RUNS  PLAYING TIME  ";

// "ferrowick" in slanted lower-case letters.
const char* const kSignature[] = {
    "        ***                                     *   ",
    "       *                                *      *    ",
    "      *                                       *     ",
    "    ****   ***  * **  * **   ***  *   * *  *** *  * ",
    "    *    *   * **    **    *   * *   * * *    * *   ",
    "   *    ***** *     *     *   * * * * * *    **     ",
    "  *    *     *     *     *   * * * * * *    * *     ",
    " *     **** *     *      ***   * *  *  *** *  *     ",
};

// Right-aligned in width characters; a longer number stays whole.
QString NumberRight(qint64 n, int width)
{
    // For example, NumberRight(7, 3) gives two blanks and 7, while NumberRight(1234, 3) keeps all
    // four digits and widens the column by one.
    return QString::number(n).rightJustified(width, u' ');
}

QString Centred(const QString& text)
{
    return state::CenterText(text, PageWidth);
}

// Exchange sort, descending: rows i and j change places when row i's key is less than row j's.
template <typename Less> void ExchangeSortDescending(std::vector<TCertiItem>& items, Less less)
{
    // Each pass leaves the largest remaining key at position i: keys 1, 3, 2 become 3, 1, 2 after
    // i = 0 and 3, 2, 1 after i = 1. Equal rows can still change order: with keys 2a, 2b, 3, the
    // first pass gives 3, 2b, 2a.
    for (size_t i = 0; i + 1 < items.size(); ++i)
    {
        for (size_t j = i + 1; j < items.size(); ++j)
        {
            if (less(items[i], items[j]))
                std::swap(items[i], items[j]);
        }
    }
}

} // namespace

TCertiItem MakeCertiItem(const QString& game_name, int run_count, qint64 play_seconds,
                         const std::optional<std::vector<THallOfFameEntry>>& hall_of_fame)
{
    TCertiItem item;
    // The name is trimmed of blanks and control characters before it is padded to the title
    // column.
    item.Title = state::PadRight(platform::TrimBlanksAndControls(game_name), 54);
    item.Runs = NumberRight(run_count, 4);
    // leftJustified without truncation pads the duration to 15 characters but keeps a longer text
    // whole.
    item.Time = state::DurationText(play_seconds).leftJustified(15, u' ');
    item.PlaySeconds = play_seconds;
    // Only the front entry is used. A missing file or an empty one leaves HallOfFame empty, and
    // that keeps the game out of the completed table.
    if (hall_of_fame && !hall_of_fame->empty())
    {
        const THallOfFameEntry& first = hall_of_fame->front();
        // Minutes 5 prints as two blanks and 4, and the seconds field is Ticks divided by 12 with
        // integer division, so Ticks 100 gives 8.
        item.HallOfFame = state::PadRight(first.Name, 20) + " " +
                          NumberRight(first.Minutes - 1, 3) + ":" +
                          state::TwoDigits(first.Ticks / 12);
    }
    return item;
}

std::vector<TCertiItem> BuildCertiItems()
{
    state::SharedState& st = state::shared();
    std::vector<TCertiItem> items;
    for (int i = 0; i < st.LIni.GameCount; ++i)
    {
        // Both loads leave their results in the shared state's RunCount and PlayTimeSeconds. They
        // must run before this game's row reads them, and the next game's loads overwrite them.
        state::LoadRunCount(i);
        state::LoadPlayTime(i);
        items.push_back(MakeCertiItem(st.LIni.GameName.at(static_cast<size_t>(i)), st.RunCount,
                                      st.PlayTimeSeconds, ReadHallOfFame(HallOfFamePathOf(i))));
    }
    return items;
}

void SortCertificateRowsA(std::vector<TCertiItem>& items)
{
    // An empty text is less than any other, so rows without a champion sink to the end.
    ExchangeSortDescending(items, [](const TCertiItem& a, const TCertiItem& b) {
        return platform::EncodeCp1252(a.HallOfFame) < platform::EncodeCp1252(b.HallOfFame);
    });
}

void SortCertificateRowsB(std::vector<TCertiItem>& items)
{
    ExchangeSortDescending(items, [](const TCertiItem& a, const TCertiItem& b) {
        return a.PlaySeconds < b.PlaySeconds;
    });
}

QString CertificateNameLine(const QString& name, bool upper_case)
{
    QString shown_name = platform::TrimBlanksAndControls(name);
    if (shown_name.isEmpty())
        shown_name = "Noname";
    if (upper_case)
        shown_name = shown_name.toUpper();
    return Centred(shown_name);
}

// items is taken by value, so both sorts below reorder this copy only and the caller's rows keep
// their order.
QStringList CertificatePage(std::vector<TCertiItem> items, const QString& name, bool upper_case,
                            const QDate& date)
{
    QStringList page;
    for (const char* line : kBanner)
        page << Centred(line);
    page << "";
    page << Centred("THIS IS TO CERTIFY THAT") << CertificateNameLine(name, upper_case)
         << Centred("HAS SUCCESSFULLY COMPLETED THE FOLLOWING")
         << Centred("PRINCE OF PERSIA 1 - LEVELS");
    page << "";
    page << Centred("CERTIFICATE") << Centred("OF") << Centred("COMPLETION OF LEVELS")
         << Centred(date.toString("dd/MM/yyyy"));
    page << ""
         << "";

    page << "* COMPLETED LEVELS" << kCompletedRule << kCompletedHeader << kCompletedRule;
    // k counts printed rows only, so the numbers run 1, 2, 3 without gaps for the games that are
    // skipped.
    SortCertificateRowsA(items);
    int k = 0;
    for (const TCertiItem& item : items)
    {
        if (!item.HallOfFame.isEmpty())
            page << NumberRight(++k, 3) + " " + item.Title + " " + item.Runs + " " + item.Time +
                        " " + item.HallOfFame;
    }
    page << ""
         << "";

    page << "* PLAYING TIME ONLY" << kPlayedRule << kPlayedHeader << kPlayedRule;
    // This re-sorts the same copy by time. Every game with a nonzero time is listed here,
    // including games already in the completed table.
    SortCertificateRowsB(items);
    k = 0;
    for (const TCertiItem& item : items)
    {
        if (item.PlaySeconds != 0)
            page << NumberRight(++k, 3) + " " + item.Title + " " + item.Runs + " " + item.Time;
    }
    page << ""
         << "";

    // These closing lines and the signature rows are added uncentred.
    page << "BY CERTIFICATION ENGINE OF"
         << "PRINCE OF PERSIA 1 - ZELVATINE (V2.01)"
         << "MADE BY FERROWICK";
    for (const char* line : kSignature)
        page << line;
    return page;
}

} // namespace levels
