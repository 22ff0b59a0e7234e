#pragma once

#include "platform/process.h"
#include "platform/result.h"

#include <QString>

namespace state {

// The main window's routines for running programs, opening documents and syncing folders, which
// every window calls.

// Starts program (a pack path such as DosBoxDir + "dosbox.exe", resolved by the program resolver)
// with a design argument string (" -conf run_game.conf") in the current folder and waits for it.
// show is the design's show command (0 hidden, 1 normal); Linux has no equivalent and ignores it.
// A program that could not be started comes back with started false and the message for the
// user (what was tried, what is missing).
platform::process::RunResult RunAndWait(const QString& program, const QString& args, int show);
QString ShortPathName(const QString& path); // the identity: Linux has no short names

// Opens a document or folder with the desktop's opener; a ".url" shortcut only for http/https;
// executables only through the program resolver, desktop launcher files never. A failure's
// message names what was tried and what is missing (the file, the program, Wine, the desktop's
// opener); the caller shows it.
platform::Result ShellOpen(const QString& path);
// Starts a pack tool without waiting (file relative to the current folder); remembers its process
// so CloseWindowByTitle can end it. Tests false, with the message, when it could not be started.
platform::process::StartResult OpenMinimized(const QString& file, const QString& params);
// The same, remembering the tool under the title of the window it shows. The two-argument form
// knows the title of the pack's screenshot-description tool ("desc_p.exe").
platform::process::StartResult OpenMinimized(const QString& file, const QString& params,
                                             const QString& window_title);
void CloseWindowByTitle(const QString& title);

// Copies every ordinary file of src (ending in "\") into dst that is missing there or has another
// modification time (platform::fs::SyncFolderFiles). A copy that fails leaves its target as it was
// and the others go on; the message then names the first file that failed and why
// ("... could not be written: No space left on device."). Missing folders copy nothing and pass.
platform::Result SyncFolder(const QString& src, const QString& dst);
// Deletes the files of folder (sub-folders stay). Refuses an empty or relative folder and any
// folder outside the pack root (false).
bool DeleteFolderFiles(const QString& folder);
// Runs the pack's video codec installer when the resolver finds a runnable one; silent otherwise.
void InstallZmbvCodec();

} // namespace state
