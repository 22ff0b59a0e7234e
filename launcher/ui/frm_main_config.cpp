#include "launcher/ui/frm_main.h"

#include "launcher/dosbox_config.h"
#include "state/shared_state.h"

#include <QComboBox>

namespace launcher {

// The DOSBox configuration writers as the main window runs them: the Setup page is read first,
// and the scaler and cycles go in as the lists show them.

namespace {

DosBoxConfigInput InputFromSetupPage(const QComboBox* effect, const QComboBox* cycle)
{
    const state::TLauncherSettings& s = state::shared().Settings;
    return DosBoxConfigInputFromShared(effect->itemText(s.Effect), cycle->itemText(s.Cycles));
}

} // namespace

void TfrmMain::WriteDosBoxConfig()
{
    ReadSetupControls();
    WriteDosBoxConfigFile(InputFromSetupPage(cmbEffect, cmbCycle));
}

void TfrmMain::WritePop2DosBoxConfig()
{
    ReadSetupControls();
    WritePop2DosBoxConfigFile(InputFromSetupPage(cmbEffect, cmbCycle));
}

void TfrmMain::WriteCdGameDosBoxConfig()
{
    ReadSetupControls();
    WriteCdGameDosBoxConfigFile(InputFromSetupPage(cmbEffect, cmbCycle));
}

} // namespace launcher
