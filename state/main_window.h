#pragma once

class QWidget;

namespace state {

// The main-window routines other windows call. TfrmMain implements it; windows in levels/ and
// captures/ reach the main window only through this interface, so nothing points back at launcher/.
class MainWindow
{
public:
    virtual ~MainWindow() = default;

    virtual QWidget* Widget() = 0;

    // Setup page (the controls and the settings record).
    virtual void ReadSetupControls() = 0;
    virtual void ApplySettingsToControls() = 0;
    virtual void ResetTabSelections() = 0;

    // Hiding the launcher around a run.
    virtual void HideApplicationWindow() = 0;
    virtual void RestoreApplicationWindow() = 0;

    // Play, as the Play button starts it (the Replays page's "Play" starts it with ReplayMode 1).
    virtual void btnRunClick() = 0;
};

// The main window in use; nullptr before it is created (and in logic tests).
MainWindow* mainWindow();
void SetMainWindow(MainWindow* window);

} // namespace state
