#pragma once

#include <QString>
#include <QStringList>

namespace levels {

// What the statistics window and the certificate tell about a game of the pack: its runs and
// playing time (the statistics files), and the screenshots and videos DOSBox captured for it.

// PackDir + "launcher\capture\" + the game's folder, where DOSBox writes its captures.
QString CaptureFolderOf(int game_index);

// The game's screenshots as DOSBox names them ("prince_000.png": the program's name, three
// digits), in list order. "?" stands for exactly one character, as DOSBox always writes three
// digits. No capture folder, no screenshots.
QStringList ScreenshotFiles(int game_index);
int CountScreenshots(int game_index);
int CountVideos(int game_index); // every "*.avi" in the capture folder

// Row game_index of the statistics list. Reading the run count and playing time creates their
// files with 0 when they are missing, and leaves them in shared().RunCount and PlayTimeSeconds.
struct TStatRow
{
    QString Caption; // row number from 1, "xx" for the last row (the custom slot)
    QString Title;
    int RunCount = 0;
    int ScreenshotCount = 0;
    int VideoCount = 0;
    qint64 PlaySeconds = 0;
};
TStatRow StatisticsRow(int game_index);

} // namespace levels
