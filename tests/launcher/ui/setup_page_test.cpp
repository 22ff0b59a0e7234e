/*
 * Tests for the launcher's setup page. Each test builds a fixture pack on disk, starts the
 * program's windows on it the way main() does, and drives the page the way a user would. Choose
 * changes a list and runs its handler, and testsupport::Tick fires a timer. The tests then check
 * enabled, hidden and coloured controls, the shared state, and the files the page writes. Shared
 * state lives across tests, so every test resets it before it builds a form. Written and Line
 * compare the generic DOSBox writer's output, by 1-based line, with the texts the lists offer.
 */
#include "app/program_windows.h"
#include "launcher/dosbox_config.h"
#include "launcher/ui/frm_main.h"

#include "launcher/ui/frm_dos_box_hotkey.h"
#include "launcher/ui/tray_icon_component.h"
#include "launcher/ui/user_bar.h"
#include "platform/colors.h"
#include "platform/ui/dialogs.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/opened_urls.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

using testsupport::FixturePack;
using testsupport::FixturePackOptions;
using testsupport::Items;

// Reads the Active WindowText colour. The page greys, blackens or blinks a control through this
// role, so the tests compare it with colours from platform::colors::ColorFromDesign.
QColor TextColour(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}

// A fixture pack entered as the current folder, with the program's windows started on it.
class StartedPack
{
public:
    // Resets shared state so no earlier test's settings leak in. Members are set up in declaration
    // order: the pack is built first, then cwd enters its root, then the scripted dialogs take
    // over.
    explicit StartedPack(FixturePackOptions options = {}) : pack(std::move(options))
    {
        state::ResetSharedState();
    }

    // Starts the program's windows afresh as main() does (false when the start-up failed).
    bool Start()
    {
        // The old windows are destroyed before the new ones are built. Assigning without the reset
        // would build the new set while the old one is still alive.
        windows.reset();
        windows = std::make_unique<app::ProgramWindows>();
        const bool started = windows->Start({});
        // form stays nullptr until Start has run. After a restart it points at the new main form,
        // so references taken before the restart must not be used.
        form = windows->Registry().frmMain;
        return started;
    }

    FixturePack pack;
    // Declared after pack so that pack.Root() exists when the guard is built.
    testsupport::CurrentDirGuard cwd{pack.Root()};
    // Collects the messages the program would show. Tests read Messages() and shown instead of
    // getting real dialogs.
    platform::dialogs::ScriptedDialogsScope dialogs;
    std::unique_ptr<app::ProgramWindows> windows;
    launcher::TfrmMain* form = nullptr;
};

// Selects an item as the user does: the index changes and the list's handler runs.
void Choose(QComboBox* list, int index)
{
    // In Qt, setCurrentIndex alone never emits activated, which is the user-only signal. The
    // list's handler therefore runs only because of the explicit emit.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The DOSBox configuration lines the generic writer makes of settings, with the effect and cycle
// texts as the page hands them over.
QStringList Written(const state::TLauncherSettings& settings, const QString& effect = "none",
                    const QString& cycles = "max")
{
    // Everything except the effect and cycle texts comes from settings. The result is the fixture
    // configuration patched line by line.
    launcher::DosBoxConfigInput input;
    input.Settings = settings;
    input.EffectText = effect;
    input.CycleText = cycles;
    return launcher::PatchDosBoxConfig(testsupport::FixtureDosBoxConf(), input);
}

// Line number (1-based) of a written configuration.
QString Line(const QStringList& lines, int number)
{
    // QStringList::value gives an empty string for an index out of range. A line the writer never
    // produced compares as empty instead of crashing.
    return lines.value(number - 1);
}

// The lists hold what the rest of the program reads from them: the configuration writers turn an
// item (its index in the settings file, or its text) into a DOSBox setting, and the settings
// file's defaults select items that exist.
TEST(SetupPage, ListItemsAreWhatTheConfigurationWritersAndTheSettingsFileMean)
{
    // This test uses a bare form without Start. The lists hold only what the form's constructor
    // puts in them.
    state::ResetSharedState();
    launcher::TfrmMain form;
    const mainwindowtest::Controls ui(&form);

    // Screen size: item 0 is full screen; every other item names the window size the writer sets
    // ("Window 640 x 480" is "windowresolution=640x480"), so there is one item per size it knows.
    for (int i = 0; i < ui.cmbSSize->count(); ++i)
    {
        const QString item = ui.cmbSSize->itemText(i);
        // The designated initializer sets only ScreenSize; every other setting keeps its default.
        const QStringList lines = Written({.ScreenSize = i});
        EXPECT_EQ(Line(lines, 2), i == 0 ? "fullscreen=true" : "fullscreen=false")
            << item.toStdString();
        if (i == 0)
            continue;
        // Worked example: "Window 640 x 480" becomes "window 640 x 480", then " 640 x 480", then
        // "640x480".
        const QString size = item.toLower().remove("window").remove(' ');
        EXPECT_EQ(Line(lines, 5), "windowresolution=" + size) << item.toStdString();
    }
    const QString unchanged = Line(testsupport::FixtureDosBoxConf(), 5);
    EXPECT_EQ(Line(Written({.ScreenSize = int(ui.cmbSSize->count())}), 5), unchanged)
        << "the writer knows no size beyond the list";

    // Graphics card: item k is the machine the writer sets for card k.
    for (int i = 0; i < ui.cmbGCard->count(); ++i)
        EXPECT_EQ(launcher::MachineLine(i).toLower(),
                  "machine=" + ui.cmbGCard->itemText(i).toLower());
    // A card number past the list gives the same machine line as card 0.
    EXPECT_EQ(launcher::MachineLine(int(ui.cmbGCard->count())), launcher::MachineLine(0));

    // Frame skip and sound are written by index: item k means frame skip k, item 0 sound on.
    for (int i = 0; i < ui.cmbFrameskip->count(); ++i)
    {
        EXPECT_EQ(Line(Written({.FrameSkip = i}), 21), "frameskip=" + ui.cmbFrameskip->itemText(i));
    }
    ASSERT_EQ(ui.cmbSound->count(), 2);
    EXPECT_EQ(Line(Written({.Sound = 0}), 32), "nosound=false");
    EXPECT_EQ(Line(Written({.Sound = 1}), 32), "nosound=true");

    // Effects and cycles go in as the list shows them: DOSBox scaler names, and a cycle count or
    // "max"; the second engine's writer takes the effect by index and knows every one of them.
    for (const QString& effect : Items(ui.cmbEffect))
    {
        EXPECT_EQ(Line(Written({}, effect), 23), "scaler=" + effect);
        // The effect text goes to DOSBox verbatim, so it must already be lower case with no spaces
        // around it.
        EXPECT_EQ(effect, effect.toLower().trimmed()) << effect.toStdString();
    }
    for (int i = 0; i < ui.cmbEffect->count(); ++i)
    {
        launcher::DosBoxConfigInput input;
        input.Settings.Effect = i;
        const QString line =
            Line(launcher::PatchPop2DosBoxConfig(testsupport::FixtureDosBoxConf(), input), 23);
        // "scaler=" is 7 characters, so a longer line means the second engine's writer named a
        // scaler for index i.
        EXPECT_TRUE(line.startsWith("scaler=") && line.size() > 7) << i;
    }
    for (const QString& cycles : Items(ui.cmbCycle))
    {
        EXPECT_EQ(Line(Written({}, "none", cycles), 27), "cycles=" + cycles);
        // toInt() returns 0 for text that is not a number, so any item other than "max" must be a
        // positive count.
        EXPECT_TRUE(cycles == "max" || cycles.toInt() > 0) << cycles.toStdString();
    }

    // The settings file's defaults name items the lists have.
    state::shared().LIni.DefaultCycles = 6;
    state::SetDefaultSettings();
    const state::TLauncherSettings& defaults = state::shared().Settings;
    EXPECT_LT(defaults.ScreenSize, ui.cmbSSize->count());
    EXPECT_LT(defaults.Effect, ui.cmbEffect->count());
    EXPECT_LT(defaults.Cycles, ui.cmbCycle->count());
    EXPECT_LT(defaults.FrameSkip, ui.cmbFrameskip->count());
}

TEST(SetupPage, ControlsBeforeStartUp)
{
    state::ResetSharedState();
    launcher::TfrmMain form;
    const mainwindowtest::Controls ui(&form);
    // Before start-up no settings have been read. Screen size and effect have no selection, while
    // cycles, sound and the check boxes show the form's own initial values.
    EXPECT_EQ(ui.cmbSSize->currentIndex(), -1);
    EXPECT_EQ(ui.cmbEffect->currentIndex(), -1);
    EXPECT_EQ(ui.cmbCycle->currentText(), "7000");
    EXPECT_TRUE(ui.cmbFrameskip->isHidden());
    EXPECT_TRUE(ui.panFrameskip->isHidden());
    EXPECT_EQ(ui.cmbSound->currentIndex(), 0);
    EXPECT_FALSE(ui.cmbGCard->isEnabled());
    EXPECT_TRUE(ui.chkWideScreen->isChecked());
    EXPECT_TRUE(ui.chkStatus->isChecked());
    EXPECT_FALSE(ui.chkDSound->isChecked());
    EXPECT_TRUE(ui.chkDSound->isHidden());
    EXPECT_EQ(ui.chkDIntro->text(), "Disable Intro Movie");
    EXPECT_TRUE(ui.chkDIntro->isHidden());
    EXPECT_TRUE(ui.btnDefault->isHidden());
    EXPECT_TRUE(ui.btnStat->isHidden());
    // In a Qt title "&&" stands for one literal ampersand.
    EXPECT_EQ(ui.grpSpeed->title(), " Speed && Sound  ");
    EXPECT_EQ(ui.btnDOSBoxHotkey->text(), "See all DOSBox Hotkeys");
    // Before start-up the hint has two leading spaces. After Start it has one, as the next test
    // checks.
    EXPECT_EQ(ui.panCF5->text(), "  Alt+F5 : Save a screenshot (*.png)");
    EXPECT_EQ(ui.Timer1->interval(), 2500);
    EXPECT_FALSE(ui.Timer1->isActive());
    EXPECT_EQ(ui.Timer2->interval(), 1000);
}

TEST(SetupPage, StartUpTrimsTheHintsAndStartsTheBlinkForTheFirstEnvironment)
{
    for (int environment : {0, 1, 2})
    {
        StartedPack started({.operating_environments = {"DOSBox", "WinUAE (Amiga)", "Engine 2"}});
        // In launcher_p.dat the tenth value is the environment index that selects the cmbOS item.
        started.pack.Dir().WriteLines(
            "launcher\\launcher_p.dat",
            {"0", "2", "1", "3", "6", "0", "0", "0", "1", QString::number(environment), "0", "0"});
        ASSERT_TRUE(started.Start()) << started.dialogs->Messages().join("|").toStdString();
        launcher::TfrmMain& form = *started.form;
        const mainwindowtest::Controls ui(&form);
        EXPECT_EQ(ui.panCF5->text(), " Alt+F5 : Save a screenshot (*.png)");
        EXPECT_EQ(ui.panCAF5->text(), " Alt+F6 : Start/Stop creating a video (*.avi)");
        // Only the first environment blinks at start; index 2 blinks once the user picks it.
        EXPECT_EQ(ui.Timer2->isActive(), environment == 0) << "environment " << environment;
    }
}

TEST(SetupPage, EnvironmentGreysTheDosBoxControlsAndHidesTheCapturePages)
{
    StartedPack started;
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    // Controls that must be enabled only for environment 0 (DOSBox in the default pack).
    const QList<QWidget*> switched = {ui.cmbSSize, ui.chkStatus, ui.chkWideScreen,  ui.cmbEffect,
                                      ui.cmbCycle, ui.cmbSound,  ui.btnDOSBoxHotkey};
    // Controls whose text must be black for environment 0 and silver otherwise.
    const QList<QWidget*> coloured = {ui.grpScreen, ui.grpSpeed, ui.grpDOSBox, ui.panSize,
                                      ui.panEnhan,  ui.panCPU,   ui.panCF5,    ui.panCAF5,
                                      ui.panSound,  ui.cmbGCard};
    // ColorFromDesign takes the design value with blue in the high byte: 0xFF0000 gives Qt::blue
    // later on. 0xC0C0C0 reads the same either way.
    const QColor black = platform::colors::ColorFromDesign(0x000000);
    const QColor silver = platform::colors::ColorFromDesign(0xC0C0C0);
    ASSERT_EQ(silver, QColor(192, 192, 192));

    struct Case
    {
        int index;
        bool active;
    };
    // Going 1, 0, 1, 0 checks both directions twice. Switching back must fully restore the
    // controls, and the blink must stop and start again.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{1, false}, Case{0, true}})
    {
        Choose(ui.cmbOS, c.index);
        const std::string row = "environment " + std::to_string(c.index);
        for (QWidget* control : switched)
            EXPECT_EQ(control->isEnabled(), c.active)
                << row << " " << control->objectName().toStdString();
        for (QWidget* control : coloured)
            EXPECT_EQ(TextColour(control), c.active ? black : silver)
                << row << " " << control->objectName().toStdString();
        const QTabWidget* tabs = ui.PageControl1;
        // The screenshot and video tabs are hidden, not removed, so indexOf still finds them.
        EXPECT_EQ(tabs->isTabVisible(tabs->indexOf(ui.tabScreenshot)), c.active) << row;
        EXPECT_EQ(tabs->isTabVisible(tabs->indexOf(ui.tabVideo)), c.active) << row;
        EXPECT_EQ(ui.Timer2->isActive(), c.active) << row;
    }
}

TEST(SetupPage, OldWindowsHidesTheScreenshotPageWhateverTheEnvironment)
{
    StartedPack started;
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    // Set after start-up. Choose re-runs the environment handler, which then hides only the
    // screenshot page even for environment 0.
    state::shared().WindowsMajorVersion = 4;
    Choose(ui.cmbOS, 0);
    EXPECT_FALSE(ui.PageControl1->isTabVisible(ui.PageControl1->indexOf(ui.tabScreenshot)));
    EXPECT_TRUE(ui.PageControl1->isTabVisible(ui.PageControl1->indexOf(ui.tabVideo)));
}

TEST(SetupPage, PackTitleRules)
{
    // Every title starts "PC VEZE-Zelvatine ", so "VEZE-" always holds unless "PoP1-" comes first.
    struct Case
    {
        const char* version;
        bool stat;
        bool forum;
        bool replays;
    };
    // Columns: pack title, statistics button shown, forum (home) button shown, replay tab shown.
    const Case cases[] = {
        {"Test 1.0", false, true, false},          {"PoP1-Mods 2.0", true, false, false},
        {"PoP1 Light", false, true, false},        {"PoP2 Edition", false, true, false},
        {"PoP1-PoP2", false, false, false},        {"XCOM-Zelvatine PoP1-", false, false, false},
        {"One Must Fall 2097", false, true, true},
    };
    for (const Case& c : cases)
    {
        // A "PoP2" pack reads one game whatever its definition says, so it has one.
        FixturePackOptions options{.version = c.version};
        if (QString(c.version).contains("PoP2"))
            options.games = {{"Alpha", "alpha"}};
        StartedPack started(options);
        ASSERT_TRUE(started.Start()) << c.version;
        launcher::TfrmMain& form = *started.form;
        const mainwindowtest::Controls ui(&form);
        // The form is never shown here, so isVisible would be false for every control. !isHidden
        // reports only what the page hid.
        EXPECT_EQ(!ui.btnStat->isHidden(), c.stat) << c.version;
        EXPECT_EQ(!ui.btnHome->isHidden(), c.forum) << c.version;
        EXPECT_EQ(ui.PageControl1->isTabVisible(ui.PageControl1->indexOf(ui.tabMovie)), c.replays)
            << c.version;
    }
}

TEST(SetupPage, XcomSwitchesBelongToTheFirstGameOnly)
{
    // In an XCOM pack the DSound and DIntro switches appear only while game 0 is selected in
    // cmbName.
    StartedPack started({.version = "XCOM-Zelvatine 1.0"});
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    EXPECT_FALSE(ui.chkDSound->isHidden());
    EXPECT_FALSE(ui.chkDIntro->isHidden());

    // Choose runs the game list's handler. Selecting the second game and then the first again
    // shows that the switches come back.
    Choose(ui.cmbName, 1);
    EXPECT_TRUE(ui.chkDSound->isHidden());
    EXPECT_TRUE(ui.chkDIntro->isHidden());
    Choose(ui.cmbName, 0);
    EXPECT_FALSE(ui.chkDSound->isHidden());
    EXPECT_FALSE(ui.chkDIntro->isHidden());
}

// The space inside a group below its lowest shown control.
int BandBelowTheControls(const QGroupBox* group)
{
    // Finds the lowest bottom edge of the group's visible direct children. QRect::bottom() is
    // inclusive, hence the +1. Example: a group 100 high whose lowest child ends at 79 leaves a
    // band of 100 - 80 = 20. A group with no visible child returns its full height.
    int bottom = 0;
    for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (!child->isHidden())
            bottom = std::max(bottom, child->geometry().bottom() + 1);
    }
    return group->height() - bottom;
}

// No group keeps an empty band below its controls: Speed & Sound shows its second row only for
// the XCOM switches and is as tall as the rows it shows; the groups below it follow, with the
// free space spread evenly between them and the buttons.
TEST(SetupPage, GroupsHaveNoEmptyBandWhateverRowsTheyShow)
{
    // One pack without the second row and one with it. Game 0, 1, 0 in the XCOM pack adds and
    // removes the row and then adds it again.
    for (const char* version : {"Test 1.0", "XCOM-Zelvatine 1.0"})
    {
        StartedPack started({.version = version});
        ASSERT_TRUE(started.Start());
        const mainwindowtest::Controls ui(started.form);
        // The XCOM pack's first game shows the second row, its second game does not.
        for (const int game : {0, 1, 0})
        {
            Choose(ui.cmbName, game);
            const std::string row = std::string(version) + ", game " + std::to_string(game);
            // grpOS is looked up by name because the Controls helper does not expose it.
            const QGroupBox* groups[] = {ui.grpScreen, ui.grpSpeed, ui.grpDOSBox,
                                         started.form->findChild<QGroupBox*>("grpOS")};
            std::vector<int> gaps;
            // The gap above the first group is not counted: previous_bottom starts at the game
            // list only so the second group has something to measure from.
            int previous_bottom = ui.cmbName->geometry().bottom() + 1;
            for (const QGroupBox* group : groups)
            {
                EXPECT_LE(BandBelowTheControls(group), 10)
                    << row << ", " << group->objectName().toStdString();
                EXPECT_EQ(group->x(), 8) << row;
                if (group != groups[0])
                    gaps.push_back(group->y() - previous_bottom);
                previous_bottom = group->geometry().bottom() + 1;
            }
            // The last gap is the one between the lowest group and the YouTube button row.
            gaps.push_back(ui.btnYoutube->y() - previous_bottom);
            EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 4) << row;
            // Every gap is at least 4 px, and the largest and smallest differ by at most 3. For
            // example gaps of 6, 7 and 8 pass, but 4 and 9 fail.
            EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()) -
                          *std::min_element(gaps.begin(), gaps.end()),
                      3)
                << row;
            // The second row counts as shown when the DSound switch is visible.
            const bool second_row = !ui.chkDSound->isHidden();
            EXPECT_EQ(second_row, QString(version).startsWith("XCOM") && game == 0) << row;
            if (second_row)
            {
                // The DIntro switch must lie inside the Speed & Sound group's own rectangle, so
                // the group grew to hold the row.
                EXPECT_TRUE(ui.grpSpeed->rect().contains(ui.chkDIntro->geometry())) << row;
            }
        }
    }
}

TEST(SetupPage, FixedScreenPackLocksScreenAndSpeed)
{
    struct Case
    {
        const char* version;
        const char* word; // line 1 of "fixed_screen.ini"; nullptr: no such file
        bool locked;
    };
    // Locking needs both a matching word in the file and the matching title. The file with no
    // title match, or the title with no file, leaves the controls enabled.
    const Case cases[] = {
        {"Orsolya Edition", "Orsolya", true},
        {"Other Edition", "Orsolya", false},
        {"Orsolya Edition", nullptr, false},
    };
    for (const Case& c : cases)
    {
        StartedPack started({.version = c.version});
        if (c.word)
            started.pack.Dir().WriteLines("launcher\\fixed_screen.ini", {c.word});
        ASSERT_TRUE(started.Start());
        launcher::TfrmMain& form = *started.form;
        const mainwindowtest::Controls ui(&form);
        // The casts give the initializer list one element type, since the controls have different
        // classes.
        for (QWidget* control :
             {static_cast<QWidget*>(ui.grpScreen), static_cast<QWidget*>(ui.grpSpeed),
              static_cast<QWidget*>(ui.cmbSSize), static_cast<QWidget*>(ui.chkWideScreen),
              static_cast<QWidget*>(ui.cmbEffect), static_cast<QWidget*>(ui.cmbCycle),
              static_cast<QWidget*>(ui.cmbFrameskip)})
            EXPECT_EQ(control->isEnabled(), !c.locked)
                << c.version << " " << control->objectName().toStdString();
        // The defaults button stays hidden in every case, locked or not.
        EXPECT_TRUE(ui.btnDefault->isHidden());
    }
}

TEST(SetupPage, SettingsRoundTripThroughTheSettingsFile)
{
    StartedPack started;
    ASSERT_TRUE(started.Start());
    {
        launcher::TfrmMain& form = *started.form;
        const mainwindowtest::Controls ui(&form);
        // No settings file yet: start-up wrote the defaults.
        EXPECT_EQ(ui.cmbSSize->currentIndex(), 2);
        EXPECT_EQ(ui.cmbEffect->currentIndex(), 3);
        EXPECT_EQ(ui.cmbCycle->currentIndex(), 6);
        // setCurrentIndex does not run the handlers. ReadSetupControls reads the controls
        // directly, so only its copy into shared state counts.
        ui.cmbName->setCurrentIndex(2);
        ui.cmbSSize->setCurrentIndex(9);
        ui.cmbEffect->setCurrentIndex(15);
        ui.cmbCycle->setCurrentIndex(20);
        ui.cmbSound->setCurrentIndex(1);
        ui.cmbFrameskip->setCurrentIndex(4);
        ui.chkWideScreen->setChecked(false);
        ui.chkStatus->setChecked(false);
        ui.chkDSound->setChecked(true);
        // ReadSetupControls copies the page into shared state, and SaveLauncherSettings writes
        // that state out. They must run in this order for the file to hold the new choices.
        form.ReadSetupControls();
        EXPECT_EQ(state::shared().GameIndex, 2);
        form.SaveLauncherSettings();
    }
    // In order: game 2, screen 9, a zero, effect 15, cycle 20, frame skip 4, sound 1, wide screen
    // 0, status 0, environment 0, a zero, DSound 1. The values are CRLF-separated.
    EXPECT_EQ(started.pack.Dir().Read("launcher\\launcher_p.dat"),
              "2\r\n9\r\n0\r\n15\r\n20\r\n4\r\n1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");

    // The braces above end the old form and ui references before Start replaces the windows. A
    // second start must read the file back with fresh shared state.
    state::ResetSharedState();
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    EXPECT_EQ(ui.cmbName->currentIndex(), 2);
    EXPECT_EQ(ui.cmbSSize->currentIndex(), 9);
    // Effect item 15 is "tv3x", cycle item 20 is "max" and sound item 1 is "Off". The texts
    // confirm that the indices were restored.
    EXPECT_EQ(ui.cmbEffect->currentText(), "tv3x");
    EXPECT_EQ(ui.cmbCycle->currentText(), "max");
    EXPECT_EQ(ui.cmbSound->currentText(), "Off");
    EXPECT_EQ(ui.cmbFrameskip->currentIndex(), 4);
    EXPECT_FALSE(ui.chkWideScreen->isChecked());
    EXPECT_FALSE(ui.chkStatus->isChecked());
    EXPECT_TRUE(ui.chkDSound->isChecked());
    EXPECT_FALSE(ui.chkDIntro->isChecked());
}

TEST(SetupPage, OutOfRangeSettingsFallBackToTheListDefaults)
{
    // The pack's default cycle item is 9, so an out-of-range cycle value falls back to item 9 and
    // not to the default of 6.
    StartedPack started({.default_cycles = 9});
    // Hand-edited: no list has item 25, and 2 or 25 is no check box value.
    started.pack.Dir().WriteLines("launcher\\launcher_p.dat", {"25", "25", "2", "25", "25", "25",
                                                               "25", "-1", "2", "0", "25", "25"});
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    // Each out-of-range list value falls back to its default: game 0, screen 2, effect 3, cycles
    // 9, frame skip, sound and card 0. The check box values -1 and 2 read as unchecked.
    EXPECT_EQ(ui.cmbName->currentIndex(), 0);
    EXPECT_EQ(ui.cmbSSize->currentIndex(), 2);
    EXPECT_EQ(ui.cmbEffect->currentIndex(), 3);
    EXPECT_EQ(ui.cmbCycle->currentIndex(), 9);
    EXPECT_EQ(ui.cmbFrameskip->currentIndex(), 0);
    EXPECT_EQ(ui.cmbSound->currentIndex(), 0);
    EXPECT_EQ(ui.cmbGCard->currentIndex(), 0);
    EXPECT_FALSE(ui.chkWideScreen->isChecked());
    EXPECT_FALSE(ui.chkStatus->isChecked());

    // Reading the page back stores the fallbacks, so shared settings never keep the out-of-range
    // 25.
    form.ReadSetupControls();
    const state::TLauncherSettings& s = state::shared().Settings;
    EXPECT_EQ(state::shared().GameIndex, 0);
    EXPECT_EQ(s.ScreenSize, 2);
    EXPECT_EQ(s.Effect, 3);
    EXPECT_EQ(s.Cycles, 9);
    EXPECT_EQ(s.FrameSkip, 0);
    EXPECT_EQ(s.Sound, 0);
    EXPECT_EQ(s.GraphicsCard, 0);
    EXPECT_EQ(s.WideScreen, 0);
    EXPECT_EQ(s.DSound, 0);
    EXPECT_EQ(s.DIntro, 0);
}

TEST(SetupPage, TheChosenGameSurvivesTheOtherPagesReset)
{
    StartedPack started;
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    // Only the main game list runs its handler. The other pages' lists are changed silently, so
    // the reset alone must bring them back to 0.
    Choose(ui.cmbName, 1);
    ui.cmbName2->setCurrentIndex(2);
    ui.cmbName4->setCurrentIndex(1);
    form.ReadSetupControls();
    ASSERT_EQ(state::shared().GameIndex, 1);

    // Clears the other pages' lists. The setup page's game and GameIndex must stay at 1.
    form.ResetTabSelections();
    EXPECT_EQ(state::shared().GameIndex, 1);
    EXPECT_EQ(ui.cmbName->currentIndex(), 1);
    EXPECT_EQ(ui.cmbName2->currentIndex(), 0);
    EXPECT_EQ(ui.cmbName3->currentIndex(), 0);
    EXPECT_EQ(ui.cmbName4->currentIndex(), 0);
}

TEST(SetupPage, BlinkTimerAlternatesTheHintBetweenBlueAndBlack)
{
    StartedPack started;
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    const QColor blue = platform::colors::ColorFromDesign(0xFF0000);
    ASSERT_EQ(blue, QColor(Qt::blue));
    const QColor black = platform::colors::ColorFromDesign(0x000000);
    ASSERT_EQ(state::shared().BlinkPhase, 0);
    // Odd ticks light the F5 hint in blue with phase 1, even ticks turn it black with phase 0. The
    // F6 hint never blinks, and the timer keeps running.
    for (int tick = 1; tick <= 4; ++tick)
    {
        testsupport::Tick(ui.Timer2);
        const bool lit = tick % 2 == 1;
        EXPECT_EQ(TextColour(ui.panCF5), lit ? blue : black) << "tick " << tick;
        EXPECT_EQ(state::shared().BlinkPhase, lit ? 1 : 0) << "tick " << tick;
        EXPECT_EQ(TextColour(ui.panCAF5), black) << "tick " << tick;
    }
    EXPECT_TRUE(ui.Timer2->isActive());
}

// Builds in-memory JPEG pictures for the user bar tests.
class UserBarTest : public ::testing::Test
{
protected:
    static QByteArray Picture(QRgb colour)
    {
        // A solid 377 x 40 picture. JPEG is lossy, so tests read colours with a threshold rather
        // than exact values.
        QImage image(377, 40, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    }
};

TEST_F(UserBarTest, PrincePackShowsRandomPicturesFromTheFolder)
{
    StartedPack started({.version = "PoP1 Test"});
    // Extensions in mixed case and a text file: the bar must take both JPEGs and skip notes.txt.
    started.pack.Dir().Write("launcher\\user_bar_1\\red.jpg", Picture(qRgb(255, 0, 0)));
    started.pack.Dir().Write("launcher\\user_bar_1\\green.JPG", Picture(qRgb(0, 255, 0)));
    started.pack.Dir().Write("launcher\\user_bar_1\\notes.txt", "not a picture");
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    // Pictures lists the accepted files by name, sorted.
    EXPECT_EQ(ui.imgUserBar->Pictures(), QStringList({"green.JPG", "red.jpg"}));
    EXPECT_FALSE(ui.imgUserBar->isHidden());
    EXPECT_TRUE(ui.Timer1->isActive());
    // A shown bar makes the form taller than its base height of 477, by the bar's height plus 4.
    EXPECT_EQ(form.height(), 477 + launcher::TUserBar::kHeight + 4);

    std::set<QRgb> seen;
    for (int tick = 0; tick < 40; ++tick)
    {
        testsupport::Tick(ui.Timer1);
        const QPixmap pixmap = ui.imgUserBar->pixmap();
        ASSERT_FALSE(pixmap.isNull());
        const QRgb pixel = pixmap.toImage().pixel(10, 10);
        // Each drawn picture is classed by its red channel, so JPEG's small colour shifts do not
        // matter.
        seen.insert(qRed(pixel) > 128 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    }
    EXPECT_EQ(seen.size(), 2u) << "both pictures show up in 40 draws";
    EXPECT_TRUE(started.dialogs->shown.empty());
}

TEST_F(UserBarTest, BrokenPictureKeepsThePreviousOneAndEmptyFolderDoesNothing)
{
    StartedPack started({.version = "PoP1 Test"});
    started.pack.Dir().Write("launcher\\user_bar_1\\a.jpg", Picture(qRgb(255, 0, 0)));
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    testsupport::Tick(ui.Timer1);
    ASSERT_FALSE(ui.imgUserBar->pixmap().isNull());
    // cacheKey identifies the pixmap object. An unchanged key means no new picture was set.
    const qint64 key = ui.imgUserBar->pixmap().cacheKey();

    // The same name now holds bytes that are not a JPEG. The next tick must keep the previous
    // picture and show no message.
    started.pack.Dir().Write("launcher\\user_bar_1\\a.jpg", "garbage, not a JPEG");
    testsupport::Tick(ui.Timer1);
    EXPECT_EQ(ui.imgUserBar->pixmap().cacheKey(), key);

    QFile::remove(started.pack.Native("launcher\\user_bar_1\\a.jpg"));
    // Rescans the folder after the file is removed. The empty list must leave the last picture in
    // place.
    form.SetUpUserBar();
    EXPECT_TRUE(ui.imgUserBar->Pictures().isEmpty());
    testsupport::Tick(ui.Timer1);
    EXPECT_EQ(ui.imgUserBar->pixmap().cacheKey(), key);
    EXPECT_TRUE(started.dialogs->shown.empty());
}

TEST_F(UserBarTest, OtherPacksHaveNoUserBar)
{
    // A PoP2 pack needs one game, so it gets one. Its picture folder is ignored: no bar, no timer,
    // base height.
    StartedPack started({.version = "PoP2 Test", .games = {{"Alpha", "alpha"}}});
    started.pack.Dir().Write("launcher\\user_bar_1\\a.jpg", Picture(qRgb(255, 0, 0)));
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    EXPECT_TRUE(ui.imgUserBar->isHidden());
    EXPECT_FALSE(ui.Timer1->isActive());
    EXPECT_EQ(form.height(), 477);
}

TEST_F(UserBarTest, ClickingTheBarOpensThePacksWebShortcut)
{
    StartedPack started({.version = "PoP1 Test"});
    started.pack.Dir().Write("launcher\\user_bar_1\\a.jpg", Picture(qRgb(255, 0, 0)));
    // An internet shortcut file whose URL= line gives the address the bar opens.
    started.pack.Dir().WriteLines("launcher\\zarvel.url",
                                  {"[InternetShortcut]", "URL=https://example.org/zarvel"});
    ASSERT_TRUE(started.Start());
    // Created before the click so that it records the URL the click asks to open.
    OpenedUrls opened;
    QTest::mouseClick(mainwindowtest::Controls(started.form).imgUserBar, Qt::LeftButton);
    EXPECT_EQ(opened.urls(), QList<QUrl>({QUrl("https://example.org/zarvel")}));
}

TEST(SetupPage, ConfigurationWritersUseTheChosenGameAndTheListTexts)
{
    StartedPack started({.version = "XCOM-Zelvatine 1.0"});
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    // Only the chosen game's configuration is written, so alpha.conf must keep these exact bytes.
    const QByteArray alpha = started.pack.Dir().Read("launcher\\alpha.conf");
    ui.cmbName->setCurrentIndex(1);
    ui.cmbEffect->setCurrentIndex(8);
    ui.cmbCycle->setCurrentIndex(20);
    ui.cmbSSize->setCurrentIndex(5);
    form.WriteCdGameDosBoxConfig();

    // Writing leaves the launcher folder as the current directory.
    EXPECT_EQ(QDir::currentPath(), started.pack.Native("launcher"));
    EXPECT_EQ(started.pack.Dir().Read("launcher\\alpha.conf"), alpha);
    const QStringList beta =
        QString::fromLatin1(started.pack.Dir().Read("launcher\\beta.conf")).split("\r\n");
    EXPECT_EQ(beta.value(4), "windowresolution=640x480");
    EXPECT_EQ(beta.value(22), "scaler=hq2x");
    EXPECT_EQ(beta.value(26), "cycles=max");
    // The game's run folder is mounted as C, followed a few lines later by the game's start
    // command.
    EXPECT_EQ(beta.value(76), "mount C \"" + started.pack.Native("run/beta/") + "\"");
    EXPECT_EQ(beta.value(81), "sws.exe /f");
}

TEST(SetupPage, HideAndRestoreGoThroughTheTrayComponent)
{
    StartedPack started;
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    form.show();
    // The calls go through the state::MainWindow interface, the way the rest of the program
    // reaches the form.
    state::MainWindow& window = form;
    window.HideApplicationWindow();
    EXPECT_FALSE(form.isVisible());
    // Minimized and then hidden: restoring must show the form, undo the minimize and take the tray
    // icon away.
    form.showMinimized();
    form.hide();
    window.RestoreApplicationWindow();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isMinimized());
    EXPECT_FALSE(ui.TrayIcon1->IconVisible());
}

// Notes the title of every hotkey dialog that shows and closes it again.
class HotkeyDialogCloser : public QObject
{
public:
    QStringList shown;

protected:
    // The reject is queued so it runs once the dialog's modal loop is going. The loop then ends
    // and the button's click() returns.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<launcher::TfrmDOSBoxHotkey*>(watched);
        if (dialog && event->type() == QEvent::Show)
        {
            shown << dialog->windowTitle();
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST(SetupPage, HotkeyButtonShowsTheHotkeyDialog)
{
    StartedPack started;
    ASSERT_TRUE(started.Start());
    HotkeyDialogCloser closer;
    // The filter sees events for the whole application, so it is installed only around the click.
    qApp->installEventFilter(&closer);
    mainwindowtest::Controls(started.form).btnDOSBoxHotkey->click();
    qApp->removeEventFilter(&closer);
    EXPECT_EQ(closer.shown, QStringList({"DOSBox Hotkeys"}));
}

TEST(SetupPage, EnterInTheGameListStartsPlayOnce)
{
    // Without DOSBox Play shows the full-screen notice and then stops with its message: two
    // messages per start. The key must not reach the window as well, which would start it again.
    StartedPack started({.with_dosbox = false});
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    form.show();
    // Screen item 0 is full screen, which makes Play show the full-screen notice.
    ui.cmbSSize->setCurrentIndex(0);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
    {
        started.dialogs->shown.clear();
        // Each of the two Enter keys must give exactly the two messages of one start.
        QTest::keyClick(ui.cmbName, key);
        EXPECT_EQ(started.dialogs->Messages().size(), 2)
            << started.dialogs->Messages().join('|').toStdString();
    }
    // Other keys keep their meaning in the list.
    started.dialogs->shown.clear();
    ui.cmbName->setCurrentIndex(0);
    // Down still moves the list from item 0 to item 1, and no message appears.
    QTest::keyClick(ui.cmbName, Qt::Key_Down);
    EXPECT_EQ(ui.cmbName->currentIndex(), 1);
    EXPECT_TRUE(started.dialogs->shown.empty());
}

TEST(SetupPage, EnterOnOtherControlsNeverStartsPlay)
{
    // Enter that a focused control does not take reaches the window: a focused button clicks
    // itself, any other control lets it go, and Play starts from the game list only.
    StartedPack started({.with_dosbox = false});
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    form.show();
    ui.cmbSSize->setCurrentIndex(0);
    // The initializer list names its element type because the three controls have different
    // classes.
    for (QWidget* control : std::initializer_list<QWidget*>{ui.cmbSSize, ui.cmbOS, ui.chkStatus})
    {
        started.dialogs->shown.clear();
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_TRUE(started.dialogs->shown.empty()) << control->objectName().toStdString();
    }
    // Enter on these controls neither started Play nor closed the window.
    EXPECT_FALSE(form.Ended());

    ui.btnQuit->setFocus();
    // The focused Quit button takes Enter as a click: the form ends without a message.
    QTest::keyClick(ui.btnQuit, Qt::Key_Return);
    EXPECT_TRUE(started.dialogs->shown.empty());
    EXPECT_TRUE(form.Ended());
    // Quit saved the page: the screen size chosen above is the file's second line.
    EXPECT_TRUE(started.pack.Dir().Read("launcher\\launcher_p.dat").startsWith("0\r\n0\r\n"));
}

TEST(SetupPage, ShowingTheSetupPageEndsReplayMode)
{
    StartedPack started;
    ASSERT_TRUE(started.Start());
    launcher::TfrmMain& form = *started.form;
    const mainwindowtest::Controls ui(&form);
    // Moving to another tab first makes the switch to TabSheet1 a real change. Without a change
    // the page's show handler would not run.
    ui.PageControl1->setCurrentWidget(ui.TabSheet9);
    state::shared().ReplayMode = 1;
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    // Showing the setup page cleared ReplayMode.
    EXPECT_EQ(state::shared().ReplayMode, 0);
}

} // namespace
