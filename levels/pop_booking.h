#pragma once

#include "platform/result.h"

#include <QtGlobal>

namespace levels {

// After a game of a "PoP1" pack ended (nothing for other packs): the run count and playing time of
// the game, and the custom level's save copied back into its slot. Each is done whatever became
// of the others (a full disk may take one and refuse the next); what could not be done comes back
// in the message, a line for each, naming the file, why, and what was not done: the run not
// counted, its playing time not added, the save not kept.
platform::Result BookPrinceOfPersiaRun(qint64 played_seconds);

} // namespace levels
