/*
 * A fixed-size dialog listing the custom levels, numbered, with the row from shared().DialogIndex
 * chosen when the program shows it. Select or a double-click accepts, and Cancel rejects.
 * Whichever way it closes, the current row goes back to DialogIndex.
 */
#include "levels/frm_custom_list.h"

#include "launcher/state/shared_state.h"
#include "levels/custom_levels.h"
#include "levels/dialog_frame.h"
#include "platform/guard.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmCustomList* frmCustomList = nullptr;

TfrmCustomList::TfrmCustomList(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCustomList");
    setWindowTitle("Browse Custom Games");

    fileCustomLevel = new QListWidget(this);
    fileCustomLevel->setObjectName("fileCustomLevel");
    btnSelect = new QPushButton("Select", this);
    btnSelect->setObjectName("btnSelect");
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSelect);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileCustomLevel);
    layout->addLayout(buttons);

    DisableAutoDefault(this);
    SetFixedCentred(this, 571, 645);

    connect(btnSelect, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { btnSelectClick(); }); });
    connect(fileCustomLevel, &QListWidget::itemDoubleClicked, this,
            [this] { platform::Guarded([this] { btnSelectClick(); }); });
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
    // The last selection is brought back from shared state, so DialogIndex must hold a row of this
    // list or a value that chooses none.
    fileCustomLevel->setCurrentRow(shared().DialogIndex);
}

void TfrmCustomList::btnSelectClick()
{
    accept();
}

// Every close path ends here, so the row is stored before the dialog goes; -1 means no row was
// current.
void TfrmCustomList::done(int result)
{
    shared().DialogIndex = fileCustomLevel->currentRow();
    QDialog::done(result);
}
