#include "launcher/ui/frm_main.h"

#include "state/settings_files.h"
#include "state/shared_state.h"

#include <QComboBox>
#include <QLabel>

namespace launcher {

void TfrmMain::LoadOperatingEnvironments()
{
    const QStringList items = state::ReadOperatingEnvironments();
    cmbOS->clear();
    cmbOS->addItems(items);
}

void TfrmMain::LoadLanguageName()
{
    panLang->setText(state::LoadLanguageNameFile());
}

void TfrmMain::LoadLauncherSettings()
{
    LoadOperatingEnvironments();
    if (!state::ReadLauncherSettingsFile())
    {
        state::SetDefaultSettings();
        SaveLauncherSettings();
    }
    // An index the list does not have would leave nothing selected and be saved back as 255,
    // which Play would take for another engine: the first environment is used instead.
    const int index = state::shared().Settings.EnvironmentIndex;
    cmbOS->setCurrentIndex(index < cmbOS->count() ? index : 0);
    LoadLanguageName();
}

void TfrmMain::SaveLauncherSettings()
{
    state::shared().Settings.EnvironmentIndex =
        static_cast<std::uint8_t>(qMax(0, cmbOS->currentIndex()));
    state::WriteLauncherSettingsFile();
}

} // namespace launcher
