/*
 * Lets the user choose between a new random seed on each run and a fixed seed, and stores the
 * choice in shared().RandomOptions. BuildControls creates the check box, the seed edit and the
 * buttons and wires them through GuardedSlot. FormActivate loads the stored options into them each
 * time the dialog is shown. Only OK writes back, setting Randomize to 0 for a fixed seed or 1
 * otherwise, together with the parsed seed; the check box enables the edit and Generate.
 */
#include "levels/ui/frm_randomness.h"

#include "levels/random_seed.h"
#include "levels/seed_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/widget_factory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace levels {

TfrmRandomness::TfrmRandomness(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmRandomness");
    setWindowTitle("Random Tournament Setup");
}

void TfrmRandomness::BuildControls()
{
    auto* group = state::MakeGroup(this, nullptr, " Randomness Control ");
    chkRandomSeed = state::MakeCheck(group, "chkRandomSeed", "Setup Random Seed", false);
    // Starts at "1"; FormActivate replaces it with the stored seed each time the dialog is shown.
    edtRandomSeed = new QLineEdit("1", group);
    edtRandomSeed->setObjectName("edtRandomSeed");
    btnRandomSeedGenerate = state::MakeButton(group, "btnRandomSeedGenerate", "Generate");
    btnOk = state::MakeButton(this, "btnOk", "OK");
    btnCancel = state::MakeButton(this, "btnCancel", "Cancel");

    auto* seed_row = new QHBoxLayout;
    seed_row->addWidget(edtRandomSeed);
    seed_row->addWidget(btnRandomSeedGenerate);
    auto* group_layout = new QVBoxLayout(group);
    group_layout->addWidget(chkRandomSeed);
    group_layout->addLayout(seed_row);
    state::LayOutAboveButtons(this, group, {btnOk, btnCancel});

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

void TfrmRandomness::FormActivate()
{
    const state::TRandomOptions& options = state::shared().RandomOptions;
    edtRandomSeed->setText(QString::number(options.Seed));
    // Randomize 0 means the fixed seed is used, so the box is ticked. setChecked does not emit
    // clicked, so the next line enables or disables the edit and Generate by hand.
    chkRandomSeed->setChecked(options.Randomize == 0);
    chkRandomSeedClick();
    // On the box, whose Space the user sees; OK alone stores it.
    state::GiveKeyboardFocus(chkRandomSeed);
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
    // The seed is parsed even with the box unticked, so text that does not parse keeps the dialog
    // open and stores nothing in either case.
    const std::optional<int> seed = ParseSeedText(edtRandomSeed->text());
    if (!seed)
    {
        platform::dialogs::ShowMessage(state::shared().Msg[state::kInvalidNumericValue]);
        return;
    }
    state::SharedState& state = state::shared();
    state.RandomOptions.Randomize = chkRandomSeed->isChecked() ? 0 : 1;
    state.RandomOptions.Seed = *seed;
    // Set before accept, so the caller reads "OK" as soon as exec returns.
    state.DialogResult = "OK";
    accept();
}

void TfrmRandomness::btnCancelClick()
{
    state::shared().DialogResult = "CANCEL";
    QDialog::reject();
}

} // namespace levels
