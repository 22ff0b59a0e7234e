/*
 * A fixed-size dialog listing the games to copy from. Each time the program shows it, the list is
 * refilled with the first row chosen. Select or a double-click stores "SELECT" and the row in
 * shared state and accepts. Every way of cancelling stores "CANCEL".
 */
#include "levels/frm_copy_from.h"

#include "launcher/state/shared_state.h"
#include "levels/custom_levels.h"
#include "levels/dialog_frame.h"
#include "platform/guard.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// The dialog's global pointer, null until something assigns it.
TfrmCopyFrom* frmCopyFrom = nullptr;

TfrmCopyFrom::TfrmCopyFrom(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCopyFrom");
    setWindowTitle("Copy from ...");

    lstList = new QListWidget(this);
    lstList->setObjectName("lstList");
    btnSelect = new QPushButton("Select", this);
    btnSelect->setObjectName("btnSelect");
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSelect);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstList);
    layout->addLayout(buttons);

    // This runs after all buttons exist so that it reaches each of them.
    DisableAutoDefault(this);
    SetFixedCentred(this, 571, 645);

    connect(btnSelect, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { btnSelectClick(); }); });
    // A double-click does the same as Select.
    connect(lstList, &QListWidget::itemDoubleClicked, this,
            [this] { platform::Guarded([this] { btnSelectClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { btnCancelClick(); }); });
}

void TfrmCopyFrom::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows the program asks for refill the list; a show the window system sends, such as a
    // restore from minimised, keeps the list as it is.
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
    // The caller reads the outcome from shared state, not from the dialog's return value.
    shared().DialogResult = "SELECT";
    shared().DialogIndex = row;
    accept();
}

void TfrmCopyFrom::btnCancelClick()
{
    reject();
}

// Cancel, Escape and the close box all come through reject, so each of them leaves "CANCEL".
void TfrmCopyFrom::reject()
{
    shared().DialogResult = "CANCEL";
    QDialog::reject();
}
