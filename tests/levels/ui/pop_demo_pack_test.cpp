/*
 * Opens the Prince of Persia options window on a copy of the built demo pack and checks its
 * graphics-set lists and previews, the save-file fields with cheat mode, and the separate saves of
 * custom levels. SetUp starts each test from a fresh copy, moves the working folder into it, then
 * reloads shared state, prince options, messages, folder roots and the pack definition in that
 * order. Open shows the window for one game and keeps it in window for the checks.
 */
#include "levels/prince_options.h"
#include "levels/ui/frm_prince_color.h"
#include "platform/fs.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::dialogs::Answer;

// The options window on a copy of the built Prince of Persia demo pack.
class PopDemoOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(poptest::PopDemoIsBuilt()) << "the test program depends on pop_demo_pack";
        ASSERT_TRUE(poptest::CopyBuiltPopDemo(dir.Path()));
        // Made here rather than as a plain member so the folder change follows the copy; declared
        // after dir, it is destroyed first, which puts the old working folder back before the
        // temporary folder goes.
        cwd = std::make_unique<testsupport::CurrentDirGuard>(dir.Path());
        state::ResetSharedState();
        levels::ResetPrinceOptions();
        state::LoadMessageTable();
        state::SetFolderRoots();
        ASSERT_TRUE(state::ReadPackDefinition().Ok);
        platform::dialogs::ApplicationTitle() = state::shared().LIni.PackTitle;
    }

    void Open(int game_index) { window = windows.ShowOptionsWindow(game_index); }

    // Reads the four combo boxes that show the save file's values, so one EXPECT_EQ compares them
    // all.
    QStringList SaveFields() const
    {
        return {window->cmbMinutes->currentText(), window->cmbSeconds->currentText(),
                window->cmbLevel->currentText(), window->cmbEnergy->currentText()};
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::CurrentDirGuard> cwd;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    levels::TfrmPrinceColor* window = nullptr;
};

TEST_F(PopDemoOptions, EveryGraphicsSetHasItsFilesAndAPreviewOfItsOwn)
{
    Open(0);
    const struct
    {
        levels::GfxList list;
        QWidget* widget;
        QLabel* preview;
        const char* folder;
    } lists[] = {
        {levels::GfxList::Dungeon, window->lstDungeon, window->imgDungeon, "dungeon"},
        {levels::GfxList::Palace, window->lstPalace, window->imgPalace, "palace"},
        {levels::GfxList::Character, window->lstCharacter, window->imgCharacter, "character"},
    };
    // For each list the row count must match the list's texts. Each selected row must have a
    // folder named by its one-based row in two digits (row 0 gives "01", row 9 gives "10") and a
    // 320 by 200 preview that differs from the row before.
    for (const auto& l : lists)
    {
        ASSERT_EQ(testsupport::RowCount(l.widget), levels::GraphicsListTexts(l.list).size())
            << l.folder;
        QImage previous;
        for (int row = 0; row < testsupport::RowCount(l.widget); ++row)
        {
            const std::string where = std::string(l.folder) + " " + std::to_string(row + 1);
            testsupport::SelectRow(l.widget, row);
            const QString set = state::shared().LauncherDir + "graphics\\" + l.folder + "\\" +
                                QString::number(row + 1).rightJustified(2, '0');
            EXPECT_TRUE(platform::fs::DirExists(set)) << where;
            const QImage image = l.preview->pixmap().toImage();
            ASSERT_EQ(image.size(), QSize(320, 200)) << where;
            EXPECT_NE(image, previous) << where << ": looks like the set before";
            // Nothing light at the picture's edges: no mark that looks like a stray square.
            for (int y = 0; y < image.height(); ++y)
            {
                // Five columns near both edges are checked on every row of pixels, and a gray
                // level of 200 or more counts as light.
                for (const int x : {0, 8, 15, image.width() - 16, image.width() - 1})
                    ASSERT_LT(qGray(image.pixel(x, y)), 200) << where << " x=" << x << " y=" << y;
            }
            previous = image;
        }
    }
}

TEST_F(PopDemoOptions, SavesCheatModeAndModGraphicsCanBeTried)
{
    Open(0);
    EXPECT_EQ(window->panSaveStatus->text(), "Save file (Prince.sav) found.");
    EXPECT_EQ(SaveFields(), QStringList({"60", "60", "1", "3"}));
    EXPECT_FALSE(window->btnSaveUpdate->isEnabled());
    // A Yes is queued for a yes/no dialog the cheat button may show; after the click the save
    // fields can be written back.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    window->btnStartCheat->click();
    EXPECT_TRUE(window->btnSaveUpdate->isEnabled());
    window->btnDefault->click();

    Open(2); // the Arabian set is game number 3, which has mod graphics of its own
    EXPECT_FALSE(window->btnGfxSet->isHidden());
    EXPECT_EQ(window->panGfxHint->text(), state::shared().Msg[18]);
    window->btnDefault->click();
}

TEST_F(PopDemoOptions, CustomLevelsKeepASaveEach)
{
    // The last game in the pack definition is the one with custom levels, and its file list shows
    // the two demo files.
    Open(state::shared().LIni.GameCount - 1);
    ASSERT_EQ(testsupport::RowCount(window->fileCustomLevel), 2);
    EXPECT_EQ(testsupport::RowText(window->fileCustomLevel, 0), "Demo.dat");
    EXPECT_EQ(testsupport::RowText(window->fileCustomLevel, 1), "Demo4D.dat");
    testsupport::SelectRow(window->fileCustomLevel, 0);
    EXPECT_EQ(window->panSaveStatus->text(), "Save file (Prince.sav) found.");
    EXPECT_EQ(SaveFields(), QStringList({"25", "30", "2", "4"}));
    // Selecting the second file changes the save status, so each custom file is looked up for a
    // save of its own.
    testsupport::SelectRow(window->fileCustomLevel, 1);
    EXPECT_EQ(window->panSaveStatus->text(), "Save file (Prince.sav) NOT found.");
    window->btnDefault->click();
}

} // namespace
