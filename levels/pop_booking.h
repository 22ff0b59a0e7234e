#pragma once

#include <QtGlobal>

namespace levels {

// After a game of a "PoP1" pack ended (nothing for other packs): the run count and playing time of
// the game, and the custom level's save copied back into its slot.
void BookPrinceOfPersiaRun(qint64 played_seconds);

} // namespace levels
