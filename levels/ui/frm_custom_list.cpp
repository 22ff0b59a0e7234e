#include "levels/ui/frm_custom_list.h"

#include "levels/custom_levels.h"
#include "levels/ui/list_picker.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"

#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace levels {

TfrmCustomList* frmCustomList = nullptr;

TfrmCustomList::TfrmCustomList(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCustomList");
    setWindowTitle("Browse Custom Games");

    const ListPicker picker = BuildListPicker(
        this, "fileCustomLevel", platform::GuardedSlot(this, &TfrmCustomList::btnSelectClick));
    fileCustomLevel = picker.list;
    btnSelect = picker.select;
    btnCancel = picker.cancel;
    // The Cancel button has no action of its own: closing returns the selection all the same.
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmCustomList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        platform::Guarded([this] { FormActivate(); });
}

void TfrmCustomList::FormActivate()
{
    fileCustomLevel->clear();
    fileCustomLevel->addItems(NumberedItems(ListCustomLevels()));
    fileCustomLevel->setCurrentRow(state::shared().DialogIndex);
}

void TfrmCustomList::btnSelectClick()
{
    accept();
}

void TfrmCustomList::done(int result)
{
    state::shared().DialogIndex = fileCustomLevel->currentRow();
    QDialog::done(result);
}

} // namespace levels
