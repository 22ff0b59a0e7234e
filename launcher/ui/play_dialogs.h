#pragma once

#include "launcher/play_windows.h"

class QWidget;

namespace launcher {

// Play's message boxes and the roads with windows of their own, as the program shows them: the
// boxes through platform::dialogs, the dialogs from the window registry or made for one use.
class TPlayDialogs : public PlayDialogs
{
public:
    // main_window owns the dialogs made for one use and is repainted around the VEZE copies.
    explicit TPlayDialogs(QWidget* main_window) : m_main_window(main_window) {}

    void ShowMessage(const QString& text) override;
    void RunAmigaRoad() override;
    bool RunOmfPreparation() override;
    bool ShowVezeOptions() override;
    platform::Result CopyVezeCustomSets() override;
    platform::Result CopyBackTeamSet() override;
    bool PreparePrinceOfPersiaRun() override;

private:
    QWidget* m_main_window;
};

} // namespace launcher
