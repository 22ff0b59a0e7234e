#include "launcher/ui/frm_omf_option.h"

#include "app/program_windows.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/window_registry.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/keyboard_focus.h"
#include "tests/support/ui/modal_answers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using testsupport::OnNextModal;
using testsupport::TempDir;

namespace {

class OmfDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetSharedState();
        state::LoadMessageTable();
        state::SharedState& state = state::shared();
        state.RootDir = dir.WithBackslash();
        state.PackDir = dir.WithBackslash();
        state.LauncherDir = dir.WithBackslash() + "launcher\\";
        state.LIni.PackTitle = "PC VEZE-Zelvatine One Must Fall 2097";
        state.LIni.GameFolder = {"omf"};
        state.LIni.GameCount = 1;
        dir.WriteLines("launcher/omf_option.ini", {"0", "1", "1"});
        dir.Write("run/omf/intro.bk", "intro");
        dir.Write("run/omf/credits.bk", "credits");
        windows.CreateOtherWindows();
    }

    TempDir dir;
    platform::dialogs::ScriptedDialogsScope dialogs;
    app::ProgramWindows windows;
};

} // namespace

TEST_F(OmfDialog, OkStoresTheBoxesAndPreparesTheGame)
{
    OnNextModal<launcher::TfrmOMFOption>([](launcher::TfrmOMFOption* dialog) {
        EXPECT_FALSE(dialog->chkTurnOff->isChecked());
        EXPECT_TRUE(dialog->chkNewMusic->isChecked());
        EXPECT_TRUE(dialog->chkAdvOption->isChecked());
        dialog->chkTurnOff->setChecked(true);
        dialog->chkNewMusic->setChecked(false);
        dialog->btnRun->click();
    });
    EXPECT_TRUE(launcher::RunOmfPreparation());
    EXPECT_EQ(state::shared().DialogResult, "OK");
    EXPECT_EQ(dir.Read("launcher/omf_option.ini"), "1\r\n0\r\n1\r\n");
    // The screens are gone from the game, and kept in "turn_off" for a later run.
    EXPECT_FALSE(dir.Exists("run/omf/intro.bk"));
    EXPECT_EQ(dir.Read("launcher/turn_off/intro.bk"), "intro");
    EXPECT_EQ(dir.Read("launcher/turn_off/credits.bk"), "credits");
}

// A file of the screens to restore or of the chosen music that cannot be copied into the game (a
// full disk; here a file-size limit, under which a write fails as on a full disk) ends Play with
// its set, file and reason told; the game's copy stays as it was.
TEST_F(OmfDialog, AFileThatCannotBeCopiedEndsPlayWithTheFileAndTheReason)
{
    struct Case
    {
        bool new_music;
        QString set_file; // too large to be copied
        QString game_file;
        QString set;
    };
    const Case cases[] = {
        {true, "launcher/turn_off/intro.bk", "run/omf/intro.bk", "intro and credit screens"},
        {true, "launcher/music/new/music.psm", "run/omf/music.psm", "new music set"},
        {false, "launcher/music/original/music.psm", "run/omf/music.psm", "original music set"},
    };
    for (const Case& c : cases)
    {
        dialogs->shown.clear();
        dir.Write(c.set_file, QByteArray(64 * 1024, 'x'));
        dir.Write(c.game_file, "the game's copy");
        testsupport::Touch(dir.Native(c.game_file), "2001-01-01 00:00:00");
        OnNextModal<launcher::TfrmOMFOption>([&c](launcher::TfrmOMFOption* dialog) {
            dialog->chkNewMusic->setChecked(c.new_music);
            dialog->btnRun->click();
        });
        bool goes_on = true;
        {
            const testsupport::FileSizeLimit full(16 * 1024);
            goes_on = launcher::RunOmfPreparation();
        }
        EXPECT_FALSE(goes_on) << c.set.toStdString();
        EXPECT_EQ(dialogs->Messages(),
                  QStringList({"The " + c.set + " could not be copied into the game. \"" +
                               dir.Native(c.game_file) + "\" could not be written: " +
                               std::strerror(EFBIG) + ". The game was not started."}));
        EXPECT_EQ(dir.Read(c.game_file), "the game's copy") << c.set.toStdString();
        dir.Write(c.set_file, "fits");
    }
}

// Turning the screens off on a disk with room for the option file but not for the kept copy of
// the intro: told, and Play ends, so the game does not start with the intro after all.
TEST_F(OmfDialog, ScreensThatCannotBeSetAsideEndPlayWithTheFileAndTheReason)
{
    dir.Write("run/omf/intro.bk", QByteArray(64 * 1024, 'i'));
    OnNextModal<launcher::TfrmOMFOption>([](launcher::TfrmOMFOption* dialog) {
        dialog->chkTurnOff->setChecked(true);
        dialog->btnRun->click();
    });
    bool goes_on = true;
    {
        const testsupport::FileSizeLimit full(16 * 1024);
        goes_on = launcher::RunOmfPreparation();
    }
    EXPECT_FALSE(goes_on);
    EXPECT_EQ(dir.Read("launcher/omf_option.ini"), "1\r\n1\r\n1\r\n");
    EXPECT_EQ(dialogs->Messages(),
              QStringList({"The intro and credit screens could not be turned off. \"" +
                           dir.Native("run/omf/intro.bk") + "\" could not be copied to \"" +
                           dir.Native("launcher/turn_off/intro.bk") +
                           "\": " + std::strerror(EFBIG) + ". The game was not started."}));
    EXPECT_EQ(dir.Read("run/omf/intro.bk").size(), 64 * 1024);
    EXPECT_EQ(dir.Read("run/omf/credits.bk"), "credits");
    EXPECT_FALSE(dir.Exists("launcher/turn_off/intro.bk"));
}

// The dialog opens with the focus drawn on its first box: the next key, Space, ticks a box the
// user sees, which only OK stores.
TEST_F(OmfDialog, OpensWithTheFocusDrawnOnTheFirstBox)
{
    bool shown = false;
    OnNextModal<launcher::TfrmOMFOption>([&shown](launcher::TfrmOMFOption* dialog) {
        shown = true;
        ASSERT_TRUE(testsupport::WaitUntilActive(dialog));
        EXPECT_EQ(QApplication::focusWidget(), dialog->chkTurnOff);
        EXPECT_TRUE(testsupport::DrawsKeyboardFocus(dialog->chkTurnOff));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(dialog->chkTurnOff->isChecked());
        dialog->btnDefault->click();
    });
    EXPECT_FALSE(launcher::RunOmfPreparation());
    EXPECT_TRUE(shown);
    EXPECT_EQ(dir.Read("launcher/omf_option.ini"), "0\r\n1\r\n1\r\n");
}

TEST_F(OmfDialog, CancelOrTheFrameEndPlayWithoutTouchingFiles)
{
    struct Case
    {
        const char* name;
        std::function<void(launcher::TfrmOMFOption*)> close;
        const char* result;
    };
    const Case cases[] = {
        {"cancel button", [](launcher::TfrmOMFOption* d) { d->btnDefault->click(); }, "Cancel"},
        {"close box", [](launcher::TfrmOMFOption* d) { d->close(); }, "CANCEL"},
        {"escape", [](launcher::TfrmOMFOption* d) { d->reject(); }, "CANCEL"},
    };
    for (const Case& c : cases)
    {
        // An "OK" left over from an earlier dialog must not count.
        state::shared().DialogResult = "OK";
        OnNextModal<launcher::TfrmOMFOption>([&c](launcher::TfrmOMFOption* dialog) {
            dialog->chkTurnOff->setChecked(true);
            c.close(dialog);
        });
        EXPECT_FALSE(launcher::RunOmfPreparation()) << c.name;
        EXPECT_EQ(state::shared().DialogResult, c.result) << c.name;
        EXPECT_EQ(dir.Read("launcher/omf_option.ini"), "0\r\n1\r\n1\r\n") << c.name;
        EXPECT_TRUE(dir.Exists("run/omf/intro.bk")) << c.name;
    }
}

TEST_F(OmfDialog, OtherPacksAndReplaysSkipTheDialog)
{
    state::shared().ReplayMode = 1;
    EXPECT_TRUE(launcher::RunOmfPreparation());
    state::shared().ReplayMode = 0;
    state::shared().LIni.PackTitle = "PC VEZE-Zelvatine 2.5";
    EXPECT_TRUE(launcher::RunOmfPreparation());
    EXPECT_TRUE(dir.Exists("run/omf/intro.bk"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OmfDialog, ShowsItsPictureFromTheProgramItself)
{
    // The pack ships no picture: it is built into the program.
    launcher::TfrmOMFOption& dialog = *state::windows().frmOMFOption;
    const QPixmap picture = dialog.Image1->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(313, 64));
    EXPECT_EQ(picture.size(), dialog.Image1->size());
}
