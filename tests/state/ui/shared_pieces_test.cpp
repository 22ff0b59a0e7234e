/*
 * Tests the shared UI helpers of the state layer with Qt and GoogleTest. The helpers covered are
 * scope guards that hide the main window or show a progress window and undo it on every way out,
 * dialogs that activate once per showing and build their controls lazily, focus given before a
 * dialog shows, and the widget factory. Each test builds its widgets on the stack, so parents
 * delete their children when the test ends. Errors are thrown as platform::EInOutError to show
 * that the guards restore state while the stack unwinds.
 */
#include "platform/errors.h"
#include "platform/ui/dialogs.h"
#include "state/ui/activated_dialog.h"
#include "state/ui/hidden_application_window.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/shown_while_in_scope.h"
#include "state/ui/widget_factory.h"
#include "tests/support/ui/fake_main_window.h"
#include "tests/support/ui/keyboard_focus.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The first scope is left by an exception and the second by normal exit after an explicit Restore.
// The fake records each call, so a list of exactly Hide then Restore shows that leaving the second
// scope does not restore again.
TEST(HiddenApplicationWindow, RestoresOnEveryWayOutAndOnlyOnce)
{
    testsupport::FakeMainWindow main;
    main.widget.show();
    int timers_restarted = 0;
    try
    {
        // The second argument is a callback that is counted here; leaving by the exception must
        // run it exactly once.
        const state::HiddenApplicationWindow hidden(main,
                                                    [&timers_restarted] { ++timers_restarted; });
        EXPECT_FALSE(main.widget.isVisible());
        throw platform::EInOutError("run failed");
    }
    catch (const platform::EInOutError&)
    {
    }
    EXPECT_TRUE(main.widget.isVisible());
    EXPECT_EQ(timers_restarted, 1);

    // The record is cleared so that the second scope's calls are compared on their own.
    main.calls.clear();
    {
        state::HiddenApplicationWindow hidden(main);
        hidden.Restore(); // before a notice the user must see
        EXPECT_TRUE(main.widget.isVisible());
    }
    EXPECT_EQ(main.calls, QStringList({"Hide", "Restore"}));
}

// The widget is declared outside the try so that its visibility can still be checked after the
// guard has unwound.
TEST(ShownWhileInScope, ShowsTheWindowAndHidesItOnEveryWayOut)
{
    QWidget progress;
    try
    {
        const state::ShownWhileInScope shown(&progress);
        EXPECT_TRUE(progress.isVisible());
        throw platform::EInOutError("copy failed");
    }
    catch (const platform::EInOutError&)
    {
    }
    EXPECT_FALSE(progress.isVisible());
    // Built with nullptr, the guard must do nothing, both here and when it is destroyed at the end
    // of the test.
    const state::ShownWhileInScope nothing(nullptr); // a step without its window
}

// Counts its activations; the second one fails with a run-time error.
class CountingDialog : public state::ActivatedDialog
{
public:
    // Only the second activation throws, so the first showing succeeds and the later one shows how
    // the base class handles an error raised inside FormActivate.
    void FormActivate() override
    {
        ++activations;
        if (activations == 2)
            throw platform::EInOutError("activation failed");
    }
    int activations = 0;
};

TEST(ActivatedDialog, ActivatesOncePerShowingInsideTheGuard)
{
    // The scripted dialogs scope collects the messages shown, which Messages() returns later, so
    // the error from the failing activation can be compared as text.
    platform::dialogs::ScriptedDialogsScope dialogs;
    CountingDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.activations, 1);
    // A window over it and back: no new showing.
    {
        // Another window takes the activation and then hands it back. The count staying at 1 shows
        // that FormActivate follows showings, not window activations.
        QWidget over;
        over.show();
        QApplication::processEvents();
        over.close();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    EXPECT_EQ(dialog.activations, 1);
    // Hiding and showing again counts as a new showing, so FormActivate runs a second time and
    // throws.
    dialog.hide();
    dialog.show(); // the failing activation is shown, the dialog stays up
    EXPECT_EQ(dialog.activations, 2);
    EXPECT_EQ(dialogs->Messages(), QStringList{"activation failed"});
    EXPECT_TRUE(dialog.isVisible());
}

// A dialog given its focus before it shows (one that makes its controls in its constructor) opens
// with the focus drawn: Qt clears the window's mark of a keyboard focus change as it shows it.
TEST(KeyboardFocus, ADialogGivenItsFocusBeforeItShowsOpensWithItDrawn)
{
    QDialog dialog;
    QListWidget* choices = state::MakeListBox(&dialog, "choices", {"a", "b"}, {0, 0, 100, 60});
    state::MakeButton(&dialog, "btnOk", "OK", {0, 70, 80, 26});
    // Focus is given while the dialog is still hidden, before show; this order is the case under
    // test.
    state::GiveKeyboardFocus(choices);
    dialog.show();
    dialog.activateWindow();
    // focusWidget only means something once the dialog is active, so a failed wait stops the test
    // here.
    ASSERT_TRUE(testsupport::WaitUntilActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), choices);
    EXPECT_TRUE(testsupport::DrawsKeyboardFocus(choices));
}

// Makes one label as its controls and counts how often it made them.
class LazyCountingDialog : public state::ActivatedDialog
{
public:
    // Records whether BuildControls had already run when activation came, judged by whether label
    // is set.
    void FormActivate() override { activated_with_controls = label != nullptr; }

    QLabel* label = nullptr;
    int builds = 0;
    bool activated_with_controls = false;

protected:
    void BuildControls() override
    {
        ++builds;
        label = new QLabel("made", this);
    }
};

TEST(LazyDialog, MakesItsControlsOnceJustBeforeItIsFirstShown)
{
    // Each way a QDialog can first be shown (show, open and exec) must build the controls exactly
    // once, before FormActivate runs.
    const struct
    {
        const char* name;
        std::function<void(LazyCountingDialog&)> first_show;
    } ways[] = {
        {"show", [](LazyCountingDialog& d) { d.show(); }},
        {"open", [](LazyCountingDialog& d) { d.open(); }},
        {"exec",
         [](LazyCountingDialog& d) {
             // exec runs a modal loop. The zero-delay timer accepts the dialog from inside that
             // loop so that exec returns.
             QTimer::singleShot(0, &d, &QDialog::accept);
             d.exec();
         }},
    };
    for (const auto& way : ways)
    {
        LazyCountingDialog dialog;
        EXPECT_EQ(dialog.builds, 0) << way.name;
        EXPECT_FALSE(dialog.ControlsBuilt()) << way.name;
        way.first_show(dialog);
        EXPECT_EQ(dialog.builds, 1) << way.name;
        EXPECT_TRUE(dialog.activated_with_controls) << way.name;
        // Hiding, showing again and an explicit EnsureControls must all leave builds at 1.
        dialog.hide();
        dialog.show();
        dialog.EnsureControls();
        EXPECT_EQ(dialog.builds, 1) << way.name;
        EXPECT_TRUE(dialog.label->isVisible()) << way.name;
    }
    // Code that needs the controls before the first showing asks for them.
    LazyCountingDialog dialog;
    // On a dialog never shown, EnsureControls builds the controls without showing it, and the
    // later show must not build them again.
    dialog.EnsureControls();
    EXPECT_EQ(dialog.builds, 1);
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_EQ(dialog.builds, 1);
}

TEST(WidgetFactory, AStandardIconIsLookedUpWhenTheButtonFirstShows)
{
    QWidget window;
    auto* button = new QToolButton(&window);
    // Right after the call the icon is still null. It is set once the window shows and is
    // compared, as a 16-pixel image, with the window style's own icon.
    state::SetStandardIconWhenShown(button, QStyle::SP_DirOpenIcon);
    EXPECT_TRUE(button->icon().isNull());
    window.show();
    ASSERT_FALSE(button->icon().isNull());
    const QIcon folder = window.style()->standardIcon(QStyle::SP_DirOpenIcon);
    EXPECT_EQ(button->icon().pixmap(16).toImage(), folder.pixmap(16).toImage());
}

TEST(WidgetFactory, ComboItemsAreReplacedWithTheFirstChosen)
{
    QWidget parent;
    QComboBox* list = state::MakeComboBox(&parent, "cmbName", {"Old"});
    const struct
    {
        QStringList items;
        int current;
    } rounds[] = {{{"Alpha", "Beta", "Gamma"}, 0}, {{}, -1}, {{"Delta"}, 0}};
    for (const auto& round : rounds)
    {
        state::SetComboItems(list, round.items);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        EXPECT_EQ(shown, round.items);
        EXPECT_EQ(list->currentIndex(), round.current);
    }
    // Even with no current item before the call, the first new item becomes current.
    list->setCurrentIndex(-1);
    state::SetComboItems(list, {"Epsilon", "Zeta"});
    EXPECT_EQ(list->currentText(), "Epsilon");
}

TEST(WidgetFactory, ControlsAreNamedPlacedAndButtonsIgnoreEnter)
{
    QWidget parent;
    QPushButton* button = state::MakeButton(&parent, "btnRun", "Play", {8, 8, 80, 24});
    EXPECT_EQ(button->objectName(), "btnRun");
    EXPECT_EQ(button->text(), "Play");
    EXPECT_EQ(button->geometry(), QRect(8, 8, 80, 24));
    EXPECT_FALSE(button->autoDefault());
    // A null name leaves objectName empty, and the markup stays as literal text because the format
    // is plain.
    QLabel* label = state::MakeLabel(&parent, nullptr, "<b>not bold</b>");
    EXPECT_EQ(label->objectName(), "");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The doubled ampersand and the surrounding spaces are kept unchanged in the title.
    QGroupBox* group = state::MakeGroup(&parent, "grpSpeed", " Speed && Sound ");
    EXPECT_EQ(group->parentWidget(), &parent);
    EXPECT_EQ(group->title(), " Speed && Sound ");
}

} // namespace
