#pragma once

namespace captures {

// Opens the album editor modally for the game game_index (it becomes GameIndex): the entry point
// of the Screenshots page's album button. Uses the editor start-up made; makes one for this
// showing when there is none.
void OpenAlbumEditor(int game_index);

} // namespace captures
