/*
 * Builds and runs the Setup page: the game list, the screen, speed and sound, DOSBox hotkey and
 * environment groups, and the Play, Quit, Forum and Youtube buttons. Callers fill the controls
 * through SetGames, SetEnvironments and ShowSettings, read them back through ReadControls, and
 * receive Play, Quit, Default, Statistics and the game and environment choices as signals. Pack
 * and environment adaptations enable, recolour, show or hide controls, and ArrangeGroups respaces
 * the groups whenever the speed group's second row appears or goes. While blinking is on, Timer2
 * switches the Alt+F5 hint between blue and black each second, with the phase kept in shared
 * state.
 */
#include "launcher/ui/setup_page.h"

#include "launcher/info_documents.h"
#include "launcher/ui/frm_dos_box_hotkey.h"
#include "launcher/ui/timer_switch.h"
#include "platform/colors.h"
#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/list_index.h"
#include "state/ui/enter_key.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/widget_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace launcher {

namespace {

// Colours in the $00BBGGRR layout that ColorFromDesign converts. Timer2Timer alternates the hint
// between these two.
constexpr int kBlack = 0x000000;
constexpr int kBlue = 0xFF0000; // $00BBGGRR: pure blue

// Items are 1000, 2000 and so on up to 20000 at indices 0 to 19, then "max" at index 20. Index 6
// is 7000, the start-up choice in BuildControls.
QStringList CycleItems()
{
    QStringList items;
    for (int cycles = 1000; cycles <= 20000; cycles += 1000)
        items << QString::number(cycles);
    items << "max";
    return items;
}

// Selects index in list, or fallback when the list has no such item (a hand-edited settings
// file); an empty list stays without selection.
void SelectOrDefault(QComboBox* list, int index, int fallback)
{
    // The fallback is used only when it fits the list, otherwise index 0. Example: index 12 in a
    // 10-item list with fallback 2 gives 2; with fallback 15 it gives 0.
    index = state::IndexInRangeOr(index, list->count(), fallback < list->count() ? fallback : 0);
    // An empty list gets -1 whatever index came back.
    list->setCurrentIndex(list->count() == 0 ? -1 : index);
}

// Font colour of a control from a $00BBGGRR value (text of labels, groups, lists, checks).
void SetFontColor(QWidget* control, int design_colour)
{
    const QColor colour = platform::colors::ColorFromDesign(design_colour);
    QPalette palette = control->palette();
    // Both Active and Inactive are set, so the colour stays when the window loses focus. Disabled
    // is left alone, so disabled controls keep the style's greyed text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    control->setPalette(palette);
}

} // namespace

TSetupPage::TSetupPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("TabSheet1");
    BuildControls();
}

void TSetupPage::BuildControls()
{
    using state::MakeButton;
    using state::MakeCheck;
    using state::MakeComboBox;
    using state::MakeGroup;
    using state::MakeLabel;

    cmbName = MakeComboBox(this, "cmbName", {}, {8, 8, 355, 24});
    // Enter in the game list plays (cmbNameKeyDown), and only once: the window's own Enter
    // handler does not see the key. With the popup open Qt's popup takes the key first.
    state::OnEnterKey(cmbName, [this] { emit playRequested(); });
    // activated fires only on a user's pick, so SelectGame and ShowSettings setting the index emit
    // no gameChosen.
    connect(cmbName, &QComboBox::activated, this, &TSetupPage::gameChosen);

    grpScreen = MakeGroup(this, "grpScreen", " Screen ", {8, 38, 355, 80});
    panSize = MakeLabel(grpScreen, "panSize", "Size", {10, 22, 88, 22});
    cmbSSize = MakeComboBox(grpScreen, "cmbSSize",
                            {"Full Screen", "Original", "Window 320 x 240", "Window 400 x 300",
                             "Window 500 x 375", "Window 640 x 480", "Window 720 x 540",
                             "Window 800 x 600", "Window 900 x 675", "Window 1024 x 768"},
                            {100, 22, 150, 22});
    chkWideScreen = MakeCheck(grpScreen, "chkWideScreen", "Wide screen", true, {256, 22, 95, 22});
    panEnhan = MakeLabel(grpScreen, "panEnhan", "Enhancement", {10, 50, 88, 22});
    cmbEffect = MakeComboBox(grpScreen, "cmbEffect",
                             {"none", "2xsai", "advinterp2x", "advinterp3x", "advmame2x",
                              "advmame3x", "normal2x", "normal3x", "hq2x", "hq3x", "super2xsai",
                              "supereagle", "scan2x", "scan3x", "tv2x", "tv3x"},
                             {100, 50, 150, 22});
    // Nothing is selected until ShowSettings selects the stored size and effect.
    cmbSSize->setCurrentIndex(-1);
    cmbEffect->setCurrentIndex(-1);
    // Nothing enables the card list: the card changes only through the settings file.
    cmbGCard =
        MakeComboBox(grpScreen, "cmbGCard", {"VGA", "EGA", "CGA", "Hercules"}, {256, 50, 89, 22});
    cmbGCard->setCurrentIndex(0);
    cmbGCard->setEnabled(false);
    connect(cmbGCard, &QComboBox::activated, this,
            platform::GuardedSlot(this, &TSetupPage::cmbGCardChange));

    grpSpeed = MakeGroup(this, "grpSpeed", " Speed && Sound  ", {8, 122, 355, 80});
    panCPU = MakeLabel(grpSpeed, "panCPU", "CPU Cycles", {10, 22, 88, 22});
    cmbCycle = MakeComboBox(grpSpeed, "cmbCycle", CycleItems(), {100, 22, 90, 22});
    // Starts at 7000 cycles until ShowSettings replaces it.
    cmbCycle->setCurrentIndex(6);
    panSound = MakeLabel(grpSpeed, "panSound", "Sound", {196, 22, 60, 22});
    cmbSound = MakeComboBox(grpSpeed, "cmbSound", {"On", "Off"}, {258, 22, 87, 22});
    panFrameskip = MakeLabel(grpSpeed, "panFrameskip", "Frame Skip", {10, 50, 88, 22});
    // The frame-skip label and list start hidden. ArrangeGroups counts cmbFrameskip's visibility
    // when it decides whether the speed group needs a second row.
    panFrameskip->hide();
    cmbFrameskip =
        MakeComboBox(grpSpeed, "cmbFrameskip", {"0", "1", "2", "3", "4", "5"}, {100, 50, 90, 22});
    cmbFrameskip->hide();
    // The two switches share the second row with frame skip and start hidden. ApplyPackAdaptation
    // shows them.
    chkDSound = MakeCheck(grpSpeed, "chkDSound", "Disable Menu Sound", false, {10, 50, 165, 22});
    chkDSound->hide();
    chkDIntro = MakeCheck(grpSpeed, "chkDIntro", "Disable Intro Movie", false, {180, 50, 165, 22});
    chkDIntro->hide();
    for (QCheckBox* check : {chkDSound, chkDIntro})
        connect(check, &QCheckBox::clicked, this,
                platform::GuardedSlot(this, &TSetupPage::chkDSoundClick));

    grpDOSBox = MakeGroup(this, "grpDOSBox", " DOSBox Hotkeys ", {8, 206, 355, 90});
    btnDOSBoxHotkey =
        MakeButton(grpDOSBox, "btnDOSBoxHotkey", "See all DOSBox Hotkeys", {10, 20, 180, 24});
    connect(btnDOSBoxHotkey, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TSetupPage::btnDOSBoxHotkeyClick));
    chkStatus = MakeCheck(grpDOSBox, "chkStatus", "Status", true, {260, 20, 85, 24});
    panCF5 =
        MakeLabel(grpDOSBox, "panCF5", "  Alt+F5 : Save a screenshot (*.png)", {10, 48, 335, 18});
    panCAF5 = MakeLabel(grpDOSBox, "panCAF5", "  Alt+F6 : Start/Stop creating a video (*.avi)",
                        {10, 66, 335, 18});

    grpOS = MakeGroup(this, "grpOS", " Operating Environment ", {8, 300, 355, 52});
    cmbOS = MakeComboBox(grpOS, "cmbOS", {}, {10, 20, 240, 24});
    // The main window applies the environment (cmbOSClick) before the page switches its blink.
    connect(cmbOS, &QComboBox::activated, this, [this] {
        emit environmentChosen();
        platform::Guarded([this] { cmbOSChange(); });
    });
    panLang = MakeLabel(grpOS, "panLang", QString(), {258, 20, 87, 24});
    panLang->setAlignment(Qt::AlignCenter);

    // Default and Statistics start hidden; ApplyPackButtons decides whether Statistics appears.
    btnDefault = MakeButton(this, "btnDefault", "Default", {8, 358, 80, 26});
    btnDefault->hide();
    connect(btnDefault, &QPushButton::clicked, this, &TSetupPage::defaultRequested);
    btnStat = MakeButton(this, "btnStat", "Statistics", {96, 358, 85, 26});
    btnStat->hide();
    connect(btnStat, &QPushButton::clicked, this, &TSetupPage::statisticsRequested);
    btnHome = MakeButton(this, "btnHome", "Forum", {187, 358, 85, 26});
    connect(btnHome, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TSetupPage::btnHomeClick));
    btnYoutube = MakeButton(this, "btnYoutube", "Youtube", {278, 358, 85, 26});
    connect(btnYoutube, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TSetupPage::btnYoutubeClick));

    btnRun = MakeButton(this, "btnRun", "Play", {8, 392, 174, 32});
    // Play and Quit are forwarded as signals, and the receiver does the work.
    connect(btnRun, &QPushButton::clicked, this, &TSetupPage::playRequested);
    btnQuit = MakeButton(this, "btnQuit", "Quit", {189, 392, 174, 32});
    connect(btnQuit, &QPushButton::clicked, this, &TSetupPage::quitRequested);

    // Created stopped. SetHintBlinking starts or stops it, and it ticks once a second.
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, platform::GuardedSlot(this, &TSetupPage::Timer2Timer));
    // Called last, once every group and the speed group's hidden second row exist.
    ArrangeGroups();
}

void TSetupPage::ArrangeGroups()
{
    constexpr int kTop = 38;         // below the game list
    constexpr int kButtonsTop = 358; // the row of Statistics, Forum and Youtube
    constexpr int kOneRow = 52;      // a group with one row of controls
    constexpr int kTwoRows = 80;
    // A visible X-COM check or frame-skip list makes the speed group two rows tall.
    const bool second_row =
        !chkDSound->isHidden() || !chkDIntro->isHidden() || !cmbFrameskip->isHidden();
    grpSpeed->resize(grpSpeed->width(), second_row ? kTwoRows : kOneRow);

    QGroupBox* const groups[] = {grpScreen, grpSpeed, grpDOSBox, grpOS};
    // Example: with one speed row the heights are 80+52+90+52 = 274, so free space is 320-274 = 46
    // and the gap is 11. The groups sit at y 38, 129, 192 and 293, and the last ends at 345, 13
    // above the buttons. With two rows the gap is 4, the groups sit at 38, 122, 206 and 300, and
    // the last ends at 352.
    int free_space = kButtonsTop - kTop;
    for (const QGroupBox* group : groups)
        free_space -= group->height();
    // One gap between each two groups and one above the buttons; the last takes what is left.
    const int gap = free_space / 4;
    int y = kTop;
    for (QGroupBox* group : groups)
    {
        group->move(group->x(), y);
        y += group->height() + gap;
    }
}

void TSetupPage::SetGames(const QStringList& texts)
{
    state::SetComboItems(cmbName, texts);
}

void TSetupPage::SetEnvironments(const QStringList& items)
{
    // Replaces the environment list only; the caller picks the entry through SelectEnvironment.
    cmbOS->clear();
    cmbOS->addItems(items);
}

void TSetupPage::SetLanguageName(const QString& name)
{
    panLang->setText(name);
}

int TSetupPage::GameListIndex() const
{
    return cmbName->currentIndex();
}

int TSetupPage::EnvironmentIndex() const
{
    return cmbOS->currentIndex();
}

QString TSetupPage::EnvironmentText() const
{
    return cmbOS->currentText();
}

void TSetupPage::SelectGame(int index)
{
    cmbName->setCurrentIndex(index);
}

void TSetupPage::SelectEnvironment(int index)
{
    // An index the list does not have would leave nothing selected, and Play would take it for
    // another engine: the first environment is used instead.
    cmbOS->setCurrentIndex(state::IndexInRangeOr(index, cmbOS->count(), 0));
}

bool TSetupPage::FullScreenChosen() const
{
    // Index 0 is "Full Screen" in the size list.
    return cmbSSize->currentIndex() == 0;
}

void TSetupPage::ReadControls(state::TLauncherSettings& s) const
{
    // Each value is the list index, or -1 where nothing is chosen. Only the graphics card is
    // clamped to 0.
    s.ScreenSize = cmbSSize->currentIndex();
    s.Effect = cmbEffect->currentIndex();
    s.Cycles = cmbCycle->currentIndex();
    s.FrameSkip = cmbFrameskip->currentIndex();
    s.Sound = cmbSound->currentIndex();
    s.GraphicsCard = qMax(0, cmbGCard->currentIndex());
    s.WideScreen = chkWideScreen->isChecked() ? 1 : 0;
    s.DSound = chkDSound->isChecked() ? 1 : 0;
    s.DIntro = chkDIntro->isChecked() ? 1 : 0;
    s.Status = chkStatus->isChecked() ? 1 : 0;
}

void TSetupPage::ShowSettings(const state::TLauncherSettings& s, int game_index, int default_cycles)
{
    // Fallbacks for stored values outside a list: the first game, "Window 320 x 240" (2),
    // "advinterp3x" (3), frame skip 0, sound "On" and "VGA".
    SelectOrDefault(cmbName, game_index, 0);
    SelectOrDefault(cmbSSize, s.ScreenSize, 2);
    SelectOrDefault(cmbEffect, s.Effect, 3);
    // The cycle fallback is default_cycles when it fits the list, otherwise index 6 (7000).
    // Example: a default_cycles of 20 gives "max" whenever s.Cycles is outside 0..20.
    SelectOrDefault(cmbCycle, s.Cycles,
                    state::IndexInRangeOr(default_cycles, cmbCycle->count(), 6));
    SelectOrDefault(cmbFrameskip, s.FrameSkip, 0);
    SelectOrDefault(cmbSound, s.Sound, 0);
    SelectOrDefault(cmbGCard, s.GraphicsCard, 0);
    // Only a stored value of exactly 1 checks a box; any other value unchecks it.
    chkWideScreen->setChecked(s.WideScreen == 1);
    chkDSound->setChecked(s.DSound == 1);
    chkDIntro->setChecked(s.DIntro == 1);
    chkStatus->setChecked(s.Status == 1);
}

QString TSetupPage::EffectText(int index) const
{
    return cmbEffect->itemText(index);
}

QString TSetupPage::CycleText(int index) const
{
    return cmbCycle->itemText(index);
}

void TSetupPage::ApplyEnvironment(const EnvironmentAdaptation& environment)
{
    // The list's element type is spelled out because the controls are of different widget classes.
    for (QWidget* control : std::initializer_list<QWidget*>{
             cmbSSize, chkStatus, chkWideScreen, cmbEffect, cmbCycle, cmbSound, btnDOSBoxHotkey})
        control->setEnabled(environment.dosbox_controls_enabled);
    // Groups first: their colour reaches the children that have none of their own.
    for (QWidget* control :
         std::initializer_list<QWidget*>{grpScreen, grpSpeed, grpDOSBox, panSize, panEnhan, panCPU,
                                         panCF5, panCAF5, panSound, cmbGCard})
        SetFontColor(control, environment.caption_colour);
}

void TSetupPage::ApplyPackAdaptation(const SetupAdaptation& setup)
{
    // The optional being empty leaves the switches as they are. A value shows or hides both
    // switches and then respaces the groups.
    if (setup.xcom_switches_shown)
    {
        chkDSound->setVisible(*setup.xcom_switches_shown);
        chkDIntro->setVisible(*setup.xcom_switches_shown);
        ArrangeGroups();
    }
    // Nothing unlocks them again: no pack changes its kind while the program runs.
    if (setup.screen_and_speed_locked)
    {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 grpScreen, grpSpeed, cmbSSize, chkWideScreen, cmbEffect, cmbCycle, cmbFrameskip})
            control->setEnabled(false);
        btnDefault->hide();
    }
}

void TSetupPage::ApplyPackButtons(const PagesAdaptation& pages)
{
    btnStat->setVisible(pages.stat_button_shown);
    btnHome->setVisible(pages.forum_button_shown);
}

void TSetupPage::HideStatButton()
{
    btnStat->hide();
}

void TSetupPage::FinishStartUp(bool hint_blinks)
{
    // Each hint is trimmed and given one leading space; the literals in BuildControls start with
    // two.
    for (QLabel* hint : {panCF5, panCAF5})
        hint->setText(" " + platform::TrimBlanksAndControls(hint->text()));
    SetHintBlinking(hint_blinks);
}

void TSetupPage::SetHintBlinking(bool blinking)
{
    SetTimerEnabled(Timer2, blinking);
}

void TSetupPage::FocusGameList()
{
    // Drawn from the start: the window comes up with the game list taking the arrow keys and the
    // wheel, which the user must see.
    state::GiveKeyboardFocus(cmbName);
}

bool TSetupPage::GameListHasFocus() const
{
    // The window's focus, also while a dialog of the window is up.
    return window()->focusWidget() == cmbName;
}

void TSetupPage::FocusPlay()
{
    state::GiveKeyboardFocus(btnRun);
}

void TSetupPage::TabShow()
{
    // Showing the Setup tab sets the shared ReplayMode back to 0.
    state::shared().ReplayMode = 0;
}

void TSetupPage::Timer2Timer()
{
    int& phase = state::shared().BlinkPhase;
    // Any phase other than 1 paints blue and sets 1, and phase 1 paints black and sets 0, so the
    // colours alternate on each tick. Only panCF5 blinks; panCAF5 keeps its colour.
    if (phase != 1)
    {
        SetFontColor(panCF5, kBlue);
        phase = 1;
    }
    else
    {
        SetFontColor(panCF5, kBlack);
        phase = 0;
    }
}

void TSetupPage::cmbOSChange()
{
    // Whether the hint blinks follows the chosen environment's index, as HintBlinks decides.
    SetHintBlinking(HintBlinks(cmbOS->currentIndex()));
}

void TSetupPage::cmbGCardChange()
{
    // A list with no selection (-1) is stored as card 0.
    state::shared().Settings.GraphicsCard = qMax(0, cmbGCard->currentIndex());
}

void TSetupPage::chkDSoundClick() {}

void TSetupPage::btnDOSBoxHotkeyClick()
{
    // Modal, and parented to the top-level window rather than to the page.
    TfrmDOSBoxHotkey dialog(window());
    dialog.exec();
}

void TSetupPage::btnHomeClick()
{
    const state::SharedState& state = state::shared();
    // The shortcut comes from the pack title, the language name and the launcher folder together.
    const QString shortcut =
        ForumShortcut(state.LIni.PackTitle, state.LanguageName, state.LauncherDir);
    // Packs of other kinds have no forum (their button is hidden).
    if (shortcut.isEmpty())
        return;
    QString message;
    // When the shortcut does not open, the message that OpenWebShortcut filled in is shown.
    if (OpenWebShortcut(shortcut, &message) != OpenOutcome::Opened)
        platform::dialogs::ShowMessage(message);
}

void TSetupPage::btnYoutubeClick()
{
    const state::SharedState& state = state::shared();
    const QString folder = state.RootDir + "reelvane\\";
    // The folder is checked first, so a missing folder raises the folder error rather than a
    // failure to start.
    if (!platform::fs::DirExists(folder))
    {
        throw platform::EInOutError(
            QString("Cannot change to the folder \"%1\".").arg(platform::fs::DisplayPath(folder)));
    }
    // A Windows tool of the pack: without a native or Wine-runnable program nothing starts, and
    // the message says what is missing.
    const platform::process::StartResult tool =
        platform::process::StartDetached(folder + "reelvane.exe", {}, folder);
    // The launcher folder is made current again after the start attempt, whatever its result.
    platform::fs::SetCurrentDir(state.LauncherDir);
    if (!tool)
        platform::dialogs::ShowMessage(tool.message);
}

} // namespace launcher
