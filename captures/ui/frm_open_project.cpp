#include "captures/ui/frm_open_project.h"

#include "platform/fs.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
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
    connect(fileAlbums, &QListWidget::itemDoubleClicked, this,
            platform::GuardedSlot(this, &TfrmOpenProject::btnOkClick));
    connect(btnCancel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOpenProject::btnCancelClick));
    connect(btnDelete, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOpenProject::btnDeleteClick));
}

void TfrmOpenProject::FormActivate()
{
    fileAlbums->clear();
    fileAlbums->addItems(platform::fs::ListFiles(AlbumWorkDir, "*.album"));
}

void TfrmOpenProject::btnOkClick()
{
    const QListWidgetItem* item = fileAlbums->currentItem();
    if (!item || !item->isSelected())
        return;
    ProjectName = item->text();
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
    QListWidgetItem* item = fileAlbums->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString name = item->text();
    const state::SharedState& state = state::shared();
    if (platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                    state.Msg[state::kAreYouSureToDelete] + " " + name + "?") !=
        platform::dialogs::Answer::Yes)
        return;
    delete fileAlbums->takeItem(fileAlbums->row(item));
    platform::fs::DeleteFile(AlbumWorkDir + name);
}

} // namespace captures
