#pragma once

#include <QString>
#include <QStringList>

namespace launcher {

// The decisions of Play (TPlay, play_sequence.h) that need no window: texts, file names, the DOSBox
// command line and the booking after a run.

// Shown first when the Setup page's screen size is "Full Screen".
QString FullScreenNotice();

// The story notices of the special level sets, in the order they are shown (game folder tags
// "p62_special" and "p57_ptrain"); empty for every other game.
QStringList StoryNotices(const QString& game_folder);

// Line 1 of LauncherDir + "exec.ini", the screenshot describer's last argument. A missing or empty
// file gives an empty line.
QString ReadExecLine(const QString& launcher_dir);

// The configuration Play copies to "run_game.conf": "pop2.conf" for the second engine
// (environment 2), else the game folder's name + ".conf"; both in the launcher folder.
QString RunConfigSource(const QString& launcher_dir, int environment_index,
                        const QString& game_folder);

// DOSBox's arguments as a design argument string: the run configuration, and "-noconsole" unless
// the status window is wanted.
QString DosBoxArguments(int status);

// Where DOSBox's console output goes: with the status window wanted (status 1) the file
// "dosbox_status.log" in the launcher folder, rewritten at every run; otherwise nowhere (empty).
QString DosBoxStatusLog(const QString& launcher_dir, int status);

// The screenshot describer's arguments as one design string: the quoted pack folder, the game
// folder and the exec line.
QString DescriberParams(const QString& pack_dir, const QString& game_folder,
                        const QString& exec_line);

} // namespace launcher
