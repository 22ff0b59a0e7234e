/*
 * Checks the certificate's text page as CertificatePage builds it from BuildCertiItems. One test
 * compares the whole page with a golden file. Others check that the banner, table and signature
 * lines keep their widths, and how the typed name is trimmed, defaulted or upper-cased. Single
 * rows are checked with MakeCertiItem and SortCertificateRowsB, and the last test covers where the
 * text copy goes beside a chosen PDF. Every page is built with the same fixed date, so its text
 * does not change from run to run.
 */
#include "levels/certificate.h"
#include "levels/certificate_page.h"
#include "levels/hall_of_fame.h"
#include "platform/text_file.h"
#include "state/formatting.h"
#include "tests/levels/certificate_fixture.h"
#include "tests/levels/hall_of_fame_fixture.h"
#include "tests/levels/pop_pack_fixture.h"

#include <gtest/gtest.h>

namespace {

using poptest::HallOfFameBytes;

// QUORVID_SOURCE_DIR is fixed when the tests are built, so the golden files are found whatever
// folder the test runs in.
QString Fixture(const QString& name)
{
    return QStringLiteral(QUORVID_SOURCE_DIR "/tests/levels/fixtures/") + name;
}

// The whole page against the golden file, with the date given.
TEST(CertificatePage, TheWholePageForAFixedDate)
{
    poptest::PopPack pack;
    // The golden page expects the five games this fixture writes into the pack's statistics and
    // halls of fame.
    poptest::WriteCertificateGames(pack);
    const QStringList page = levels::CertificatePage(levels::BuildCertiItems(), " Ada Lovelace ",
                                                     true, QDate(2024, 3, 7));
    const QStringList golden = platform::ReadTextLines(Fixture("certificate_page.txt"));
    poptest::ExpectSameLines(page, golden);
}

TEST(CertificatePage, BannerRulesAndHeadersKeepTheirWidths)
{
    poptest::PopPack pack;
    const QStringList page =
        levels::CertificatePage(levels::BuildCertiItems(), "x", true, QDate(2024, 3, 7));
    // Each of the first ten lines is the banner and must be 90 characters wide.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(page[i].size(), 20 + 70) << "banner line " << i + 1;
    const qsizetype completed = page.indexOf("* COMPLETED LEVELS");
    const qsizetype played = page.indexOf("* PLAYING TIME ONLY");
    // indexOf gives -1 for a missing header, so these asserts stop the test before the indexing
    // below could read outside the page.
    ASSERT_GT(completed, 0);
    ASSERT_GT(played, completed);
    for (int i = 1; i <= 3; ++i)
    {
        // The three lines after each header are 110 characters wide under completed levels and 79
        // under the playing-time-only rows.
        EXPECT_EQ(page[completed + i].size(), 110);
        EXPECT_EQ(page[played + i].size(), 79);
    }
    // The last eight lines are the signature block, each 52 characters wide.
    for (qsizetype i = page.size() - 8; i < page.size(); ++i)
        EXPECT_EQ(page[i].size(), 52) << "signature line " << i;
}

TEST(CertificatePage, TheNameAsTypedOrUpperCased)
{
    poptest::PopPack pack;
    // A name of blanks only falls back to "Noname", or to "NONAME" when upper case is asked. Outer
    // blanks are trimmed and inner ones kept, and upper-casing also reaches a two-byte UTF-8
    // letter.
    const struct
    {
        const char* typed;
        bool upper_case;
        const char* shown;
    } cases[] = {
        {"  ", true, "NONAME"},
        {"", false, "Noname"},
        {"  ada b. ", false, "ada b."},
        {"ada b.", true, "ADA B."},
        {"Jos\xc3\xa9", true, "JOS\xc3\x89"},
    };
    for (const auto& c : cases)
    {
        const QStringList page = levels::CertificatePage(
            levels::BuildCertiItems(), QString::fromUtf8(c.typed), c.upper_case, QDate(2024, 3, 7));
        // The certify line and the name are centred to the 110-character table width.
        EXPECT_EQ(page[11], state::CenterText("THIS IS TO CERTIFY THAT", 110));
        EXPECT_EQ(page[12], state::CenterText(QString::fromUtf8(c.shown), 110)) << c.typed;
    }
}

// Only a hall of fame whose first entry the file holds whole makes a game "completed"; its minutes
// and run count are never cut, nor a playing time of 100 days or more, which sorts first.
TEST(CertificatePage, RowsFromTheFilesNumbersNeverCut)
{
    const std::vector<levels::THallOfFameEntry> first = {{"A very long champion name", 1001, 25}};
    // The title is trimmed and then padded to 54 characters. Six digits of runs are kept whole,
    // and 100 days shows as "100d" where smaller counts use two digits.
    const levels::TCertiItem item = levels::MakeCertiItem("  Game  ", 123456, 100LL * 86400, first);
    EXPECT_EQ(item.Title, QString("Game").leftJustified(54, ' '));
    EXPECT_EQ(item.Runs, "123456");
    EXPECT_EQ(item.Time, "100d 00h 00m 00s");
    EXPECT_EQ(item.HallOfFame, "A very long champion 1000:02");
    // A small run count is padded on the left to four characters.
    EXPECT_EQ(levels::MakeCertiItem("G", 5, 0, first).Runs, "   5");
    EXPECT_EQ(levels::MakeCertiItem("G", 5, 0, first).Time, "00d 00h 00m 00s");

    const std::vector<levels::THallOfFameEntry> none;
    EXPECT_EQ(levels::MakeCertiItem("G", 0, 0, none).HallOfFame, "");
    EXPECT_EQ(levels::MakeCertiItem("G", 0, 0, std::nullopt).HallOfFame, "");
    // Only the first 30 bytes of the file are kept, so entry 0 is cut and no champion is shown.
    EXPECT_EQ(levels::MakeCertiItem(
                  "G", 0, 0, levels::ParseHallOfFame(HallOfFameBytes(1, {{"K", 2, 0}}).left(30)))
                  .HallOfFame,
              "")
        << "entry 0 not wholly inside the file";

    std::vector<levels::TCertiItem> items = {levels::MakeCertiItem("a", 0, 99LL * 86400, none),
                                             levels::MakeCertiItem("b", 0, 100LL * 86400, none),
                                             levels::MakeCertiItem("c", 0, 5, none)};
    // The three rows should sort by playing time, biggest first, so the 100-day row must lead even
    // though its day count has three digits.
    levels::SortCertificateRowsB(items);
    EXPECT_EQ(items[0].Title.trimmed(), "b");
    EXPECT_EQ(items[1].Title.trimmed(), "a");
    EXPECT_EQ(items[2].Title.trimmed(), "c");
}

TEST(CertificatePage, TheTextCopySitsBesideThePdf)
{
    const struct
    {
        const char* pdf;
        const char* text;
    } cases[] = {
        {"/home/u/my.pdf", "/home/u/my.txt"},       {"/home/u/MY.PDF", "/home/u/MY.txt"},
        {"/home/u/cert.v2", "/home/u/cert.v2.txt"}, {"/home/u/a.pdf.pdf", "/home/u/a.pdf.txt"},
        {"/home/u/pdf", "/home/u/pdf.txt"},
    };
    // A last ".pdf", in any case, becomes ".txt", and any other ending gets ".txt" added. In
    // "a.pdf.pdf" only the final ".pdf" changes.
    for (const auto& c : cases)
        EXPECT_EQ(levels::CertificateTextCopyPath(c.pdf), c.text) << c.pdf;
}

} // namespace
