#include "levels/hall_of_fame.h"
#include "tests/levels/hall_of_fame_fixture.h"
#include "tests/levels/pop_pack_fixture.h"

#include <gtest/gtest.h>

namespace {

using poptest::HallOfFameBytes;

QList<QStringList> Cells(const std::vector<levels::THallOfFameEntry>& entries)
{
    QList<QStringList> rows;
    for (size_t k = 0; k < entries.size(); ++k)
        rows << levels::HallOfFameCells(static_cast<int>(k), entries[k]);
    return rows;
}

TEST(HallOfFame, TheGamesFileShowsRankNameMinutesAndSeconds)
{
    const QByteArray file = HallOfFameBytes(3, {{QByteArray("PRINCE\0", 7), 60, 300},
                                                {"Jaffar; the Vizier", 12, 719},
                                                {QByteArray("SULTAN\0STALE", 12), 1, 0}});
    EXPECT_EQ(Cells(levels::ParseHallOfFame(file)),
              (QList<QStringList>{{"1", "PRINCE", "59", "25"},
                                  {"2", "Jaffar; the Vizier", "11", "59"},
                                  {"3", "SULTAN", "0", "0"}}));
}

// The window's list cuts its rows at ";": a ";" in a name becomes ",", so every cell keeps its
// column.
TEST(HallOfFame, ARowOfTheListKeepsTheNameInItsColumn)
{
    const struct
    {
        levels::THallOfFameEntry entry;
        QString line;
    } cases[] = {
        {{"PRINCE", 60, 300}, "1;PRINCE;59;25"},
        {{"Jaffar; the Vizier", 12, 719}, "1;Jaffar, the Vizier;11;59"},
        {{";;", 1, 11}, "1;,,;0;0"},
        {{"", 2, 12}, "1;;1;1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levels::HallOfFameLine(0, c.entry), c.line) << c.entry.Name.toStdString();
    EXPECT_EQ(levels::HallOfFameLine(5, {"KID", 5, 24}), "6;KID;4;2");
}

// The game writes NUL-terminated names; a length-prefixed name is read as well, and the two never
// mix up, as a printable first character is never a length of 1..24.
TEST(HallOfFame, NameFieldsOfBothForms)
{
    const struct
    {
        QByteArray field;
        QString name;
    } cases[] = {
        {QByteArray("PRINCE\0", 7), "PRINCE"},
        {QByteArray("\x06PRINCEXXXX", 11), "PRINCE"},
        {QByteArray("\x18") + QByteArray(24, 'a'), QString(24, 'a')},
        {QByteArray(25, 'b'), QString(24, 'b')}, // no NUL: at most 24 characters
        {QByteArray("\0PRINCE", 7), ""},
        {QByteArray("\x1fPRINCE", 7), ""}, // a control character is neither form
        {QByteArray("Caf\xe9\0", 5), QString::fromUtf8("Café")},
        {QByteArray(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levels::DecodeHallOfFameName(c.field), c.name) << c.field.toHex().constData();
}

// Only min(count, 6) entries, and only those the bytes hold whole: a count above six, or a file
// shorter than its count says, never reads past what is there.
TEST(HallOfFame, CountsAndLengthsBeyondTheRecords)
{
    std::vector<poptest::HofRecord> six;
    for (int k = 0; k < 6; ++k)
        six.push_back({"P" + QByteArray::number(k), 10 + k, 12 * k});
    const QByteArray full = HallOfFameBytes(6, six);
    const struct
    {
        const char* what;
        QByteArray bytes;
        size_t entries;
    } cases[] = {
        {"count 6", full, 6},
        {"count 9", HallOfFameBytes(9, six), 6},
        {"count 65535", HallOfFameBytes(65535, six), 6},
        {"count 0", HallOfFameBytes(0, six), 0},
        {"two and a half records", full.left(2 + 29 * 2 + 10), 2},
        {"one record exactly", full.left(2 + 29), 1},
        {"one record but a byte", full.left(2 + 28), 0},
        {"count only", full.left(2), 0},
        {"one byte", full.left(1), 0},
        {"empty", QByteArray(), 0},
        {"longer than 176 bytes", full + QByteArray(100, 'x'), 6},
    };
    for (const auto& c : cases)
    {
        const auto entries = levels::ParseHallOfFame(c.bytes);
        ASSERT_EQ(entries.size(), c.entries) << c.what;
        for (size_t k = 0; k < entries.size(); ++k)
            EXPECT_EQ(entries[k].Name, "P" + QString::number(k)) << c.what;
    }
}

TEST(HallOfFame, TheGamesFileIsReadFromItsFolder)
{
    poptest::PopPack pack;
    EXPECT_FALSE(levels::ReadHallOfFame(levels::HallOfFamePathOf(0)).has_value());
    pack.Write("run\\p01_first\\PRINCE.HOF", HallOfFameBytes(1, {{"KID", 5, 24}}));
    const auto entries = levels::ReadHallOfFame(levels::HallOfFamePathOf(0));
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(levels::HallOfFameCells(0, entries->front()), QStringList({"1", "KID", "4", "2"}));
}

} // namespace
