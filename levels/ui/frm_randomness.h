#pragma once

#include "state/ui/activated_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace levels {

// "Random Tournament Setup": a new random seed on every run, or a fixed seed so that a random
// tournament can be played again. Works on shared().RandomOptions; answers through DialogResult.
class TfrmRandomness : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmRandomness(QWidget* parent = nullptr);

    QCheckBox* chkRandomSeed;
    QLineEdit* edtRandomSeed;
    QPushButton* btnRandomSeedGenerate;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void FormActivate() override;
    void chkRandomSeedClick();
    void btnRandomSeedGenerateClick();
    void btnOkClick();
    // Answers "CANCEL"; Esc and the close box leave DialogResult as the caller preset it.
    void btnCancelClick();

protected:
    void BuildControls() override;
};

} // namespace levels
