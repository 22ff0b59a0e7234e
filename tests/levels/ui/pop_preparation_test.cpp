/*
 * Drives the preparation of Prince of Persia game files on small test packs. The chosen dungeon,
 * palace and character sets are copied into the game's run folder and set-specific files are
 * swapped in. The level set is kept as levels.org and tweaked into levels.dat, and runs are booked
 * in the statistics. Tests either call PrepareGameFiles directly after putting the game and the
 * three zero-based set choices in shared state, or go through PreparePrinceOfPersiaRun with a
 * handler queued for each modal window in the order the road opens them. Tweak options are global,
 * so tests that change them reset them before they end.
 */
#include "levels/demo_levels.h"
#include "levels/pop_game_files.h"
#include "levels/tweak_options.h"
#include "levels/ui/frm_prince_color.h"
#include "levels/ui/frm_randomness.h"
#include "levels/ui/pop_preparation.h"

#include "app/program_windows.h"
#include "levels/pop_booking.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/levels/level_fixture.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ui/modal_answers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using poptest::PopPack;

// Graphics sets whose files name the set they came from.
void WriteGraphicsSets(const PopPack& pack)
{
    // Each file holds the name of its set and folder, so reading the game's copy shows which set
    // was taken. Dungeon 04, palace 05 and character 10 are left out for the missing-set test.
    pack.Write("launcher\\graphics\\dungeon\\01\\vdungeon.dat", "dungeon 01");
    pack.Write("launcher\\graphics\\dungeon\\02\\vdungeon.dat", "dungeon 02");
    pack.Write("launcher\\graphics\\palace\\01\\vpalace.dat", "palace 01");
    pack.Write("launcher\\graphics\\palace\\02\\vpalace.dat", "palace 02");
    for (const char* palace : {"03", "04", "09"})
        pack.Write(QString("launcher\\graphics\\palace\\%1\\vpalace.dat").arg(palace),
                   QString("palace %1").arg(palace).toUtf8());
    pack.Write("launcher\\graphics\\character\\01\\kid.dat", "kid 01");
    pack.Write("launcher\\graphics\\character\\05\\kid.dat", "kid 05");
    pack.Write("launcher\\graphics\\character\\05\\guard.dat", "guard 05");
}

void ExpectValidLevelSet(const QByteArray& bytes, const std::string& what)
{
    const QStringList faults = levelstest::VerifyLevelSet(bytes, 1, 15);
    EXPECT_TRUE(faults.isEmpty()) << what << ": " << faults.join("; ").toStdString();
}

class PopRoad : public ::testing::Test
{
protected:
    PopRoad() { WriteGraphicsSets(pack); }

    // Each set choice is a zero-based row: 0 picks folder 01 and 4 picks folder 05.
    void Choose(int game_index, int dungeon, int palace, int character)
    {
        state::shared().GameIndex = game_index;
        state::shared().DialogValue1 = dungeon;
        state::shared().DialogValue2 = palace;
        state::shared().DialogValue3 = character;
    }

    PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    levels::TTweak tweak;
    QStringList notices;
    // Collects the notices the preparation sends, so tests can check that none, or exactly one,
    // was given.
    std::function<void(const QString&)> notify = [this](const QString& n) { notices << n; };
};

TEST_F(PopRoad, SetsAreSyncedSwappedAndTweaked)
{
    pack.Write("run\\p06_tourna\\prince_wda.exe", "wda");
    pack.Write("run\\p06_tourna\\prince_no_wda.exe", "no wda");
    const QByteArray pristine = pack.Read("run\\p06_tourna\\levels.dat");
    levels::TweakOptions() = levels::TTweakOptions{1, 1, 1, 1, 1, 1, 1};
    // Game 1 is the tournament set p06_tourna; dungeon 1, palace 1 and character 4 pick folders
    // 02, 02 and 05.
    Choose(1, 1, 1, 4);
    const platform::Result result = levels::PrepareGameFiles(tweak, notify);
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(pack.Read("run\\p06_tourna\\vdungeon.dat"), "dungeon 02");
    // The tournament set also takes the dungeon file as vgraphic.dat, the palace file as
    // vlookin.dat, and the kid and guard as fre.trn and tour1.eno.
    EXPECT_EQ(pack.Read("run\\p06_tourna\\vgraphic.dat"), "dungeon 02");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\vlookin.dat"), "palace 02");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\prince.exe"), "wda");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\fre.trn"), "kid 05");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\tour1.eno"), "guard 05");
    // levels.org keeps the untouched set and levels.dat the tweaked one, which stays at the
    // standard 37031 bytes.
    EXPECT_EQ(pack.Read("run\\p06_tourna\\levels.org"), pristine);
    const QByteArray tweaked = pack.Read("run\\p06_tourna\\levels.dat");
    EXPECT_EQ(tweaked.size(), 37031);
    EXPECT_NE(tweaked, pristine);
    ExpectValidLevelSet(tweaked, "tweaked set");
    EXPECT_TRUE(notices.isEmpty());
    levels::TweakOptions() = levels::TTweakOptions{};
}

TEST_F(PopRoad, PalacesWithoutTheirOwnDrawingTakeTheOtherProgram)
{
    pack.Write("run\\p01_first\\prince_wda.exe", "wda");
    pack.Write("run\\p01_first\\prince_no_wda.exe", "no wda");
    // Palace rows 1, 2 and 8 take prince_wda.exe, and rows 0 and 3 take prince_no_wda.exe. Each
    // case overwrites prince.exe, so a stale copy from the case before would be caught.
    for (const auto& [palace, program] :
         {std::pair{0, "no wda"}, {1, "wda"}, {2, "wda"}, {3, "no wda"}, {8, "wda"}})
    {
        Choose(0, 0, palace, 0);
        ASSERT_TRUE(levels::PrepareGameFiles(tweak, notify).Ok);
        EXPECT_EQ(pack.Read("run\\p01_first\\prince.exe"), program) << "palace " << palace;
    }
    EXPECT_FALSE(pack.Exists("run\\p01_first\\vgraphic.dat")); // no "_tourna" swaps here
}

// A set the options window offers but the pack lacks is told before anything is copied or
// tweaked, whichever of the three it is.
TEST_F(PopRoad, AChosenSetThePackLacksEndsThePreparationBeforeAnyCopy)
{
    struct Case
    {
        int dungeon, palace, character;
        QString missing; // in the pack
        QString set;
    };
    // Rows 3, 4 and 9 point at folders 04, 05 and 10, which WriteGraphicsSets leaves out. The
    // message gives the set's name as the window shows it and the missing folder in native form.
    const Case cases[] = {
        {3, 0, 0, "launcher/graphics/dungeon/04", "dungeon graphics set 04 (Green)"},
        {0, 4, 0, "launcher/graphics/palace/05", "palace graphics set 05 (MOD: The Revolution)"},
        {1, 1, 9, "launcher/graphics/character/10",
         "character graphics set 10 (SNES Red Graphics)"},
    };
    const QByteArray levels = pack.Read("run\\p01_first\\levels.dat");
    // Every tweak is on, so any tweak that reached the set would change levels.dat.
    levels::TweakOptions() = levels::TTweakOptions{1, 1, 1, 1, 1, 1, 1};
    for (const Case& c : cases)
    {
        Choose(0, c.dungeon, c.palace, c.character);
        const platform::Result result = levels::PrepareGameFiles(tweak, notify);
        EXPECT_FALSE(result.Ok) << c.set.toStdString();
        EXPECT_EQ(result.Message.toStdString(),
                  ("The " + c.set + " is missing from this pack: there is no folder \"" +
                   pack.Native(c.missing) + "\". The game was not started.")
                      .toStdString());
        // No graphics file is in the run folder and levels.dat is unchanged, so the check comes
        // before any copy or tweak.
        EXPECT_FALSE(pack.Exists("run\\p01_first\\vdungeon.dat")) << c.set.toStdString();
        EXPECT_FALSE(pack.Exists("run\\p01_first\\vpalace.dat")) << c.set.toStdString();
        EXPECT_EQ(pack.Read("run\\p01_first\\levels.dat"), levels) << c.set.toStdString();
    }
    levels::TweakOptions() = levels::TTweakOptions{};
}

// A graphics set file that cannot be copied into the game (a full disk; here a file-size limit,
// under which a write fails as on a full disk) ends the preparation at that set, whichever of the
// three it is: the message names the set, the file and why, the game's copy stays as it was, and
// the levels are not tweaked for a game that will not start.
TEST_F(PopRoad, AGraphicsSetFileThatCannotBeCopiedEndsThePreparation)
{
    struct Case
    {
        int dungeon, palace, character;
        QString set_file; // too large to be copied
        QString game_file;
        QString set;
    };
    const Case cases[] = {
        {1, 0, 0, "launcher/graphics/dungeon/02/vdungeon.dat", "run/p01_first/vdungeon.dat",
         "dungeon graphics set 02 (Blue)"},
        {0, 2, 0, "launcher/graphics/palace/03/vpalace.dat", "run/p01_first/vpalace.dat",
         "palace graphics set 03 (Wooden)"},
        {0, 0, 4, "launcher/graphics/character/05/kid.dat", "run/p01_first/kid.dat",
         "character graphics set 05 (MOD: Tournament)"},
    };
    const QByteArray levels = pack.Read("run\\p01_first\\levels.dat");
    levels::TweakOptions() = levels::TTweakOptions{1, 1, 1, 1, 1, 1, 1};
    for (const Case& c : cases)
    {
        // The 64 KiB set file is over the 16 KiB limit set below, so writing its copy fails with
        // EFBIG, as it would on a full disk.
        pack.Write(c.set_file, QByteArray(64 * 1024, 'x'));
        pack.Write(c.game_file, "the game's copy");
        // The game's own copy gets known text and an old date, so the test can see that it was not
        // replaced.
        testsupport::Touch(pack.Native(c.game_file), "2001-01-01 00:00:00");
        Choose(0, c.dungeon, c.palace, c.character);

        platform::Result result;
        {
            // The limit lasts only for this block, so the test's own reads and writes below are
            // not cut off.
            const testsupport::FileSizeLimit full(16 * 1024);
            result = levels::PrepareGameFiles(tweak, notify);
        }

        EXPECT_FALSE(result.Ok) << c.set.toStdString();
        EXPECT_EQ(result.Message.toStdString(),
                  ("The " + c.set + " could not be copied into the game. \"" +
                   pack.Native(c.game_file) + "\" could not be written: " + std::strerror(EFBIG) +
                   ". The game was not started.")
                      .toStdString());
        EXPECT_EQ(pack.Read(c.game_file), "the game's copy") << c.set.toStdString();
        EXPECT_EQ(pack.Read("run\\p01_first\\levels.dat"), levels) << c.set.toStdString();
        pack.Write(c.set_file, "fits");
    }
    levels::TweakOptions() = levels::TTweakOptions{};
}

// A prepared file of the game that is there but cannot take the name the game reads (a full disk,
// here a folder in its place) ends the preparation too, naming the set it belongs to: the game
// would otherwise run with the other program or half of a tournament's graphics. A prepared file
// the game does not have is passed over, as before.
TEST_F(PopRoad, APreparedFileThatCannotBeSwappedInEndsThePreparation)
{
    struct Case
    {
        int game, dungeon, palace, character;
        QString blocked; // the name the swap cannot write
        QString set;     // the start of the set's name
    };
    // The first case blocks the tournament's vgraphic.dat, which belongs to the dungeon set, and
    // the second blocks prince.exe, which belongs to the palace set.
    const Case cases[] = {
        {1, 1, 1, 4, "run/p06_tourna/vgraphic.dat", "dungeon graphics set 02"},
        {0, 0, 0, 0, "run/p01_first/prince.exe", "palace graphics set 01"},
        {1, 1, 1, 4, "run/p06_tourna/vlookin.dat", "palace graphics set 02"},
        {1, 1, 1, 4, "run/p06_tourna/fre.trn", "character graphics set 05"},
    };
    for (const char* game : {"p01_first", "p06_tourna"})
    {
        pack.Write(QString("run\\%1\\prince_wda.exe").arg(game), "wda");
        pack.Write(QString("run\\%1\\prince_no_wda.exe").arg(game), "no wda");
    }
    for (const Case& c : cases)
    {
        // Writing a file inside the path turns it into a folder, so writing under that name fails
        // with EISDIR. The folder is removed after each case, so only one swap is blocked at a
        // time.
        pack.Write(c.blocked + "/in_the_way", "");
        Choose(c.game, c.dungeon, c.palace, c.character);
        const platform::Result result = levels::PrepareGameFiles(tweak, notify);
        EXPECT_FALSE(result.Ok) << c.blocked.toStdString();
        EXPECT_TRUE(result.Message.startsWith("The " + c.set)) << result.Message.toStdString();
        EXPECT_TRUE(result.Message.endsWith(
            " could not be copied into the game. \"" + pack.Native(c.blocked) +
            "\" could not be written: " + std::strerror(EISDIR) + ". The game was not started."))
            << result.Message.toStdString();
        QDir(pack.Native(c.blocked)).removeRecursively();
    }
}

TEST_F(PopRoad, ACustomLevelOfTheLongerSizeIsTweakedAs4D)
{
    // DemoLevelFile(true) gives the longer file; the copy in pxx_custom keeps its 37039 bytes, and
    // the source in custom is left as it was.
    pack.Write("custom\\four.dat", poptest::DemoLevelFile(true));
    state::shared().CustomLevelName = "four.dat";
    Choose(pack.CustomSlot(), 0, 0, 0);
    ASSERT_TRUE(levels::PrepareGameFiles(tweak, notify).Ok);
    EXPECT_EQ(tweak.SetupRecord().Kind, "CUSTOM");
    EXPECT_EQ(tweak.SetupRecord().Is4D, 1);
    EXPECT_EQ(tweak.SetupRecord().CustomFile, "four.dat");
    EXPECT_EQ(pack.Read("run\\pxx_custom\\levels.dat").size(), 37039);
    EXPECT_EQ(pack.Read("custom\\four.dat"), poptest::DemoLevelFile(true)); // the source stays
}

// A 37039-byte "levels.dat" in the custom folder marks every set for the longer size; a set of
// the standard size is still tweaked at its own size.
TEST_F(PopRoad, ALongCustomLevelFileLeavesTheOtherSetsTheirSize)
{
    // A longer levels.dat in the custom folder sets Is4D even with game 0 chosen, yet p01_first's
    // set still comes out at 37031 bytes.
    pack.Write("custom\\levels.dat", poptest::DemoLevelFile(true));
    levels::TweakOptions() = levels::TTweakOptions{1, 1, 1, 1, 1, 1, 1};
    Choose(0, 0, 0, 0);
    const platform::Result result = levels::PrepareGameFiles(tweak, notify);
    levels::TweakOptions() = levels::TTweakOptions{};
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(tweak.SetupRecord().Is4D, 1);
    const QByteArray tweaked = pack.Read("run\\p01_first\\levels.dat");
    EXPECT_EQ(tweaked.size(), 37031);
    ExpectValidLevelSet(tweaked, "tweaked standard set");
}

TEST_F(PopRoad, AFailedTweakStopsTheRun)
{
    // With levels.dat removed, the preparation must fail and say why.
    QFile::remove(pack.Native("run\\p01_first\\levels.dat"));
    Choose(0, 0, 0, 0);
    const platform::Result result = levels::PrepareGameFiles(tweak, notify);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(result.Message.isEmpty());

    // Through the whole road the failure is shown and Play ends.
    app::ProgramWindows windows;
    windows.CreateOtherWindows();
    testsupport::OnNextModal(
        [](QWidget* modal) { modal->findChild<QPushButton*>("btnRun")->click(); },
        "frmPrinceColor");
    // The same failure through PreparePrinceOfPersiaRun ends Play and shows exactly the message
    // PrepareGameFiles gave, once.
    EXPECT_FALSE(levels::PreparePrinceOfPersiaRun({}));
    EXPECT_EQ(dialogs->Messages(), QStringList({result.Message}));
}

TEST_F(PopRoad, SetsThatMustNotBeTweakedSaySo)
{
    // p30_doom and p31_4d-2 are sets the tweak must refuse. Each gives one notice naming the game,
    // an inactive setup record, and a levels.dat equal to levels.org, even with every option on.
    PopPack doom_pack(
        {{"Doom Set", "p30_doom"}, {"Second 4D", "p31_4d-2"}, {"Custom", "pxx_custom"}});
    levels::TweakOptions() = levels::TTweakOptions{1, 1, 1, 1, 1, 1, 1};
    for (int game = 0; game < 2; ++game)
    {
        notices.clear();
        Choose(game, 0, 0, 0);
        const QString folder = state::shared().LIni.GameFolder[static_cast<size_t>(game)];
        ASSERT_TRUE(levels::PrepareGameFiles(tweak, notify).Ok) << folder.toStdString();
        EXPECT_EQ(notices, QStringList({state::shared().LIni.GameName[static_cast<size_t>(game)] +
                                        " not allowed to tweaking."}));
        EXPECT_EQ(tweak.SetupRecord().Active, 0) << folder.toStdString();
        EXPECT_EQ(doom_pack.Read("run\\" + folder + "\\levels.dat"),
                  doom_pack.Read("run\\" + folder + "\\levels.org"));
    }
    levels::TweakOptions() = levels::TTweakOptions{};
}

TEST_F(PopRoad, ArabianSetsTakeTheWindowButNoFiles)
{
    const QByteArray before = pack.Read("run\\p07_ara\\levels.dat");
    // Game 2 is p07_ara: the color window still opens and returns OK, but no graphics are copied
    // and no levels.org is made.
    Choose(2, 1, 1, 4);
    app::ProgramWindows windows;
    windows.CreateOtherWindows();
    testsupport::OnNextModal(
        [](QWidget* modal) { modal->findChild<QPushButton*>("btnRun")->click(); },
        "frmPrinceColor");
    EXPECT_TRUE(levels::PreparePrinceOfPersiaRun({}));
    EXPECT_EQ(state::shared().DialogResult, "OK");
    EXPECT_FALSE(pack.Exists("run\\p07_ara\\vdungeon.dat"));
    EXPECT_FALSE(pack.Exists("run\\p07_ara\\levels.org"));
    EXPECT_EQ(pack.Read("run\\p07_ara\\levels.dat"), before);

    // Closing the window instead of pressing Run makes the road return false.
    testsupport::OnNextModal([](QWidget* modal) { modal->close(); }, "frmPrinceColor");
    EXPECT_FALSE(levels::PreparePrinceOfPersiaRun({}));
}

TEST_F(PopRoad, AFixedSeedGivesTheSameRandomTournamentTwice)
{
    QString error;
    ASSERT_TRUE(levels::WriteDemoTournament(pack.Native("launcher\\rand_tourna_new"), &error))
        << error.toStdString();
    app::ProgramWindows windows;
    windows.CreateOtherWindows();
    QWidget progress;
    QProgressBar bar(&progress);
    // Each run picks the random tournament, ticks the fixed-seed box only when it is clear (a
    // click toggles it), enters 777 and confirms. The handler for the color window is queued from
    // inside that handler, so it waits for the window that follows.
    const auto run_once = [&] {
        state::shared().GameIndex = 3;
        testsupport::OnNextModal(
            [](QWidget* modal) {
                auto* dialog = static_cast<levels::TfrmRandomness*>(modal);
                if (!dialog->chkRandomSeed->isChecked())
                    dialog->chkRandomSeed->click();
                dialog->edtRandomSeed->setText("777");
                dialog->btnOk->click();
                testsupport::OnNextModal(
                    [](QWidget* next) { next->findChild<QPushButton*>("btnRun")->click(); },
                    "frmPrinceColor");
            },
            "frmRandomness");
        EXPECT_TRUE(levels::PreparePrinceOfPersiaRun({&progress, &bar}));
        // The progress widget is hidden again once the road returns.
        EXPECT_FALSE(progress.isVisible());
        EXPECT_EQ(bar.value(), 13);
        return pack.Read("run\\p40_rand\\levels.org");
    };
    const QByteArray first = run_once();
    const QByteArray second = run_once();
    // 37031 is the standard size, so the generated set is as long as an ordinary one.
    ASSERT_EQ(first.size(), 37031);
    EXPECT_EQ(first, second);
    // The chosen seed is saved in random.ini, the same text the DOSBox test writes to repeat the
    // set.
    EXPECT_EQ(pack.Read("launcher\\random.ini"), "0\r\n777\r\n");
    ExpectValidLevelSet(first, "generated set");
    ExpectValidLevelSet(pack.Read("run\\p40_rand\\levels.dat"), "tweaked generated set");

    // Forced randomizing shows no seed dialog, and cancelling the seed dialog ends Play.
    state::shared().CommandLine = {"force_to_randomize"};
    testsupport::OnNextModal(
        [](QWidget* next) { next->findChild<QPushButton*>("btnRun")->click(); }, "frmPrinceColor");
    EXPECT_TRUE(levels::PreparePrinceOfPersiaRun({&progress, &bar}));
    // With the command line cleared the seed dialog opens again, and closing it ends Play before
    // the color window is reached.
    state::shared().CommandLine.clear();
    testsupport::OnNextModal([](QWidget* modal) { modal->close(); }, "frmRandomness");
    EXPECT_FALSE(levels::PreparePrinceOfPersiaRun({&progress, &bar}));
}

TEST_F(PopRoad, BookingCountsTheRunAndKeepsTheCustomSave)
{
    Choose(0, 0, 0, 0);
    // Runs of 42 and 8 give a run count of 2 and a time sum of 50.
    levels::BookPrinceOfPersiaRun(42);
    levels::BookPrinceOfPersiaRun(8);
    EXPECT_EQ(pack.Read("launcher\\stat\\p01_first.run"), "2\r\n");
    EXPECT_EQ(pack.Read("launcher\\stat\\p01_first.tim"), "50\r\n");

    // The sums stop at the largest values their files may hold instead of wrapping.
    pack.Write("launcher\\stat\\p01_first.run", "2147483647\r\n");
    pack.Write("launcher\\stat\\p01_first.tim", "9223372036854775800\r\n");
    levels::BookPrinceOfPersiaRun(60);
    EXPECT_EQ(pack.Read("launcher\\stat\\p01_first.run"), "2147483647\r\n");
    EXPECT_EQ(pack.Read("launcher\\stat\\p01_first.tim"), "9223372036854775807\r\n");
    pack.Write("launcher\\stat\\p01_first.run", "2147483646\r\n");
    levels::BookPrinceOfPersiaRun(0);
    EXPECT_EQ(pack.Read("launcher\\stat\\p01_first.run"), "2147483647\r\n");

    // For the custom slot, the game's prince.sav is copied to the path in SaveFilePath, and the
    // save record is read from it.
    Choose(pack.CustomSlot(), 0, 0, 0);
    state::shared().SaveFilePath = state::shared().PackDir + "run\\pxx_custom\\my level.sav";
    pack.Write("run\\pxx_custom\\prince.sav", QByteArray("\x3C\x00\xD0\x02\x01\x00\x03\x00", 8));
    levels::BookPrinceOfPersiaRun(1);
    EXPECT_EQ(pack.Read("run\\pxx_custom\\my level.sav"),
              QByteArray("\x3C\x00\xD0\x02\x01\x00\x03\x00", 8));
    EXPECT_EQ(state::shared().SaveRecord.RemainingTicks, 720);
}

} // namespace

namespace {

// A pack with the level sets whose names change Play's Prince of Persia road.
class PopRoadSets : public ::testing::Test
{
protected:
    // Game indexes 0 to 4 follow the order of this list.
    PopRoadSets()
        : pack({{"First Set", "p01_first"},
                {"Random Tournament", "p40_rand"},
                {"Illusion", "p12_jora"},
                {"Prison", "p13_prison"},
                {"Custom Levels", "pxx_custom"}})
    {
    }
    // Runs even when an ASSERT ends a test early, so the global tweak options do not carry into
    // later tests.
    ~PopRoadSets() override { levels::TweakOptions() = levels::TTweakOptions{}; }

    // All three set choices are 0, which picks folder 01 for each, and notices are dropped.
    platform::Result Prepare(int game_index)
    {
        state::shared().GameIndex = game_index;
        state::shared().DialogValue1 = state::shared().DialogValue2 = state::shared().DialogValue3 =
            0;
        return levels::PrepareGameFiles(tweak, [](const QString&) {});
    }

    PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    levels::TTweak tweak;
};

} // namespace

// The random tournament's set always gets the random decoration; the other six tweaks come from
// the options as for every set.
TEST_F(PopRoadSets, TheRandomTournamentIsAlwaysDecorated)
{
    struct Case
    {
        levels::TTweakOptions options;
        levels::TTweakOptions expected;
    };
    // Deco, the first field, comes out 1 for the random set whatever the option says; the other
    // six copy the options.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}},
        {{0, 1, 1, 0, 1, 0, 1}, {1, 1, 1, 0, 1, 0, 1}},
        {{1, 0, 0, 1, 0, 1, 0}, {1, 0, 0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases)
    {
        levels::TweakOptions() = c.options;
        ASSERT_TRUE(Prepare(1).Ok);
        const levels::TTweakSetup& setup = tweak.SetupRecord();
        const levels::TTweakOptions& e = c.expected;
        EXPECT_EQ(setup.Deco, e.Deco);
        EXPECT_EQ(setup.Confuser, e.Confuser);
        EXPECT_EQ(setup.Spikes, e.Spikes);
        EXPECT_EQ(setup.Mirroring, e.Mirroring);
        EXPECT_EQ(setup.Kid, e.Kid);
        EXPECT_EQ(setup.Guard, e.Guard);
        EXPECT_EQ(setup.Potion, e.Potion);
        EXPECT_EQ(setup.Active, 1);
    }
    // With every option off the random set is still tweaked, another set is only copied.
    levels::TweakOptions() = levels::TTweakOptions{0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(Prepare(1).Ok);
    // The random set's levels.dat differs from levels.org, while the first set's two files stay
    // equal and its Deco is 0.
    EXPECT_NE(pack.Read("run\\p40_rand\\levels.dat"), pack.Read("run\\p40_rand\\levels.org"));
    ExpectValidLevelSet(pack.Read("run\\p40_rand\\levels.dat"), "decorated random set");
    ASSERT_TRUE(Prepare(0).Ok);
    EXPECT_EQ(tweak.SetupRecord().Deco, 0);
    EXPECT_EQ(pack.Read("run\\p01_first\\levels.dat"), pack.Read("run\\p01_first\\levels.org"));
}

// "_jora" keeps its level file twice as "ilusion.dat": before the tweak (what the game had last),
// and after it (the new set). A failed tweak ends the road between the two.
TEST_F(PopRoadSets, IllusionSetCopiesItsLevelsBeforeAndAfterTheTweak)
{
    levels::TweakOptions() = levels::TTweakOptions{0, 0, 0, 1, 0, 0, 0};
    const QByteArray pristine = pack.Read("run\\p12_jora\\levels.dat");
    ASSERT_TRUE(Prepare(2).Ok);
    const QByteArray tweaked = pack.Read("run\\p12_jora\\levels.dat");
    EXPECT_NE(tweaked, pristine);
    EXPECT_EQ(pack.Read("run\\p12_jora\\ilusion.dat"), tweaked);
    EXPECT_EQ(pack.Read("run\\p12_jora\\levels.org"), pristine);

    // A 100-byte levels.org makes the tweak fail. levels.dat keeps the last tweak, and
    // ilusion.dat, copied before the tweak, matches it.
    pack.Write("run\\p12_jora\\levels.org", QByteArray(100, 'x'));
    EXPECT_FALSE(Prepare(2).Ok);
    EXPECT_EQ(pack.Read("run\\p12_jora\\levels.dat"), tweaked);
    EXPECT_EQ(pack.Read("run\\p12_jora\\ilusion.dat"), tweaked);

    // New text in levels.dat is carried into ilusion.dat by the copy before the tweak, and the
    // failed tweak leaves no copy after it.
    pack.Write("run\\p12_jora\\levels.dat", "what the game had last");
    EXPECT_FALSE(Prepare(2).Ok);
    EXPECT_EQ(pack.Read("run\\p12_jora\\ilusion.dat"), "what the game had last");
}

// "_prison" keeps the level file as the game had it, before this run's tweak, as "prison.dat",
// and swaps in its own guards and kid.
TEST_F(PopRoadSets, PrisonSetKeepsTheLevelsFromBeforeTheTweak)
{
    // guard1, guard2 and kid are swapped in as cgaurd.dat, eguard.dat and prm.dat.
    pack.Write("run\\p13_prison\\guard1.dat", "guard one");
    pack.Write("run\\p13_prison\\guard2.dat", "guard two");
    pack.Write("run\\p13_prison\\kid.dat", "kid");
    pack.Write("run\\p13_prison\\guard.dat", "guard");
    levels::TweakOptions() = levels::TTweakOptions{0, 0, 0, 1, 0, 0, 0};
    const QByteArray pristine = pack.Read("run\\p13_prison\\levels.dat");
    ASSERT_TRUE(Prepare(3).Ok);
    const QByteArray first = pack.Read("run\\p13_prison\\levels.dat");
    EXPECT_NE(first, pristine);
    EXPECT_EQ(pack.Read("run\\p13_prison\\prison.dat"), pristine);
    EXPECT_EQ(pack.Read("run\\p13_prison\\cgaurd.dat"), "guard one");
    EXPECT_EQ(pack.Read("run\\p13_prison\\eguard.dat"), "guard two");
    EXPECT_EQ(pack.Read("run\\p13_prison\\prm.dat"), "kid");
    EXPECT_FALSE(pack.Exists("run\\p13_prison\\tour1.eno")); // the tournament's swaps are not here
    EXPECT_FALSE(pack.Exists("run\\p13_prison\\ilusion.dat"));

    // The next run keeps what the game had last, not the pristine file nor the new set.
    levels::TweakOptions() = levels::TTweakOptions{0, 1, 0, 0, 0, 0, 0};
    // prison.dat now holds the first run's tweaked set, and the different option gives a new
    // levels.dat.
    ASSERT_TRUE(Prepare(3).Ok);
    EXPECT_EQ(pack.Read("run\\p13_prison\\prison.dat"), first);
    EXPECT_NE(pack.Read("run\\p13_prison\\levels.dat"), first);
}
