#include "captures/ui/album_editor.h"

#include "captures/ui/frm_gag.h"
#include "state/shared_state.h"
#include "state/ui/window_registry.h"

#include <memory>

namespace captures {

void OpenAlbumEditor(int game_index)
{
    state::shared().GameIndex = game_index;
    std::unique_ptr<TfrmGag> local;
    TfrmGag* editor = state::windows().frmGag;
    if (!editor)
    {
        local = std::make_unique<TfrmGag>();
        editor = local.get();
    }
    editor->exec();
}

} // namespace captures
