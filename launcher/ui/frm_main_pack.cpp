#include "launcher/ui/frm_main.h"

#include "launcher/ui/capture_page_host.h"
#include "launcher/ui/info_page.h"
#include "launcher/ui/setup_page.h"
#include "platform/ui/dialogs.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"

namespace launcher {

bool TfrmMain::LoadPackDefinition()
{
    const platform::Result result = state::ReadPackDefinition();
    if (!result.Ok)
    {
        platform::dialogs::ShowMessage(result.Message);
        return false;
    }
    // The Setup page's game is chosen from the settings later; the other pages start at the first.
    const QStringList texts = state::GameListTexts();
    m_setup->SetGames(texts);
    m_shots->SetGames(texts);
    m_info->SetGames(texts);
    m_videos->SetGames(texts);
    m_replays->SetGames(texts);

    const QString& title = state::shared().LIni.PackTitle;
    setWindowTitle(title);
    platform::dialogs::ApplicationTitle() = title;
    return true;
}

} // namespace launcher
