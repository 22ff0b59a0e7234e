#include "tests/launcher/ui/play_fixture.h"

#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/platform/qt_printers.h"

#include "launcher/ui/frm_dos_box_hotkey.h"
#include "state/shared_state.h"
#include "state/ui/choice_at_press.h"
#include "state/ui/window_registry.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using platform::dialogs::Answer;
using Shown = platform::dialogs::ScriptedDialogs::Shown;
using playtest::PlayPack;

namespace {

const QString kNewest = QString::fromUtf8("Zo\u00eb \u2013 clip.avi");

// When the main window is activated from one of the program's own windows (a box closing, as the
// window manager hands the focus back), which resets the captures pages to their first game and
// newest file.
enum class When
{
    BetweenPressAndRelease, // the press on the main window asked for the activation
    JustBeforeThePress,     // the lists are filled anew but not yet drawn when the press comes
    WhileTheQuestionIsUp,   // the question's own event loop
    DrawnBeforeThePress,    // the user saw the reset before pressing
};

// One of the program's own windows takes the focus from the main window.
QWidget* OwnWindowTakesTheFocus()
{
    QWidget* other = state::windows().frmDOSBoxHotkey;
    other->show();
    other->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), other);
    return other;
}

// ... and gives it back to the main window, which runs its activation.
void FocusBackTo(QWidget* main_window, QWidget* other)
{
    main_window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main_window);
    other->hide();
}

// The activation comes at the given moment of a click on button of the main window; the question
// the click asks is answered Yes.
void ClickWithActivation(PlayPack& pack, QPushButton* button, When when)
{
    pack.dialogs->yes_no_answers.push_back(Answer::Yes);
    switch (when)
    {
    case When::BetweenPressAndRelease: {
        QWidget* other = OwnWindowTakesTheFocus();
        QTest::mousePress(button, Qt::LeftButton);
        FocusBackTo(pack.form, other);
        QTest::mouseRelease(button, Qt::LeftButton);
        break;
    }
    case When::JustBeforeThePress: {
        QWidget* other = OwnWindowTakesTheFocus();
        // The activation and the click are handled in one turn, before anything is drawn.
        QApplication::setActiveWindow(pack.form);
        QTest::mouseClick(button, Qt::LeftButton);
        other->hide();
        break;
    }
    case When::WhileTheQuestionIsUp: {
        const auto before = pack.dialogs->while_shown;
        pack.dialogs->while_shown = [&pack, before](const Shown& box) {
            if (before)
                before(box);
            FocusBackTo(pack.form, OwnWindowTakesTheFocus());
        };
        QTest::mouseClick(button, Qt::LeftButton);
        pack.dialogs->while_shown = before;
        break;
    }
    case When::DrawnBeforeThePress:
        FocusBackTo(pack.form, OwnWindowTakesTheFocus());
        // Drawn, and shown long enough for the user to see it.
        pack.form->repaint();
        QTest::qWait(2 * state::ChoiceAtPress<int>::kNoticeMs);
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
}

QString CaptureFile(const PlayPack& pack, const QString& game, const QString& name)
{
    return pack.Native("launcher/capture/" + game + "/" + name);
}

// A video chosen on the Videos page goes, whenever an activation of the main window comes between
// the choice and the deletion; one the user saw the activation choose goes as well. The question,
// which stands over the list, names the video that goes.
TEST(DeleteWithActivation, TheVideoChosenWhenDeleteWasPressedGoes)
{
    struct Case
    {
        const char* name;
        When when;
        QString gone;
    };
    const Case cases[] = {
        {"between press and release", When::BetweenPressAndRelease, "other.avi"},
        {"just before the press", When::JustBeforeThePress, "other.avi"},
        {"while the question is up", When::WhileTheQuestionIsUp, "other.avi"},
        {"drawn before the press", When::DrawnBeforeThePress, kNewest},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayPack pack;
        const QStringList videos = {"a.avi", "other.avi", kNewest};
        for (const QString& name : videos)
            pack.Dir().Write("launcher\\capture\\alpha\\" + name, name.toUtf8());
        ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
        const mainwindowtest::Controls controls(pack.form);
        controls.PageControl1->setCurrentWidget(controls.tabVideo);
        QApplication::processEvents(); // the window's first activation, and the page drawn
        auto* list = testsupport::Named<QListWidget>(pack.form, "fileVideo");
        ASSERT_EQ(testsupport::Rows(list), videos);
        ASSERT_EQ(testsupport::SelectedText(list), kNewest);
        testsupport::ClickRow(list, 1);
        QApplication::processEvents();

        QStringList selected_while_asked;
        pack.dialogs->while_shown = [&](const Shown&) {
            selected_while_asked << testsupport::SelectedText(list);
        };
        ClickWithActivation(pack, testsupport::Named<QPushButton>(pack.form, "btnVideoDelete"),
                            c.when);
        pack.dialogs->while_shown = nullptr;

        ASSERT_EQ(pack.dialogs->shown.size(), 1u);
        EXPECT_EQ(pack.dialogs->shown[0].text, "Are you sure to delete " + c.gone + " of Alpha?");
        EXPECT_EQ(selected_while_asked, QStringList{c.gone}) << "the row that goes is selected";
        for (const QString& name : videos)
        {
            EXPECT_EQ(QFile::exists(CaptureFile(pack, "alpha", name)), name != c.gone)
                << name.toStdString();
        }
        EXPECT_FALSE(testsupport::Rows(list).contains(c.gone));
    }
}

// The question over the S'Shots list names the screenshots that go on Yes: those chosen at the
// press, or, once the reset of an activation has been on screen long enough to be seen, the newest
// one it selected.
TEST(DeleteWithActivation, TheQuestionNamesTheScreenshotsThatGo)
{
    struct Case
    {
        const char* name;
        QList<int> rows; // chosen by the user, the first clicked, the others with Ctrl
        When when;
        QString question;
        QStringList gone;
    };
    const Case cases[] = {
        {"one row, while the question is up",
         {5},
         When::WhileTheQuestionIsUp,
         "Are you sure to delete sws_006.png of Alpha?",
         {"sws_006.png"}},
        {"several rows, between press and release",
         {1, 2, 4, 6, 8},
         When::BetweenPressAndRelease,
         "Are you sure to delete sws_002.png, sws_003.png, sws_005.png and 2 more of Alpha?",
         {"sws_002.png", "sws_003.png", "sws_005.png", "sws_007.png", "sws_009.png"}},
        {"a press after the reset was seen",
         {5},
         When::DrawnBeforeThePress,
         "Are you sure to delete sws_010.png of Alpha?",
         {"sws_010.png"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayPack pack;
        pack.Dir().MakeDir("launcher\\capture\\alpha");
        QStringList shots;
        const QDateTime first(QDate(2021, 5, 1), QTime(10, 0));
        for (int n = 1; n <= 10; ++n)
        {
            const QString name = QString("sws_%1.png").arg(n, 3, 10, QChar('0'));
            QImage shot(32, 20, QImage::Format_RGB32);
            shot.fill(QColor(n * 20, 0, 0));
            const QString path = CaptureFile(pack, "alpha", name);
            ASSERT_TRUE(shot.save(path, "PNG"));
            // Listed oldest first, as DOSBox numbers them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(first.addSecs(60 * n), QFileDevice::FileModificationTime));
            shots << name;
        }
        ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
        const mainwindowtest::Controls controls(pack.form);
        controls.PageControl1->setCurrentWidget(controls.tabScreenshot);
        QApplication::processEvents(); // the window's first activation, and the page drawn
        auto* list = testsupport::Named<QListWidget>(pack.form, "fileList");
        ASSERT_EQ(testsupport::Rows(list), shots);
        testsupport::ClickRow(list, c.rows.first());
        for (int row : c.rows.mid(1))
        {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(list->item(row)).center());
        }
        ASSERT_EQ(list->selectedItems().size(), c.rows.size());
        QApplication::processEvents();

        ClickWithActivation(pack, testsupport::Named<QPushButton>(pack.form, "btnDelete"), c.when);

        ASSERT_EQ(pack.dialogs->shown.size(), 1u);
        EXPECT_EQ(pack.dialogs->shown[0].text, c.question);
        for (const QString& name : shots)
        {
            EXPECT_EQ(QFile::exists(CaptureFile(pack, "alpha", name)), !c.gone.contains(name))
                << name.toStdString();
        }
    }
}

// Screenshots chosen in another game than the first go with their companions, although the
// activation between the press and the release took the page back to the first game.
TEST(DeleteWithActivation, TheScreenshotsChosenInTheirGameGoWithTheirCompanions)
{
    PlayPack pack;
    for (const QString game : {"alpha", "beta"})
    {
        pack.Dir().MakeDir("launcher\\capture\\" + game);
        for (const QString base : {"shot_0", "shot_1", "shot_2"})
        {
            QImage shot(320, 200, QImage::Format_RGB32);
            shot.fill(Qt::darkCyan);
            ASSERT_TRUE(shot.save(CaptureFile(pack, game, base + ".png"), "PNG"));
            pack.Dir().Write("launcher\\capture\\" + game + "\\" + base + ".txt", "text");
        }
        pack.Dir().Write("launcher\\capture\\" + game + "\\shot_1_small.png", "thumbnail");
    }
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    const mainwindowtest::Controls controls(pack.form);
    controls.PageControl1->setCurrentWidget(controls.tabScreenshot);
    QApplication::processEvents(); // the window's first activation, and the page drawn
    controls.cmbName2->setCurrentIndex(1);
    emit controls.cmbName2->activated(1);
    auto* list = testsupport::Named<QListWidget>(pack.form, "fileList");
    ASSERT_EQ(testsupport::Rows(list).size(), 3);
    const QStringList chosen = {testsupport::RowText(list, 0), testsupport::RowText(list, 1)};
    const QString kept = testsupport::RowText(list, 2);
    testsupport::ClickRow(list, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(list->selectedItems().size(), 2);
    QApplication::processEvents();

    QStringList shown_while_asked;
    pack.dialogs->while_shown = [&](const Shown&) {
        shown_while_asked << controls.cmbName2->currentText();
        for (QListWidgetItem* item : list->selectedItems())
            shown_while_asked << item->text();
    };
    ClickWithActivation(pack, testsupport::Named<QPushButton>(pack.form, "btnDelete"),
                        When::BetweenPressAndRelease);

    EXPECT_EQ(pack.dialogs->Messages(), QStringList());
    EXPECT_EQ(shown_while_asked, QStringList({controls.cmbName2->itemText(1)}) + chosen);
    for (const QString game : {"alpha", "beta"})
    {
        for (const QString base : {"shot_0", "shot_1", "shot_2"})
        {
            const bool gone = game == "beta" && chosen.contains(base + ".png");
            EXPECT_EQ(QFile::exists(CaptureFile(pack, game, base + ".png")), !gone)
                << (game + "/" + base).toStdString();
            EXPECT_EQ(QFile::exists(CaptureFile(pack, game, base + ".txt")), !gone)
                << (game + "/" + base).toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(CaptureFile(pack, "beta", "shot_1_small.png")));
    EXPECT_TRUE(QFile::exists(CaptureFile(pack, "alpha", "shot_1_small.png")));
    EXPECT_EQ(testsupport::Rows(list), QStringList({kept}));
}

// A box on the S'Shots or Videos page closes, and the main window's activation takes the page back
// to the first game and its newest file, which every game has under the same name. A Delete
// pressed once that has been seen asks about the first game's file, and the question says so.
TEST(DeleteWithActivation, TheQuestionNamesTheGameWhenABoxTookThePageToTheFirstGame)
{
    struct Case
    {
        const char* name;
        const char* page;
        const char* game_list;
        const char* list;
        const char* button;            // the button whose box comes first
        QString extension;             // of the files every game has
        std::optional<QString> answer; // of the box's input, when it asks
        QString message;               // the box that closes
        const char* delete_button;
    };
    const Case cases[] = {
        {"Videos: a rename cancelled", "tabVideo", "cmbName4", "fileVideo", "btnVideoRename",
         ".avi", std::nullopt, "Filename is invalid.", "btnVideoDelete"},
        {"S'Shots: browsing a game without screenshots", "tabScreenshot", "cmbName2", "fileList",
         "btbBlowser", ".png", std::nullopt, "Currently no screenshot.", "btnDelete"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayPack pack;
        for (const QString game : {"alpha", "beta"})
        {
            pack.Dir().MakeDir("launcher\\capture\\" + game);
            for (int n = 0; n < 4; ++n)
            {
                const QString path = CaptureFile(
                    pack, game, QString("sws_%1").arg(n, 3, 10, QChar('0')) + c.extension);
                QImage shot(32, 20, QImage::Format_RGB32);
                shot.fill(Qt::darkCyan);
                ASSERT_TRUE(shot.save(path, "PNG"));
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2021, 5, 1), QTime(10, n)),
                                             QFileDevice::FileModificationTime));
            }
        }
        ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
        const mainwindowtest::Controls controls(pack.form);
        controls.PageControl1->setCurrentWidget(testsupport::Named<QWidget>(pack.form, c.page));
        QApplication::processEvents(); // the window's first activation, and the page drawn
        auto* games = testsupport::Named<QComboBox>(pack.form, c.game_list);
        auto* list = testsupport::Named<QListWidget>(pack.form, c.list);
        // Beta's first file for the Videos page; a game without files for the browser.
        const bool to_beta = QString(c.page) == "tabVideo";
        const int game = to_beta ? 1 : 2;
        games->setCurrentIndex(game);
        emit games->activated(game);
        if (to_beta)
            testsupport::ClickRow(list, 0);

        pack.dialogs->input_answers = {c.answer};
        pack.dialogs->while_shown = [&pack, &c](const Shown& box) {
            if (box.text == c.message)
                FocusBackTo(pack.form, OwnWindowTakesTheFocus());
        };
        QTest::mouseClick(testsupport::Named<QPushButton>(pack.form, c.button), Qt::LeftButton);
        pack.dialogs->while_shown = nullptr;
        ASSERT_EQ(pack.dialogs->Messages(), QStringList{c.message});
        ASSERT_EQ(games->currentIndex(), 0) << "the page went back to the first game";
        ASSERT_EQ(testsupport::SelectedText(list), "sws_003" + c.extension);

        // Seen, then Delete.
        pack.form->repaint();
        QTest::qWait(2 * state::ChoiceAtPress<int>::kNoticeMs);
        pack.dialogs->shown.clear();
        pack.dialogs->yes_no_answers = {Answer::No};
        QTest::mouseClick(testsupport::Named<QPushButton>(pack.form, c.delete_button),
                          Qt::LeftButton);
        ASSERT_EQ(pack.dialogs->shown.size(), 1u);
        EXPECT_EQ(pack.dialogs->shown[0].text,
                  "Are you sure to delete sws_003" + c.extension + " of Alpha?");
    }
}

} // namespace
