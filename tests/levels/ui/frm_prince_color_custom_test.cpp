/*
 * Tests the custom games tab of the options window against a scratch level pack. Each test starts
 * from files written into the pack, opens the window on the custom slot, queues answers in the
 * scripted dialogs scope, presses the tab's buttons and then checks the messages shown, the files
 * in the custom folder, the rows of the list and the level the window has chosen. Name prompts
 * take the queued input answers and questions take the yes/no answers, each in the order queued. A
 * picker opened modally is driven from a callback set before the click that opens it.
 */
#include "levels/ui/frm_copy_from.h"
#include "levels/ui/frm_custom_list.h"
#include "levels/ui/frm_prince_color.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <memory>

namespace {

using platform::dialogs::Answer;

// Members are built in declaration order, so the pack and the dialogs scope exist before the
// windows open on them. Each test starts with a.dat, b.dat and the levels.default template in the
// custom folder, and the window already open.
class CustomGamesTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pack.WriteCustomLevel("a.dat");
        pack.WriteCustomLevel("b.dat");
        // levels.default is the template that New copies into each new level.
        pack.Write("custom\\levels.default", poptest::DemoLevelFile());
        Open();
    }

    // Called again by tests that rewrite custom.ini or the folder, so that a new showing reads
    // them.
    void Open() { window = windows.ShowOptionsWindow(pack.CustomSlot()); }

    QStringList Items() const { return testsupport::Rows(window->fileCustomLevel); }

    // The window's own choice, which the tests compare with the list's highlight because the two
    // can differ.
    QString Selected() const { return window->SelectedCustomLevel(); }

    void Select(const QString& name)
    {
        // Finds the row by the names shown, so the name must already be listed.
        testsupport::SelectRow(window->fileCustomLevel, static_cast<int>(Items().indexOf(name)));
    }

    QStringList CustomFiles() const
    {
        // Read straight from disk and sorted by name, so it includes levels.default, which the
        // list leaves out.
        return QDir(pack.Native("custom")).entryList(QDir::Files, QDir::Name);
    }

    poptest::PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    levels::TfrmPrinceColor* window = nullptr;
};

TEST_F(CustomGamesTab, NewMakesALevelFromTheTemplate)
{
    dialogs->input_answers.push_back(QString("x.dat"));
    window->btnNewLevel->click();
    // The prompt comes first in shown; Messages holds only the report that follows it.
    EXPECT_EQ(dialogs->shown.front().text, "Enter new level filename.");
    EXPECT_EQ(dialogs->Messages(), QStringList({"'x.dat' has been created."}));
    EXPECT_EQ(pack.Read("custom\\x.dat"), pack.Read("custom\\levels.default"));
    EXPECT_EQ(Items(), QStringList({"a.dat", "b.dat", "x.dat"}));
    EXPECT_EQ(Selected(), "x.dat");
}

TEST_F(CustomGamesTab, CancelledOrUnfitNamesStopSilently)
{
    const QStringList before = CustomFiles();
    // An empty answer stands for Cancel on the name prompt.
    dialogs->input_answers.push_back(std::nullopt);
    window->btnNewLevel->click();
    // A double extension, a bare extension, and paths that leave the folder or go into a
    // subfolder.
    for (const char* name : {"abc.dat.dat", ".dat", "../x.dat", "..\\x.dat", "sub/x.dat"})
    {
        dialogs->input_answers.push_back(QString(name));
        window->btnNewLevel->click();
    }
    Select("a.dat");
    dialogs->input_answers.push_back(std::nullopt);
    window->btnCopyLevel->click();
    dialogs->input_answers.push_back(std::nullopt);
    window->btnRenamelevel->click();
    EXPECT_TRUE(dialogs->Messages().isEmpty());
    EXPECT_EQ(CustomFiles(), before);
    // Also checks the pack root on disk, where custom\..\x.dat would have landed.
    EXPECT_FALSE(pack.Exists("x.dat"));
    EXPECT_FALSE(QFile::exists(pack.Native("x.dat")));
}

TEST_F(CustomGamesTab, CopyAsksBeforeReplacingANameInAnotherCase)
{
    const QByteArray b_before = pack.Read("custom\\b.dat");
    // One byte is changed so that a.dat differs from the template, and the refresh makes the list
    // read it anew.
    pack.Write("custom\\a.dat", pack.Read("custom\\levels.default").replace(10, 1, "A"));
    window->btnRefreshFolderClick();
    Select("a.dat");

    // Spaces and case differ from b.dat, yet the question names B.DAT and counts it as an existing
    // file. The second shown entry is the question, after the prompt.
    dialogs->input_answers.push_back(QString("  B.DAT "));
    dialogs->yes_no_answers.push_back(Answer::No);
    window->btnCopyLevel->click();
    EXPECT_EQ(dialogs->shown[1].text, "Are you sure to overwrite B.DAT?");
    EXPECT_EQ(pack.Read("custom\\b.dat"), b_before);

    dialogs->input_answers.push_back(QString("B.DAT"));
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnCopyLevel->click();
    EXPECT_EQ(dialogs->Messages(), QStringList({"'a.dat' has been copied to 'B.DAT'."}));
    EXPECT_EQ(pack.Read("custom\\b.dat"), pack.Read("custom\\a.dat"));
    // No separate B.DAT appears: the copy wrote over b.dat.
    EXPECT_EQ(CustomFiles(), QStringList({"a.dat", "b.dat", "levels.default"}));
    // The choice goes to the listed name b.dat, not to the typed B.DAT.
    EXPECT_EQ(Selected(), "b.dat");
}

TEST_F(CustomGamesTab, RenameToTheSameNameIsRefusedAndARealRenameRefreshes)
{
    Select("a.dat");
    // A name that differs only in case counts as unchanged.
    dialogs->input_answers.push_back(QString("A.DAT"));
    window->btnRenamelevel->click();
    EXPECT_EQ(dialogs->Messages(), QStringList({"Filename unchanged."}));

    const QByteArray a_bytes = pack.Read("custom\\a.dat");
    dialogs->shown.clear();
    dialogs->input_answers.push_back(QString("b.dat"));
    // The target b.dat already exists, so a question is asked; Yes lets the rename replace it.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnRenamelevel->click();
    EXPECT_EQ(dialogs->Messages(), QStringList({"'a.dat' has been renamed to 'b.dat'."}));
    EXPECT_EQ(Items(), QStringList({"b.dat"}));
    EXPECT_EQ(Selected(), "b.dat");
    EXPECT_EQ(pack.Read("custom\\b.dat"), a_bytes);
    EXPECT_FALSE(pack.Exists("custom\\a.dat"));
}

TEST_F(CustomGamesTab, DeletingTheLastLevelBringsBackDefault)
{
    Select("a.dat");
    // No on the question leaves the file on disk.
    dialogs->yes_no_answers.push_back(Answer::No);
    window->btnDeletelevel->click();
    EXPECT_EQ(dialogs->shown.back().text, "Are you sure to delete a.dat?");
    EXPECT_TRUE(pack.Exists("custom\\a.dat"));

    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnDeletelevel->click();
    EXPECT_EQ(Items(), QStringList({"b.dat"}));
    EXPECT_EQ(Selected(), "b.dat");
    // Deleting the only level left makes Default.dat from the launcher's template, so the list
    // never ends up empty.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnDeletelevel->click();
    EXPECT_EQ(Items(), QStringList({"Default.dat"}));
    EXPECT_EQ(Selected(), "Default.dat");
    EXPECT_EQ(pack.Read("custom\\Default.dat"), pack.Read("launcher\\levels.default"));
}

TEST_F(CustomGamesTab, CopyFromTakesTheChosenGamesLevelSet)
{
    testsupport::OnNextModal([](QWidget* modal) {
        auto* picker = qobject_cast<levels::TfrmCopyFrom*>(modal);
        ASSERT_NE(picker, nullptr);
        // Rows read as the number, a semicolon, then the game's name.
        ASSERT_EQ(testsupport::RowText(picker->lstList, 1), "2; Tournament");
        testsupport::SelectRow(picker->lstList, 1);
        picker->btnSelect->click();
    });
    window->btnCopyFromClick();
    EXPECT_EQ(dialogs->Messages(), QStringList({"COPY_tourna.dat created."}));
    // The test expects the game folder p06_tourna to give COPY_tourna.dat, with that game's
    // levels.dat as its content.
    EXPECT_EQ(pack.Read("custom\\COPY_tourna.dat"), pack.Read("run\\p06_tourna\\levels.dat"));
    EXPECT_EQ(Selected(), "COPY_tourna.dat");
    // The working directory must be back at the launcher folder after the copy.
    EXPECT_EQ(QDir::current().absolutePath(), QDir(pack.Native("launcher")).absolutePath());

    // A game without any level file: the failure is reported, not "created.".
    QFile::remove(pack.Native("run\\p01_first\\levels.dat"));
    // Cleared so that Messages holds only this attempt's report.
    dialogs->shown.clear();
    testsupport::OnNextModal([](QWidget* modal) {
        modal->findChild<QPushButton*>("btnSelect")->click(); // row 0 is selected on show
    });
    window->btnCopyFromClick();
    EXPECT_EQ(dialogs->Messages(), QStringList({QString("COPY_first.dat could not be created: ") +
                                                std::strerror(ENOENT) + "."}));
    EXPECT_FALSE(pack.Exists("custom\\COPY_first.dat"));

    // Closing the picker counts as cancelling: no copy is made and no message is shown.
    testsupport::OnNextModal([](QWidget* modal) { modal->close(); });
    dialogs->shown.clear();
    window->btnCopyFromClick();
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    EXPECT_TRUE(dialogs->shown.empty());
}

// The row the buttons act on keeps its highlight whatever the keys or a Ctrl+click do with the
// selection of this one-choice list.
TEST_F(CustomGamesTab, TheChosenLevelStaysHighlighted)
{
    // The window is made active and the custom page is shown, so the list can take the focus and
    // the keys.
    QApplication::setActiveWindow(window);
    window->tabModes->setCurrentWidget(window->tshCustom);
    QListWidget* list = window->fileCustomLevel;
    auto highlighted = [list] {
        QStringList texts;
        for (const QListWidgetItem* item : list->selectedItems())
            texts << item->text();
        return texts.join(", ").toStdString();
    };
    Select("b.dat");
    list->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), list);

    // In a Qt list these inputs can toggle or clear a row's selection; each must leave b.dat
    // highlighted.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(highlighted(), "b.dat") << "after Ctrl+Space";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(highlighted(), "b.dat") << "after a Ctrl+click";
    // Ctrl+Up moves the current row without selecting it; whatever the window then counts as
    // chosen must be the highlighted row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(highlighted(), Selected().toStdString()) << "after Ctrl+Up";
}

// With no level remembered (custom.ini holds -1) the list opens with none chosen. Tab into it
// gives it a current row, which the save tab and the buttons take: that row is highlighted as the
// chosen one, as the keys that move the choice highlight it.
TEST_F(CustomGamesTab, TabIntoAListWithoutAChoiceHighlightsTheRowItTakes)
{
    // -1 means that no level is remembered; Open makes the window read it.
    pack.Write("launcher\\custom.ini", "-1\r\n");
    Open();
    QListWidget* list = window->fileCustomLevel;
    ASSERT_TRUE(list->selectedItems().isEmpty());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->tabModes->setCurrentWidget(window->tshCustom);
    // The focus starts on the tab bar, and Tab moves it into the list the way a user would.
    window->tabModes->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);

    // The list's current row becomes row 0, a.dat, and the window takes it as its choice.
    EXPECT_EQ(Selected(), "a.dat");
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().first()->text(), "a.dat");
}

// The picker lists the folder as it is when Browse is pressed: a level added meanwhile ("0.dat",
// listed first) moves every row down from the tab's. The tab takes the file the user picked, by
// its name, and what the window then acts on and keeps in custom.ini is that file; every way of
// leaving the picker but picking leaves the tab's choice as it was.
TEST_F(CustomGamesTab, BrowseTakesThePickedFileWhenTheFolderChangedMeanwhile)
{
    // The six ways the picker can be left: the first three pick a row, and the last three cancel.
    enum class Leave
    {
        SelectButton,
        EnterOnTheRow,
        DoubleClick,
        CancelButton,
        Escape,
        CloseBox,
    };
    struct Case
    {
        const char* name;
        Leave leave;
        int picked_row; // in the picker: 0.dat, a.dat, b.dat
        const char* chosen_after;
        const char* custom_ini; // the row Play keeps, in the tab's list afterwards
    } cases[] = {
        {"Select on a.dat", Leave::SelectButton, 1, "a.dat", "0\r\n"},
        {"Enter on a.dat", Leave::EnterOnTheRow, 1, "a.dat", "0\r\n"},
        {"double click on a.dat", Leave::DoubleClick, 1, "a.dat", "0\r\n"},
        {"Select on the new 0.dat", Leave::SelectButton, 0, "0.dat", "0\r\n"},
        {"Enter on b.dat", Leave::EnterOnTheRow, 2, "b.dat", "1\r\n"},
        {"Cancel on a.dat", Leave::CancelButton, 1, "b.dat", "1\r\n"},
        {"Esc on a.dat", Leave::Escape, 1, "b.dat", "1\r\n"},
        {"close box on a.dat", Leave::CloseBox, 1, "b.dat", "1\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // 0.dat from the previous case is removed and the window reopened, so each case starts
        // from a.dat and b.dat with b.dat chosen.
        QFile::remove(pack.Native("custom\\0.dat"));
        Open();
        Select("b.dat");
        // Written after the window has opened, so only the picker's listing includes it.
        pack.WriteCustomLevel("0.dat"); // while the window is open
        QString started_on;
        testsupport::OnNextModal<levels::TfrmCustomList>([&](levels::TfrmCustomList* picker) {
            QApplication::setActiveWindow(picker);
            TKitListBox* list = picker->fileCustomLevel;
            // Recorded before any key; it must be "3; b.dat" because the picker numbers its rows
            // 0.dat, a.dat, b.dat from 1.
            started_on = testsupport::SelectedText(list);
            list->SetFocus();
            // Home, then Down to the row, as the user walks the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            // For picked_row 2, Home then two Downs land on b.dat.
            for (int i = 0; i < c.picked_row; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            switch (c.leave)
            {
            case Leave::SelectButton:
                picker->btnSelect->click();
                break;
            case Leave::EnterOnTheRow:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                break;
            case Leave::DoubleClick:
                testsupport::DoubleClickRow(list, c.picked_row);
                break;
            case Leave::CancelButton:
                picker->btnCancel->click();
                break;
            case Leave::Escape:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                break;
            case Leave::CloseBox:
                picker->close();
                break;
            }
            EXPECT_FALSE(picker->isVisible());
            // A picker still open is rejected so that exec returns and the next case can run.
            if (picker->isVisible())
                picker->reject();
        });
        // The picker opens modally here, and the callback above drives it before the click
        // returns.
        window->btnBrowse->click();
        EXPECT_EQ(started_on.toStdString(), "3; b.dat") << "the picker starts on the tab's file";
        EXPECT_EQ(Selected().toStdString(), c.chosen_after);
        // Play takes the file the tab shows and keeps its row in custom.ini.
        window->btnRun->click();
        EXPECT_EQ(state::shared().CustomLevelName.toStdString(), c.chosen_after);
        const QByteArray kept = pack.Read("launcher\\custom.ini");
        EXPECT_EQ(kept.toStdString(), c.custom_ini);
        // The row kept in custom.ini must name the chosen file in the tab's list, so "0" for 0.dat
        // holds only if the list now has 0.dat first.
        EXPECT_EQ(Items().value(kept.trimmed().toInt()).toStdString(), c.chosen_after);
    }
}

} // namespace

namespace {

// Delete removes the level chosen when it was pressed, by its name, also when the list is read
// anew while the question is up.
TEST_F(CustomGamesTab, DeleteKeepsTheChosenNameAcrossTheQuestion)
{
    Select("b.dat");
    QStringList selected_while_asked;
    // Runs while the question is up: it records the window's choice, then makes the list reread
    // the folder.
    dialogs->while_shown = [this, &selected_while_asked](const auto&) {
        selected_while_asked << Selected();
        window->btnRefreshFolderClick();
    };
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnDeletelevel->click();
    // Cleared so that later dialogs do not run the hook.
    dialogs->while_shown = nullptr;
    EXPECT_EQ(selected_while_asked, QStringList({"b.dat"}));
    // b.dat is deleted even though the list was read anew while the question was open.
    EXPECT_EQ(CustomFiles(), QStringList({"a.dat", "levels.default"}));
    EXPECT_EQ(Items(), QStringList({"a.dat"}));
}

} // namespace
