#include "app/program_windows.h"
#include "captures/ui/frm_album_color.h"
#include "captures/ui/frm_open_project.h"
#include "launcher/ui/frm_amiga.h"
#include "launcher/ui/frm_dos_box_hotkey.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/frm_omf_option.h"
#include "launcher/ui/frm_veze_option.h"
#include "levels/ui/frm_certi.h"
#include "levels/ui/frm_options_for_level_mirroring.h"
#include "levels/ui/frm_randomness.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/launcher/ui/play_fixture.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/keyboard_focus.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testsupport::Named;

// A key as the user presses it: to the control that has the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "nothing has the focus";
    QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
}

QString FocusName()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() + " (" + focused->metaObject()->className() + ")"
                   : QString("nothing");
}

// Whether the style draws the focus on control: it has it, and its window shows focus frames.
bool FocusDrawn(const QWidget* control)
{
    QStyleOption option;
    option.initFrom(control);
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

// The program's windows started on a pack, the main window shown and active.
class MainWindowKeys : public ::testing::Test
{
protected:
    // On a fixture pack (Replays and Help hidden).
    void StartOnFixture()
    {
        m_pack = std::make_unique<testsupport::FixturePack>();
        Enter(m_pack->Root());
    }

    // On a copy of a demo pack built beside the tests.
    void StartOnCopyOf(const QString& built)
    {
        m_copy = std::make_unique<testsupport::TempDir>();
        ASSERT_EQ(QProcess::execute("cp", {"-a", built + "/.", m_copy->Path()}), 0) << "build it";
        Enter(m_copy->Path());
    }

    mainwindowtest::Controls C() const { return mainwindowtest::Controls(m_window); }
    QTabWidget* Pages() const { return C().PageControl1; }
    QString PageShown() const { return Pages()->tabText(Pages()->currentIndex()); }

    void Focus(QWidget* control)
    {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control) << FocusName().toStdString();
    }

    platform::dialogs::ScriptedDialogsScope m_dialogs;
    std::unique_ptr<testsupport::FixturePack> m_pack;
    std::unique_ptr<testsupport::TempDir> m_copy;
    std::unique_ptr<testsupport::CurrentDirGuard> m_cwd;
    std::unique_ptr<app::ProgramWindows> m_windows;
    launcher::TfrmMain* m_window = nullptr;

private:
    void Enter(const QString& root)
    {
        m_cwd = std::make_unique<testsupport::CurrentDirGuard>(root);
        state::ResetSharedState();
        m_windows = std::make_unique<app::ProgramWindows>();
        ASSERT_TRUE(m_windows->Start({})) << m_dialogs->Messages().join('|').toStdString();
        m_window = m_windows->Registry().frmMain;
        m_windows->ShowMainWindow();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
};

TEST_F(MainWindowKeys, PageKeysTurnTheMainWindowsPagesNeverTheFocusedSetting)
{
    StartOnFixture();
    struct Case
    {
        const char* from;    // the page shown
        const char* control; // the control that has the focus there
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
        const char* focus; // the control that has it then
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
    // Replays and Help are hidden on this pack. The tab bar takes the focus, and the next arrow
    // key moves on between the pages, but where the page that comes up puts it itself (the
    // screenshot list).
    const Case cases[] = {
        {"Setup", "cmbSSize", Qt::Key_PageDown, ctrl, "S'Shots", "fileList"},
        {"Setup", "cmbSSize", Qt::Key_Tab, ctrl, "S'Shots", "fileList"},
        {"Setup", "cmbSSize", Qt::Key_PageUp, ctrl, "About", "tabs"},
        {"Setup", "cmbSSize", Qt::Key_Backtab, ctrl_shift, "About", "tabs"},
        {"Setup", "cmbCycle", Qt::Key_Tab, ctrl_shift, "About", "tabs"},
        {"S'Shots", "cmbName2", Qt::Key_PageDown, ctrl, "Videos", "tabs"},
        {"Videos", "cmbName4", Qt::Key_PageUp, ctrl, "S'Shots", "fileList"},
        {"About", "memAbout", Qt::Key_Tab, ctrl, "Setup", "tabs"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.from) + " " + c.control + " -> " + c.to);
        for (int i = 0; i < Pages()->count(); ++i)
        {
            if (Pages()->tabText(i) == c.from)
                Pages()->setCurrentIndex(i);
        }
        auto* control = Named<QWidget>(m_window, c.control);
        Focus(control);
        auto* list = qobject_cast<QComboBox*>(control);
        const int value = list ? list->currentIndex() : -1;

        Press(c.key, c.modifiers);
        EXPECT_EQ(PageShown(), c.to);
        if (list)
        {
            EXPECT_EQ(list->currentIndex(), value) << "the setting changed";
        }
        QWidget* focus =
            QString(c.focus) == "tabs" ? Pages()->tabBar() : Named<QWidget>(m_window, c.focus);
        EXPECT_EQ(QApplication::focusWidget(), focus) << FocusName().toStdString();
        EXPECT_TRUE(FocusDrawn(focus));
    }
}

TEST_F(MainWindowKeys, PageKeysTurnTheInnermostPageControlThatHasAnotherPage)
{
    StartOnFixture();
    QTabWidget* documents = Named<QTabWidget>(m_window, "PageControl2");
    Pages()->setCurrentWidget(C().TabSheet9);
    documents->setCurrentIndex(0);
    Focus(C().fileManual);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(documents->tabText(documents->currentIndex()), "Review");
    EXPECT_EQ(PageShown(), "Info");
    EXPECT_EQ(QApplication::focusWidget(), documents->tabBar());

    // The Videos page's own page control has one page: the main window's pages turn.
    Pages()->setCurrentWidget(C().tabVideo);
    Focus(Named<QWidget>(m_window, "fileVideo"));
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(PageShown(), "Info");
}

TEST_F(MainWindowKeys, TheKeyboardAndTheWheelPassOverTheHiddenReplaysPage)
{
    StartOnCopyOf(QUORVID_BINARY_DIR "/packs/demo");
    ASSERT_FALSE(Pages()->isTabVisible(Pages()->indexOf(C().tabMovie)));
    QTabBar* tabs = Pages()->tabBar();
    // As a user finds the fault: Shift+Tab from the game list to the tab bar, Right (the
    // screenshot list takes the focus as its page shows), Shift+Tab twice, Right.
    Focus(C().cmbName);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), tabs) << FocusName().toStdString();
    Press(Qt::Key_Right);
    EXPECT_EQ(PageShown(), "S'Shots");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), tabs) << FocusName().toStdString();
    Press(Qt::Key_Right);
    EXPECT_EQ(PageShown(), "Videos");

    struct Step
    {
        int key;
        const char* to;
    };
    const Step steps[] = {
        {Qt::Key_Right, "Info"},   {Qt::Key_Left, "Videos"}, {Qt::Key_Left, "S'Shots"},
        {Qt::Key_Right, "Videos"}, {Qt::Key_End, "About"},   {Qt::Key_Right, "About"},
        {Qt::Key_Home, "Setup"},   {Qt::Key_Left, "Setup"},
    };
    for (const Step& step : steps)
    {
        Focus(tabs);
        Press(step.key);
        EXPECT_EQ(PageShown(), step.to) << QKeySequence(step.key).toString().toStdString();
    }

    Pages()->setCurrentWidget(C().tabScreenshot);
    const QPoint over_tabs = tabs->tabRect(0).center();
    testsupport::TurnWheel(tabs, over_tabs, -1); // towards the user: the next page
    EXPECT_EQ(PageShown(), "Videos");
    testsupport::TurnWheel(tabs, over_tabs, 1);
    EXPECT_EQ(PageShown(), "S'Shots");

    // The page keys too, from the tab bar as from a control of the page.
    Focus(tabs);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(PageShown(), "Videos");
    Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(PageShown(), "S'Shots");
}

// A page chosen from its tab with the mouse leaves the focus on the tab bar, as a Windows page
// control takes it: the focus on the page going away went to the first control of the page
// coming up, and the next arrow key changed its game.
TEST_F(MainWindowKeys, APageChosenWithTheMouseLeavesTheFocusOnTheTabBar)
{
    StartOnFixture();
    QTabBar* tabs = Pages()->tabBar();
    struct Case
    {
        QWidget* from;
        const char* focus; // on the page shown first
        const char* to;
        bool wheel; // a turn towards the user, else a click on the tab
    };
    const Case cases[] = {
        {C().tabVideo, "fileVideo", "Setup", false},
        {C().TabSheet1, "btnRun", "Info", false},
        {C().tabVideo, "fileVideo", "Info", true},
        {C().TabSheet9, "fileManual", "About", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.focus) + " -> " + c.to + (c.wheel ? " by the wheel" : ""));
        Pages()->setCurrentWidget(c.from);
        Focus(Named<QWidget>(m_window, c.focus));
        int tab = 0;
        while (Pages()->tabText(tab) != c.to)
            ++tab;
        if (c.wheel)
            testsupport::TurnWheel(tabs, tabs->tabRect(tab).center(), -1);
        else
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        ASSERT_EQ(PageShown(), c.to);
        EXPECT_EQ(QApplication::focusWidget(), tabs) << FocusName().toStdString();
        Press(Qt::Key_Down);
        for (const QComboBox* games : {C().cmbName, C().cmbName3})
            EXPECT_EQ(games->currentIndex(), 0) << games->objectName().toStdString();
    }
}

TEST_F(MainWindowKeys, EnterPressesTheFocusedButtonOfEveryDialog)
{
    StartOnFixture();
    const state::WindowRegistry& windows = m_windows->Registry();
    captures::TfrmAlbumColor album_settings; // made anew for each album
    struct Case
    {
        QDialog* dialog;
        const char* button;
        int key;
        int result; // what the dialog answers
    };
    const int ok = QDialog::Accepted;
    const int cancel = QDialog::Rejected;
    const Case cases[] = {
        {windows.frmDOSBoxHotkey, "btnRun", Qt::Key_Return, ok},
        {windows.frmAmiga, "btnRun", Qt::Key_Return, ok},
        {windows.frmAmiga, "btnDefault", Qt::Key_Enter, cancel},
        {windows.frmVEZEOption, "btnDefault", Qt::Key_Return, cancel},
        {windows.frmOMFOption, "btnRun", Qt::Key_Return, ok},
        {windows.frmRandomness, "btnCancel", Qt::Key_Return, cancel},
        {windows.frmOptionsForLevelMirroring, "btnRun", Qt::Key_Return, ok},
        {windows.frmCerti, "btnCancel", Qt::Key_Return, cancel},
        {windows.frmOpenProject, "btnCancel", Qt::Key_Return, cancel},
        // A dialog with a default button: Enter on another focused button presses that one.
        {&album_settings, "btnCancel", Qt::Key_Return, cancel},
    };
    for (const Case& c : cases)
    {
        ASSERT_NE(c.dialog, nullptr);
        SCOPED_TRACE(c.dialog->objectName().toStdString() + " " + c.button);
        bool closed = false;
        testsupport::OnNextModalWidget([&c, &closed](QWidget* modal) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            auto* button = Named<QPushButton>(modal, c.button);
            button->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(QApplication::focusWidget(), button) << FocusName().toStdString();
            Press(c.key);
            closed = !modal->isVisible();
            if (!closed)
                static_cast<QDialog*>(modal)->reject();
        });
        const int result = c.dialog->exec();
        EXPECT_TRUE(closed) << "Enter did not close the dialog";
        if (closed)
        {
            EXPECT_EQ(result, c.result);
        }
    }
}

TEST_F(MainWindowKeys, EnterOnTheHotkeysButtonOpensTheHotkeysAndTabLeavesTheirNotes)
{
    StartOnFixture();
    Focus(C().btnDOSBoxHotkey);
    bool shown = false;
    testsupport::OnNextModalWidget(
        [&shown](QWidget* modal) {
            shown = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            auto* notes = Named<QPlainTextEdit>(modal, "Memo1");
            notes->setFocus(Qt::TabFocusReason);
            const QString text = notes->toPlainText();
            Press(Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), notes);
            EXPECT_EQ(notes->toPlainText(), text);
            static_cast<QDialog*>(modal)->reject();
        },
        "frmDOSBoxHotkey");
    Press(Qt::Key_Return);
    EXPECT_TRUE(shown);
}

// The window comes up with the focus drawn on the game list, which takes the arrow keys and the
// wheel; the hotkeys open from their button with it drawn on their first key (the kit's list frames
// the focus on its current row only), where the next key moves among the keys.
TEST_F(MainWindowKeys, TheWindowAndItsHotkeysOpenWithTheFocusDrawn)
{
    StartOnFixture();
    EXPECT_EQ(QApplication::focusWidget(), C().cmbName) << FocusName().toStdString();
    EXPECT_TRUE(FocusDrawn(C().cmbName));

    Focus(C().btnDOSBoxHotkey);
    bool shown = false;
    testsupport::OnNextModalWidget(
        [&shown](QWidget* modal) {
            shown = true;
            auto* hotkeys = static_cast<launcher::TfrmDOSBoxHotkey*>(modal);
            ASSERT_TRUE(testsupport::WaitUntilActive(hotkeys));
            EXPECT_EQ(QApplication::focusWidget(), hotkeys->lstList->List())
                << FocusName().toStdString();
            EXPECT_TRUE(FocusDrawn(hotkeys->lstList->List()));
            EXPECT_EQ(hotkeys->lstList->ItemIndex(), 0);
            Press(Qt::Key_Down);
            EXPECT_EQ(hotkeys->lstList->ItemIndex(), 1);
            hotkeys->reject();
        },
        "frmDOSBoxHotkey");
    Press(Qt::Key_Return);
    EXPECT_TRUE(shown);
}

// After a dialog on the way to Play is cancelled the focus is on Play, drawn: never on the game
// list, where the next arrow key would change the game.
TEST(PlayFocus, ACancelledDialogOnTheWayToPlayLeavesTheFocusOnPlay)
{
    struct Case
    {
        const char* how;
        std::function<void(launcher::TfrmMain*)> press;
    };
    const Case cases[] = {
        {"Play clicked",
         [](launcher::TfrmMain* window) {
             QTest::mouseClick(mainwindowtest::Controls(window).btnRun, Qt::LeftButton);
         }},
        {"Enter in the game list",
         [](launcher::TfrmMain* window) {
             mainwindowtest::Controls(window).cmbName->setFocus(Qt::MouseFocusReason);
             Press(Qt::Key_Return);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        playtest::PlayPack pack;
        ASSERT_TRUE(pack.Start());
        pack.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pack.form));
        const mainwindowtest::Controls controls(pack.form);
        controls.cmbSSize->setCurrentIndex(2); // a window: no full-screen notice
        testsupport::OnNextModal<launcher::TfrmVEZEOption>(
            [](launcher::TfrmVEZEOption* dialog) { dialog->btnDefault->click(); });
        c.press(pack.form);
        // The window manager activates the main window again once the dialog has gone.
        pack.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pack.form));
        EXPECT_EQ(QApplication::focusWidget(), controls.btnRun) << FocusName().toStdString();
        EXPECT_TRUE(FocusDrawn(controls.btnRun));
        EXPECT_FALSE(pack.DosBoxRan());

        // The next arrow key leaves the game as it was.
        Press(Qt::Key_Down);
        EXPECT_EQ(controls.cmbName->currentIndex(), 0);
    }
}

// The window coming back from one of the program's own windows (a box or dialog closing) leaves
// the focus where the user left it: the game list took it on every activation, and on another
// page the next keys went to a game list nobody saw.
TEST_F(MainWindowKeys, AnActivationLeavesTheFocusWhereTheUserLeftIt)
{
    StartOnFixture();
    // The first activation, the window coming up: the game list has the focus.
    EXPECT_EQ(QApplication::focusWidget(), C().cmbName) << FocusName().toStdString();

    struct Case
    {
        QWidget* page;
        const char* control;
    };
    const Case cases[] = {
        {C().tabVideo, "fileVideo"},
        {C().TabSheet9, "fileManual"},
        {C().TabSheet1, "btnDOSBoxHotkey"},
        {C().TabSheet1, "cmbSSize"},
    };
    QWidget other;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.control);
        Pages()->setCurrentWidget(c.page);
        QWidget* control = Named<QWidget>(m_window, c.control);
        Focus(control);
        // Another window of ours comes and goes.
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
        EXPECT_EQ(QApplication::focusWidget(), control) << FocusName().toStdString();
        Press(Qt::Key_Down);
        for (const QComboBox* games : {C().cmbName, C().cmbName2, C().cmbName3, C().cmbName4})
            EXPECT_EQ(games->currentIndex(), 0) << games->objectName().toStdString();
    }
}

} // namespace
