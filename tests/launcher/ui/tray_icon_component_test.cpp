#include "launcher/ui/tray_icon_component.h"

#include "launcher/ui/hidden_application_window.h"
#include "launcher/ui/simple_timer.h"
#include "platform/errors.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A top-level window with the component, as the main window holds TrayIcon1.
class OwnerWindow : public state::MainWindow
{
public:
    OwnerWindow() : TrayIcon1(&window)
    {
        window.resize(200, 100);
        window.show();
    }
    QWidget* Widget() override { return &window; }
    void ReadSetupControls() override {}
    void ApplySettingsToControls() override {}
    void ResetTabSelections() override {}
    void HideApplicationWindow() override { TrayIcon1.HideApplicationWindow(); }
    void RestoreApplicationWindow() override { TrayIcon1.RestoreApplicationWindow(); }
    void LoadPngIntoImage(const QString&, QLabel*) override {}

    QWidget window;
    launcher::TTrayIconComponent TrayIcon1;
};

TEST(TrayIconComponent, HidesAndRestoresTheOwnerWindow)
{
    OwnerWindow owner;
    ASSERT_TRUE(owner.window.isVisible());

    owner.TrayIcon1.HideApplicationWindow();
    EXPECT_FALSE(owner.window.isVisible());
    owner.TrayIcon1.HideApplicationWindow(); // hiding a hidden window keeps it hidden
    EXPECT_FALSE(owner.window.isVisible());

    owner.TrayIcon1.RestoreApplicationWindow();
    EXPECT_TRUE(owner.window.isVisible());
    EXPECT_FALSE(owner.window.isMinimized());
    EXPECT_FALSE(owner.TrayIcon1.TrayIconShown());
}

TEST(TrayIconComponent, RestoresAMinimisedWindowToTheNormalState)
{
    OwnerWindow owner;
    owner.window.showMinimized();
    ASSERT_TRUE(owner.window.isMinimized());
    owner.TrayIcon1.HideApplicationWindow();

    owner.TrayIcon1.RestoreApplicationWindow();
    EXPECT_TRUE(owner.window.isVisible());
    EXPECT_FALSE(owner.window.isMinimized());
}

TEST(TrayIconComponent, TheIconStaysInvisibleInTheProgramsUse)
{
    OwnerWindow owner;
    owner.TrayIcon1.SetIcon(QApplication::windowIcon());
    owner.TrayIcon1.SetIconIndex(0);
    owner.TrayIcon1.SetCycleInterval(0);
    owner.TrayIcon1.HideApplicationWindow();
    owner.TrayIcon1.RestoreApplicationWindow();
    EXPECT_FALSE(owner.TrayIcon1.IconVisible());
    EXPECT_FALSE(owner.TrayIcon1.TrayIconShown());
}

TEST(TrayIconComponent, GuardRestoresTheWindowWhenTheRunFails)
{
    OwnerWindow owner;
    try
    {
        launcher::HiddenApplicationWindow hidden(owner);
        EXPECT_FALSE(owner.window.isVisible());
        throw platform::EInOutError("run failed");
    }
    catch (const platform::EInOutError&)
    {
    }
    EXPECT_TRUE(owner.window.isVisible());
}

TEST(SimpleTimer, RunsItsCallbackInsideTheGuardUntilStopped)
{
    platform::dialogs::ScriptedDialogsScope dialogs;
    int ticks = 0;
    launcher::TSimpleTimer timer(1, [&ticks] {
        ++ticks;
        if (ticks == 2)
            throw platform::EInOutError("tick failed");
    });
    EXPECT_FALSE(timer.Active());
    timer.StartTimer();
    timer.StartTimer();
    EXPECT_TRUE(timer.Active());
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 5000));
    timer.StopTimer();
    EXPECT_FALSE(timer.Active());
    EXPECT_EQ(dialogs->Messages(), QStringList{"tick failed"});
}

} // namespace
