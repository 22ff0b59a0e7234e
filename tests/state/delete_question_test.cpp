/*
 * Checks how DeleteQuestion builds one question from a prompt and a list of file names. It lists
 * up to three names with commas and "and", counts any others as "and N more", appends "of" and the
 * game name when one is given, and leaves just the prompt plus "?" for an empty list.
 */
#include "state/delete_question.h"

#include <gtest/gtest.h>

namespace {

TEST(DeleteQuestion, NamesWhatGoes)
{
    struct Case
    {
        QStringList names;
        QString question;
    };
    // With seven names, the first three are shown and 7 − 3 = 4 are counted as more.
    const Case cases[] = {
        {{"sws_006.png"}, "Are you sure to delete sws_006.png?"},
        {{"a.avi", "b.avi"}, "Are you sure to delete a.avi and b.avi?"},
        {{"1.png", "2.png", "3.png"}, "Are you sure to delete 1.png, 2.png and 3.png?"},
        {{"1.png", "2.png", "3.png", "4.png"},
         "Are you sure to delete 1.png, 2.png, 3.png and 1 more?"},
        {{"1.png", "2.png", "3.png", "4.png", "5.png", "6.png", "7.png"},
         "Are you sure to delete 1.png, 2.png, 3.png and 4 more?"},
        {{}, "Are you sure to delete?"},
    };
    for (const Case& c : cases)
    {
        // Labels any failure with the case's names joined by '|'.
        SCOPED_TRACE(c.names.join('|').toStdString());
        EXPECT_EQ(state::DeleteQuestion("Are you sure to delete", c.names), c.question);
    }
}

TEST(DeleteQuestion, NamesTheGameAfterItsFiles)
{
    EXPECT_EQ(state::DeleteQuestion("Are you sure to delete", {"sws_003.avi"}, "Alpha Caverns"),
              "Are you sure to delete sws_003.avi of Alpha Caverns?");
    EXPECT_EQ(state::DeleteQuestion("Are you sure to delete", {"1.png", "2.png", "3.png", "4.png"},
                                    "Beta Towers"),
              "Are you sure to delete 1.png, 2.png, 3.png and 1 more of Beta Towers?");
    // An empty game name adds nothing to the question.
    EXPECT_EQ(state::DeleteQuestion("Are you sure to delete", {"a.rec"}, ""),
              "Are you sure to delete a.rec?");
}

} // namespace
