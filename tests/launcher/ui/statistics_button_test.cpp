#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/launcher/ui/play_fixture.h"

#include "launcher/ui/frm_veze_option.h"
#include "levels/history_queue.h"
#include "levels/ui/frm_stat.h"
#include "state/shared_state.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using playtest::PlayPack;
using testsupport::ModalAnswers;

testsupport::FixturePackOptions StatisticsPack()
{
    testsupport::FixturePackOptions options;
    options.version = "PoP1-Test 1.0";
    // Arabian sets take neither graphics nor tweaks: Play needs no level files for them.
    options.games = {
        {"Arabian Nights", "p09_ara"}, {"Arabian Days", "p10_ara"}, {"Custom", "pxx_custom"}};
    return options;
}

// The statistics window's answer: the row chosen, then the button.
std::function<void(QDialog*)> Answer(int row, const char* button)
{
    return [row, button](QDialog* dialog) {
        auto* window = qobject_cast<levels::TfrmStat*>(dialog);
        ASSERT_NE(window, nullptr) << dialog->objectName().toStdString();
        testsupport::SelectRow(window->lvwStat, row);
        testsupport::Named<QPushButton>(window, button)->click();
    };
}

// The Statistics button shows the statistics window until it answers other than "Play Now":
// "Select Only" chooses the game in the Setup page's list; "Play Now" chooses it and plays it, and
// the window comes back; "Cancel" ends the loop.
TEST(StatisticsButton, SelectsAndPlaysWhatTheStatisticsWindowChose)
{
    PlayPack pack(StatisticsPack());
    pack.UseRecordingDosBox();
    levels::HistoryQueue() = {};
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    const mainwindowtest::Controls ui(pack.form);
    ASSERT_FALSE(ui.btnStat->isHidden());
    ui.cmbSSize->setCurrentIndex(2); // a window: no full-screen notice

    {
        ModalAnswers modals;
        modals.Add(Answer(1, "btnGoto"));
        ui.btnStat->click();
        EXPECT_EQ(modals.shown, QStringList({"frmStat"}));
    }
    EXPECT_EQ(ui.cmbName->currentIndex(), 1);
    EXPECT_EQ(state::shared().DialogResult, "SELECT");
    EXPECT_FALSE(pack.DosBoxRan());

    {
        ModalAnswers modals;
        modals.Add(Answer(0, "btnRunGame"));
        modals.Add([](QDialog* dialog) {
            qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click();
        });
        modals.Add(playtest::AnswerOk); // the Prince of Persia options window
        modals.Add(Answer(0, "btnClose"));
        ui.btnStat->click();
        EXPECT_EQ(modals.shown,
                  QStringList({"frmStat", "frmVEZEOption", "frmPrinceColor", "frmStat"}));
    }
    EXPECT_EQ(ui.cmbName->currentIndex(), 0);
    EXPECT_TRUE(pack.DosBoxRan());
    EXPECT_EQ(state::shared().GameIndex, 0);
    EXPECT_EQ(pack.Dir().Read("launcher/stat/p09_ara.run"), "1\r\n");
    EXPECT_EQ(pack.Dir().Read("launcher/hist_queue.dat"), "0\r\n");
    // Cancel left the loop's preset answer.
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    EXPECT_EQ(state::shared().DialogIndex, -1);
    EXPECT_TRUE(pack.dialogs->Messages().isEmpty())
        << pack.dialogs->Messages().join('|').toStdString();
    EXPECT_EQ(pack.Dir().Read("launcher/done.dat"), "");
}

} // namespace
