#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace levels {

// "Random Tournament Setup": a new random seed on every run, or a fixed seed so that a random
// tournament can be played again. Works on shared().RandomOptions; answers through DialogResult.
class TfrmRandomness : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmRandomness(QWidget* parent = nullptr);

    QCheckBox* chkRandomSeed;
    QLineEdit* edtRandomSeed;
    QPushButton* btnRandomSeedGenerate;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void FormActivate();
    void chkRandomSeedClick();
    void btnRandomSeedGenerateClick();
    void btnOkClick();
    // Answers "CANCEL"; Esc and the close box leave DialogResult as the caller preset it.
    void btnCancelClick();

protected:
    // The activation code runs once per show, so a message box over the dialog never resets it.
    void showEvent(QShowEvent* event) override;
};

// The window in use (created in the program's creation order); nullptr before.
extern TfrmRandomness* frmRandomness;

} // namespace levels
