#pragma once

#include <QString>

namespace launcher {

// The windows the Statistics button's loop drives.
class StatisticsWindows
{
public:
    virtual ~StatisticsWindows() = default;

    // The statistics window (frmStat), shown modally; it answers through DialogResult ("RUN":
    // play the game) and DialogIndex (the game chosen, -1 for none).
    virtual void ShowStatistics() = 0;
    // The Setup page's game list at game, then ResetTabSelections.
    virtual void SelectGame(int game) = 0;
    // Play, as the Play button starts it.
    virtual void Play() = 0;
};

// The Statistics button (btnStatClick): shows the statistics window, takes over the game it
// chose, and plays it when it answered "RUN", then shows the window again; any other answer ends
// the loop. dialog_result and dialog_index are the dialog protocol's DialogResult and
// DialogIndex, preset before every showing.
void RunStatisticsLoop(QString& dialog_result, int& dialog_index, StatisticsWindows& windows);

} // namespace launcher
