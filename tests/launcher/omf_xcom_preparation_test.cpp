/*
 * Tests the One Must Fall and XCOM file preparation against a temporary folder that serves as
 * root, pack and, under "launcher", launcher folder in the shared state. SetUp resets that state
 * and names two games, "omf" and "xcom_1". Each test writes files under "run" and "launcher", sets
 * one option, calls a Prepare function and checks which copies exist and what they hold. The XCOM
 * table runs every case against both switchable files, the menu sound and the intro movie.
 */
#include "launcher/omf_xcom_preparation.h"

#include "state/shared_state.h"
#include "tests/support/temp_dir.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using testsupport::TempDir;

namespace {

class GamePreparation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first so that options set by an earlier test cannot leak into this one;
        // the folder paths end in a backslash, as the launcher expects.
        state::ResetSharedState();
        state::SharedState& state = state::shared();
        state.RootDir = dir.WithBackslash();
        state.PackDir = dir.WithBackslash();
        state.LauncherDir = dir.WithBackslash() + "launcher\\";
        state.LIni.GameFolder = {"omf", "xcom_1"};
        state.LIni.GameCount = 2;
        state.GameIndex = 0;
        dir.MakeDir("launcher");
        dir.MakeDir("run/omf");
    }

    // Gives a file an old date, so a date-based sync sees it differ from a fresh copy.
    void Age(const QString& rel, int days) const
    {
        // The file is opened read-write because setFileTime needs an open file; a failed ASSERT
        // here only returns from Age, not from the test.
        QFile file(dir.Native(rel));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-days),
                                     QFileDevice::FileModificationTime));
    }

    TempDir dir;
};

} // namespace

TEST_F(GamePreparation, OmfIntroOffSavesTheScreensBeforeRemovingThem)
{
    // Both screens are moved into "launcher/turn_off" while the intro is off and copied back when
    // it is on again, so their content survives the round trip.
    dir.Write("run/omf/intro.bk", "intro");
    dir.Write("run/omf/credits.bk", "credits");
    state::shared().OmfOptions.TurnOffIntro = 1;
    launcher::PrepareOmfFiles();
    EXPECT_FALSE(dir.Exists("run/omf/intro.bk"));
    EXPECT_FALSE(dir.Exists("run/omf/credits.bk"));
    EXPECT_EQ(dir.Read("launcher/turn_off/intro.bk"), "intro");
    EXPECT_EQ(dir.Read("launcher/turn_off/credits.bk"), "credits");

    // Switched on again, the next run restores both.
    state::shared().OmfOptions.TurnOffIntro = 0;
    launcher::PrepareOmfFiles();
    EXPECT_EQ(dir.Read("run/omf/intro.bk"), "intro");
    EXPECT_EQ(dir.Read("run/omf/credits.bk"), "credits");
}

TEST_F(GamePreparation, OmfIntroOffKeepsAnExistingKeptCopy)
{
    // The kept copy already exists, so turning the intro off removes the live file but leaves the
    // earlier kept copy as it was.
    dir.Write("launcher/turn_off/intro.bk", "original intro");
    dir.Write("run/omf/intro.bk", "original intro");
    state::shared().OmfOptions.TurnOffIntro = 1;
    launcher::PrepareOmfFiles();
    EXPECT_FALSE(dir.Exists("run/omf/intro.bk"));
    EXPECT_EQ(dir.Read("launcher/turn_off/intro.bk"), "original intro");
}

TEST_F(GamePreparation, OmfMusicSetsSwapByDate)
{
    dir.Write("launcher/music/original/music.psm", "original");
    dir.Write("launcher/music/new/music.psm", "new");
    // Ageing the original set by ten days gives its "music.psm" a date different from the new
    // set's. Each switch therefore finds the live file out of date and copies the chosen set over
    // it.
    Age("launcher/music/original/music.psm", 10);
    state::shared().OmfOptions.NewMusic = 1;
    launcher::PrepareOmfFiles();
    EXPECT_EQ(dir.Read("run/omf/music.psm"), "new");
    state::shared().OmfOptions.NewMusic = 0;
    launcher::PrepareOmfFiles();
    EXPECT_EQ(dir.Read("run/omf/music.psm"), "original");
}

TEST_F(GamePreparation, XcomSwitchesNeverLoseAFile)
{
    struct Case
    {
        const char* name;
        int game_index;
        int disabled;
        bool kept_before;
        bool live_before;
        bool live_after;
        bool kept_after;
    };
    // The columns are: game index, switch value, kept and live file present before, and live and
    // kept present after. Disabling moves the live file into the kept place, saving it first if no
    // kept copy exists. Enabling copies the kept file back and keeps it. An empty folder stays
    // empty, and a GameIndex of 1 leaves both files alone.
    const Case cases[] = {
        {"disable with kept copy", 0, 1, true, true, false, true},
        {"disable without kept copy saves it first", 0, 1, false, true, false, true},
        {"disable with nothing there", 0, 1, false, false, false, false},
        {"enable restores", 0, 0, true, false, true, true},
        {"enable without kept copy leaves live", 0, 0, false, true, true, false},
        {"other game untouched", 1, 1, false, true, true, false},
    };
    struct Pair
    {
        const char* kept;
        const char* live;
        bool intro;
    };
    // The intro flag chooses which setting and which Prepare function a pair uses; the other
    // setting stays 0 so that only one switch acts.
    const Pair pairs[] = {
        {"launcher/TEMP_XCOM_1_SAMPLE.CAT", "run/xcom_1/sound/SAMPLE.CAT", false},
        {"launcher/TEMP_XCOM_1_UFOINT.FLI", "run/xcom_1/ufointro/UFOINT.FLI", true}};
    for (const Pair& pair : pairs)
    {
        for (const Case& c : cases)
        {
            // Both files are removed and the live folder is recreated before every row, so no
            // state carries from one row to the next.
            QFile::remove(dir.Native(pair.kept));
            QFile::remove(dir.Native(pair.live));
            dir.MakeDir(QString(pair.live).section('/', 0, -2));
            if (c.kept_before)
                dir.Write(pair.kept, "game data");
            if (c.live_before)
                dir.Write(pair.live, "game data");
            state::shared().GameIndex = c.game_index;
            // These cases treat GameIndex 0 as the game whose XCOM files are switched and index 1
            // as another game.
            state::shared().Settings.DSound = pair.intro ? 0 : c.disabled;
            state::shared().Settings.DIntro = pair.intro ? c.disabled : 0;
            if (pair.intro)
                launcher::PrepareXcomIntro();
            else
                launcher::PrepareXcomMenuSound();
            EXPECT_EQ(dir.Exists(pair.live), c.live_after) << pair.live << ": " << c.name;
            EXPECT_EQ(dir.Exists(pair.kept), c.kept_after) << pair.kept << ": " << c.name;
            if (c.kept_after)
            {
                EXPECT_EQ(dir.Read(pair.kept), "game data") << c.name;
            }
            if (c.live_after)
            {
                EXPECT_EQ(dir.Read(pair.live), "game data") << c.name;
            }
        }
    }
}
