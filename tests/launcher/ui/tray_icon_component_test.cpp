/*
 * Drives the tray icon component against a plain top-level window given to it as owner. It checks
 * hiding and restoring that window, when an icon is wanted versus actually shown, the rule that
 * turns the hint into a tooltip, which icon is current, cycling through the icon list,
 * minimise-to-tray, and how icon activations map to its signals. IconWanted is what the component
 * asks for and TrayIconShown is what the platform really shows, so tests expect the latter to be
 * false or compare it with QSystemTrayIcon::isSystemTrayAvailable. The last test covers the timer
 * wrapper, whose callback exceptions become a message box while the ticks keep coming.
 */
#include "launcher/ui/tray_icon_component.h"

#include "launcher/ui/simple_timer.h"
#include "platform/errors.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A top-level window with the component, as the main window holds TrayIcon1.
struct Owner
{
    // TrayIcon1 is declared after window, so the window is built first and destroyed last, and the
    // address handed to the component stays valid for the component's whole life.
    Owner() : TrayIcon1(&window)
    {
        window.resize(200, 100);
        // Shown at once so every test starts from a visible owner; the hiding checks depend on
        // that.
        window.show();
    }

    QWidget window;
    launcher::TTrayIconComponent TrayIcon1;
};

// A 16x16 icon filled with one colour; distinct icons have distinct cache keys, which is how the
// tests tell which one is current.
QIcon Coloured(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

TEST(TrayIconComponent, HidesAndRestoresTheOwnerWindow)
{
    Owner owner;
    ASSERT_TRUE(owner.window.isVisible());

    owner.TrayIcon1.HideApplicationWindow();
    EXPECT_FALSE(owner.window.isVisible());
    owner.TrayIcon1.HideApplicationWindow(); // hiding a hidden window keeps it hidden
    EXPECT_FALSE(owner.window.isVisible());

    owner.TrayIcon1.RestoreApplicationWindow();
    EXPECT_TRUE(owner.window.isVisible());
    EXPECT_FALSE(owner.window.isMinimized());
    // Restoring leaves no tray icon up when the hiding that came before never asked for one.
    EXPECT_FALSE(owner.TrayIcon1.TrayIconShown());
}

TEST(TrayIconComponent, RestoresAMinimisedWindowToTheNormalState)
{
    Owner owner;
    owner.window.showMinimized();
    ASSERT_TRUE(owner.window.isMinimized());
    owner.TrayIcon1.HideApplicationWindow();

    owner.TrayIcon1.RestoreApplicationWindow();
    EXPECT_TRUE(owner.window.isVisible());
    EXPECT_FALSE(owner.window.isMinimized());
}

TEST(TrayIconComponent, HidingForARunNeverAsksForTheIconHidingToTheTrayDoes)
{
    // The main window's settings and the program's use: the window goes and comes back, and no
    // icon is wanted at any moment. Hiding to the tray is the one way to want it.
    Owner owner;
    owner.TrayIcon1.SetIcon(Coloured(Qt::red));
    owner.TrayIcon1.SetIconIndex(0);
    owner.TrayIcon1.SetCycleInterval(0);
    owner.TrayIcon1.HideApplicationWindow();
    EXPECT_FALSE(owner.TrayIcon1.IconWanted());
    owner.TrayIcon1.RestoreApplicationWindow();
    EXPECT_FALSE(owner.TrayIcon1.IconWanted());
    EXPECT_FALSE(owner.TrayIcon1.IconVisible());

    // Unlike HideApplicationWindow, this both hides the owner and sets IconVisible, so the icon
    // becomes wanted.
    owner.TrayIcon1.HideMainFormToTray();
    EXPECT_FALSE(owner.window.isVisible());
    EXPECT_TRUE(owner.TrayIcon1.IconVisible());
    EXPECT_TRUE(owner.TrayIcon1.IconWanted());
    // The offscreen platform has no tray: wanted, the icon still does not appear.
    EXPECT_EQ(owner.TrayIcon1.TrayIconShown(), QSystemTrayIcon::isSystemTrayAvailable());
}

TEST(TrayIconComponent, DisabledWantsNoIconEvenWhenVisible)
{
    Owner owner;
    // Enabled starts true; switching it off below makes IconWanted false even though IconVisible
    // stays set, so IconWanted needs both.
    EXPECT_TRUE(owner.TrayIcon1.Enabled());
    owner.TrayIcon1.SetIconVisible(true);
    ASSERT_TRUE(owner.TrayIcon1.IconWanted());
    owner.TrayIcon1.SetEnabled(false);
    EXPECT_FALSE(owner.TrayIcon1.Enabled());
    EXPECT_FALSE(owner.TrayIcon1.IconWanted());
    EXPECT_FALSE(owner.TrayIcon1.TrayIconShown());
}

TEST(TrayIconComponent, TheHintIsTheToolTipOnlyWhileShowHint)
{
    Owner owner;
    // ShowHint starts true, so a new hint becomes the tooltip straight away.
    EXPECT_TRUE(owner.TrayIcon1.ShowHint());
    owner.TrayIcon1.SetHint("Quorvid");
    EXPECT_EQ(owner.TrayIcon1.Hint(), "Quorvid");
    EXPECT_EQ(owner.TrayIcon1.ToolTip(), "Quorvid");
    // Turning ShowHint off empties the tooltip but keeps the Hint text itself.
    owner.TrayIcon1.SetShowHint(false);
    EXPECT_EQ(owner.TrayIcon1.ToolTip(), "");
    EXPECT_EQ(owner.TrayIcon1.Hint(), "Quorvid");
}

TEST(TrayIconComponent, TheShownIconComesFromTheListThenTheIconThenTheApplication)
{
    Owner owner;
    const QIcon red = Coloured(Qt::red);
    const QIcon green = Coloured(Qt::green);
    const QIcon blue = Coloured(Qt::blue);
    // With no icon and no list, the current icon falls back to the application's window icon.
    EXPECT_EQ(owner.TrayIcon1.CurrentIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    owner.TrayIcon1.SetIcon(red);
    EXPECT_EQ(owner.TrayIcon1.Icon().cacheKey(), red.cacheKey());
    EXPECT_EQ(owner.TrayIcon1.CurrentIcon().cacheKey(), red.cacheKey());
    // A non-empty list outranks Icon, and IconIndex starts at 0, so the list's first entry becomes
    // current.
    owner.TrayIcon1.SetIconList({green, blue});
    EXPECT_EQ(owner.TrayIcon1.IconList().size(), 2);
    EXPECT_EQ(owner.TrayIcon1.CurrentIcon().cacheKey(), green.cacheKey()) << "IconIndex 0";
    owner.TrayIcon1.SetIconIndex(1);
    EXPECT_EQ(owner.TrayIcon1.IconIndex(), 1);
    EXPECT_EQ(owner.TrayIcon1.CurrentIcon().cacheKey(), blue.cacheKey());
    owner.TrayIcon1.SetIconIndex(2); // beyond the list: the component's own icon
    EXPECT_EQ(owner.TrayIcon1.CurrentIcon().cacheKey(), red.cacheKey());
}

TEST(TrayIconComponent, CyclingStepsThroughTheListOnlyWithAnInterval)
{
    Owner owner;
    owner.TrayIcon1.SetIconList({Coloured(Qt::red), Coloured(Qt::green), Coloured(Qt::blue)});
    // Each OnCycle emission carries the new index as its first argument; the spy keeps them in
    // order.
    QSignalSpy cycled(&owner.TrayIcon1, &launcher::TTrayIconComponent::OnCycle);

    // The main window's interval 0 never cycles, whatever CycleIcons says.
    owner.TrayIcon1.SetCycleInterval(0);
    owner.TrayIcon1.SetCycleIcons(true);
    EXPECT_TRUE(owner.TrayIcon1.CycleIcons());
    QTest::qWait(50);
    EXPECT_EQ(cycled.count(), 0);

    // With CycleIcons already on, a non-zero interval is what starts the steps.
    owner.TrayIcon1.SetCycleInterval(5);
    EXPECT_EQ(owner.TrayIcon1.CycleInterval(), 5);
    ASSERT_TRUE(QTest::qWaitFor([&cycled] { return cycled.count() >= 4; }, 5000));
    owner.TrayIcon1.SetCycleIcons(false);
    const int steps = static_cast<int>(cycled.count());
    // Starting from index 0 with three icons the steps go 1, 2, 0, 1, that is (i + 1) % 3 for step
    // i.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cycled.at(i).at(0).toInt(), (i + 1) % 3) << "step " << i;
    // The index wraps, so after n steps it is n % 3; for example 7 steps leave index 1.
    EXPECT_EQ(owner.TrayIcon1.IconIndex(), steps % 3);
    // Waiting again and finding no new steps shows SetCycleIcons(false) stopped the cycling.
    QTest::qWait(50);
    EXPECT_EQ(cycled.count(), steps) << "stopped";
}

TEST(TrayIconComponent, MinimizeToTrayHidesTheMinimisedOwner)
{
    // Both settings in one test: minimising emits OnMinimizeToTray, hides the owner and shows the
    // icon only when MinimizeToTray is on, and leaves the window visible otherwise.
    for (const bool to_tray : {false, true})
    {
        Owner owner;
        owner.TrayIcon1.SetMinimizeToTray(to_tray);
        EXPECT_EQ(owner.TrayIcon1.MinimizeToTray(), to_tray);
        QSignalSpy minimised(&owner.TrayIcon1, &launcher::TTrayIconComponent::OnMinimizeToTray);
        owner.window.showMinimized();
        // A short wait lets any queued reaction to the minimise run before the checks.
        QTest::qWait(20);
        EXPECT_EQ(minimised.count(), to_tray ? 1 : 0) << to_tray;
        EXPECT_EQ(owner.window.isVisible(), !to_tray) << to_tray;
        EXPECT_EQ(owner.TrayIcon1.IconVisible(), to_tray) << to_tray;
    }
}

TEST(TrayIconComponent, ClicksOnTheIconBecomeItsEventsAndThePopupMenuStays)
{
    Owner owner;
    QSignalSpy clicked(&owner.TrayIcon1, &launcher::TTrayIconComponent::OnClick);
    QSignalSpy double_clicked(&owner.TrayIcon1, &launcher::TTrayIconComponent::OnDblClick);
    // Trigger maps to OnClick and DoubleClick to OnDblClick; Context raises neither, so each count
    // stays at one.
    owner.TrayIcon1.IconMessage(QSystemTrayIcon::Trigger);
    owner.TrayIcon1.IconMessage(QSystemTrayIcon::DoubleClick);
    owner.TrayIcon1.IconMessage(QSystemTrayIcon::Context);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(double_clicked.count(), 1);

    EXPECT_EQ(owner.TrayIcon1.PopupMenu(), nullptr);
    {
        // The menu lives only inside this block, so it is destroyed before the next check, and the
        // component must then report no menu instead of keeping the old pointer.
        QMenu menu;
        owner.TrayIcon1.SetPopupMenu(&menu);
        EXPECT_EQ(owner.TrayIcon1.PopupMenu(), &menu);
    }
    EXPECT_EQ(owner.TrayIcon1.PopupMenu(), nullptr) << "a deleted menu is not kept";
}

TEST(SimpleTimer, RunsItsCallbackInsideTheGuardUntilStopped)
{
    // Collects the box the timer shows when its callback throws, so no real dialog blocks the
    // test.
    platform::dialogs::ScriptedDialogsScope dialogs;
    int ticks = 0;
    // The second tick throws; reaching a third tick shows the timer keeps running after the error.
    launcher::TSimpleTimer timer(1, [&ticks] {
        ++ticks;
        if (ticks == 2)
            throw platform::EInOutError("tick failed");
    });
    EXPECT_FALSE(timer.Active());
    timer.StartTimer();
    // Starting an already active timer is allowed and leaves it active.
    timer.StartTimer();
    EXPECT_TRUE(timer.Active());
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 5000));
    timer.StopTimer();
    EXPECT_FALSE(timer.Active());
    // Exactly one message, because only the second tick threw.
    EXPECT_EQ(dialogs->Messages(), QStringList{"tick failed"});
}

} // namespace
