#include "levels/ui/frm_copy_from.h"

#include "levels/custom_levels.h"
#include "levels/ui/list_picker.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"

#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace levels {

TfrmCopyFrom* frmCopyFrom = nullptr;

TfrmCopyFrom::TfrmCopyFrom(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCopyFrom");
    setWindowTitle("Copy from ...");

    const ListPicker picker = BuildListPicker(
        this, "lstList", platform::GuardedSlot(this, &TfrmCopyFrom::btnSelectClick));
    lstList = picker.list;
    btnSelect = picker.select;
    btnCancel = picker.cancel;
    connect(btnCancel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmCopyFrom::btnCancelClick));
}

void TfrmCopyFrom::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        platform::Guarded([this] { FormActivate(); });
}

void TfrmCopyFrom::FormActivate()
{
    lstList->clear();
    lstList->addItems(CopyFromItems());
    if (lstList->count() > 0)
        lstList->setCurrentRow(0);
}

void TfrmCopyFrom::btnSelectClick()
{
    // Only a real row names a game; an empty list has nothing to select.
    const int row = lstList->currentRow();
    if (row < 0 || row >= lstList->count())
        return;
    state::shared().DialogResult = "SELECT";
    state::shared().DialogIndex = row;
    accept();
}

void TfrmCopyFrom::btnCancelClick()
{
    reject();
}

void TfrmCopyFrom::reject()
{
    state::shared().DialogResult = "CANCEL";
    QDialog::reject();
}

} // namespace levels
