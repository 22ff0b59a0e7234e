/*
 * Dialog that lists the album project files in AlbumWorkDir and lets the user open or delete one.
 * BuildControls lays out the list and three buttons and routes every event through a guarded
 * handler. FormActivate refills the list, so AlbumWorkDir must be set before the dialog is
 * activated. OK and Cancel leave their answer in OpenProjectResult, and OK also leaves the name in
 * ProjectName, for the caller to read after the dialog closes. Delete works from the name m_chosen
 * captured at the press, so the confirmation question and the deletion concern the row the user
 * saw.
 */
#include "captures/ui/frm_open_project.h"

#include "captures/capture_folders.h"
#include "captures/screenshot_files.h"
#include "platform/fs.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/delete_question.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/list_choice.h"
#include "state/ui/list_rows.h"
#include "state/ui/widget_factory.h"

#include <QListWidget>
#include <QPushButton>

namespace captures {

TfrmOpenProject::TfrmOpenProject(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmOpenProject");
    setWindowTitle("Open Album File");
}

void TfrmOpenProject::BuildControls()
{
    fileAlbums = state::MakeListBox(this, "fileAlbums", {}, QRect(8, 8, 276, 252));
    btnOk = state::MakeButton(this, "btnOk", "OK", QRect(8, 272, 84, 26));
    btnCancel = state::MakeButton(this, "btnCancel", "Cancel", QRect(104, 272, 84, 26));
    btnDelete = state::MakeButton(this, "btnDelete", "Delete", QRect(200, 272, 84, 26));
    state::SetFixedCentred(this, 292, 307);

    connect(btnOk, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOpenProject::btnOkClick));
    // A double click goes through the same handler as OK, so it is bound by the same check that a
    // row is current and selected.
    connect(fileAlbums, &QListWidget::itemDoubleClicked, this,
            platform::GuardedSlot(this, &TfrmOpenProject::btnOkClick));
    // OK and Delete take the highlighted project, and Enter on it opens it as a double click does.
    state::KeepCurrentRowSelected(fileAlbums);
    state::OnEnterOnRow(fileAlbums, [this] { platform::Guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOpenProject::btnCancelClick));
    connect(btnDelete, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOpenProject::btnDeleteClick));
    // value(0) on an empty selection gives an empty name, which btnDeleteClick takes as no choice.
    m_chosen = new state::ChoiceAtPress<QString>(
        fileAlbums, [this] { return state::SelectedRowTexts(fileAlbums).value(0); });
    m_chosen->Watch(btnDelete);
}

void TfrmOpenProject::FormActivate()
{
    // Clearing first keeps rows from an earlier activation from doubling up with the fresh
    // listing.
    fileAlbums->clear();
    fileAlbums->addItems(platform::fs::ListFiles(AlbumWorkDir, "*.album"));
    // On the projects: the next key moves among them.
    state::GiveKeyboardFocus(fileAlbums);
}

void TfrmOpenProject::btnOkClick()
{
    const QListWidgetItem* item = fileAlbums->currentItem();
    // A current item can be unselected, for instance after the selection was cleared. In that case
    // nothing is recorded and the dialog stays open.
    if (!item || !item->isSelected())
        return;
    ProjectName = item->text();
    // The result is stored before accept() so it can be read once exec returns.
    OpenProjectResult = "OK";
    accept();
}

void TfrmOpenProject::btnCancelClick()
{
    OpenProjectResult = "Cancel";
    reject();
}

void TfrmOpenProject::btnDeleteClick()
{
    // The name, not the row, across the question.
    const QString name = m_chosen->Take();
    // The name is selected again before the question; an empty result means the project is no
    // longer listed, and nothing is asked.
    if (name.isEmpty() || state::SelectRowTexts(fileAlbums, {name}).isEmpty())
        return;
    const state::SharedState& state = state::shared();
    if (platform::dialogs::AskYesNo(
            platform::dialogs::ApplicationTitle(),
            state::DeleteQuestion(state.Msg[state::kAreYouSureToDelete], {name})) !=
        platform::dialogs::Answer::Yes)
        return;
    // A name that ListedChild cannot find is reported like a failed deletion.
    const std::optional<QString> path = platform::fs::ListedChild(AlbumWorkDir, name);
    if (!path || !DeleteCaptureFile(*path))
    {
        platform::dialogs::ShowMessage(DeletionFailedText({ShownPath(AlbumWorkDir, name)}));
        return;
    }
    // The row goes only after the file itself has been deleted.
    state::RemoveRowTexts(fileAlbums, {name});
}

} // namespace captures
