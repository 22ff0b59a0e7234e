#pragma once

#include <QString>

namespace state {
struct SharedState;
}

namespace captures {

// The capture folder of a game (the pack's game list index): PackDir + "launcher\capture\" + its
// folder + "\". DOSBox writes the screenshots ("*.png") and videos ("*.avi") there; the album
// editor writes the descriptions ("<base>.txt"). Empty for an index outside the game list.
QString CaptureFolder(const state::SharedState& shared, int game);

// How messages name the file listed as name in folder: its native path, also for a name that
// cannot be a file there (platform::fs::ListedChild).
QString ShownPath(const QString& folder, const QString& name);

// The folder a game keeps its replays in: PackDir + "run\" + its folder + "\". Empty for an index
// outside the game list.
QString ReplayFolder(const state::SharedState& shared, int game);

} // namespace captures
