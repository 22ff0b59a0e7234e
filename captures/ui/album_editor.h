#pragma once

namespace captures {

// Opens the album editor modally for the game game_index (an index of the pack's game list): the
// Screenshots page's album button. GameIndex, the game Play runs, stays as it is. Uses the editor
// start-up made; makes one for this showing when there is none.
void OpenAlbumEditor(int game_index);

} // namespace captures
