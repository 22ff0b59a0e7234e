#include "launcher/ui/frm_omf_option.h"

#include "launcher/omf_xcom_preparation.h"
#include "launcher/ui/forms.h"
#include "platform/ui/guard.h"
#include "state/main_window.h"
#include "state/pack_title.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace launcher {

TfrmOMFOption::TfrmOMFOption(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmOMFOption");
    setWindowTitle("Start-up Options");
    setFixedSize(329, 226);

    auto* options = new QGroupBox(" Options ", this);
    options->setGeometry(8, 8, 313, 98);
    chkTurnOff = new QCheckBox("Turn off intro/credit screen", options);
    chkTurnOff->setObjectName("chkTurnOff");
    chkTurnOff->setGeometry(12, 22, 290, 22);
    chkNewMusic = new QCheckBox("Enable new background music", options);
    chkNewMusic->setObjectName("chkNewMusic");
    chkNewMusic->setGeometry(12, 46, 290, 22);
    chkAdvOption = new QCheckBox("See the advanced option menu", options);
    chkAdvOption->setObjectName("chkAdvOption");
    chkAdvOption->setGeometry(12, 70, 290, 22);

    // The picture is pack decoration; we ship none.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 114, 313, 64);

    btnRun = new QPushButton("OK", this);
    btnRun->setObjectName("btnRun");
    btnRun->setGeometry(88, 188, 110, 28);
    btnDefault = new QPushButton("Cancel", this);
    btnDefault->setObjectName("btnDefault");
    btnDefault->setGeometry(211, 188, 110, 28);
    state::DisableAutoDefault(this);

    connect(btnRun, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOMFOption::btnRunClick));
    connect(btnDefault, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOMFOption::btnDefaultClick));
}

void TfrmOMFOption::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        platform::Guarded([this] { FormActivate(); });
}

void TfrmOMFOption::FormActivate()
{
    state::LoadOmfOptions();
    const state::TOmfOptions& options = state::shared().OmfOptions;
    chkTurnOff->setChecked(options.TurnOffIntro == 1);
    chkNewMusic->setChecked(options.NewMusic == 1);
    chkAdvOption->setChecked(options.AdvancedMenu == 1);
}

void TfrmOMFOption::btnRunClick()
{
    state::SharedState& state = state::shared();
    state.OmfOptions.TurnOffIntro = chkTurnOff->isChecked() ? 1 : 0;
    state.OmfOptions.NewMusic = chkNewMusic->isChecked() ? 1 : 0;
    state.OmfOptions.AdvancedMenu = chkAdvOption->isChecked() ? 1 : 0;
    state::SaveOmfOptions();
    // Set after the file is written: a failed write keeps the dialog open without an "OK" that a
    // close by the frame would then pass on.
    state.DialogResult = "OK";
    accept();
}

void TfrmOMFOption::btnDefaultClick()
{
    state::shared().DialogResult = "Cancel";
    reject();
}

bool RunOmfPreparation()
{
    state::SharedState& state = state::shared();
    if (!state::TitleHas(u"One Must Fall 2097") || state.ReplayMode != 0)
        return true;
    state.DialogResult = "CANCEL";
    state::ExecForm(forms().frmOMFOption,
                    state::mainWindow() ? state::mainWindow()->Widget() : nullptr);
    if (state.DialogResult != "OK")
        return false;
    PrepareOmfFiles();
    return true;
}

} // namespace launcher
