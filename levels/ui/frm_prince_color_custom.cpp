/*
 * Handlers for the Custom Games Setup tab: each acts on the custom level list fileCustomLevel and
 * on the level files through the custom_levels helpers. Copy, Rename, Delete and Run RoomShaker
 * work on the level the user saw when pressing the button, taken from m_chosen_level. After a file
 * changes, btnRefreshFolderClick reads the folder again and restores the stored row, and then the
 * new name is selected by its text. New, Copy, Rename and Copy From ask before they replace an
 * existing file, and failed file steps are reported with the reason the file system gives.
 */
#include "levels/custom_levels.h"
#include "levels/ui/frm_copy_from.h"
#include "levels/ui/frm_custom_list.h"
#include "levels/ui/frm_prince_color.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "state/delete_question.h"
#include "state/file_routines.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/list_rows.h"
#include "state/ui/window_registry.h"

#include <QListWidget>

namespace levels {

namespace {

using platform::dialogs::Answer;

// Asks before a file of that name is replaced; true when the step may go on.
bool MayOverwrite(const QString& name)
{
    // With no file of that name nothing is replaced, so no question is asked.
    if (!CustomLevelExists(name))
        return true;
    // Any answer other than Yes stops the step.
    return platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                       state::shared().Msg[state::kAreYouSureToOverwrite] + " " +
                                           name + "?") == Answer::Yes;
}

// The typed name for Copy and Rename, checked; empty when the step stops.
QString AskNewName(const QString& old_name)
{
    // The box is filled with the old name.
    const std::optional<QString> input = platform::dialogs::InputBox(
        platform::dialogs::ApplicationTitle(),
        "Enter new level filename (Original filename: " + old_name + ")", old_name);
    // The user cancelled the input box.
    if (!input)
        return {};
    // Blanks and control characters around the typed name are trimmed before the check;
    // btnNewLevelClick checks its input as typed.
    const QString name = platform::TrimBlanksAndControls(*input);
    // Ignored stops without a message, Unchanged tells the user, and only Accepted goes on to the
    // overwrite question.
    switch (CheckLevelName(name, old_name))
    {
    case LevelNameCheck::Ignored:
        return {};
    case LevelNameCheck::Unchanged:
        platform::dialogs::ShowMessage(state::shared().Msg[state::kFileNameUnchanged]);
        return {};
    case LevelNameCheck::Accepted:
        break;
    }
    return MayOverwrite(name) ? name : QString();
}

} // namespace

void TfrmPrinceColor::btnRefreshFolderClick()
{
    // The list is cleared first, so each file name shows once; LoadCustomLevelIndex then restores
    // the stored row, clamped to the new count.
    fileCustomLevel->clear();
    fileCustomLevel->addItems(RefreshCustomLevelList());
    LoadCustomLevelIndex();
}

void TfrmPrinceColor::SelectCustomLevel(const QString& name)
{
    // The row texts are gathered so that IndexOfLevelName decides what counts as a match; a name
    // that is not listed leaves the current row as it is.
    QStringList names;
    for (int i = 0; i < fileCustomLevel->count(); ++i)
        names << fileCustomLevel->item(i)->text();
    if (const int index = IndexOfLevelName(names, name); index >= 0)
        fileCustomLevel->setCurrentRow(index);
}

QString TfrmPrinceColor::TakeChosenLevel()
{
    // Take uses up the choice made at the press; SelectRowTexts selects it again, and an empty
    // result means the row is no longer listed.
    const QString name = m_chosen_level->Take();
    if (name.isEmpty() || state::SelectRowTexts(fileCustomLevel, {name}).isEmpty())
        return {};
    return name;
}

void TfrmPrinceColor::btnNewLevelClick()
{
    // The box offers "Default.dat" as the starting name.
    const std::optional<QString> input = platform::dialogs::InputBox(
        platform::dialogs::ApplicationTitle(), "Enter new level filename.", "Default.dat");
    if (!input)
        return;
    const QString name = *input;
    // There is no old name here, so the name is checked on its own before the overwrite question.
    if (CheckLevelName(name) != LevelNameCheck::Accepted || !MayOverwrite(name))
        return;
    if (!CreateLevelFromTemplate(name))
    {
        platform::dialogs::ShowMessage(
            platform::fs::WithReason("'" + name + "' could not be created."));
        return;
    }
    platform::dialogs::ShowMessage("'" + name + "' " + state::shared().Msg[state::kHasBeenCreated]);
    // The new file is listed only after a refresh; only then can it be selected by name.
    btnRefreshFolderClick();
    SelectCustomLevel(name);
}

void TfrmPrinceColor::btnCopyLevelClick()
{
    CopyOrRenameSelected(false);
}

void TfrmPrinceColor::btnRenamelevelClick()
{
    CopyOrRenameSelected(true);
}

void TfrmPrinceColor::CopyOrRenameSelected(bool rename)
{
    const QString old_name = TakeChosenLevel();
    if (old_name.isEmpty())
        return;
    const QString name = AskNewName(old_name);
    if (name.isEmpty())
        return;
    // A single call does the work, and its failure leaves the list as it was, except after a
    // rename.
    if (!(rename ? RenameLevel(old_name, name) : CopyLevel(old_name, name)))
    {
        platform::dialogs::ShowMessage(platform::fs::WithReason("'" + old_name + "' could not be " +
                                                                (rename ? "renamed" : "copied") +
                                                                " to '" + name + "'."));
        // A failed rename may already have removed the file it was to replace: list the folder.
        if (rename)
            btnRefreshFolderClick();
        return;
    }
    platform::dialogs::ShowMessage(
        "'" + old_name + "' " + state::shared().Msg[rename ? state::kRenamedTo : state::kCopiedTo] +
        " '" + name + "'.");
    // A replaced target would otherwise show twice; the fresh listing has each name once.
    btnRefreshFolderClick();
    // The new or renamed file becomes the selected row.
    SelectCustomLevel(name);
}

void TfrmPrinceColor::btnDeletelevelClick()
{
    // The name, not the row, across the question.
    const QString name = TakeChosenLevel();
    if (name.isEmpty())
        return;
    if (platform::dialogs::AskYesNo(
            platform::dialogs::ApplicationTitle(),
            state::DeleteQuestion(state::shared().Msg[state::kAreYouSureToDelete], {name})) !=
        Answer::Yes)
        return;
    if (!DeleteLevel(name))
    {
        platform::dialogs::ShowMessage(
            platform::fs::WithReason("'" + name + "' could not be deleted."));
        return;
    }
    // Only the deleted row is removed, without reading the folder again; if the name is not found,
    // the list stays as it is.
    const QList<QListWidgetItem*> rows = fileCustomLevel->findItems(name, Qt::MatchExactly);
    if (!rows.isEmpty())
        delete fileCustomLevel->takeItem(fileCustomLevel->row(rows.first()));
    // An emptied list gets the default level file back and selects it, so Play still has a level.
    if (fileCustomLevel->count() == 0)
    {
        RestoreDefaultLevel();
        fileCustomLevel->addItem("Default.dat");
        fileCustomLevel->setCurrentRow(0);
    }
    else
    {
        // After a delete, the last row is selected.
        fileCustomLevel->setCurrentRow(fileCustomLevel->count() - 1);
    }
}

void TfrmPrinceColor::btnCopyFromClick()
{
    state::SharedState& state = state::shared();
    // The preset makes a picker that is closed without a choice read as cancelled.
    state.DialogResult = "CANCEL";
    state::windows().frmCopyFrom->exec();
    const int game = state.DialogIndex;
    // The last game index is the custom slot itself, so it is left out; with GameCount 5, games 0
    // to 3 can be copied from.
    if (state.DialogResult == "SELECT" && game >= 0 && game < state.LIni.GameCount - 1)
    {
        const CopyFromPlan plan = CopyFromPlanFor(game);
        if (MayOverwrite(plan.target_name))
        {
            if (platform::fs::CopyFile(plan.source, CustomDir() + plan.target_name, false))
            {
                platform::dialogs::ShowMessage(plan.target_name + " " + state.Msg[state::kCreated]);
                btnRefreshFolderClick();
                SelectCustomLevel(plan.target_name);
            }
            else
            {
                platform::dialogs::ShowMessage(
                    platform::fs::WithReason(plan.target_name + " could not be created."));
            }
        }
    }
    // The current directory is set back to the launcher folder on every path, whatever the picker
    // or the copy did.
    platform::fs::SetCurrentDir(state.LauncherDir);
}

void TfrmPrinceColor::btnBrowseClick()
{
    // The picker lists the folder afresh, which may hold other files than this list (a level
    // added or removed since): it starts on the chosen file and returns the picked one by name.
    TfrmCustomList* picker = state::windows().frmCustomList;
    picker->SetStartName(SelectedCustomLevel());
    state::shared().DialogResult = "CANCEL";
    picker->exec();
    if (state::shared().DialogResult != "SELECT")
        return;
    const QString name = picker->PickedName();
    // The folder is read again only when the picked name is not listed yet.
    if (fileCustomLevel->findItems(name, Qt::MatchExactly).isEmpty())
        btnRefreshFolderClick();
    SelectCustomLevel(name);
}

void TfrmPrinceColor::btnOpenFolderClick()
{
    // The pack's custom folder is opened in the system shell, and a failure message is shown to
    // the user.
    const platform::Result opened = state::ShellOpen(state::shared().PackDir + "custom");
    if (!opened.Ok)
        platform::dialogs::ShowMessage(opened.Message);
}

void TfrmPrinceColor::btnRunRSClick()
{
    const QString name = TakeChosenLevel();
    if (name.isEmpty())
        return;
    QString not_started;
    // not_started carries the message that is shown for NotStarted.
    switch (RunRoomShaker(name, &not_started))
    {
    // A finished edit needs no message.
    case RoomShakerOutcome::Edited:
        break;
    case RoomShakerOutcome::NotStarted:
        platform::dialogs::ShowMessage(not_started);
        break;
    case RoomShakerOutcome::BrokenResult:
        platform::dialogs::ShowMessage("RoomShaker left no valid level file; '" + name +
                                       "' was not changed.");
        break;
    case RoomShakerOutcome::CopyFailed:
        platform::dialogs::ShowMessage(
            platform::fs::WithReason("'" + name + "' could not be copied."));
        break;
    }
}

} // namespace levels
