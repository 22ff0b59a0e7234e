/*
 * Checks that a fixed seed makes Play's road build the same random tournament twice with mirroring
 * on. It then checks that the built set passes the level checks, takes dungeon set 02's file and
 * the program for palaces with their own drawing, and that DOSBox runs that program and reads what
 * it printed. The launcher's ini files are written before the windows are made, and the two modal
 * handlers are queued in the order the road opens its windows.
 */
#include "app/program_windows.h"
#include "levels/tweak_options.h"
#include "levels/ui/frm_prince_color.h"
#include "levels/ui/pop_preparation.h"
#include "platform/process.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"
#include "tests/levels/level_fixture.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/modal_answers.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Builds a DOSBox config whose autoexec mounts the game folder as C:, runs prince.exe with its
// output sent to out.txt and exits, then returns that file's text trimmed. Failing to write the
// config, start DOSBox or read the file gives an empty string, which the caller's check then
// reports.
QString RunInDosBox(const QString& game_dir, const QString& work_dir)
{
    const testsupport::HeadlessDosBox headless(work_dir + "/home");
    const QString conf = work_dir + "/run.conf";
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("[sdl]\r\nfullscreen=false\r\n[autoexec]\r\nmount c \"" + game_dir.toUtf8() +
               "\"\r\nc:\r\nprince.exe > out.txt\r\nexit\r\n");
    file.close();
    const platform::process::RunResult run = platform::process::RunAndWait(
        "/usr/bin/dosbox", {"-conf", conf, "-noconsole"}, work_dir, work_dir + "/dosbox.log");
    if (!run.started)
        return {};
    // The DOS side may create the file under an upper-case name, so that name is tried first and
    // the lower-case one only when it cannot be opened.
    QFile out(game_dir + "/OUT.TXT");
    if (!out.open(QIODevice::ReadOnly))
        out.setFileName(game_dir + "/out.txt");
    if (!out.isOpen() && !out.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(out.readAll()).trimmed();
}

TEST(PopDemoPack, PlaysRoadAndGameWithMirroringAndAFixedSeed)
{
    ASSERT_TRUE(poptest::PopDemoIsBuilt()) << "the test program depends on pop_demo_pack";
    testsupport::TempDir dir;
    ASSERT_TRUE(poptest::CopyBuiltPopDemo(dir.Path()));
    testsupport::CurrentDirGuard cwd(dir.Path());
    state::ResetSharedState();
    state::LoadMessageTable();
    state::SetFolderRoots();
    ASSERT_TRUE(state::ReadPackDefinition().Ok);
    ASSERT_TRUE(state::shared().LIni.PackTitle.contains("PoP1"));
    platform::dialogs::ScriptedDialogsScope dialogs;
    dir.Write("launcher\\tweak.ini", "1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n"); // mirroring on
    dir.Write("launcher\\random.ini", "0\r\n777\r\n");
    dir.Write("launcher\\dpc\\p40_rand.dpc", "1\r\n1\r\n0\r\n");

    app::ProgramWindows windows;
    windows.CreateOtherWindows();
    state::shared().GameIndex = 3; // the random tournament
    // The command line is cleared because force_to_randomize there would skip the seed dialog that
    // the first handler answers.
    state::shared().CommandLine.clear();
    QByteArray first;
    for (int round = 0; round < 2; ++round)
    {
        testsupport::OnNextModal(
            [](QWidget* modal) { modal->findChild<QPushButton*>("btnOk")->click(); },
            "frmRandomness");
        testsupport::OnNextModal(
            [](QWidget* modal) { modal->findChild<QPushButton*>("btnRun")->click(); },
            "frmPrinceColor");
        ASSERT_TRUE(levels::PreparePrinceOfPersiaRun({}))
            << dialogs->Messages().join("; ").toStdString();
        // levels.org holds the generated set before tweaking, so equal files in both rounds show
        // that the seed alone decides the set.
        const QByteArray levels_org = dir.Read("run\\p40_rand\\levels.org");
        if (round == 0)
            first = levels_org;
        else
            EXPECT_EQ(levels_org, first);
    }
    const QStringList faults =
        levelstest::VerifyLevelSet(dir.Read("run\\p40_rand\\levels.dat"), 1, 15);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("; ").toStdString();
    EXPECT_EQ(dir.Read("run\\p40_rand\\vdungeon.dat"),
              dir.Read("launcher\\graphics\\dungeon\\02\\vdungeon.dat"));
    EXPECT_EQ(dir.Read("run\\p40_rand\\prince.exe"), dir.Read("run\\p40_rand\\prince_wda.exe"));

    const QString output = RunInDosBox(dir.Native("run\\p40_rand"), dir.Path());
    EXPECT_TRUE(output.contains("palace set with its own drawing")) << output.toStdString();
    // Tweak options are global and outlive the test, so they are put back to their defaults.
    levels::TweakOptions() = levels::TTweakOptions{};
}

} // namespace
