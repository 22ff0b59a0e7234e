#include "levels/ui/frm_prince_color.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/ui/keyboard_focus.h"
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
