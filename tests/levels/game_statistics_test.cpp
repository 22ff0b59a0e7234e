/*
 * Tests how the statistics code counts DOSBox captures in a game's capture folder, and how it
 * builds one game's statistics row from its stat files and captures. Each test builds a fresh pack
 * with the fixture and checks what the levels functions read back from it.
 */
#include "levels/game_statistics.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"

#include <gtest/gtest.h>

namespace {

// The names DOSBox gives its captures ("<program>_NNN.png", "<program>_NNN.avi") count; other files
// of the folder do not.
TEST(GameStatistics, CountsTheCapturesDosBoxWrites)
{
    poptest::PopPack pack;
    // Only a three-digit number counts, in any letter case. prince_12 and prince_0003 fail, as do
    // a suffix, another program's name and other extensions, which leaves three screenshots and
    // two videos.
    for (const char* name : {"prince_000.png", "prince_001.png", "PRINCE_002.PNG", "prince_12.png",
                             "prince_0003.png", "prince_000_small.png", "other_000.png",
                             "prince_000.txt", "prince_000.avi", "prince_001.AVI", "notes.avi.txt"})
        pack.Write("launcher\\capture\\p01_first\\" + QString(name), "x");
    // A directory whose name ends in .avi must not count as a video.
    pack.Dir().MakeDir("launcher\\capture\\p01_first\\folder.avi");
    EXPECT_EQ(levels::ScreenshotFiles(0),
              QStringList({"prince_000.png", "prince_001.png", "PRINCE_002.PNG"}));
    EXPECT_EQ(levels::CountScreenshots(0), 3);
    EXPECT_EQ(levels::CountVideos(0), 2);
    // A game without a capture folder.
    EXPECT_EQ(levels::CountScreenshots(1), 0);
    EXPECT_EQ(levels::CountVideos(1), 0);
}

TEST(GameStatistics, RowsFromTheStatisticsFilesTheLastOneXx)
{
    poptest::PopPack pack;
    pack.Write("launcher\\stat\\p06_tourna.run", "12\r\n");
    pack.Write("launcher\\stat\\p06_tourna.tim", "3725\r\n");
    pack.Write("launcher\\capture\\p06_tourna\\prince_004.png", "x");

    // Game 1 reads the p06_tourna files written above; the 3725 in the .tim file comes back
    // unchanged as PlaySeconds.
    const levels::TStatRow row = levels::StatisticsRow(1);
    EXPECT_EQ(row.Caption, "2");
    EXPECT_EQ(row.Title, "Tournament");
    EXPECT_EQ(row.RunCount, 12);
    EXPECT_EQ(row.ScreenshotCount, 1);
    EXPECT_EQ(row.VideoCount, 0);
    EXPECT_EQ(row.PlaySeconds, 3725);

    // Game 4 has no stat files, so its run count reads 0.
    const levels::TStatRow last = levels::StatisticsRow(4);
    EXPECT_EQ(last.Caption, "xx");
    EXPECT_EQ(last.RunCount, 0);
    // The readers create the files they miss, with 0.
    EXPECT_EQ(pack.Read("launcher\\stat\\pxx_custom.run"), "0\r\n");
    EXPECT_EQ(pack.Read("launcher\\stat\\pxx_custom.tim"), "0\r\n");
}

} // namespace
