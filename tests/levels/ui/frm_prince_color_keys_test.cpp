#include "levels/ui/frm_prince_color.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/ui/keyboard_focus.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The wheel turned over the spikes list of the Tweak tab: a choice changes only when its list has
// the focus, and Esc (which keeps the choices on disk) keeps what the user chose.
TEST(PrinceColorWheel, TheSpikesChangeByTheWheelOnlyWithTheFocus)
{
    poptest::PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    const QByteArray defaults = "1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"; // spikes: line 3, "Normal"

    struct Case
    {
        const char* focus; // the control that has the focus while the wheel turns
        int spikes;        // the list's choice after one turn towards the user
    };
    const Case cases[] = {{"chkDeco", 0}, {"cmbSpikes", 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.focus);
        pack.Write("launcher\\tweak.ini", defaults);
        levels::TfrmPrinceColor* window = windows.ShowOptionsWindow(0);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->tabGraphics->setCurrentWidget(window->tshTweak);
        auto* focus = testsupport::Named<QWidget>(window, c.focus);
        focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(window->cmbSpikes->currentText(), "Normal Spikes");

        testsupport::TurnWheel(window->cmbSpikes, window->cmbSpikes->rect().center(), -1);
        EXPECT_EQ(window->cmbSpikes->currentIndex(), c.spikes);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(pack.Read("launcher\\tweak.ini").split('\n').value(2).trimmed(),
                  QByteArray::number(c.spikes));
    }
}

// The window opens with the focus drawn where the next key does no harm: on the graphics sets the
// upper pages show, where Enter plays as the window's own Enter does and the keys move among the
// sets the user sees; on a page without a list (Tweak, the only upper page in Mac mode), on the
// upper tab bar, where the keys turn pages and change no choice. The program keeps one window for
// every run; each showing puts the focus there again, wherever the last one left it.
TEST(PrinceColorKeys, OpensWithTheFocusDrawnOnTheShownSetsElseOnTheUpperTabBar)
{
    poptest::PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    levels::TfrmPrinceColor* window = windows.Make().frmPrinceColor;
    window->EnsureControls();
    struct Run
    {
        const char* name;
        int environment;
        QWidget* upper_page; // the upper page the last run left
        QWidget* focus;
        bool enter_plays;
    };
    const Run runs[] = {
        {"Dungeon", 0, window->tshDungeon, window->lstDungeon->focusProxy(), true},
        {"Character", 0, window->tshCharacter, window->lstCharacter->focusProxy(), true},
        {"Tweak", 0, window->tshTweak, window->tabGraphics->tabBar(), false},
        {"Mac mode", 3, window->tshDungeon, window->tabGraphics->tabBar(), false},
    };
    for (const Run& run : runs)
    {
        SCOPED_TRACE(run.name);
        state::shared().Settings.EnvironmentIndex = static_cast<std::uint8_t>(run.environment);
        state::shared().GameIndex = 0;
        state::shared().DialogResult = "CANCEL";
        window->tabGraphics->setCurrentWidget(run.upper_page);
        // The focus the last showing left on Play.
        window->btnRun->setFocus(Qt::TabFocusReason);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(testsupport::WaitUntilActive(window));
        EXPECT_EQ(QApplication::focusWidget(), run.focus);
        EXPECT_TRUE(testsupport::DrawsKeyboardFocus(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(window->isVisible(), !run.enter_plays);
        EXPECT_EQ(state::shared().DialogResult, run.enter_plays ? "OK" : "CANCEL");
        if (window->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
}

// In Mac mode the custom slot's lower pages show "Custom Games Setup" and "Mac": the tab bar's
// keys, the page keys and the wheel over the tab bar go between these two, never to the hidden
// Cheats or Save File Edit, whose controls would show under the "Mac" tab.
TEST(PrinceColorKeys, InMacModeTheLowerTabBarReachesOnlyTheShownPages)
{
    poptest::PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    state::shared().Settings.EnvironmentIndex = 3;
    levels::TfrmPrinceColor* window = windows.ShowOptionsWindow(pack.CustomSlot());
    window->activateWindow();
    ASSERT_TRUE(testsupport::WaitUntilActive(window));
    QTabWidget* pages = window->tabModes;
    ASSERT_EQ(pages->currentWidget(), window->tshMac);
    pages->tabBar()->setFocus(Qt::TabFocusReason);

    struct Step
    {
        Qt::Key key; // Qt::Key_unknown: a wheel turn over the tab bar
        Qt::KeyboardModifiers modifiers;
        int notches; // away from the user: the page before
        QWidget* page;
    };
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 0, window->tshCustom},
        {Qt::Key_Left, Qt::NoModifier, 0, window->tshCustom},
        {Qt::Key_Right, Qt::NoModifier, 0, window->tshMac},
        {Qt::Key_Right, Qt::NoModifier, 0, window->tshMac},
        {Qt::Key_Home, Qt::NoModifier, 0, window->tshCustom},
        {Qt::Key_End, Qt::NoModifier, 0, window->tshMac},
        {Qt::Key_PageDown, Qt::ControlModifier, 0, window->tshCustom},
        {Qt::Key_PageUp, Qt::ControlModifier, 0, window->tshMac},
        {Qt::Key_Tab, Qt::ControlModifier, 0, window->tshCustom},
        {Qt::Key_unknown, Qt::NoModifier, -1, window->tshMac},
        {Qt::Key_unknown, Qt::NoModifier, -1, window->tshMac},
        {Qt::Key_unknown, Qt::NoModifier, 1, window->tshCustom},
        {Qt::Key_unknown, Qt::NoModifier, 1, window->tshCustom},
    };
    int number = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE("step " + std::to_string(++number));
        if (step.key == Qt::Key_unknown)
        {
            QTabBar* bar = pages->tabBar();
            testsupport::TurnWheel(bar, bar->tabRect(bar->currentIndex()).center(), step.notches);
        }
        else
        {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        }
        EXPECT_EQ(pages->currentWidget(), step.page);
        EXPECT_TRUE(pages->isTabVisible(pages->currentIndex()));
        EXPECT_EQ(QApplication::focusWidget(), pages->tabBar());
    }
}

// Enter on a focused button presses it, as Space does, on both page controls and below them, and
// in the dialogs the buttons open; the window's own Enter (Play) does not run instead.
TEST(PrinceColorKeys, EnterPressesTheFocusedButton)
{
    poptest::PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    levels::TfrmPrinceColor* window = windows.ShowOptionsWindow(pack.CustomSlot());
    window->activateWindow();
    ASSERT_TRUE(testsupport::WaitUntilActive(window));
    window->tabGraphics->setCurrentWidget(window->tshTweak);
    window->tabModes->setCurrentWidget(window->tshCustom);

    struct Case
    {
        QPushButton* button;
        const char* opens; // the dialog it opens, left by Enter on its Cancel button
    };
    const Case cases[] = {
        {window->btnMirroringOption, "frmOptionsForLevelMirroring"},
        {window->btnBrowse, "frmCustomList"},
        {window->btnCopyFrom, "frmCopyFrom"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.opens);
        bool shown = false;
        testsupport::OnNextModalWidget(
            [&shown](QWidget* dialog) {
                shown = true;
                ASSERT_TRUE(testsupport::WaitUntilActive(dialog));
                auto* cancel = dialog->findChild<QPushButton*>("btnCancel");
                ASSERT_NE(cancel, nullptr);
                for (int tab = 0; tab < 8 && QApplication::focusWidget() != cancel; ++tab)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), cancel);
                QTest::keyClick(cancel, Qt::Key_Return);
                EXPECT_FALSE(dialog->isVisible());
            },
            c.opens);
        window->activateWindow();
        ASSERT_TRUE(testsupport::WaitUntilActive(window));
        c.button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    }

    dialogs->yes_no_answers.push_back(platform::dialogs::Answer::No);
    window->activateWindow();
    ASSERT_TRUE(testsupport::WaitUntilActive(window));
    window->btnStartCheat->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(dialogs->shown.size(), 1U);
    EXPECT_EQ(dialogs->shown[0].kind, "yesno");
    EXPECT_EQ(state::shared().CheatModeActive, 0);

    window->btnDefault->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
}

// The page keys turn the page control around the focus; with the focus on the window itself or on
// a button below the pages, the upper pages turn.
TEST(PrinceColorKeys, PageKeysTurnThePagesAroundTheFocusElseTheUpperOnes)
{
    poptest::PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    levels::TfrmPrinceColor* window = windows.ShowOptionsWindow(0);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    struct Case
    {
        QWidget* focus;
        QTabWidget* turned;
    };
    const Case cases[] = {
        {window, window->tabGraphics},
        {window->btnRun, window->tabGraphics},
        {window->memCheatKeys, window->tabModes},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.focus->objectName().toStdString());
        window->tabGraphics->setCurrentIndex(0);
        window->tabModes->setCurrentIndex(0);
        c.focus->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        QTest::keyClick(c.focus, Qt::Key_Tab, Qt::ControlModifier);
        QTabWidget* other =
            c.turned == window->tabGraphics ? window->tabModes : window->tabGraphics;
        EXPECT_EQ(c.turned->currentIndex(), 1);
        EXPECT_EQ(other->currentIndex(), 0);
    }
}

} // namespace
