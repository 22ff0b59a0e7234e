/*
 * Sets up a test fixture that copies the built Prince of Persia demo pack into a temporary folder,
 * makes that folder current and starts the program's windows there. Play then drives the main
 * window and answers its dialogs.
 */
#include "tests/launcher/ui/pop_demo_fixture.h"

#include "launcher/ui/frm_veze_option.h"
#include "state/shared_state.h"
#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/launcher/ui/play_fixture.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>

namespace popdemo {

// Members initialize in header order, so dir exists before the copy and before cwd switches into
// it; copied holds only if cp exits with 0.
StartedOnPopDemo::StartedOnPopDemo()
    : copied(QProcess::execute("cp", {"-a", QUORVID_BINARY_DIR "/packs/pop_demo/.", dir.Path()}) ==
             0),
      cwd(dir.Path())
{
    state::ResetSharedState();
    // The short-circuit skips starting the windows when the copy failed, leaving started false.
    started = copied && windows.Start({});
}

void StartedOnPopDemo::Play(int game, int environment)
{
    const mainwindowtest::Controls ui(windows.Registry().frmMain);
    ui.cmbName->setCurrentIndex(game);
    ui.cmbOS->setCurrentIndex(environment);
    ui.cmbSSize->setCurrentIndex(2);
    testsupport::ModalAnswers modals;
    modals.Add(
        [](QDialog* dialog) { qobject_cast<launcher::TfrmVEZEOption*>(dialog)->btnRun->click(); });
    modals.Add(playtest::AnswerOk); // the Prince of Persia options window
    testsupport::Named<QPushButton>(windows.Registry().frmMain, "btnRun")->click();
    // Kept after the click so a test can check which dialogs actually appeared.
    modals_shown = modals.shown;
}

} // namespace popdemo
