#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/launcher/ui/play_fixture.h"

#include "app/program_windows.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Every start-up dialog of Play answered as the user goes ahead: its own go-ahead button.
void GoAhead(QDialog* dialog)
{
    if (auto* button = dialog->findChild<QPushButton*>("btnRun"))
        button->click();
    else
        playtest::AnswerOk(dialog);
}

// Each bundled demo pack, laid out from a fresh build as scripts/run-demo.sh does, plays each of
// its DOSBox environments without a single message: nothing the pack lacks is told on Play. The
// pack's DOSBox is a stand-in that notes its arguments (the real one runs in the dosbox tests).
TEST(DemoPacksPlay, EveryDosBoxEnvironmentPlaysWithoutAMessage)
{
    const struct
    {
        const char* pack;
        int environment;
        QStringList dialogs; // the start-up dialogs Play shows
    } cases[] = {
        {"demo", 0, {"frmVEZEOption"}},
        {"pop_demo", 0, {"frmVEZEOption", "frmPrinceColor"}},
        {"pop_demo", 2, {"frmVEZEOption", "frmPrinceColor"}},
        {"omf_demo", 0, {"frmOMFOption", "frmVEZEOption"}},
    };
    for (const auto& c : cases)
    {
        const std::string row =
            std::string(c.pack) + " environment " + std::to_string(c.environment);
        const QString built = QUORVID_BINARY_DIR "/packs/" + QString(c.pack);
        ASSERT_TRUE(QFileInfo::exists(built)) << "build the " << c.pack << "_pack target first";
        testsupport::TempDir dir;
        ASSERT_EQ(QProcess::execute("cp", {"-a", built + "/.", dir.Path()}), 0) << row;
        const testsupport::CurrentDirGuard cwd(dir.Path());
        const QString record = dir.Native("dosbox_record.txt");
        dir.WriteScript("dosbox\\dosbox",
                        ("printf '%s\\n' \"$@\" > '" + record + "'").toLocal8Bit());
        platform::dialogs::ScriptedDialogsScope dialogs;
        state::ResetSharedState();
        app::ProgramWindows windows;
        ASSERT_TRUE(windows.Start({}))
            << row << ": " << dialogs->Messages().join('|').toStdString();

        const mainwindowtest::Controls ui(windows.Registry().frmMain);
        ui.cmbOS->setCurrentIndex(c.environment);
        ui.cmbSSize->setCurrentIndex(1);
        testsupport::ModalAnswers modals;
        for (int k = 0; k < c.dialogs.size(); ++k)
            modals.Add(GoAhead);
        ui.btnRun->click();

        EXPECT_EQ(modals.shown, c.dialogs) << row;
        EXPECT_TRUE(dialogs->Messages().isEmpty())
            << row << ": " << dialogs->Messages().join('|').toStdString();
        EXPECT_EQ(dir.Read("dosbox_record.txt"), "-conf\nrun_game.conf\n-noconsole\n") << row;
        state::ResetSharedState();
    }
}

} // namespace
