/*
 * Tests for the randomness and level mirroring dialogs. Each test builds a fresh PopPack fixture
 * and seeds the shared state or the pack's files. It then makes the dialog through WindowsOnPack,
 * drives its widgets and checks what reached the shared state (RandomOptions, DialogResult,
 * MirrorOptions) or the pack's files. ScriptedDialogsScope collects the message boxes a dialog
 * shows, so a refusal can be checked by its text.
 */
#include "levels/seed_text.h"
#include "levels/ui/frm_options_for_level_mirroring.h"
#include "levels/ui/frm_randomness.h"
#include "platform/ui/dialogs.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using platform::dialogs::ScriptedDialogsScope;

TEST(RandomnessDialog, ShowsTheStoredOptions)
{
    poptest::PopPack pack;
    // RandomOptions holds {Randomize, Seed}. Randomize 0 shows the check box ticked, with the seed
    // field and Generate enabled.
    state::shared().RandomOptions = {0, 777};
    poptest::WindowsOnPack windows;
    levels::TfrmRandomness& dialog = *windows.Make().frmRandomness;
    dialog.show();
    EXPECT_EQ(dialog.edtRandomSeed->text(), "777");
    EXPECT_TRUE(dialog.chkRandomSeed->isChecked());
    EXPECT_TRUE(dialog.edtRandomSeed->isEnabled());
    EXPECT_TRUE(dialog.btnRandomSeedGenerate->isEnabled());
    // Unticking the box disables both the seed field and Generate while the dialog stays open.
    dialog.chkRandomSeed->click();
    EXPECT_FALSE(dialog.edtRandomSeed->isEnabled());
    EXPECT_FALSE(dialog.btnRandomSeedGenerate->isEnabled());
    dialog.hide();

    // With Randomize 1 the box starts unticked and the field is disabled, yet it still shows the
    // stored seed 5.
    state::shared().RandomOptions = {1, 5};
    dialog.show();
    EXPECT_EQ(dialog.edtRandomSeed->text(), "5");
    EXPECT_FALSE(dialog.chkRandomSeed->isChecked());
    EXPECT_FALSE(dialog.edtRandomSeed->isEnabled());
    dialog.hide();

    // A negative seed from a hand-edited random.ini shows as it is; OK waits for a valid one.
    ScriptedDialogsScope dialogs;
    state::shared().RandomOptions = {0, -5};
    // DialogResult is preset to CANCEL, so an unchanged value after OK shows the refused click
    // gave no answer.
    state::shared().DialogResult = "CANCEL";
    dialog.show();
    EXPECT_EQ(dialog.edtRandomSeed->text(), "-5");
    dialog.btnOk->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialogs->Messages(), QStringList({"Invalid Numeric Value."}));
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    dialog.edtRandomSeed->setText("5");
    // Once the text is corrected, the same OK button stores seed 5.
    dialog.btnOk->click();
    EXPECT_EQ(state::shared().RandomOptions.Seed, 5);
}

TEST(RandomnessDialog, OkStoresAValidSeedAndRefusesAnyOtherText)
{
    // "0012" passes with its leading zeros dropped. 2147483647, the largest 32-bit int, passes,
    // while 2147483648, one above it, fails. A sign, a trailing letter or empty text also fail.
    const struct
    {
        const char* text;
        bool accepted;
        int seed;
    } cases[] = {
        {"0012", true, 12}, {"2147483647", true, 2147483647}, {"12a", false, 0},
        {"", false, 0},     {"2147483648", false, 0},         {"-5", false, 0},
    };
    poptest::PopPack pack;
    for (const auto& c : cases)
    {
        // A new dialog scope and window set for each row, so Messages holds only this row's
        // refusal and each dialog starts from the stored options.
        ScriptedDialogsScope dialogs;
        // Starting from {1, 1} makes the click below tick the box. A refusal then shows as
        // Randomize and Seed both still 1.
        state::shared().RandomOptions = {1, 1};
        state::shared().DialogResult = "CANCEL";
        poptest::WindowsOnPack windows;
        levels::TfrmRandomness& dialog = *windows.Make().frmRandomness;
        dialog.show();
        dialog.chkRandomSeed->click();
        dialog.edtRandomSeed->setText(c.text);
        dialog.btnOk->click();
        const std::string row = std::string("text=\"") + c.text + "\"";
        if (c.accepted)
        {
            EXPECT_FALSE(dialog.isVisible()) << row;
            EXPECT_EQ(state::shared().DialogResult, "OK") << row;
            EXPECT_EQ(state::shared().RandomOptions.Randomize, 0) << row;
            EXPECT_EQ(state::shared().RandomOptions.Seed, c.seed) << row;
            EXPECT_TRUE(dialogs->Messages().isEmpty()) << row;
        }
        else
        {
            // The dialog stays open with the text to correct; nothing changed.
            EXPECT_TRUE(dialog.isVisible()) << row;
            EXPECT_EQ(dialog.edtRandomSeed->text(), c.text) << row;
            EXPECT_EQ(dialogs->Messages(), QStringList({"Invalid Numeric Value."})) << row;
            EXPECT_EQ(state::shared().DialogResult, "CANCEL") << row;
            EXPECT_EQ(state::shared().RandomOptions.Randomize, 1) << row;
            EXPECT_EQ(state::shared().RandomOptions.Seed, 1) << row;
        }
    }
}

TEST(RandomnessDialog, CancelAndTheCloseBoxAnswerCancel)
{
    poptest::PopPack pack;
    state::shared().RandomOptions = {1, 1};
    poptest::WindowsOnPack windows;
    levels::TfrmRandomness& dialog = *windows.Make().frmRandomness;
    // OK is preset so that Cancel is seen to overwrite it with CANCEL.
    state::shared().DialogResult = "OK";
    dialog.show();
    dialog.btnCancel->click();
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");

    state::shared().DialogResult = "CANCEL";
    dialog.show();
    // The box is ticked and 99 typed, then the close box is used. The seed staying 1 shows the
    // edits are dropped.
    dialog.chkRandomSeed->click();
    dialog.edtRandomSeed->setText("99");
    dialog.close();
    EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    EXPECT_EQ(state::shared().RandomOptions.Seed, 1);
}

TEST(RandomnessDialog, GenerateGivesASeedTheDialogAccepts)
{
    poptest::PopPack pack;
    state::shared().RandomOptions = {0, 1};
    poptest::WindowsOnPack windows;
    levels::TfrmRandomness& dialog = *windows.Make().frmRandomness;
    dialog.show();
    dialog.btnRandomSeedGenerate->click();
    // The generated text must be accepted by ParseSeedText, which yields an empty optional for
    // text it refuses.
    EXPECT_TRUE(levels::ParseSeedText(dialog.edtRandomSeed->text()).has_value())
        << dialog.edtRandomSeed->text().toStdString();
}

TEST(MirroringDialog, ShowsAndStoresTheThreeLevels)
{
    poptest::PopPack pack;
    // mirror.ini holds one CRLF line each for levels 4, 8 and 12. 1 checks the Enable1 button and
    // 0 checks Disable.
    pack.Write("launcher\\mirror.ini", "1\r\n0\r\n1\r\n");
    poptest::WindowsOnPack windows;
    levels::TfrmOptionsForLevelMirroring& dialog = *windows.Make().frmOptionsForLevelMirroring;
    dialog.show();
    EXPECT_TRUE(dialog.radLevel4Enable1->isChecked());
    EXPECT_TRUE(dialog.radLevel8Disable->isChecked());
    EXPECT_TRUE(dialog.radLevel12Enable1->isChecked());

    dialog.radLevel4Disable->setChecked(true);
    // Cancel leaves the file byte for byte as written, even though a button was changed.
    dialog.btnCancel->click();
    EXPECT_EQ(pack.Read("launcher\\mirror.ini"), "1\r\n0\r\n1\r\n");

    dialog.show();
    EXPECT_TRUE(dialog.radLevel4Enable1->isChecked()); // reloaded from the file
    dialog.radLevel4Disable->setChecked(true);
    dialog.radLevel8Enable1->setChecked(true);
    // Run writes the levels back in order: level 4 now off, level 8 on and level 12 kept give
    // "0\r\n1\r\n1\r\n". The same values land in MirrorOptions.
    dialog.btnRun->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(pack.Read("launcher\\mirror.ini"), "0\r\n1\r\n1\r\n");
    EXPECT_EQ(state::shared().MirrorOptions.Level4, 0);
    EXPECT_EQ(state::shared().MirrorOptions.Level8, 1);
}

TEST(MirroringDialog, AMissingFileShowsEveryLevelEnabled)
{
    poptest::PopPack pack;
    poptest::WindowsOnPack windows;
    levels::TfrmOptionsForLevelMirroring& dialog = *windows.Make().frmOptionsForLevelMirroring;
    // Showing the dialog with no mirror.ini both checks every Enable1 button and writes the file
    // with all three levels at 1.
    dialog.show();
    EXPECT_TRUE(dialog.radLevel4Enable1->isChecked());
    EXPECT_TRUE(dialog.radLevel8Enable1->isChecked());
    EXPECT_TRUE(dialog.radLevel12Enable1->isChecked());
    EXPECT_EQ(pack.Read("launcher\\mirror.ini"), "1\r\n1\r\n1\r\n");
}

} // namespace
