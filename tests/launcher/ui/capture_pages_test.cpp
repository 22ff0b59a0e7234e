#include "tests/launcher/ui/play_fixture.h"

#include "tests/launcher/ui/main_controls_fixture.h"

#include "launcher/ui/frm_veze_option.h"
#include "state/shared_state.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using playtest::PlayPack;

namespace {

// A 320 x 200 screenshot with a palette, as DOSBox saves one, dated with "touch -d".
void WriteScreenshot(const PlayPack& pack, const QString& rel, const QString& date)
{
    QImage picture(320, 200, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(0, 0, 0), qRgb(0, 128, 128)});
    picture.fill(1);
    pack.Dir().MakeDir(rel.left(rel.lastIndexOf('\\')));
    ASSERT_TRUE(picture.save(pack.Native(rel), "PNG"));
    testsupport::Touch(pack.Native(rel), date);
}

QListWidget* List(const QWidget* window, const char* name)
{
    return testsupport::Named<QListWidget>(window, name);
}

// The S'Shots and Videos pages fill at start-up, go back to the first game with every
// ResetTabSelections, and show what a run left behind.
TEST(CapturePages, FilledAtStartUpResetAndRefreshedAfterARun)
{
    PlayPack pack;
    WriteScreenshot(pack, "launcher\\capture\\alpha\\sws_000.png", "2024-01-01 10:00:00");
    WriteScreenshot(pack, "launcher\\capture\\alpha\\sws_001.png", "2024-01-01 10:00:10");
    WriteScreenshot(pack, "launcher\\capture\\beta\\sws_000.png", "2024-01-01 10:00:00");
    pack.Dir().Write("launcher\\capture\\alpha\\sws_000.avi", "a video");
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    const mainwindowtest::Controls c(pack.form);
    QListWidget* shots = List(pack.form, "fileList");
    QListWidget* videos = List(pack.form, "fileVideo");

    EXPECT_EQ(testsupport::Rows(shots), QStringList({"sws_000.png", "sws_001.png"}));
    EXPECT_EQ(testsupport::SelectedRow(shots), 1);
    EXPECT_EQ(testsupport::Rows(videos), QStringList({"sws_000.avi"}));
    EXPECT_FALSE(c.PageControl1->isTabVisible(c.PageControl1->indexOf(c.tabMovie)));

    // Another game on the S'Shots page; ResetTabSelections brings the first one back.
    c.cmbName2->setCurrentIndex(1);
    emit c.cmbName2->activated(1);
    EXPECT_EQ(testsupport::Rows(shots), QStringList({"sws_000.png"}));
    EXPECT_EQ(state::shared().GameIndex, 0) << "the page's choice is not the game Play runs";
    pack.form->ResetTabSelections();
    EXPECT_EQ(c.cmbName2->currentIndex(), 0);
    EXPECT_EQ(testsupport::Rows(shots), QStringList({"sws_000.png", "sws_001.png"}));

    // A run that leaves a screenshot and a video in the first game's folder.
    pack.WriteVezeOptions(1, 0, 0);
    const QString folder = pack.Native("launcher/capture/alpha/");
    pack.UseRecordingDosBox("cp '" + folder + "sws_000.png' '" + folder +
                            "sws_002.png'; touch -d '2024-01-01 10:00:20' '" + folder +
                            "sws_002.png'; echo video > '" + folder + "sws_001.avi'");
    c.cmbSSize->setCurrentIndex(2);
    testsupport::ModalAnswers modals;
    modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    pack.PressPlay();
    ASSERT_TRUE(pack.DosBoxRan());
    EXPECT_EQ(testsupport::Rows(shots), QStringList({"sws_000.png", "sws_001.png", "sws_002.png"}));
    EXPECT_EQ(testsupport::SelectedText(shots), "sws_002.png");
    EXPECT_EQ(testsupport::Rows(videos), QStringList({"sws_000.avi", "sws_001.avi"}));
}

// A One Must Fall pack shows the Replays page with its lists read at start-up; its Play skips
// the One Must Fall dialog, and the Setup tab sets ReplayMode back.
TEST(CapturePages, TheReplaysPagePlaysWithoutTheOneMustFallDialog)
{
    PlayPack pack({.version = "One Must Fall 2097 Test"});
    for (const char* name : {"last.rec", "mine.rec"})
        pack.Dir().Write(QString("run\\alpha\\") + name, "a replay");
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    const mainwindowtest::Controls c(pack.form);
    ASSERT_TRUE(c.PageControl1->isTabVisible(c.PageControl1->indexOf(c.tabMovie)));
    EXPECT_EQ(testsupport::Rows(List(pack.form, "fileMovie")), QStringList({"LAST.REC"}));
    EXPECT_EQ(testsupport::Rows(List(pack.form, "fileMovie2")), QStringList({"MINE.REC"}));

    c.PageControl1->setCurrentWidget(c.tabMovie);
    EXPECT_EQ(state::shared().ReplayMode, 1);
    c.cmbSSize->setCurrentIndex(2);
    pack.WriteVezeOptions(1, 0, 0);
    pack.UseRecordingDosBox();
    testsupport::SelectRow(List(pack.form, "fileMovie"), 0);
    testsupport::ModalAnswers modals;
    modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    testsupport::Named<QPushButton>(pack.form, "btnMovieView")->click();
    EXPECT_EQ(modals.shown, QStringList({"frmVEZEOption"}));
    EXPECT_TRUE(pack.DosBoxRan());

    c.PageControl1->setCurrentWidget(c.TabSheet1);
    EXPECT_EQ(state::shared().ReplayMode, 0);
}

} // namespace
