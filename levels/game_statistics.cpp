/*
 * Gathers one statistics row for a game: its caption and title, run count and playing time from
 * the statistics files, and the number of screenshot and video files in its capture folder.
 */
#include "levels/game_statistics.h"

#include "platform/fs.h"
#include "state/settings_files.h"
#include "state/shared_state.h"

namespace levels {

QString CaptureFolderOf(int game_index)
{
    const state::SharedState& st = state::shared();
    return st.PackDir + "launcher\\capture\\" +
           st.LIni.GameFolder.at(static_cast<size_t>(game_index));
}

QStringList ScreenshotFiles(int game_index)
{
    return platform::fs::ListFiles(CaptureFolderOf(game_index), "prince_???.png");
}

int CountScreenshots(int game_index)
{
    return static_cast<int>(ScreenshotFiles(game_index).size());
}

int CountVideos(int game_index)
{
    // Unlike screenshots, any file ending ".avi" counts.
    return static_cast<int>(platform::fs::ListFiles(CaptureFolderOf(game_index), "*.avi").size());
}

TStatRow StatisticsRow(int game_index)
{
    state::SharedState& st = state::shared();
    TStatRow row;
    // The last game is the custom slot and shows "xx". With GameCount 10, index 9 shows "xx" and
    // index 3 shows "4".
    row.Caption = game_index == st.LIni.GameCount - 1 ? QStringLiteral("xx")
                                                      : QString::number(game_index + 1);
    row.Title = st.LIni.GameName.at(static_cast<size_t>(game_index));
    // LoadRunCount leaves its value in shared state, so it is read straight after the call.
    state::LoadRunCount(game_index);
    row.RunCount = st.RunCount;
    row.ScreenshotCount = CountScreenshots(game_index);
    row.VideoCount = CountVideos(game_index);
    // LoadPlayTime likewise fills PlayTimeSeconds, which is copied next.
    state::LoadPlayTime(game_index);
    row.PlaySeconds = st.PlayTimeSeconds;
    return row;
}

} // namespace levels
