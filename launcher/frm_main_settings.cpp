#include "launcher/frm_main.h"

#include "launcher/state/list_index.h"
#include "launcher/state/settings_files.h"
#include "launcher/state/shared_state.h"

#include <QComboBox>
#include <QLabel>

void TfrmMain::LoadOperatingEnvironments()
{
    const QStringList items = ReadOperatingEnvironments();
    cmbOS->clear();
    cmbOS->addItems(items);
}

void TfrmMain::LoadLanguageName()
{
    panLang->setText(LoadLanguageNameFile());
}

void TfrmMain::LoadLauncherSettings()
{
    LoadOperatingEnvironments();
    if (!ReadLauncherSettingsFile())
    {
        SetDefaultSettings();
        SaveLauncherSettings();
    }
    // An index the list does not have would leave nothing selected, and Play would take it for
    // another engine: the first environment is used instead.
    cmbOS->setCurrentIndex(IndexInRangeOr(shared().Settings.EnvironmentIndex, cmbOS->count(), 0));
    LoadLanguageName();
}

void TfrmMain::SaveLauncherSettings()
{
    shared().Settings.EnvironmentIndex = qMax(0, cmbOS->currentIndex());
    WriteLauncherSettingsFile();
}
