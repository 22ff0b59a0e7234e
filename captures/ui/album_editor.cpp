/*
 * Shows the registered editor modally, or a temporary one owned by local and destroyed on return,
 * and sets Game back to -1 once exec returns.
 */
#include "captures/ui/album_editor.h"

#include "captures/ui/frm_gag.h"
#include "state/ui/window_registry.h"

#include <memory>

namespace captures {

void OpenAlbumEditor(int game_index)
{
    std::unique_ptr<TfrmGag> local;
    TfrmGag* editor = state::windows().frmGag;
    if (!editor)
    {
        local = std::make_unique<TfrmGag>();
        editor = local.get();
    }
    editor->Game = game_index;
    editor->exec();
    editor->Game = -1;
}

} // namespace captures
