#include "launcher/ui/frm_main.h"

#include "platform/fs.h"
#include "platform/random.h"
#include "platform/ui/cursor.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"
#include "state/ui/hand_cursor.h"

namespace launcher {

void TfrmMain::LoadRandomHandCursor()
{
    // Every start shows another hand of the pack over buttons and links. An empty folder or a
    // file that does not decode keeps the system's pointing hand.
    const QString folder = state::GetLauncherDir() + "\\cursors_v2\\";
    const QStringList files =
        platform::fs::ListFiles(state::shared().LauncherDir + "cursors_v2\\", "*.*");
    if (!files.isEmpty())
    {
        const QString file = files.at(platform::Random(static_cast<int>(files.size())));
        if (const auto cursor = platform::LoadCursorFile(folder + file))
            state::SetHandPointCursor(*cursor);
    }
    state::ApplyHandPointCursor(this);
}

} // namespace launcher
