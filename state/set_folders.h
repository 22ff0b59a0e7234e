#pragma once

#include "platform/result.h"

#include <QString>

namespace state {

// Set folders (team, graphics and sound sets) stand in a folder of their kind, one folder per set
// named by its list row ("TEAM_SETS\05\"); a copy of the chosen set reads that folder or folders
// inside it. Play checks them before it copies anything, so a set the pack lacks is told instead
// of the game running with what an earlier set left behind.

// A set of a kind as messages name it, by its list row (0 is set 01): SetName("sound", 3) gives
// "sound set 04".
QString SetName(const QString& kind, int row);

// Ok when folder (set_dir or a folder inside it, ending in "\") exists, or when the pack has no
// sets of this kind at all (no folder above set_dir), which copies nothing as it always did.
// Otherwise the message names the set ("team database set 05") and the folder that is missing:
// set_dir itself when the whole set is missing.
platform::Result CheckSetFolder(const QString& set, const QString& set_dir, const QString& folder);

// Copies a folder of a chosen set into the game (SyncFolder). When a copy fails (a full disk, a
// file that may not be written) the game must not start with half a set: the message names the
// set, the file and why, and says the game was not started. The files copied before stay; the
// next copy finds them unchanged.
platform::Result CopySetFolder(const QString& set, const QString& src, const QString& dst);

} // namespace state
