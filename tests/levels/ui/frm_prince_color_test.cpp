/*
 * Drives the start-up options window for one game through its widgets, on a pack whose files each
 * test writes first. A scripted dialogs scope answers the window's yes/no questions from a queue
 * filled before each click and records every dialog shown with its caption and text. Each test
 * opens the window for a game index through the windows fixture, then acts on buttons, lists,
 * combo boxes and keys. It checks the widgets, the shared state and the files the window wrote
 * back. The shared state is one object that the window reads when shown, so settings and the game
 * index are set before showing.
 */
#include "levels/tweak_options.h"
#include "levels/ui/frm_options_for_level_mirroring.h"
#include "levels/ui/frm_prince_color.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::dialogs::Answer;

class PrinceColorWindow : public ::testing::Test
{
protected:
    // Keeps the shown window in the fixture so the checks reach its widgets; a second Open in the
    // same test replaces the pointer with the newly shown window.
    void Open(int game_index) { window = windows.ShowOptionsWindow(game_index); }

    // Members are constructed in declaration order and destroyed in reverse, so the pack outlives
    // both the dialogs scope and the windows fixture.
    poptest::PopPack pack;
    // dialogs-> exposes yes_no_answers, consumed one per question, and shown, the list of dialogs
    // raised with their caption and text.
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    // Null until Open is called.
    levels::TfrmPrinceColor* window = nullptr;
};

TEST_F(PrinceColorWindow, ActivationShowsTheGamesStoredChoices)
{
    // Game index 1 is the pack's 'Tournament' game; its .dpc holds one row number per line, read
    // into the dungeon, palace and character lists as the checks below show.
    pack.Write("launcher\\dpc\\p06_tourna.dpc", "8\r\n3\r\n4\r\n");
    // Seven lines of tweak options; the checks on the boxes and the spikes combo show how the
    // window reads them back.
    pack.Write("launcher\\tweak.ini", "0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n0\r\n");
    Open(1);
    EXPECT_EQ(window->windowTitle(), "Start-up Option for 'Tournament'");
    // The pack's folder as it is spelled on disk: "custom", where the design says "Custom".
    EXPECT_EQ(window->panCustomPath->text(), pack.Native("custom"));
    EXPECT_EQ(testsupport::SelectedRow(window->lstDungeon), 8);
    EXPECT_EQ(testsupport::SelectedRow(window->lstPalace), 3);
    EXPECT_EQ(testsupport::SelectedRow(window->lstCharacter), 4);
    EXPECT_FALSE(window->chkDeco->isChecked());
    EXPECT_TRUE(window->chkConfuser->isChecked());
    EXPECT_EQ(window->cmbSpikes->currentIndex(), 1);
    EXPECT_TRUE(window->chkMirroring->isChecked());
    EXPECT_TRUE(window->chkGuard->isChecked());
    // No cheat flag file is written for this game, so cheat mode is off: only Start is usable, and
    // the cheat and save update controls stay disabled.
    EXPECT_EQ(window->panCheatStatus->text(), "Hall of Fame CAN be updated.");
    EXPECT_TRUE(window->btnStartCheat->isEnabled());
    EXPECT_FALSE(window->btnStopCheat->isEnabled());
    EXPECT_FALSE(window->chkCheatEnabled->isEnabled());
    EXPECT_FALSE(window->btnSaveUpdate->isEnabled());
}

TEST_F(PrinceColorWindow, FirstStartWritesTheTweakDefaults)
{
    // With no tweak.ini in the pack, showing the window writes the default options file before any
    // user action.
    Open(0);
    EXPECT_EQ(pack.Read("launcher\\tweak.ini"), "1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_TRUE(window->chkDeco->isChecked());
    EXPECT_TRUE(window->chkConfuser->isChecked());
    EXPECT_TRUE(window->cmbSpikes->isEnabled());
    // The spikes combo depends on the confuser box and is disabled as soon as the box is cleared.
    window->chkConfuser->click();
    EXPECT_FALSE(window->cmbSpikes->isEnabled());
}

TEST_F(PrinceColorWindow, TabsFollowTheEnvironmentTheCardAndTheCustomSlot)
{
    // Each row gives the settings and the slot, whether the three graphics pages, cheats and save
    // edit tabs show, whether the Mac tab shows, and the expected current lower tab; an empty name
    // skips that check.
    const struct
    {
        int environment;
        int card;
        bool custom;
        bool graphics;
        bool mac;
        const char* active;
    } cases[] = {
        {0, 0, false, true, false, "Cheats"}, {0, 0, true, true, false, "Custom Games Setup"},
        {0, 1, false, false, true, ""}, // EGA
        {2, 0, false, false, true, "Mac"},    {2, 0, true, false, true, "Mac"},
    };
    // The window is reopened for each case because it reads the environment and card from the
    // shared settings when shown.
    for (const auto& c : cases)
    {
        state::shared().Settings.EnvironmentIndex = static_cast<std::uint8_t>(c.environment);
        state::shared().Settings.GraphicsCard = static_cast<std::uint8_t>(c.card);
        // A custom row opens the pack's custom slot, the only case where the custom setup tab may
        // show.
        Open(c.custom ? pack.CustomSlot() : 0);
        const std::string row = "environment " + std::to_string(c.environment) + " card " +
                                std::to_string(c.card) + (c.custom ? " custom" : "");
        QTabWidget* upper = window->tabGraphics;
        QTabWidget* lower = window->tabModes;
        for (QWidget* page : {window->tshDungeon, window->tshPalace, window->tshCharacter})
            EXPECT_EQ(upper->isTabVisible(upper->indexOf(page)), c.graphics) << row;
        EXPECT_TRUE(upper->isTabVisible(upper->indexOf(window->tshTweak))) << row;
        EXPECT_EQ(lower->isTabVisible(lower->indexOf(window->tshCheats)), c.graphics) << row;
        EXPECT_EQ(lower->isTabVisible(lower->indexOf(window->tshSaveFileEdit)), c.graphics) << row;
        EXPECT_EQ(lower->isTabVisible(lower->indexOf(window->tshMac)), c.mac) << row;
        EXPECT_EQ(lower->isTabVisible(lower->indexOf(window->tshCustom)), c.custom) << row;
        // The EGA row has no expected current tab, so only visibility is checked there.
        if (*c.active)
        {
            EXPECT_EQ(lower->tabText(lower->currentIndex()), c.active) << row;
        }
    }
}

TEST_F(PrinceColorWindow, OneWindowShownAgainFollowsEachRunsEnvironmentAndGame)
{
    // The program keeps one options window for every run; each show sets its tabs afresh.
    const struct
    {
        int environment;
        int card;
        bool custom;
        const char* active;
    } runs[] = {
        {0, 1, false, nullptr},  {0, 0, false, "Cheats"},
        {2, 0, true, "Mac"},     {0, 0, true, "Custom Games Setup"},
        {0, 0, false, "Cheats"},
    };
    // The game index is set before the window is built so its first state belongs to game 0; each
    // run then sets it again before show.
    state::shared().GameIndex = 0;
    window = windows.Make().frmPrinceColor;
    for (const auto& run : runs)
    {
        state::shared().Settings.EnvironmentIndex = static_cast<std::uint8_t>(run.environment);
        state::shared().Settings.GraphicsCard = static_cast<std::uint8_t>(run.card);
        state::shared().GameIndex = run.custom ? pack.CustomSlot() : 0;
        state::shared().DialogResult = "CANCEL";
        window->show();
        const std::string row = "environment " + std::to_string(run.environment) + " card " +
                                std::to_string(run.card) + (run.custom ? " custom" : "");
        QTabWidget* lower = window->tabModes;
        // Cheats show only for environment 0 with card 0 and the Mac tab otherwise; for example
        // environment 0 with card 1 shows Mac, as in the earlier table's EGA row.
        const bool vga_pc = run.environment == 0 && run.card == 0;
        EXPECT_EQ(lower->isTabVisible(lower->indexOf(window->tshCheats)), vga_pc) << row;
        EXPECT_EQ(lower->isTabVisible(lower->indexOf(window->tshMac)), !vga_pc) << row;
        EXPECT_EQ(lower->isTabVisible(lower->indexOf(window->tshCustom)), run.custom) << row;
        if (run.active)
        {
            EXPECT_EQ(lower->tabText(lower->currentIndex()), run.active) << row;
        }
        // Even in the first run, which names no tab, the current tab must be one that is visible.
        EXPECT_TRUE(lower->isTabVisible(lower->currentIndex())) << row;
        // The default button closes the window, so the next run's show starts again from a hidden
        // window.
        window->btnDefault->click();
        EXPECT_FALSE(window->isVisible()) << row;
    }
}

TEST_F(PrinceColorWindow, ANestedDialogKeepsUnsavedChoicesAndCheatMode)
{
    Open(0);
    // The queued Yes answers the start confirmation that the next click raises.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnStartCheat->click();
    testsupport::SelectRow(window->lstDungeon, 5);
    window->chkDeco->setChecked(false);
    ASSERT_EQ(state::shared().CheatModeActive, 1);
    // Cheat mode is held in the shared state only; the game's cheat flag file still has its
    // earlier value.
    ASSERT_EQ(pack.Read("launcher\\cmodec\\p01_first.cmc"), "0\r\n"); // not written before Play

    bool nested_shown = false;
    // The callback runs on the next modal window: it records whether that is the mirroring options
    // window and cancels it, so the click below returns.
    testsupport::OnNextModal([&](QWidget* modal) {
        nested_shown = qobject_cast<levels::TfrmOptionsForLevelMirroring*>(modal) != nullptr;
        modal->findChild<QPushButton*>("btnCancel")->click();
    });
    window->btnMirroringOption->click();
    ASSERT_TRUE(nested_shown);
    // Handles the events left over from the nested dialog closing before checking that the unsaved
    // choices and cheat mode survived.
    QApplication::processEvents();

    EXPECT_EQ(state::shared().CheatModeActive, 1);
    EXPECT_EQ(window->panCheatStatus->text(), "Hall of Fame CANNOT be updated.");
    EXPECT_FALSE(window->btnStartCheat->isEnabled());
    EXPECT_EQ(testsupport::SelectedRow(window->lstDungeon), 5);
    EXPECT_FALSE(window->chkDeco->isChecked());
}

TEST_F(PrinceColorWindow, CancelKeepsTheChoicesAndTheCheatFlagOnDisk)
{
    Open(0);
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnStartCheat->click();
    EXPECT_EQ(dialogs->shown.back().caption, "Cheat Mode Control");
    EXPECT_EQ(dialogs->shown.back().text,
              "Are you REALLY sure to START Cheat Mode?\rHall of Fame CANNOT be updated.");
    testsupport::SelectRow(window->lstPalace, 2);
    window->chkKid->setChecked(true);
    // The default button cancels: the window hides and reports CANCEL, yet the cheat flag, the
    // palace row and the options are still written to disk.
    window->btnDefault->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    EXPECT_EQ(pack.Read("launcher\\cmodec\\p01_first.cmc"), "1\r\n");
    EXPECT_EQ(pack.Read("launcher\\dpc\\p01_first.dpc"), "0\r\n2\r\n0\r\n");
    // The fifth line, the only one that differs from the defaults, follows the kid box set above.
    EXPECT_EQ(pack.Read("launcher\\tweak.ini"), "1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");

    // The close box takes the same path.
    Open(0);
    testsupport::SelectRow(window->lstPalace, 4);
    window->close();
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    EXPECT_EQ(pack.Read("launcher\\dpc\\p01_first.dpc"), "0\r\n4\r\n0\r\n");
}

TEST_F(PrinceColorWindow, StartAndStopAreConfirmedAndStopDeletesTheSave)
{
    const QByteArray save("\x3C\x00\xD0\x02\x01\x00\x03\x00", 8);
    pack.Write("run\\p01_first\\prince.sav", save);
    // With the cheat flag on and a save present, both Stop and save Update are enabled.
    pack.Write("launcher\\cmodec\\p01_first.cmc", "1\r\n");
    Open(0);
    EXPECT_TRUE(window->btnStopCheat->isEnabled());
    EXPECT_TRUE(window->btnSaveUpdate->isEnabled());

    // A No answer leaves cheat mode on and the save file in place.
    dialogs->yes_no_answers.push_back(Answer::No);
    window->btnStopCheat->click();
    EXPECT_EQ(state::shared().CheatModeActive, 1);
    EXPECT_TRUE(pack.Exists("run\\p01_first\\prince.sav"));

    // The second stop asks again; on Yes the save is deleted and the save fields go back to their
    // values for no save.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnStopCheat->click();
    EXPECT_EQ(dialogs->shown.back().text,
              "Are you REALLY sure to STOP Cheat Mode?\rHall of Fame CAN be updated.\r\rAs a "
              "penalty of starting cheat mode, your save file will be deleted.");
    EXPECT_EQ(state::shared().CheatModeActive, 0);
    EXPECT_FALSE(pack.Exists("run\\p01_first\\prince.sav"));
    EXPECT_EQ(window->panSaveStatus->text(), "Save file (Prince.sav) NOT found.");
    EXPECT_EQ(window->cmbMinutes->currentText(), "60");
    EXPECT_FALSE(window->btnSaveUpdate->isEnabled());
    EXPECT_TRUE(window->btnStartCheat->isEnabled());
}

// Start Cheat Mode disables itself: the focus goes to Stop Cheat Mode and is drawn there, so
// another Space asks about stopping instead of starting the game; and back the same way.
TEST_F(PrinceColorWindow, CheatModeButtonsHandTheFocusToEachOther)
{
    Open(0);
    // The window must be active for setFocus to give it keyboard focus.
    QApplication::setActiveWindow(window);
    // A tab reason makes it a keyboard focus change, which is what makes the focus frame drawn.
    window->btnStartCheat->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), window->btnStartCheat);

    dialogs->yes_no_answers.push_back(Answer::Yes);
    // Space on a focused push button clicks it, raising the start question answered with Yes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(state::shared().CheatModeActive, 1);
    // Start disabled itself, so focus moved on to Stop rather than leaving the window without a
    // focused button.
    EXPECT_EQ(QApplication::focusWidget(), window->btnStopCheat);
    EXPECT_TRUE(window->testAttribute(Qt::WA_KeyboardFocusChange)) << "the focus frame is drawn";

    // No answer to stopping: the window stays open and no Play or Cancel result is set.
    dialogs->yes_no_answers.push_back(Answer::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(dialogs->shown.back().text.startsWith("Are you REALLY sure to STOP Cheat Mode?"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");

    // Yes stops cheat mode, and focus moves back to Start, which has just been enabled.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(state::shared().CheatModeActive, 0);
    EXPECT_EQ(QApplication::focusWidget(), window->btnStartCheat);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PrinceColorWindow, SaveFieldsShowAndWriteTheRecord)
{
    // The save record the fields are filled from; the cheat flag is on so the save fields can be
    // edited.
    pack.Write("run\\p01_first\\prince.sav", QByteArray("\x78\x00\x7E\x00\x05\x00\x04\x00", 8));
    pack.Write("launcher\\cmodec\\p01_first.cmc", "1\r\n");
    Open(0);
    EXPECT_EQ(window->panSaveStatus->text(), "Save file (Prince.sav) found.");
    EXPECT_EQ(window->cmbMinutes->currentText(), "120");
    EXPECT_EQ(window->cmbSeconds->currentText(), "10"); // 126 ticks, half to even
    EXPECT_EQ(window->cmbLevel->currentText(), "5");
    EXPECT_EQ(window->cmbEnergy->currentText(), "4");

    // New field values, then a No answer: the file keeps its size and its first byte, so nothing
    // was written.
    window->cmbMinutes->setCurrentText("60");
    window->cmbSeconds->setCurrentText("60");
    window->cmbLevel->setCurrentText("1");
    window->cmbEnergy->setCurrentText("3");
    dialogs->yes_no_answers.push_back(Answer::No);
    window->btnSaveUpdate->click();
    EXPECT_EQ(pack.Read("run\\p01_first\\prince.sav").size(), 8);
    EXPECT_EQ(pack.Read("run\\p01_first\\prince.sav")[0], '\x78');

    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnSaveUpdate->click();
    EXPECT_EQ(dialogs->shown.back().text, "Are you sure to update save file?");
    // On Yes, the record written for 60, 60, 1 and 3 is byte for byte the save used in the Start
    // and Stop test above.
    EXPECT_EQ(pack.Read("run\\p01_first\\prince.sav"),
              QByteArray("\x3C\x00\xD0\x02\x01\x00\x03\x00", 8));
    // The seconds field keeps the value typed after writing.
    EXPECT_EQ(window->cmbSeconds->currentText(), "60");

    // A number the field refuses, an empty text and a text that is not a number: each gives only
    // the message, asks no question and leaves the file as it was.
    for (const char* minutes : {"70000", "", "6x"})
    {
        // Clearing the record makes the count below cover only this click.
        dialogs->shown.clear();
        window->cmbMinutes->setCurrentText(minutes);
        window->btnSaveUpdate->click();
        EXPECT_EQ(dialogs->Messages(), QStringList({"Invalid Numeric Value."})) << minutes;
        EXPECT_EQ(dialogs->shown.size(), 1u) << minutes; // no question asked
        EXPECT_EQ(pack.Read("run\\p01_first\\prince.sav"),
                  QByteArray("\x3C\x00\xD0\x02\x01\x00\x03\x00", 8))
            << minutes;
    }

    // Delete asks with the save's native path and, on Yes, removes it; the minutes field then
    // shows its value for no save.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnSaveDelete->click();
    EXPECT_EQ(dialogs->shown.back().text,
              "Are you sure to delete save file?\r" + pack.Native("run/p01_first/prince.sav"));
    EXPECT_FALSE(pack.Exists("run\\p01_first\\prince.sav"));
    EXPECT_EQ(window->cmbMinutes->currentText(), "60");
}

// The save's fields show its values, also one between the list's items (33 minutes): each key or
// wheel turn goes on from the value shown, or from the one typed, and Update writes what the
// fields show.
TEST_F(PrinceColorWindow, SaveFieldsGoOnFromTheValueShown)
{
    const QByteArray save("\x21\x00\x00\x00\x05\x00\x04\x00", 8); // 33 min, level 5, energy 4
    // The three ways a field is moved on: a key on the focused field, one wheel notch towards the
    // user, or select all, type and a key.
    enum class Step
    {
        Key,
        WheelTowardsTheUser,
        TypeThenKey,
    };
    struct Case
    {
        const char* field;
        Step step;
        QString typed;
        Qt::Key key;
        const char* shown_after;
    } cases[] = {
        {"cmbLevel", Step::Key, {}, Qt::Key_Down, "6"},
        {"cmbLevel", Step::Key, {}, Qt::Key_Up, "4"},
        {"cmbLevel", Step::Key, {}, Qt::Key_PageDown, "6"},
        {"cmbEnergy", Step::Key, {}, Qt::Key_Down, "5"},
        {"cmbMinutes", Step::Key, {}, Qt::Key_Down, "40"},
        {"cmbMinutes", Step::Key, {}, Qt::Key_Up, "30"},
        {"cmbMinutes", Step::Key, {}, Qt::Key_PageUp, "30"},
        {"cmbMinutes", Step::WheelTowardsTheUser, {}, Qt::Key_unknown, "40"},
        {"cmbLevel", Step::WheelTowardsTheUser, {}, Qt::Key_unknown, "6"},
        {"cmbLevel", Step::TypeThenKey, "9", Qt::Key_Down, "10"},
        {"cmbMinutes", Step::TypeThenKey, "35", Qt::Key_Up, "30"},
        {"cmbMinutes", Step::TypeThenKey, "260", Qt::Key_Down, "260"},
        {"cmbSeconds", Step::TypeThenKey, "25", Qt::Key_Down, "30"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed.toStdString() + " " +
                     std::to_string(c.key));
        // Each case rewrites the save and the cheat flag and reopens, so every field starts from
        // 33 minutes, level 5 and energy 4.
        pack.Write("run\\p01_first\\prince.sav", save);
        pack.Write("launcher\\cmodec\\p01_first.cmc", "1\r\n");
        Open(0);
        QApplication::setActiveWindow(window);
        // The save edit tab is made current so its fields are shown and can take the focus.
        window->tabModes->setCurrentWidget(window->tshSaveFileEdit);
        auto* field = testsupport::Named<QComboBox>(window, c.field);
        field->setFocus(Qt::TabFocusReason);
        // Keys go to whichever widget holds the focus after setFocus, not necessarily the combo
        // itself.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        switch (c.step)
        {
        case Step::Key:
            QTest::keyClick(focused, c.key);
            break;
        case Step::WheelTowardsTheUser:
            // One notch, one item: the field's text box under the pointer and the field do not
            // both step.
            testsupport::TurnWheel(field, field->rect().center(), -1);
            break;
        case Step::TypeThenKey:
            // Ctrl+A selects the current text so that typing replaces it.
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focused, c.typed);
            QTest::keyClick(focused, c.key);
            break;
        }
        EXPECT_EQ(field->currentText().toStdString(), c.shown_after);
    }

    // The values shown as they came: an item is the current one, a value between none.
    pack.Write("run\\p01_first\\prince.sav", save);
    Open(0);
    // Level 5 at index 4 and energy 4 at index 3 show that these items count from 1.
    EXPECT_EQ(window->cmbLevel->currentIndex(), 4);
    EXPECT_EQ(window->cmbEnergy->currentIndex(), 3);
    EXPECT_EQ(window->cmbMinutes->currentText(), "33");
    EXPECT_EQ(window->cmbMinutes->currentIndex(), -1) << "no item highlighted for 33";
    QApplication::setActiveWindow(window);
    window->tabModes->setCurrentWidget(window->tshSaveFileEdit);

    // A wheel turn over a field without the focus leaves its value, and the focus where it was.
    window->cmbSeconds->setFocus(Qt::TabFocusReason);
    // The wheel turns over the level field while seconds has the focus.
    testsupport::TurnWheel(window->cmbLevel, window->cmbLevel->rect().center(), -1);
    EXPECT_EQ(window->cmbLevel->currentText(), "5");
    EXPECT_EQ(QApplication::focusWidget(), window->cmbSeconds);

    // Down in each field, then Update: the file gets what the fields show.
    for (QComboBox* field :
         {static_cast<QComboBox*>(window->cmbMinutes), static_cast<QComboBox*>(window->cmbLevel),
          static_cast<QComboBox*>(window->cmbEnergy)})
    {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnSaveUpdate->click();
    EXPECT_EQ(pack.Read("run\\p01_first\\prince.sav"),
              QByteArray("\x28\x00\x00\x00\x06\x00\x05\x00", 8));
}

TEST_F(PrinceColorWindow, CustomSlotWithoutALevelHasNoSaveAndCannotPlay)
{
    // The save of the game shown before must not be touched from the custom slot.
    state::shared().SaveFilePath = state::shared().PackDir + "run\\p01_first\\prince.sav";
    pack.Write("run\\p01_first\\prince.sav", QByteArray(8, '\1'));
    // custom.ini holding -1 opens the slot with no level selected, as the assert below checks.
    pack.Write("launcher\\custom.ini", "-1\r\n");
    pack.Write("launcher\\cmodec\\pxx_custom.cmc", "1\r\n");
    pack.WriteCustomLevel("a.dat");
    Open(pack.CustomSlot());
    ASSERT_EQ(testsupport::SelectedRow(window->fileCustomLevel), -1);
    // Opening the custom slot without a level clears the save path, so no save is shown and both
    // save buttons are off.
    EXPECT_TRUE(state::shared().SaveFilePath.isEmpty());
    EXPECT_EQ(window->panSaveStatus->text(), "Save file (Prince.sav) NOT found.");
    EXPECT_FALSE(window->btnSaveUpdate->isEnabled());
    EXPECT_FALSE(window->btnSaveDelete->isEnabled());

    // Stopping cheat mode on Yes would delete the current save; game 0's save must stay because
    // the path was cleared.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnStopCheat->click();
    EXPECT_TRUE(pack.Exists("run\\p01_first\\prince.sav"));

    // Play with no level is refused with a message: the window stays, the result stays CANCEL and
    // no level name is set.
    window->btnRun->click();
    EXPECT_EQ(dialogs->Messages(), QStringList({"Invalid custom level data."}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    EXPECT_TRUE(state::shared().CustomLevelName.isEmpty());
    window->close();
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
}

TEST_F(PrinceColorWindow, PlayHandsTheChoicesToPlay)
{
    // Stored mirror options for the game shown; Play reads them into the shared state.
    pack.Write("launcher\\mirror.ini", "0\r\n1\r\n0\r\n");
    Open(1);
    testsupport::SelectRow(window->lstDungeon, 8);
    testsupport::SelectRow(window->lstPalace, 3);
    testsupport::SelectRow(window->lstCharacter, 4);
    window->chkGuard->setChecked(true);
    // Play hides the window with OK and hands the selected rows over as DialogValue1 to 3, in
    // dungeon, palace, character order.
    window->btnRun->click();
    EXPECT_FALSE(window->isVisible());
    const state::SharedState& state = state::shared();
    EXPECT_EQ(state.DialogResult, "OK");
    EXPECT_EQ(state.DialogValue1, 8);
    EXPECT_EQ(state.DialogValue2, 3);
    EXPECT_EQ(state.DialogValue3, 4);
    EXPECT_EQ(state.CheatSettings.Enabled, 0);
    EXPECT_EQ(state.MirrorOptions.Level4, 0);
    // TweakOptions reads the guard setting back from tweak.ini, whose sixth line is the only one
    // that differs from the defaults.
    EXPECT_EQ(levels::TweakOptions().Guard, 1);
    EXPECT_EQ(pack.Read("launcher\\dpc\\p06_tourna.dpc"), "8\r\n3\r\n4\r\n");
    // The cheat flag is written as off because cheat mode was never started.
    EXPECT_EQ(pack.Read("launcher\\cmodec\\p06_tourna.cmc"), "0\r\n");
    EXPECT_EQ(pack.Read("launcher\\tweak.ini"), "1\r\n1\r\n0\r\n0\r\n0\r\n1\r\n0\r\n");
}

TEST_F(PrinceColorWindow, CustomLevelsPlayFromTheirOwnSaveOrFromNone)
{
    // A level's own save is named after the level in lower case; prince.sav in the same folder
    // belongs to another level.
    const QByteArray own_save("\x0A\x00\x00\x00\x02\x00\x01\x00", 8);
    const QByteArray other_save("\x14\x00\x00\x00\x07\x00\x01\x00", 8);
    pack.WriteCustomLevel("My Level.DAT");
    pack.WriteCustomLevel("other.dat");
    pack.Write("run\\pxx_custom\\my level.sav", own_save);
    pack.Write("run\\pxx_custom\\prince.sav", other_save);
    Open(pack.CustomSlot());
    testsupport::SelectRow(window->fileCustomLevel, 0);
    ASSERT_EQ(testsupport::SelectedText(window->fileCustomLevel), "My Level.DAT");
    // Playing a level with its own save copies that save over prince.sav and points SaveFilePath
    // at the level's own file.
    window->btnRun->click();
    EXPECT_EQ(state::shared().DialogResult, "OK");
    EXPECT_EQ(state::shared().CustomLevelName, "My Level.DAT");
    EXPECT_EQ(pack.Read("run\\pxx_custom\\prince.sav"), own_save);
    EXPECT_EQ(state::shared().SaveFilePath,
              state::shared().PackDir + "run\\pxx_custom\\my level.sav");
    EXPECT_EQ(pack.Read("launcher\\custom.ini"), "0\r\n");

    // other.dat has no own save, so Play removes prince.sav and reports no save found.
    Open(pack.CustomSlot());
    EXPECT_EQ(testsupport::SelectedRow(window->fileCustomLevel), 0); // remembered in custom.ini
    testsupport::SelectRow(window->fileCustomLevel, 1);
    window->btnRun->click();
    EXPECT_EQ(state::shared().CustomLevelName, "other.dat");
    EXPECT_FALSE(pack.Exists("run\\pxx_custom\\prince.sav"));
    EXPECT_EQ(state::shared().SaveFileFound, 0);
}

// The status says "Prince.sav" for every game; the question names the save that goes on Yes, a
// custom level's own among them.
TEST_F(PrinceColorWindow, DeleteNamesTheSaveFileThatGoes)
{
    struct Case
    {
        const char* name;
        bool custom;
        QString gone;
    };
    const Case cases[] = {
        {"a game of the pack", false, "run/p01_first/prince.sav"},
        {"a custom level", true, "run/pxx_custom/my level.sav"},
    };
    // Two saves that belong to neither case; they and every save but the named one must still
    // exist afterwards.
    const QStringList saves = {"run/p01_first/prince.sav", "run/pxx_custom/prince.sav",
                               "run/pxx_custom/my level.sav", "run/pxx_custom/other.sav"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const QString& save : saves)
            pack.Write(save, QByteArray("\x0A\x00\x00\x00\x02\x00\x01\x00", 8));
        pack.WriteCustomLevel("My Level.DAT");
        pack.WriteCustomLevel("other.dat");
        pack.Write("launcher\\cmodec\\p01_first.cmc", "1\r\n");
        pack.Write("launcher\\cmodec\\pxx_custom.cmc", "1\r\n");
        Open(c.custom ? pack.CustomSlot() : 0);
        if (c.custom)
            testsupport::SelectRow(window->fileCustomLevel, 0);
        ASSERT_TRUE(window->btnSaveDelete->isEnabled());

        dialogs->shown.clear();
        // Assigning replaces any answers left in the queue by the previous case.
        dialogs->yes_no_answers = {Answer::Yes};
        window->btnSaveDelete->click();
        ASSERT_EQ(dialogs->shown.size(), 1u);
        EXPECT_EQ(dialogs->shown[0].text,
                  "Are you sure to delete save file?\r" + pack.Native(c.gone));
        for (const QString& save : saves)
            EXPECT_EQ(pack.Exists(save), save != c.gone) << save.toStdString();
    }
}

TEST_F(PrinceColorWindow, ModGraphicsHintAndYes)
{
    Open(2); // game number 3: dungeon 1, palace 0, character 0
    EXPECT_EQ(window->panGfxHint->text(),
              "You did not choose mod-specific dungeon/palace/character graphics. Automatically "
              "select now?");
    // isHidden checks the explicit hide flag, so the result does not depend on which tab is
    // current.
    EXPECT_FALSE(window->btnGfxSet->isHidden());
    window->btnGfxSet->click();
    EXPECT_EQ(testsupport::SelectedRow(window->lstDungeon), 1);
    EXPECT_TRUE(window->panGfxHint->text().isEmpty());
    EXPECT_TRUE(window->btnGfxSet->isHidden());

    Open(0);
    // Dungeon row 6 on game 0 brings the broken graphics hint, and the set button selects row 0.
    testsupport::SelectRow(window->lstDungeon, 6);
    EXPECT_EQ(window->panGfxHint->text(), "Some graphics may be broken. Automatically select now?");
    window->btnGfxSet->click();
    EXPECT_EQ(testsupport::SelectedRow(window->lstDungeon), 0);
    EXPECT_TRUE(window->btnGfxSet->isHidden());
}

TEST_F(PrinceColorWindow, PreviewsShowWhatDecodesAndActivationGoesOn)
{
    // A real JPEG is built in memory; its first 40 bytes alone cannot decode, and the character
    // picture is not written at all.
    QImage picture(32, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));
    pack.Write("launcher\\gfx_option\\dungeon\\01.jpg", jpeg);
    pack.Write("launcher\\gfx_option\\palace\\01.jpg", jpeg.left(40)); // truncated
    pack.Write("launcher\\cmodec\\p01_first.cmc", "1\r\n");
    Open(0);
    EXPECT_FALSE(window->imgDungeon->pixmap().isNull());
    EXPECT_TRUE(window->imgPalace->pixmap().isNull());
    EXPECT_TRUE(window->imgCharacter->pixmap().isNull()); // missing
    // Cheat mode read from the flag file shows that the previews that failed to decode did not
    // stop the rest of activation.
    EXPECT_EQ(state::shared().CheatModeActive, 1);        // the steps after the previews ran
    EXPECT_TRUE(window->btnStopCheat->isEnabled());
    // Row 3 has no picture in this pack, so the previous preview must not remain.
    testsupport::SelectRow(window->lstDungeon, 3);
    EXPECT_TRUE(window->imgDungeon->pixmap().isNull());
}

TEST_F(PrinceColorWindow, EnterPlaysFromTheListsButNotFromTheSaveFields)
{
    pack.Write("launcher\\cmodec\\p01_first.cmc", "1\r\n");
    Open(0);
    // Enter in a save field neither plays nor closes; Enter in a list plays with OK.
    window->cmbMinutes->setFocus();
    QTest::keyClick(window->cmbMinutes, Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    QTest::keyClick(window->lstPalace, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(state::shared().DialogResult, "OK");
}

} // namespace
