#include "levels/save_editing.h"
#include "levels/ui/frm_prince_color.h"
#include "platform/display_path.h"
#include "platform/fs.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/settings_files.h"
#include "state/shared_state.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace levels {

void TfrmPrinceColor::RefreshSaveFileInfo()
{
    state::SharedState& state = state::shared();
    const QString custom_name =
        state::IsCustomSlot(state.GameIndex) ? SelectedCustomLevel() : QString();
    // In the custom slot without a chosen level no save belongs to the window: it shows the
    // "NOT found" state and Update, Delete and the cheat penalty touch nothing.
    const bool has_slot = SetSaveFilePaths(custom_name);
    if (has_slot)
        state::LoadSaveRecord();
    const bool found = has_slot && state.SaveFileFound == 1;
    ShowSaveFields(found ? FieldsForRecord(state.SaveRecord) : DefaultSaveFields());
    SetStatus(panSaveStatus, state.Msg[found ? state::kSaveFileFound : state::kSaveFileNotFound],
              found);
    UpdateCheatControls();
}

void TfrmPrinceColor::ResetSaveFileFields()
{
    ShowSaveFields(DefaultSaveFields());
}

void TfrmPrinceColor::ShowSaveFields(const SaveFields& fields)
{
    cmbMinutes->ShowValue(fields.minutes);
    cmbSeconds->ShowValue(fields.seconds);
    cmbLevel->ShowValue(fields.level);
    cmbEnergy->ShowValue(fields.energy);
}

void TfrmPrinceColor::btnSaveUpdateClick()
{
    state::SharedState& state = state::shared();
    if (state.SaveFilePath.isEmpty())
        return;
    const std::optional<state::TSaveRecord> record =
        RecordFromFields({cmbMinutes->currentText(), cmbSeconds->currentText(),
                          cmbLevel->currentText(), cmbEnergy->currentText()});
    if (!record)
    {
        platform::dialogs::ShowMessage(state.Msg[state::kInvalidNumericValue]);
        return;
    }
    if (platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                    state.Msg[state::kUpdateSaveFileQuestion]) !=
        platform::dialogs::Answer::Yes)
        return;
    state.SaveRecord = *record;
    state::StoreSaveRecord();
    RefreshSaveFileInfo();
}

void TfrmPrinceColor::btnSaveDeleteClick()
{
    state::SharedState& state = state::shared();
    // The save shown when the user asked, whatever the question's event loop changes.
    const QString path = state.SaveFilePath;
    if (path.isEmpty())
        return;
    // The status above says "Prince.sav" for every game; a custom level's save has the level's
    // name, so the question names the file that goes.
    if (platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                    state.Msg[state::kDeleteSaveFileQuestion] + "\r" +
                                        platform::fs::DisplayPath(path)) !=
        platform::dialogs::Answer::Yes)
        return;
    platform::fs::DeleteFile(path);
    ResetSaveFileFields();
    RefreshSaveFileInfo();
}

bool TfrmPrinceColor::PrepareCustomSaveFile()
{
    if (!state::IsCustomSlot(state::shared().GameIndex))
        return true;
    return levels::PrepareCustomSaveFile(SelectedCustomLevel());
}

QString TfrmPrinceColor::SelectedCustomLevel() const
{
    const QListWidgetItem* item = fileCustomLevel->currentItem();
    return item && fileCustomLevel->currentRow() >= 0 ? item->text() : QString();
}

} // namespace levels
