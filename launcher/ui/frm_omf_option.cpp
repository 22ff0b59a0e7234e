/*
 * Builds the One Must Fall start-up options dialog and runs it as a step of Play. FormActivate
 * reloads the options each time the dialog activates and checks the matching boxes. OK copies the
 * three boxes into the shared options as 0/1 fields and saves them before answering through the
 * shared DialogResult. Cancel answers without saving. RunOmfPreparation shows the dialog only for
 * matching packs outside replay mode and prepares the game files after an OK.
 */
#include "launcher/ui/frm_omf_option.h"

#include "launcher/omf_xcom_preparation.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/pack_title.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/widget_factory.h"
#include "state/ui/window_registry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace launcher {

TfrmOMFOption::TfrmOMFOption(QWidget* parent)
    : state::ActivatedDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmOMFOption");
    setWindowTitle("Start-up Options");
    setFixedSize(329, 226);

    auto* options = state::MakeGroup(this, nullptr, " Options ", {8, 8, 313, 98});
    chkTurnOff = state::MakeCheck(options, "chkTurnOff", "Turn off intro/credit screen", false,
                                  {12, 22, 290, 22});
    chkNewMusic = state::MakeCheck(options, "chkNewMusic", "Enable new background music", false,
                                   {12, 46, 290, 22});
    chkAdvOption = state::MakeCheck(options, "chkAdvOption", "See the advanced option menu", false,
                                    {12, 70, 290, 22});

    // The picture is part of the program, not of the pack (scripts/make-omf-picture.py).
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 114, 313, 64);
    Image1->setPixmap(QPixmap(":/launcher/omf_option.png"));

    btnRun = state::MakeButton(this, "btnRun", "OK", {88, 188, 110, 28});
    btnDefault = state::MakeButton(this, "btnDefault", "Cancel", {211, 188, 110, 28});

    connect(btnRun, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOMFOption::btnRunClick));
    connect(btnDefault, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOMFOption::btnDefaultClick));
}

void TfrmOMFOption::FormActivate()
{
    // The options are reloaded on every activation, so boxes left changed by a cancelled showing
    // are reset to the stored values.
    state::LoadOmfOptions();
    const state::TOmfOptions& options = state::shared().OmfOptions;
    chkTurnOff->setChecked(options.TurnOffIntro == 1);
    chkNewMusic->setChecked(options.NewMusic == 1);
    chkAdvOption->setChecked(options.AdvancedMenu == 1);
    state::GiveKeyboardFocus(chkTurnOff);
}

void TfrmOMFOption::btnRunClick()
{
    state::SharedState& state = state::shared();
    // The shared options are written before SaveOmfOptions, which saves from the shared state
    // rather than from the boxes.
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
    // The result is "Cancel" in mixed case; RunOmfPreparation tests only for "OK", so Play stops
    // either way.
    state::shared().DialogResult = "Cancel";
    reject();
}

bool RunOmfPreparation()
{
    state::SharedState& state = state::shared();
    // Other packs and replay mode count as success, so Play goes on without showing the dialog.
    if (!state::TitleHas(u"One Must Fall 2097") || state.ReplayMode != 0)
        return true;
    state.DialogResult = "CANCEL";
    // exec blocks until accept, reject or a close by the frame; only btnRunClick replaces the
    // preset "CANCEL" with "OK".
    state::windows().frmOMFOption->exec();
    if (state.DialogResult != "OK")
        return false;
    const platform::Result prepared = PrepareOmfFiles();
    // The failure is told to the user here, so the caller only has to stop Play on false.
    if (!prepared.Ok)
        platform::dialogs::ShowMessage(prepared.Message);
    return prepared.Ok;
}

} // namespace launcher
