#include "captures/file_age.h"
#include "captures/sort_by_file_age.h"
#include "tests/captures/capture_files_fixture.h"
#include "tests/support/temp_dir.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// The FAT directory entry's date (bits 9-15 years since 1980, 5-8 month, 0-4 day) and time
// (bits 11-15 hours, 5-10 minutes, 0-4 seconds / 2), date word above time word.
TEST(PackDosDateTime, PacksTheFatDateAndTimeWords)
{
    struct Case
    {
        QDate date;
        QTime time;
        std::optional<std::uint32_t> packed;
    };
    const Case cases[] = {
        {{1980, 1, 1}, {0, 0, 0}, 0x00210000u},
        {{2024, 6, 15}, {13, 45, 58}, 0x58CF6DBDu},
        {{2024, 6, 15}, {13, 45, 59}, 0x58CF6DBDu}, // two-second unit: 58 and 59 tie
        {{2043, 12, 31}, {23, 59, 58}, 0x7F9FBF7Du},
        {{2044, 1, 1}, {0, 0, 0}, 0x80210000u}, // bit 31: negative as a signed value
        {{2107, 12, 31}, {23, 59, 59}, 0xFF9FBF7Du},
        {{1979, 12, 31}, {23, 59, 59}, std::nullopt},
        {{2108, 1, 1}, {0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases)
    {
        const auto packed = captures::PackDosDateTime(QDateTime(c.date, c.time));
        const std::string row = c.date.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(packed.has_value(), c.packed.has_value()) << row;
        if (c.packed)
        {
            EXPECT_EQ(*packed, std::int32_t(*c.packed)) << row;
        }
    }
    EXPECT_LT(*captures::PackDosDateTime(QDateTime({2044, 1, 1}, {0, 0, 0})), 0);
}

TEST(FileAge, PacksTheLocalLastWriteTimeOrGivesMinusOne)
{
    testsupport::TempDir dir;
    dir.Write("shot.png", "x");
    testsupport::Touch(dir.Native("shot.png"), "2021-03-04 05:06:08");
    EXPECT_EQ(captures::FileAge(dir.Native("shot.png")),
              *captures::PackDosDateTime(QDateTime({2021, 3, 4}, {5, 6, 8})));
    // Pack paths resolve ignoring case.
    EXPECT_EQ(captures::FileAge(dir.WithBackslash() + "SHOT.PNG"),
              captures::FileAge(dir.Native("shot.png")));
    EXPECT_EQ(captures::FileAge(dir.Native("gone.png")), -1);
    dir.MakeDir("folder.png");
    EXPECT_EQ(captures::FileAge(dir.Native("folder.png")), -1);
    dir.Write("old.png", "x");
    testsupport::Touch(dir.Native("old.png"), "1975-01-01 00:00:00");
    EXPECT_EQ(captures::FileAge(dir.Native("old.png")), -1);
}

// The exchange loop's order, ties included: worked through by hand from the loop (for every i,
// for every j, swap when Age[i] < Age[j]); a stable sort would keep ties in their input order.
TEST(SortFileItemsByAge, LeavesTheExchangeLoopsOrder)
{
    struct Row
    {
        std::vector<std::pair<const char*, int>> input;
        QStringList sorted;
    };
    const Row rows[] = {
        {{{"a", 3}, {"b", 1}, {"c", 2}}, {"b", "c", "a"}},
        {{{"a", 5}, {"b", 5}, {"c", 1}}, {"c", "b", "a"}},
        {{{"a", 1}, {"b", 2}, {"c", 2}, {"d", 3}}, {"a", "c", "b", "d"}},
        {{{"a", 2}, {"b", 2}, {"c", 2}, {"d", 1}}, {"d", "b", "c", "a"}},
        {{{"a", 1}, {"b", 1}, {"c", 1}}, {"a", "b", "c"}},
        {{{"a", 7}, {"b", -1}, {"c", 7}, {"d", -1}, {"e", 3}}, {"b", "d", "e", "a", "c"}},
        {{}, {}},
    };
    for (const Row& row : rows)
    {
        captures::TSortFile sort;
        for (const auto& [name, age] : row.input)
            sort.Items.push_back({name, age});
        sort.Count = int(sort.Items.size());
        captures::SortFileItemsByAge(sort);
        QStringList names;
        for (const captures::TSortFileItem& item : sort.Items)
            names << item.Name;
        EXPECT_EQ(names, row.sorted) << row.sorted.join(",").toStdString();
    }
}

TEST(SortByFileAge, OrdersNamesOfAFolderOldestFirst)
{
    testsupport::TempDir dir;
    const char* files[][2] = {{"new.png", "2022-01-01 10:00:00"},
                              {"old.png", "2020-01-01 10:00:00"},
                              {"mid.png", "2021-01-01 10:00:00"},
                              {"mid2.png", "2021-01-01 10:00:01"}}; // ties with mid.png
    for (const auto& [name, date] : files)
    {
        dir.Write(name, "x");
        testsupport::Touch(dir.Native(name), date);
    }
    QStringList list = {"new.png", "gone.png", "MID.PNG", "old.png", "mid2.png"};
    captures::SortByFileAge(dir.WithBackslash(), list);
    // gone.png (-1) first; the tie of MID.PNG and mid2.png as the loop leaves it.
    EXPECT_EQ(list, QStringList({"gone.png", "old.png", "MID.PNG", "mid2.png", "new.png"}));
}

} // namespace
