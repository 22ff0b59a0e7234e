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
#include "tests/support/ui/modal_answers.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using poptest::PopPack;

// Graphics sets whose files name the set they came from.
void WriteGraphicsSets(const PopPack& pack)
{
    pack.Write("launcher\\graphics\\dungeon\\01\\vdungeon.dat", "dungeon 01");
    pack.Write("launcher\\graphics\\dungeon\\02\\vdungeon.dat", "dungeon 02");
    pack.Write("launcher\\graphics\\palace\\01\\vpalace.dat", "palace 01");
    pack.Write("launcher\\graphics\\palace\\02\\vpalace.dat", "palace 02");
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
    std::function<void(const QString&)> notify = [this](const QString& n) { notices << n; };
};

TEST_F(PopRoad, SetsAreSyncedSwappedAndTweaked)
{
    pack.Write("run\\p06_tourna\\prince_wda.exe", "wda");
    pack.Write("run\\p06_tourna\\prince_no_wda.exe", "no wda");
    const QByteArray pristine = pack.Read("run\\p06_tourna\\levels.dat");
    levels::TweakOptions() = levels::TTweakOptions{1, 1, 1, 1, 1, 1, 1};
    Choose(1, 1, 1, 4);
    const platform::Result result = levels::PrepareGameFiles(tweak, notify);
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(pack.Read("run\\p06_tourna\\vdungeon.dat"), "dungeon 02");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\vgraphic.dat"), "dungeon 02");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\vlookin.dat"), "palace 02");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\prince.exe"), "wda");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\fre.trn"), "kid 05");
    EXPECT_EQ(pack.Read("run\\p06_tourna\\tour1.eno"), "guard 05");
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
    for (const auto& [palace, program] :
         {std::pair{0, "no wda"}, {1, "wda"}, {2, "wda"}, {3, "no wda"}, {8, "wda"}})
    {
        Choose(0, 0, palace, 0);
        ASSERT_TRUE(levels::PrepareGameFiles(tweak, notify).Ok);
        EXPECT_EQ(pack.Read("run\\p01_first\\prince.exe"), program) << "palace " << palace;
    }
    EXPECT_FALSE(pack.Exists("run\\p01_first\\vgraphic.dat")); // no "_tourna" swaps here
}

TEST_F(PopRoad, ACustomLevelOfTheLongerSizeIsTweakedAs4D)
{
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

TEST_F(PopRoad, AFailedTweakStopsTheRun)
{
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
    EXPECT_FALSE(levels::PreparePrinceOfPersiaRun({}));
    EXPECT_EQ(dialogs->Messages(), QStringList({result.Message}));
}

TEST_F(PopRoad, SetsThatMustNotBeTweakedSaySo)
{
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
        EXPECT_FALSE(progress.isVisible());
        EXPECT_EQ(bar.value(), 13);
        return pack.Read("run\\p40_rand\\levels.org");
    };
    const QByteArray first = run_once();
    const QByteArray second = run_once();
    ASSERT_EQ(first.size(), 37031);
    EXPECT_EQ(first, second);
    EXPECT_EQ(pack.Read("launcher\\random.ini"), "0\r\n777\r\n");
    ExpectValidLevelSet(first, "generated set");
    ExpectValidLevelSet(pack.Read("run\\p40_rand\\levels.dat"), "tweaked generated set");

    // Forced randomizing shows no seed dialog, and cancelling the seed dialog ends Play.
    state::shared().CommandLine = {"force_to_randomize"};
    testsupport::OnNextModal(
        [](QWidget* next) { next->findChild<QPushButton*>("btnRun")->click(); }, "frmPrinceColor");
    EXPECT_TRUE(levels::PreparePrinceOfPersiaRun({&progress, &bar}));
    state::shared().CommandLine.clear();
    testsupport::OnNextModal([](QWidget* modal) { modal->close(); }, "frmRandomness");
    EXPECT_FALSE(levels::PreparePrinceOfPersiaRun({&progress, &bar}));
}

TEST_F(PopRoad, BookingCountsTheRunAndKeepsTheCustomSave)
{
    Choose(0, 0, 0, 0);
    levels::BookPrinceOfPersiaRun(42);
    levels::BookPrinceOfPersiaRun(8);
    EXPECT_EQ(pack.Read("launcher\\stat\\p01_first.run"), "2\r\n");
    EXPECT_EQ(pack.Read("launcher\\stat\\p01_first.tim"), "50\r\n");

    Choose(pack.CustomSlot(), 0, 0, 0);
    state::shared().SaveFilePath = state::shared().PackDir + "run\\pxx_custom\\my level.sav";
    pack.Write("run\\pxx_custom\\prince.sav", QByteArray("\x3C\x00\xD0\x02\x01\x00\x03\x00", 8));
    levels::BookPrinceOfPersiaRun(1);
    EXPECT_EQ(pack.Read("run\\pxx_custom\\my level.sav"),
              QByteArray("\x3C\x00\xD0\x02\x01\x00\x03\x00", 8));
    EXPECT_EQ(state::shared().SaveRecord.RemainingTicks, 720);
}

} // namespace
