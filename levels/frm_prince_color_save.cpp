/*
 * Shows, edits and deletes the save game of the selected game in the prince colour window.
 * RefreshSaveFileInfo works out the save's path from the game slot and the custom level chosen. It
 * then loads the record into shared state and shows its fields or the defaults, with a found or
 * not-found status. Update and Delete change the file only after a yes answer, then refresh from
 * disk.
 */
#include "launcher/state/settings_files.h"
#include "launcher/state/shared_state.h"
#include "levels/frm_prince_color.h"
#include "levels/save_editing.h"
#include "platform/dialogs.h"
#include "platform/fs.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

void TfrmPrinceColor::RefreshSaveFileInfo()
{
    SharedState& state = shared();
    // Only the custom slot names a save after the chosen custom level; every other slot passes an
    // empty name.
    const QString custom_name = IsCustomSlot(state.GameIndex) ? SelectedCustomLevel() : QString();
    // In the custom slot without a chosen level no save belongs to the window: it shows the
    // "NOT found" state and Update, Delete and the cheat penalty touch nothing.
    if (!SetSaveFilePaths(custom_name))
    {
        ResetSaveFileFields();
        SetStatus(panSaveStatus, state.Msg[21], false);
        UpdateCheatControls();
        return;
    }
    LoadSaveRecord();
    // A found save fills the four boxes from the record and shows message 20 as found.
    if (state.SaveFileFound == 1)
    {
        const SaveFields fields = FieldsForRecord(state.SaveRecord);
        cmbMinutes->setCurrentText(fields.minutes);
        cmbSeconds->setCurrentText(fields.seconds);
        cmbLevel->setCurrentText(fields.level);
        cmbEnergy->setCurrentText(fields.energy);
        SetStatus(panSaveStatus, state.Msg[20], true);
    }
    else
    {
        ResetSaveFileFields();
        SetStatus(panSaveStatus, state.Msg[21], false);
    }
    // The cheat controls follow the found state in both branches.
    UpdateCheatControls();
}

void TfrmPrinceColor::ResetSaveFileFields()
{
    const SaveFields fields = DefaultSaveFields();
    cmbMinutes->setCurrentText(fields.minutes);
    cmbSeconds->setCurrentText(fields.seconds);
    cmbLevel->setCurrentText(fields.level);
    cmbEnergy->setCurrentText(fields.energy);
}

void TfrmPrinceColor::btnSaveUpdateClick()
{
    SharedState& state = shared();
    // An empty path means no save belongs to the window, so nothing is written.
    if (state.SaveFilePath.isEmpty())
        return;
    const std::optional<TSaveRecord> record =
        RecordFromFields({cmbMinutes->currentText(), cmbSeconds->currentText(),
                          cmbLevel->currentText(), cmbEnergy->currentText()});
    // Box texts that do not make a record show message 49 and leave the file untouched.
    if (!record)
    {
        platform::dialogs::ShowMessage(state.Msg[49]);
        return;
    }
    if (platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(), state.Msg[11]) !=
        platform::dialogs::Answer::Yes)
        return;
    // The record goes into shared state first because StoreSaveRecord writes from there. The
    // refresh then reads the file back, so the boxes show what was stored.
    state.SaveRecord = *record;
    StoreSaveRecord();
    RefreshSaveFileInfo();
}

void TfrmPrinceColor::btnSaveDeleteClick()
{
    SharedState& state = shared();
    if (state.SaveFilePath.isEmpty())
        return;
    if (platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(), state.Msg[10]) !=
        platform::dialogs::Answer::Yes)
        return;
    // After the delete the refresh finds no save and shows the not-found status.
    platform::fs::DeleteFile(state.SaveFilePath);
    ResetSaveFileFields();
    RefreshSaveFileInfo();
}

bool TfrmPrinceColor::PrepareCustomSaveFile()
{
    // Games outside the custom slot need no preparation.
    if (!IsCustomSlot(shared().GameIndex))
        return true;
    // The leading :: calls the free function of this name, not this method again.
    return ::PrepareCustomSaveFile(SelectedCustomLevel());
}

QString TfrmPrinceColor::SelectedCustomLevel() const
{
    const QListWidgetItem* item = fileCustomLevel->currentItem();
    // An empty string means no custom level is chosen, which the save path logic treats as no
    // save.
    return item && fileCustomLevel->currentRow() >= 0 ? item->text() : QString();
}
