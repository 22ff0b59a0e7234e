#include "launcher/ui/frm_main.h"

#include "platform/ui/dialogs.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"

#include <QComboBox>

namespace launcher {

bool TfrmMain::LoadPackDefinition()
{
    const platform::Result result = state::ReadPackDefinition();
    if (!result.Ok)
    {
        platform::dialogs::ShowMessage(result.Message);
        return false;
    }
    const QStringList texts = state::GameListTexts();
    for (QComboBox* list : {cmbName, cmbName2, cmbName3, cmbName4})
    {
        list->clear();
        list->addItems(texts);
    }
    // cmbName is set from the settings later.
    for (QComboBox* list : {cmbName2, cmbName3, cmbName4})
        list->setCurrentIndex(0);

    const QString& title = state::shared().LIni.PackTitle;
    setWindowTitle(title);
    platform::dialogs::ApplicationTitle() = title;
    return true;
}

} // namespace launcher
