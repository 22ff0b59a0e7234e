#include "levels/ui/frm_randomness.h"

#include "levels/random_seed.h"
#include "levels/seed_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace levels {

TfrmRandomness* frmRandomness = nullptr;

TfrmRandomness::TfrmRandomness(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRandomness");
    setWindowTitle("Random Tournament Setup");

    auto* group = new QGroupBox(" Randomness Control ", this);
    chkRandomSeed = new QCheckBox("Setup Random Seed", group);
    chkRandomSeed->setObjectName("chkRandomSeed");
    edtRandomSeed = new QLineEdit("1", group);
    edtRandomSeed->setObjectName("edtRandomSeed");
    btnRandomSeedGenerate = new QPushButton("Generate", group);
    btnRandomSeedGenerate->setObjectName("btnRandomSeedGenerate");
    btnOk = new QPushButton("OK", this);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");

    auto* seed_row = new QHBoxLayout;
    seed_row->addWidget(edtRandomSeed);
    seed_row->addWidget(btnRandomSeedGenerate);
    auto* group_layout = new QVBoxLayout(group);
    group_layout->addWidget(chkRandomSeed);
    group_layout->addLayout(seed_row);
    state::LayOutAboveButtons(this, group, {btnOk, btnCancel});

    state::DisableAutoDefault(this);
    state::SetFixedCentred(this, 320, 150);

    connect(chkRandomSeed, &QCheckBox::clicked, this,
            platform::GuardedSlot(this, &TfrmRandomness::chkRandomSeedClick));
    connect(btnRandomSeedGenerate, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmRandomness::btnRandomSeedGenerateClick));
    connect(btnOk, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmRandomness::btnOkClick));
    connect(btnCancel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmRandomness::btnCancelClick));
}

void TfrmRandomness::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        platform::Guarded([this] { FormActivate(); });
}

void TfrmRandomness::FormActivate()
{
    const state::TRandomOptions& options = state::shared().RandomOptions;
    edtRandomSeed->setText(QString::number(options.Seed));
    chkRandomSeed->setChecked(options.Randomize == 0);
    chkRandomSeedClick();
}

void TfrmRandomness::chkRandomSeedClick()
{
    edtRandomSeed->setEnabled(chkRandomSeed->isChecked());
    btnRandomSeedGenerate->setEnabled(chkRandomSeed->isChecked());
}

void TfrmRandomness::btnRandomSeedGenerateClick()
{
    edtRandomSeed->setText(QString::number(NewRandomSeed()));
}

void TfrmRandomness::btnOkClick()
{
    const std::optional<int> seed = ParseSeedText(edtRandomSeed->text());
    if (!seed)
    {
        platform::dialogs::ShowMessage(state::shared().Msg[49]);
        return;
    }
    state::SharedState& state = state::shared();
    state.RandomOptions.Randomize = chkRandomSeed->isChecked() ? 0 : 1;
    state.RandomOptions.Seed = *seed;
    state.DialogResult = "OK";
    accept();
}

void TfrmRandomness::btnCancelClick()
{
    state::shared().DialogResult = "CANCEL";
    QDialog::reject();
}

} // namespace levels
