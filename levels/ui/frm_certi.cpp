/*
 * A dialog that takes the player's name and three check box choices, refuses a name the
 * certificate cannot print, asks where to save the PDF and hands everything to CreateCertificate.
 * The widgets are made in BuildControls rather than the constructor. Return in the name field and
 * the certify button run the same handler, and each activation puts the keyboard on the name.
 */
#include "levels/ui/frm_certi.h"

#include "levels/certificate.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/widget_factory.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace levels {

TfrmCerti::TfrmCerti(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmCerti");
    setWindowTitle("Cerificate your level completion");
}

void TfrmCerti::BuildControls()
{
    auto* group = state::MakeGroup(this, nullptr, "");
    QLabel* name_label = state::MakeLabel(group, nullptr, "Your Name");
    // Starts as Noname, the same text btnCertiClick falls back to when the trimmed name is empty,
    // so a name of only blanks ends up as Noname.
    edtName = new QLineEdit("Noname", group);
    edtName->setObjectName("edtName");
    chkOpenPDF = state::MakeCheck(group, "chkOpenPDF", "Open PDF file after certification", true);
    chkTxt = state::MakeCheck(group, "chkTxt", "Creat *.TXT file additionally", false);
    chkUpperCase = state::MakeCheck(group, "chkUpperCase",
                                    "Convert lowercase letters of yourname to uppercase", true);
    btnCerti = state::MakeButton(this, "btnCerti", "Cerificate");
    btnCancel = state::MakeButton(this, "btnCancel", "Cancel");

    auto* grid = new QGridLayout(group);
    grid->addWidget(name_label, 0, 0);
    grid->addWidget(edtName, 0, 1);
    grid->addWidget(chkOpenPDF, 1, 0, 1, 2);
    grid->addWidget(chkTxt, 2, 0, 1, 2);
    grid->addWidget(chkUpperCase, 3, 0, 1, 2);
    state::LayOutAboveButtons(this, group, {btnCerti, btnCancel});
    state::SetFixedCentred(this, 400, 200);

    connect(edtName, &QLineEdit::returnPressed, this,
            platform::GuardedSlot(this, &TfrmCerti::btnCertiClick));
    connect(btnCerti, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmCerti::btnCertiClick));
    connect(btnCancel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmCerti::btnCancelClick));
}

void TfrmCerti::FormActivate()
{
    // On the name, also when the user left the dialog from one of its buttons the last time,
    // where the next key would have acted: now it types over the name, selected as the Tab key
    // selects it.
    state::GiveKeyboardFocus(edtName);
}

void TfrmCerti::btnCertiClick()
{
    state::SharedState& st = state::shared();
    TCertificateOptions options;
    options.CertName = platform::TrimBlanksAndControls(edtName->text());
    if (options.CertName.isEmpty())
        options.CertName = "Noname";
    options.CertOpenPdf = chkOpenPDF->isChecked() ? 1 : 0;
    options.CertUpperCase = chkUpperCase->isChecked() ? 1 : 0;
    options.CertWriteTxt = chkTxt->isChecked() ? 1 : 0;
    // Told before a file is chosen, and the dialog stays for another name.
    if (const platform::Result name = CheckCertificateName(options); !name.Ok)
    {
        platform::dialogs::ShowMessage(name.Message);
        return;
    }
    // The save dialog opens in the current folder with noname.pdf offered. Cancelling it leaves
    // chosen empty and goes straight to closing.
    const std::optional<QString> chosen =
        platform::dialogs::SaveFileName("", QDir(platform::fs::CurrentDir()).filePath("noname.pdf"),
                                        "PDF Format (*.pdf)|*.pdf", "pdf");
    if (chosen)
    {
        // Declining the overwrite returns without closing, so the user can pick another file or
        // cancel.
        if (platform::fs::Exists(*chosen) &&
            platform::dialogs::AskYesNo(st.Msg[state::kCertification],
                                        st.Msg[state::kAreYouSureToOverwrite] + " " +
                                            QFileInfo(*chosen).fileName() + "?") !=
                platform::dialogs::Answer::Yes)
        {
            return;
        }
        options.CertPdfPath = *chosen;
        platform::Result result;
        {
            // The wait cursor lives only in this block, so it is gone before any failure message
            // is shown.
            platform::WaitCursor wait;
            result = CreateCertificate(options);
        }
        if (!result.Ok)
            platform::dialogs::ShowMessage(result.Message);
    }
    // Reached both after a cancelled save dialog and after writing, whether or not the write
    // succeeded. Only a refused name or a declined overwrite leaves the dialog open without this
    // step.
    platform::fs::SetCurrentDir(st.LauncherDir);
    QDialog::accept();
}

void TfrmCerti::btnCancelClick()
{
    QDialog::reject();
}

} // namespace levels
