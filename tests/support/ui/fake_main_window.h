#pragma once

#include "state/main_window.h"

#include <QStringList>
#include <QWidget>

namespace testsupport {

// A stand-in for the launcher's main window where the real one is not under test: the windows of
// the level tools and the Amiga road reach it through state::mainWindow(). It installs itself as
// the main window for its lifetime, records the routines called on it ("ReadSetupControls",
// "Hide", "Restore", ...) and hides and shows its widget as the real window does.
class FakeMainWindow : public state::MainWindow
{
public:
    FakeMainWindow();
    ~FakeMainWindow() override;

    QWidget* Widget() override { return &widget; }
    void ReadSetupControls() override { calls << "ReadSetupControls"; }
    void ApplySettingsToControls() override { calls << "ApplySettingsToControls"; }
    void ResetTabSelections() override { calls << "ResetTabSelections"; }
    void HideApplicationWindow() override;
    void RestoreApplicationWindow() override;
    void btnRunClick() override { calls << "btnRunClick"; }

    QWidget widget;
    QStringList calls;
};

} // namespace testsupport
