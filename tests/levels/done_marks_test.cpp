#include "levels/done_marks.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

std::vector<bool> Marks(std::initializer_list<int> rows, int count)
{
    std::vector<bool> marks(static_cast<size_t>(count), false);
    for (int row : rows)
        marks[static_cast<size_t>(row)] = true;
    return marks;
}

TEST(DoneMarks, TheLastRowIsWrittenAsXx)
{
    testsupport::TempDir dir;
    levels::SaveDoneMarks(dir.Native("done.dat"), Marks({0, 4}, 5));
    EXPECT_EQ(dir.Read("done.dat"), "0\r\nxx\r\n");
    EXPECT_EQ(levels::LoadDoneMarks(dir.Native("done.dat"), 5), Marks({0, 4}, 5));

    levels::SaveDoneMarks(dir.Native("done.dat"), Marks({}, 5));
    EXPECT_EQ(dir.Read("done.dat"), "");
    EXPECT_EQ(levels::LoadDoneMarks(dir.Native("none.dat"), 5), Marks({}, 5));
}

// A line that is neither "xx" nor a row of this pack is passed over; the rest still count.
TEST(DoneMarks, LinesThatNameNoRowArePassedOver)
{
    const QStringList lines = {" 2 ", "abc", "7", "5", "-1", "", "1.5", "xx ", "XX", "0x1", "4"};
    EXPECT_EQ(levels::ParseDoneMarks(lines, 5), Marks({2, 4}, 5));
    EXPECT_EQ(levels::ParseDoneMarks({"3"}, 5), Marks({3}, 5));
    // The index of the last row ticks it too, and it is written back as "xx".
    EXPECT_EQ(levels::DoneMarkLines(levels::ParseDoneMarks({"4", "1"}, 5)),
              QStringList({"1", "xx"}));
    EXPECT_TRUE(levels::ParseDoneMarks({"xx", "0"}, 0).empty());
}

} // namespace
