#pragma once

#include "state/ui/activated_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace levels {

// "Cerificate your level completion": the player's name, three options and the PDF file to save;
// writes the certificate (levels/certificate.h) and closes. Its fields keep what was typed from one
// showing to the next; each showing starts on the name.
class TfrmCerti : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmCerti(QWidget* parent = nullptr);

    QLineEdit* edtName;
    QCheckBox* chkOpenPDF;
    QCheckBox* chkTxt;
    QCheckBox* chkUpperCase;
    QPushButton* btnCerti;
    QPushButton* btnCancel;

    void FormActivate() override;
    // Refuses a name the certificate cannot print (the dialog stays open), asks for the PDF file
    // (cancelling closes the dialog), asks before overwriting one, writes the certificate, shows
    // what failed, and closes with the launcher folder current.
    void btnCertiClick();
    void btnCancelClick();

protected:
    void BuildControls() override;
};

} // namespace levels
