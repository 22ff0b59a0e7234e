#include "tests/launcher/ui/play_fixture.h"

#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/platform/qt_printers.h"

#include "launcher/ui/frm_veze_option.h"
#include "state/formatting.h"
#include "state/shared_state.h"
#include "tests/support/opened_urls.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using platform::dialogs::Answer;
using playtest::PlayPack;

namespace {

// The captures pages of the real main window worked with the keys: the preview, the size and date
// and the buttons always take the same rows, and Enter on a row does what its double click does.

QString CaptureFile(const PlayPack& pack, const QString& name)
{
    return pack.Native("launcher/capture/alpha/" + name);
}

// Starts the main window on the pack and shows the page, drawn.
void ShowPage(PlayPack& pack, const QString& page)
{
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    const mainwindowtest::Controls controls(pack.form);
    controls.PageControl1->setCurrentWidget(testsupport::Named<QWidget>(pack.form, page));
    QApplication::setActiveWindow(pack.form);
    QApplication::processEvents(); // the window's first activation, and the page drawn
}

// A key on the control that has the focus, as the user's key arrives.
void Press(QWidget* expected_focus, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    ASSERT_EQ(QApplication::focusWidget(), expected_focus)
        << "the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
    QTest::keyClick(expected_focus, key, modifiers);
}

// Delete is pressed and its question answered No; the question asked, empty when none came.
QString DeleteQuestionOf(PlayPack& pack, QPushButton* button)
{
    pack.dialogs->shown.clear();
    pack.dialogs->yes_no_answers = {Answer::No};
    QTest::mouseClick(button, Qt::LeftButton);
    pack.dialogs->yes_no_answers.clear();
    return pack.dialogs->shown.empty() ? QString() : pack.dialogs->shown.back().text;
}

// S'Shots keeps its several choices: Ctrl with the arrows moves the current row alone, Ctrl+Space
// adds it. The preview shows the current row only while it is selected, and Delete names the
// selected rows whatever the preview shows.
TEST(CaptureKeys, TheScreenshotPreviewShowsOnlyASelectedRow)
{
    PlayPack pack;
    pack.Dir().MakeDir("launcher\\capture\\alpha");
    const QDateTime first(QDate(2021, 5, 1), QTime(10, 0));
    for (int n = 1; n <= 10; ++n)
    {
        QImage shot(32, 20, QImage::Format_RGB32);
        shot.fill(QColor(n * 20, 0, 0));
        const QString path = CaptureFile(pack, QString("sws_%1.png").arg(n, 3, 10, QChar('0')));
        ASSERT_TRUE(shot.save(path, "PNG"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(first.addSecs(60 * n), QFileDevice::FileModificationTime));
    }
    ShowPage(pack, "tabScreenshot");
    auto* list = testsupport::Named<QListWidget>(pack.form, "fileList");
    auto* preview = testsupport::Named<QLabel>(pack.form, "imgView");
    auto* btnDelete = testsupport::Named<QPushButton>(pack.form, "btnDelete");
    const auto previewed = [preview]() -> int {
        if (preview->pixmap().isNull())
            return 0;
        return QColor(preview->pixmap().toImage().pixel(0, 0)).red() / 20;
    };
    testsupport::ClickRow(list, 9);
    ASSERT_EQ(previewed(), 10);

    for (int i = 0; i < 3; ++i)
        Press(list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(list->currentRow(), 6);
    EXPECT_EQ(previewed(), 0) << "sws_007 is not chosen";
    EXPECT_EQ(list->toolTip(), pack.Native("launcher/capture/alpha"));
    // The question comes with the rows it names selected, the first of them current.
    EXPECT_EQ(DeleteQuestionOf(pack, btnDelete), "Are you sure to delete sws_010.png of Alpha?");
    EXPECT_EQ(previewed(), 10);

    list->setFocus(); // back from the button, as Shift+Tab would
    for (int i = 0; i < 3; ++i)
        Press(list, Qt::Key_Up, Qt::ControlModifier);
    Press(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(previewed(), 7);
    EXPECT_EQ(DeleteQuestionOf(pack, btnDelete),
              "Are you sure to delete sws_007.png and sws_010.png of Alpha?");

    list->setFocus();
    Press(list, Qt::Key_Down);
    EXPECT_EQ(previewed(), 8);
    EXPECT_EQ(DeleteQuestionOf(pack, btnDelete), "Are you sure to delete sws_008.png of Alpha?");
    EXPECT_TRUE(pack.dialogs->Messages().isEmpty())
        << pack.dialogs->Messages().join('|').toStdString();
}

// Videos has one choice: no key leaves the row whose size shows unselected, so Play, Enter, Rename
// and Delete take that row.
TEST(CaptureKeys, TheVideoWhoseSizeShowsIsTheOneTheButtonsTake)
{
    PlayPack pack;
    for (int n = 1; n <= 3; ++n)
        pack.Dir().Write(QString("launcher\\capture\\alpha\\clip_%1.avi").arg(n),
                         QByteArray(n * 1024, 'v'));
    ShowPage(pack, "tabVideo");
    auto* list = testsupport::Named<QListWidget>(pack.form, "fileVideo");
    auto* size = testsupport::Named<QLabel>(pack.form, "panFileSize");
    auto* btnDelete = testsupport::Named<QPushButton>(pack.form, "btnVideoDelete");
    testsupport::ClickRow(list, 2);
    ASSERT_EQ(size->text(), "3 kBytes");

    Press(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(testsupport::Rows(list).value(list->currentRow()), "clip_3.avi");
    EXPECT_TRUE(list->currentItem()->isSelected());
    EXPECT_EQ(DeleteQuestionOf(pack, btnDelete), "Are you sure to delete clip_3.avi of Alpha?");

    list->setFocus();
    Press(list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(size->text(), "2 kBytes");
    EXPECT_TRUE(list->currentItem()->isSelected());
    OpenedUrls opened;
    Press(list, Qt::Key_Return);
    EXPECT_EQ(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(CaptureFile(pack, "clip_2.avi"))});
    EXPECT_EQ(DeleteQuestionOf(pack, btnDelete), "Are you sure to delete clip_2.avi of Alpha?");
    EXPECT_TRUE(pack.dialogs->Messages().isEmpty())
        << pack.dialogs->Messages().join('|').toStdString();
}

// On a One Must Fall pack the Replays lists are read with no row chosen. Tab into a list shows
// its first row's size and date and chooses that row for Delete and Copy; Enter on it plays as the
// double click does.
TEST(CaptureKeys, TheReplayTabbedIntoIsChosenAndEnterPlaysIt)
{
    PlayPack pack({.version = "One Must Fall 2097 Test"});
    pack.Dir().Write("run\\alpha\\last.rec", QByteArray(2048, 'r'));
    pack.Dir().Write("run\\alpha\\omf0001.rec", QByteArray(10, 'r'));
    pack.Dir().Write("run\\alpha\\mine.rec", "a replay");
    ShowPage(pack, "tabMovie");
    auto* automatic = testsupport::Named<QListWidget>(pack.form, "fileMovie");
    auto* size = testsupport::Named<QLabel>(pack.form, "panAutoSize");
    auto* date = testsupport::Named<QLabel>(pack.form, "panAutoDate");
    auto* play = testsupport::Named<QPushButton>(pack.form, "btnMovieView");
    ASSERT_EQ(testsupport::Rows(automatic), (QStringList{"LAST.REC", "OMF0001.REC"}));
    ASSERT_EQ(automatic->currentRow(), -1);

    play->setFocus();
    Press(play, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), automatic);
    EXPECT_EQ(automatic->currentRow(), 0);
    EXPECT_EQ(size->text(), "2 kBytes");
    EXPECT_EQ(date->text(), state::FileDateText(pack.Native("run/alpha/last.rec")));
    EXPECT_EQ(DeleteQuestionOf(pack, testsupport::Named<QPushButton>(pack.form, "btnMovieDelete")),
              "Are you sure to delete LAST.REC of Alpha?");
    pack.dialogs->input_answers = {QString("copy1")};
    QTest::mouseClick(testsupport::Named<QPushButton>(pack.form, "btnRename"), Qt::LeftButton);
    EXPECT_EQ(pack.Dir().Read("run/alpha/copy1.REC"), QByteArray(2048, 'r')) << "LAST.REC copied";

    pack.WriteVezeOptions(1, 0, 0);
    pack.UseRecordingDosBox();
    testsupport::ModalAnswers modals;
    modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    automatic->setFocus();
    Press(automatic, Qt::Key_Enter);
    EXPECT_EQ(modals.shown, QStringList({"frmVEZEOption"})) << "no One Must Fall dialog";
    EXPECT_TRUE(pack.DosBoxRan());
}

} // namespace
