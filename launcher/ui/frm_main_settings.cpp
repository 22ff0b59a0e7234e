#include "launcher/ui/frm_main.h"

#include "state/list_index.h"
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
    // An index the list does not have would leave nothing selected, and Play would take it for
    // another engine: the first environment is used instead.
    cmbOS->setCurrentIndex(
        state::IndexInRangeOr(state::shared().Settings.EnvironmentIndex, cmbOS->count(), 0));
    LoadLanguageName();
}

void TfrmMain::SaveLauncherSettings()
{
    state::shared().Settings.EnvironmentIndex = qMax(0, cmbOS->currentIndex());
    state::WriteLauncherSettingsFile();
}

} // namespace launcher
