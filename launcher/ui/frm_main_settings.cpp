/*
 * Loads and saves the launcher settings through the setup page. The environment list is filled
 * before the settings file is read, so the stored environment index can be selected against it.
 * The language name is loaded last.
 */
#include "launcher/ui/frm_main.h"

#include "launcher/ui/setup_page.h"
#include "state/settings_files.h"
#include "state/shared_state.h"

namespace launcher {

void TfrmMain::LoadOperatingEnvironments()
{
    m_setup->SetEnvironments(state::ReadOperatingEnvironments());
}

void TfrmMain::LoadLanguageName()
{
    m_setup->SetLanguageName(state::LoadLanguageNameFile());
}

void TfrmMain::LoadLauncherSettings()
{
    LoadOperatingEnvironments();
    // On a read failure the defaults are set, and the current list position is kept as the
    // environment, with -1 from an empty list stored as 0.
    if (!state::ReadLauncherSettingsFile())
    {
        state::SetDefaultSettings();
        state::shared().Settings.EnvironmentIndex = qMax(0, m_setup->EnvironmentIndex());
        // Start-up goes on when the file cannot be written (a full disk); Quit tries again.
        state::WriteDefaultSettingsFile();
    }
    // Runs on both paths, so the list shows either the read index or the default one.
    m_setup->SelectEnvironment(state::shared().Settings.EnvironmentIndex);
    LoadLanguageName();
}

void TfrmMain::SaveLauncherSettings()
{
    state::shared().Settings.EnvironmentIndex = qMax(0, m_setup->EnvironmentIndex());
    state::WriteLauncherSettingsFile();
}

} // namespace launcher
