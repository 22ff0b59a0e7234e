#include "launcher/ui/frm_main.h"

#include "launcher/ui/frm_dos_box_hotkey.h"
#include "launcher/ui/tray_icon_component.h"
#include "platform/colors.h"
#include "platform/fs.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "platform/ui/guard.h"
#include "state/list_index.h"
#include "state/pack_title.h"
#include "state/shared_state.h"
#include "state/ui/enter_key.h"
#include "state/ui/hand_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace launcher {

// The Setup page: the game list, the emulator settings with their greying by operating
// environment and pack, the DOSBox hotkey hints, and the page's buttons.

namespace {

constexpr int kBlack = 0x000000;
constexpr int kSilver = 0xC0C0C0;
constexpr int kBlue = 0xFF0000; // $00BBGGRR: pure blue

// Runs a handler for the events a test picks and stops them there: controls that have no signal
// for what the page needs.
class EventStarts : public QObject
{
public:
    using Test = bool (*)(QObject* watched, QEvent* event);

    EventStarts(QObject* parent, Test test, std::function<void()> handler)
        : QObject(parent), m_test(test), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_test(watched, event))
        {
            m_handler();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Test m_test;
    std::function<void()> m_handler;
};

// IsEnterKeyPress in the shape EventStarts tests with.
bool IsEnterPress(QObject*, QEvent* event)
{
    return state::IsEnterKeyPress(event);
}

// A click (left button released over the control) on a control that has no click signal.
bool IsClick(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    return mouse->button() == Qt::LeftButton && widget &&
           widget->rect().contains(mouse->position().toPoint());
}

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry,
                    const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->addItems(items);
    list->setMaxVisibleItems(qMax(10, static_cast<int>(items.size())));
    return list;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry, bool checked)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    check->setGeometry(geometry);
    check->setChecked(checked);
    return check;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry)
{
    // QGroupBox shows "&&" as one "&", as the design's captions expect.
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    return group;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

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
    index = state::IndexInRangeOr(index, list->count(), fallback < list->count() ? fallback : 0);
    list->setCurrentIndex(list->count() == 0 ? -1 : index);
}

} // namespace

void TfrmMain::BuildSetupPage(QWidget* page)
{
    cmbName = MakeList(page, "cmbName", {8, 8, 355, 24}, {});
    // Enter in the game list starts Play and goes no further, so the form's own Enter handler
    // does not start it a second time. With the popup open Qt's popup takes the key first.
    cmbName->installEventFilter(new EventStarts(
        cmbName, IsEnterPress, platform::GuardedSlot(this, &TfrmMain::btnRunClick)));
    connect(cmbName, &QComboBox::activated, this,
            platform::GuardedSlot(this, &TfrmMain::cmbNameClick));

    grpScreen = MakeGroup(page, "grpScreen", " Screen ", {8, 38, 355, 80});
    panSize = MakeLabel(grpScreen, "panSize", "Size", {10, 22, 88, 22});
    cmbSSize = MakeList(grpScreen, "cmbSSize", {100, 22, 150, 22},
                        {"Full Screen", "Original", "Window 320 x 240", "Window 400 x 300",
                         "Window 500 x 375", "Window 640 x 480", "Window 720 x 540",
                         "Window 800 x 600", "Window 900 x 675", "Window 1024 x 768"});
    chkWideScreen = MakeCheck(grpScreen, "chkWideScreen", "Wide screen", {256, 22, 95, 22}, true);
    panEnhan = MakeLabel(grpScreen, "panEnhan", "Enhancement", {10, 50, 88, 22});
    cmbEffect = MakeList(grpScreen, "cmbEffect", {100, 50, 150, 22},
                         {"none", "2xsai", "advinterp2x", "advinterp3x", "advmame2x", "advmame3x",
                          "normal2x", "normal3x", "hq2x", "hq3x", "super2xsai", "supereagle",
                          "scan2x", "scan3x", "tv2x", "tv3x"});
    cmbSSize->setCurrentIndex(-1);
    cmbEffect->setCurrentIndex(-1);
    // Nothing enables the card list: the card changes only through the settings file.
    cmbGCard =
        MakeList(grpScreen, "cmbGCard", {256, 50, 89, 22}, {"VGA", "EGA", "CGA", "Hercules"});
    cmbGCard->setCurrentIndex(0);
    cmbGCard->setEnabled(false);
    connect(cmbGCard, &QComboBox::activated, this,
            platform::GuardedSlot(this, &TfrmMain::cmbGCardChange));

    grpSpeed = MakeGroup(page, "grpSpeed", " Speed && Sound  ", {8, 122, 355, 80});
    panCPU = MakeLabel(grpSpeed, "panCPU", "CPU Cycles", {10, 22, 88, 22});
    cmbCycle = MakeList(grpSpeed, "cmbCycle", {100, 22, 90, 22}, CycleItems());
    cmbCycle->setCurrentIndex(6);
    panSound = MakeLabel(grpSpeed, "panSound", "Sound", {196, 22, 60, 22});
    cmbSound = MakeList(grpSpeed, "cmbSound", {258, 22, 87, 22}, {"On", "Off"});
    panFrameskip = MakeLabel(grpSpeed, "panFrameskip", "Frame Skip", {10, 50, 88, 22});
    panFrameskip->hide();
    cmbFrameskip =
        MakeList(grpSpeed, "cmbFrameskip", {100, 50, 90, 22}, {"0", "1", "2", "3", "4", "5"});
    cmbFrameskip->hide();
    chkDSound = MakeCheck(grpSpeed, "chkDSound", "Disable Menu Sound", {10, 50, 165, 22}, false);
    chkDSound->hide();
    chkDIntro = MakeCheck(grpSpeed, "chkDIntro", "Disable Intro Movie", {180, 50, 165, 22}, false);
    chkDIntro->hide();
    for (QCheckBox* check : {chkDSound, chkDIntro})
        connect(check, &QCheckBox::clicked, this,
                platform::GuardedSlot(this, &TfrmMain::chkDSoundClick));

    grpDOSBox = MakeGroup(page, "grpDOSBox", " DOSBox Hotkeys ", {8, 206, 355, 90});
    btnDOSBoxHotkey =
        MakeButton(grpDOSBox, "btnDOSBoxHotkey", "See all DOSBox Hotkeys", {10, 20, 180, 24});
    ConnectClick(btnDOSBoxHotkey, &TfrmMain::btnDOSBoxHotkeyClick);
    chkStatus = MakeCheck(grpDOSBox, "chkStatus", "Status", {260, 20, 85, 24}, true);
    panCF5 =
        MakeLabel(grpDOSBox, "panCF5", "  Alt+F5 : Save a screenshot (*.png)", {10, 48, 335, 18});
    panCAF5 = MakeLabel(grpDOSBox, "panCAF5", "  Alt+F6 : Start/Stop creating a video (*.avi)",
                        {10, 66, 335, 18});

    grpOS = MakeGroup(page, "grpOS", " Operating Environment ", {8, 300, 355, 52});
    cmbOS = MakeList(grpOS, "cmbOS", {10, 20, 240, 24}, {});
    connect(cmbOS, &QComboBox::activated, this, [this] {
        platform::Guarded([this] { cmbOSClick(); });
        platform::Guarded([this] { cmbOSChange(); });
    });
    panLang = MakeLabel(grpOS, "panLang", QString(), {258, 20, 87, 24});
    panLang->setAlignment(Qt::AlignCenter);

    btnDefault = MakeButton(page, "btnDefault", "Default", {8, 358, 80, 26});
    btnDefault->hide();
    ConnectClick(btnDefault, &TfrmMain::btnDefaultClick);
    btnStat = MakeButton(page, "btnStat", "Statistics", {96, 358, 85, 26});
    btnStat->hide();
    btnHome = MakeButton(page, "btnHome", "Forum", {187, 358, 85, 26});
    ConnectClick(btnHome, &TfrmMain::btnHomeClick);
    btnYoutube = MakeButton(page, "btnYoutube", "Youtube", {278, 358, 85, 26});
    ConnectClick(btnYoutube, &TfrmMain::btnYoutubeClick);

    btnRun = MakeButton(page, "btnRun", "Play", {8, 392, 174, 32});
    ConnectClick(btnRun, &TfrmMain::btnRunClick);
    btnQuit = MakeButton(page, "btnQuit", "Quit", {189, 392, 174, 32});
    ConnectClick(btnQuit, &TfrmMain::btnQuitClick);

    // Below the pages: the user bar, shown only for packs that have one (SetUpUserBar).
    imgUserBar = new QLabel(this);
    imgUserBar->setObjectName("imgUserBar");
    imgUserBar->setGeometry(4, 477, 377, kUserBarHeight);
    imgUserBar->setAlignment(Qt::AlignCenter);
    state::MarkHandPointCursor(imgUserBar);
    imgUserBar->hide();
    imgUserBar->installEventFilter(new EventStarts(
        imgUserBar, IsClick, platform::GuardedSlot(this, &TfrmMain::imgUserBarClick)));

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(2500);
    connect(Timer1, &QTimer::timeout, this, platform::GuardedSlot(this, &TfrmMain::Timer1Timer));
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, platform::GuardedSlot(this, &TfrmMain::Timer2Timer));

    TrayIcon1 = new TTrayIconComponent(this);
    TrayIcon1->setObjectName("TrayIcon1");
    TrayIcon1->SetIconIndex(0);
    TrayIcon1->SetCycleInterval(0);

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == TabSheet1)
            platform::Guarded([this] { TabSheet1Show(); });
    });
}

void TfrmMain::ReadSetupControls()
{
    state::TLauncherSettings& s = state::shared().Settings;
    // The game chosen in the list is the one Play, the statistics and the custom slot act on.
    state::shared().GameIndex = qMax(0, cmbName->currentIndex());
    s.ScreenSize = cmbSSize->currentIndex();
    s.Effect = cmbEffect->currentIndex();
    s.Cycles = cmbCycle->currentIndex();
    s.FrameSkip = cmbFrameskip->currentIndex();
    s.Sound = cmbSound->currentIndex();
    s.GraphicsCard = static_cast<std::uint8_t>(qMax(0, cmbGCard->currentIndex()));
    s.WideScreen = chkWideScreen->isChecked() ? 1 : 0;
    s.DSound = chkDSound->isChecked() ? 1 : 0;
    s.DIntro = chkDIntro->isChecked() ? 1 : 0;
    s.Status = chkStatus->isChecked() ? 1 : 0;
}

void TfrmMain::ApplySettingsToControls()
{
    const state::SharedState& st = state::shared();
    const state::TLauncherSettings& s = st.Settings;
    // Values a list does not have fall back to the value the defaults would give.
    SelectOrDefault(cmbName, st.GameIndex, 0);
    SelectOrDefault(cmbSSize, s.ScreenSize, 2);
    SelectOrDefault(cmbEffect, s.Effect, 3);
    const int default_cycles = st.LIni.DefaultCycles;
    SelectOrDefault(cmbCycle, s.Cycles,
                    state::IndexInRangeOr(default_cycles, cmbCycle->count(), 6));
    SelectOrDefault(cmbFrameskip, s.FrameSkip, 0);
    SelectOrDefault(cmbSound, s.Sound, 0);
    SelectOrDefault(cmbGCard, s.GraphicsCard, 0);
    chkWideScreen->setChecked(s.WideScreen == 1);
    chkDSound->setChecked(s.DSound == 1);
    chkDIntro->setChecked(s.DIntro == 1);
    chkStatus->setChecked(s.Status == 1);
}

void TfrmMain::ApplyOperatingEnvironment()
{
    // Index 1 is the Amiga emulator road, where the DOSBox settings mean nothing.
    const bool active = cmbOS->currentIndex() != 1;
    for (QWidget* control : std::initializer_list<QWidget*>{
             cmbSSize, chkStatus, chkWideScreen, cmbEffect, cmbCycle, cmbSound, btnDOSBoxHotkey})
        control->setEnabled(active);
    PageControl1->setTabVisible(PageControl1->indexOf(tabScreenshot), active);
    PageControl1->setTabVisible(PageControl1->indexOf(tabVideo), active);
    // Groups first: their colour reaches the children that have none of their own.
    const int colour = active ? kBlack : kSilver;
    for (QWidget* control :
         std::initializer_list<QWidget*>{grpScreen, grpSpeed, grpDOSBox, panSize, panEnhan, panCPU,
                                         panCF5, panCAF5, panSound, cmbGCard})
        SetFontColor(control, colour);
    AdaptPagesToPack();
}

void TfrmMain::AdaptPagesToPack()
{
    if (state::TitleHas(u"PoP1-"))
    {
        btnStat->show();
        btnHome->hide();
    }
    else if (state::TitleHas(u"VEZE-"))
    {
        btnStat->hide();
        btnHome->show();
    }
    else
    {
        btnStat->hide();
        btnHome->hide();
    }
    // The Replays page's lists are filled by its own page once it is built (ListReplays).
    PageControl1->setTabVisible(PageControl1->indexOf(tabMovie),
                                state::TitleHas(u"One Must Fall 2097"));
    if (state::shared().WindowsMajorVersion < 5)
        PageControl1->setTabVisible(PageControl1->indexOf(tabScreenshot), false);
}

void TfrmMain::HideStatButtonForPack()
{
    if (state::TitleHas(u"PoP2") || state::TitleHas(u"XCOM-Zelvatine"))
        btnStat->hide();
}

void TfrmMain::AdaptSetupToPack()
{
    if (state::TitleHas(u"XCOM-Zelvatine"))
    {
        // The menu-sound and intro switches belong to the first game only.
        const bool first_game = cmbName->currentIndex() == 0;
        chkDSound->setVisible(first_game);
        chkDIntro->setVisible(first_game);
        return;
    }
    if (state::IsFixedScreenPack())
    {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 grpScreen, grpSpeed, cmbSSize, chkWideScreen, cmbEffect, cmbCycle, cmbFrameskip})
            control->setEnabled(false);
        btnDefault->hide();
    }
}

void TfrmMain::ResetTabSelections()
{
    // The Setup page's game choice (GameIndex) stays: only the other pages go back to the first
    // game and reload their lists. The Screenshots and Videos pages add their reloads
    // (btnSelect2Click, btnSelect4Click) here once they are built.
    for (QComboBox* list : {cmbName2, cmbName3, cmbName4})
    {
        if (list)
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    }
    btnSelect3Click();
    AdaptSetupToPack();
}

void TfrmMain::SetUpUserBar()
{
    if (!state::TitleHas(u"PoP1"))
    {
        imgUserBar->hide();
        Timer1->stop();
        return;
    }
    fileUserBar = platform::fs::ListFiles(state::shared().LauncherDir + "user_bar_1\\", "*.jpg");
    imgUserBar->show();
    setFixedSize(385, 477 + kUserBarHeight + 4);
    SetTimerEnabled(Timer1, true);
}

void TfrmMain::Timer1Timer()
{
    if (fileUserBar.isEmpty())
        return;
    // A generator of its own: drawing from the program's generator here would change the level
    // set a fixed seed must reproduce whenever this timer fires during the preparation.
    const int k = static_cast<int>(QRandomGenerator::global()->bounded(fileUserBar.size()));
    const QImage picture =
        platform::picture::Read(state::shared().LauncherDir + "user_bar_1\\" + fileUserBar[k]);
    if (!picture.isNull())
        imgUserBar->setPixmap(QPixmap::fromImage(picture));
}

void TfrmMain::Timer2Timer()
{
    int& phase = state::shared().BlinkPhase;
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

void TfrmMain::FinishSetupPageStartUp()
{
    for (QLabel* hint : {panCF5, panCAF5})
        hint->setText(" " + platform::TrimBlanksAndControls(hint->text()));
    SetTimerEnabled(Timer2, cmbOS->currentIndex() == 0);
}

void TfrmMain::cmbNameClick()
{
    ResetTabSelections();
}

void TfrmMain::cmbOSClick()
{
    ApplyOperatingEnvironment();
}

void TfrmMain::cmbOSChange()
{
    SetTimerEnabled(Timer2, cmbOS->currentIndex() != 1);
}

void TfrmMain::cmbGCardChange()
{
    state::shared().Settings.GraphicsCard =
        static_cast<std::uint8_t>(qMax(0, cmbGCard->currentIndex()));
}

void TfrmMain::chkDSoundClick() {}

void TfrmMain::TabSheet1Show()
{
    state::shared().ReplayMode = 0;
}

void TfrmMain::btnDOSBoxHotkeyClick()
{
    TfrmDOSBoxHotkey dialog(this);
    dialog.exec();
}

void TfrmMain::SetFontColor(QWidget* control, int design_colour)
{
    const QColor colour = platform::colors::ColorFromDesign(design_colour);
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    control->setPalette(palette);
}

void TfrmMain::SetTimerEnabled(QTimer* timer, bool enabled)
{
    // Enabling a running timer does not restart it.
    if (!enabled)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

} // namespace launcher
