#include "launcher/ui/frm_main.h"

#include "launcher/dosbox_config.h"
#include "launcher/ui/setup_page.h"
#include "state/shared_state.h"

namespace launcher {

// The DOSBox configuration writers as the main window runs them: the Setup page is read first,
// and the scaler and cycles go in as the lists show them.

namespace {

DosBoxConfigInput InputFromSetupPage(const TSetupPage& page)
{
    const state::TLauncherSettings& s = state::shared().Settings;
    return DosBoxConfigInputFromShared(page.EffectText(s.Effect), page.CycleText(s.Cycles));
}

} // namespace

void TfrmMain::WriteDosBoxConfig()
{
    ReadSetupControls();
    WriteDosBoxConfigFile(InputFromSetupPage(*m_setup));
}

void TfrmMain::WritePop2DosBoxConfig()
{
    ReadSetupControls();
    WritePop2DosBoxConfigFile(InputFromSetupPage(*m_setup));
}

void TfrmMain::WriteCdGameDosBoxConfig()
{
    ReadSetupControls();
    WriteCdGameDosBoxConfigFile(InputFromSetupPage(*m_setup));
}

} // namespace launcher
