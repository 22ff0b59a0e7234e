#pragma once

#include "platform/result.h"
#include "state/shared_state.h"

#include <QString>
#include <QStringList>

namespace state {

// The pack definition ("launcher\launcher_p.ini" with the installed version from
// "updater\current_ver_2.ini") and the folder roots built from the current folder.
//
// Call order at start-up: SetFolderRoots(), then ReadPackDefinition(); the main window then fills
// its game lists from GameListTexts().

// The current folder + "\launcher", without a final separator.
QString GetLauncherDir();

// RootDir := current folder + "\", LauncherDir := GetLauncherDir() + "\".
void SetFolderRoots();

// The current folder split into the drive parts the DOSBox mount lines once used. Linux has no
// drive letters: DriveLetter "C", Drive "C:", DriveRoot "/", SubPath the native path after "/",
// FullPath the native current folder with a final "/".
TDOSPath SplitCurrentDir();

// Reads the definition into shared().LIni and sets PackDir, DosPath and DosBoxDir. Nothing in
// shared() changes unless the whole definition is valid. Limits: at most 1000 games; every line
// the count needs must be there; the count and the cycles index are integers; folder names are
// plain names (no "\", "/", double quote or control character, not empty, "." or ".."). A title
// with "PoP2" reads the rest of the file with the count 1, whatever line 3 says. A failure is
// what the caller shows before the program ends: Msg[kIniNotFound] ("INI Not Found.") without a
// "launcher_p.ini", else the file and line at fault.
platform::Result ReadPackDefinition();

// The texts of the game lists: the names, or with "PoP1" in the title "  1: name" ... and the
// last game as " xx: name".
QStringList GameListTexts();

// True for a folder name the definition may hold (see ReadPackDefinition).
bool IsPlainFolderName(const QString& name);

} // namespace state
