/*
 * Drives the Statistics button's loop: each pass presets the dialog answers, shows the window,
 * takes over its chosen game, and plays on "RUN".
 */
#include "launcher/statistics_loop.h"

namespace launcher {

void RunStatisticsLoop(QString& dialog_result, int& dialog_index, StatisticsWindows& windows)
{
    for (;;)
    {
        dialog_index = -1;
        dialog_result = "CANCEL";
        windows.ShowStatistics();
        if (dialog_index != -1)
            windows.SelectGame(dialog_index);
        if (dialog_result != "RUN")
            return;
        windows.Play();
    }
}

} // namespace launcher
