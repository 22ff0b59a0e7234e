#include "launcher/ui/frm_main.h"
#include "captures/album_view.h"

#include "launcher/amiga_options.h"
#include "launcher/pack_rules.h"
#include "launcher/ui/about_page.h"
#include "launcher/ui/capture_page_host.h"
#include "launcher/ui/info_page.h"
#include "launcher/ui/setup_page.h"
#include "launcher/ui/tray_icon_component.h"
#include "launcher/ui/update_flow.h"
#include "launcher/ui/user_bar.h"
#include "levels/level_engines.h"
#include "levels/prince_options.h"
#include "platform/random.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/command_line.h"
#include "state/file_routines.h"
#include "state/formatting.h"
#include "state/messages.h"
#include "state/pack_definition.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "state/ui/enter_key.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace launcher {

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName("frmMain");
    setFixedSize(385, 477);
    BuildPages();
    state::SetMainWindow(this);

    // Activation handlers run when focus comes back from another window of the program, not when
    // the user switches back from another application: an activation that arrives together with
    // the application becoming active is not ours.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    return;
                m_outside_activation = true;
                QTimer::singleShot(0, this, [this] { m_outside_activation = false; });
            });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmMain::~TfrmMain()
{
    if (state::mainWindow() == this)
        state::SetMainWindow(nullptr);
}

void TfrmMain::BuildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(4, 4, 377, 469);

    m_setup = new TSetupPage;
    m_shots = new TCapturePageHost("tabScreenshot");
    m_replays = new TCapturePageHost("tabMovie");
    m_help = new QWidget;
    m_help->setObjectName("TabSheet7");
    m_videos = new TCapturePageHost("tabVideo");
    m_info = new TInfoPage;
    m_about = new TAboutPage;
    PageControl1->addTab(m_setup, "Setup");
    PageControl1->addTab(m_shots, "S'Shots");
    PageControl1->addTab(m_replays, "Replays");
    PageControl1->addTab(m_help, "Help");
    PageControl1->addTab(m_videos, "Videos");
    PageControl1->addTab(m_info, "Info");
    PageControl1->addTab(m_about, "About");
    SetTabVisible(m_help, false);
    PageControl1->setCurrentWidget(m_setup);
    PlaceCapturePages();
    ConnectSetupPage();
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { platform::Guarded([this, index] { PageShown(index); }); });

    m_user_bar = new TUserBar(this);
    m_user_bar->setGeometry(4, 477, 377, TUserBar::kHeight);

    TrayIcon1 = new TTrayIconComponent(this);
    TrayIcon1->setObjectName("TrayIcon1");
    TrayIcon1->SetIconIndex(0);
    TrayIcon1->SetCycleInterval(0);
}

void TfrmMain::ConnectSetupPage()
{
    connect(m_setup, &TSetupPage::playRequested, this,
            platform::GuardedSlot(this, &TfrmMain::btnRunClick));
    connect(m_setup, &TSetupPage::quitRequested, this,
            platform::GuardedSlot(this, &TfrmMain::btnQuitClick));
    connect(m_setup, &TSetupPage::defaultRequested, this,
            platform::GuardedSlot(this, &TfrmMain::btnDefaultClick));
    connect(m_setup, &TSetupPage::statisticsRequested, this,
            platform::GuardedSlot(this, &TfrmMain::btnStatClick));
    connect(m_setup, &TSetupPage::gameChosen, this,
            platform::GuardedSlot(this, &TfrmMain::cmbNameClick));
    connect(m_setup, &TSetupPage::environmentChosen, this,
            platform::GuardedSlot(this, &TfrmMain::cmbOSClick));
}

void TfrmMain::SetTabVisible(QWidget* page, bool visible)
{
    PageControl1->setTabVisible(PageControl1->indexOf(page), visible);
}

void TfrmMain::PageShown(int index)
{
    QWidget* page = PageControl1->widget(index);
    if (page == m_setup)
        m_setup->TabShow();
    for (TCapturePageHost* host : {m_shots, m_replays, m_videos})
    {
        if (page == host)
            host->TabShow();
    }
}

bool TfrmMain::FormCreate()
{
    bool go_on = true;
    const bool ran = platform::Guarded([this, &go_on] {
        state::SharedState& state = state::shared();
        state.BlinkPhase = 0;
        state.ResamplerIndex = state::ResamplerIndexFromArgs(state.CommandLine);
        state::SetFolderRoots();
        // The update check; an accepted update ends the program here, saving nothing.
        if (CheckForUpdate(this) == UpdateFlowOutcome::UpdaterStarted)
        {
            EndProgram(0);
            go_on = false;
            return;
        }
        LoadLanguageName();
        platform::Randomize();
        // The level tweaker and the random tournament generator live until the program ends.
        levels::Tweak();
        levels::RandomTourna();
        LoadRandomHandCursor();
        state::WindowsVersionCode();
        state::InstallZmbvCodec();
        if (!LoadPackDefinition())
        {
            go_on = false;
            return;
        }
        // An album the desktop opener showed in an earlier run is no longer shown. Its files can
        // be thousands: they go on a thread of their own once the window is up (event()).
        if (captures::SetAlbumViewAside(state.LauncherDir))
            m_old_album_views = std::make_unique<captures::AlbumViewRemoval>(state.LauncherDir);
        SetUpUserBar();
        LoadLauncherSettings();
        LoadAmigaOptions();
        ApplyOperatingEnvironment();
        ApplySettingsToControls();
        AdaptSetupToPack();
        AdaptPagesToPack();
        // The capture and help pages fill their lists (btnSelect2Click, btnSelect3Click,
        // btnSelect4Click).
        m_shots->Reload();
        m_info->Reload();
        m_videos->Reload();
        HideStatButtonForPack();
        m_setup->FinishStartUp(HintBlinksAtStartUp(m_setup->EnvironmentIndex()));
    });
    return ran && go_on;
}

bool TfrmMain::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && m_old_album_views && !m_old_album_views->Started())
    {
        const bool painted = QWidget::event(event);
        m_old_album_views->Start();
        return painted;
    }
    if (event->type() == QEvent::WindowActivate)
    {
        // The first activation (the window appearing) always counts.
        const bool ours = !m_activated_once || !m_outside_activation;
        m_activated_once = true;
        if (ours)
            platform::Guarded([this] { FormActivate(); });
    }
    return QWidget::event(event);
}

void TfrmMain::FormActivate()
{
    // The game list takes the focus as the window first comes up. Later activations (the window
    // back from one of the program's boxes or dialogs, or from a run) leave it where the user
    // left it, as the window system gives it back: taken by the game list every time, it made
    // the next arrow key change the game after a cancelled dialog, and on another page it sent
    // the keys to a game list nobody saw.
    if (!m_game_list_focused)
    {
        m_game_list_focused = true;
        m_setup->FocusGameList();
    }
    ResetTabSelections();
    state::LoadMessageTable();
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    // Keys that no focused control took arrive here. The window's own Enter handler (Play) only
    // runs when no control has the focus: a focused button takes Enter itself (state::
    // KeyboardRules), the game list starts Play through its own key handler.
    if (state::IsEnterKeyPress(event))
    {
        QWidget* focused = focusWidget();
        if (!focused || focused == this)
            platform::Guarded([this] { btnRunClick(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmMain::ReadSetupControls()
{
    state::SharedState& state = state::shared();
    // The game chosen in the list is the one Play, the statistics and the custom slot act on.
    state.GameIndex = qMax(0, m_setup->GameListIndex());
    m_setup->ReadControls(state.Settings);
}

void TfrmMain::ApplySettingsToControls()
{
    const state::SharedState& state = state::shared();
    m_setup->ShowSettings(state.Settings, state.GameIndex, state.LIni.DefaultCycles);
}

void TfrmMain::ResetTabSelections()
{
    // The Setup page's game choice (GameIndex) stays: only the other pages go back to the first
    // game and reload their lists.
    m_shots->ResetSelection();
    m_info->ResetSelection();
    m_videos->ResetSelection();
    AdaptSetupToPack();
}

void TfrmMain::HideApplicationWindow()
{
    TrayIcon1->HideApplicationWindow();
}

void TfrmMain::RestoreApplicationWindow()
{
    TrayIcon1->RestoreApplicationWindow();
}

bool TfrmMain::Quit(bool save_amiga_options)
{
    // btnQuit1Click leaves the Amiga options out.
    const std::optional<QString> error = platform::CaughtError([this, save_amiga_options] {
        ReadSetupControls();
        SaveLauncherSettings();
        if (save_amiga_options)
            SaveAmigaOptions();
        levels::WriteMissingOptionFilesAtQuit();
    });
    // A settings file that cannot be written must not keep the user in the program.
    if (error && platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                             *error + "\r\rQuit without saving the settings?") !=
                     platform::dialogs::Answer::Yes)
    {
        return false;
    }
    EndProgram(0);
    return true;
}

void TfrmMain::EndProgram(int exit_code)
{
    // No handler may run after this: the event loop ends before it takes the next event.
    m_ended = true;
    QCoreApplication::exit(exit_code);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The close box quits exactly like the Quit button; a failed save keeps the window open
    // unless the user chooses to quit without saving.
    if (m_ended || Quit(true))
        event->accept();
    else
        event->ignore();
}

void TfrmMain::btnQuitClick()
{
    Quit(true);
}

void TfrmMain::btnQuit1Click()
{
    Quit(false);
}

void TfrmMain::btnDefaultClick()
{
    state::SetDefaultSettings();
    ApplySettingsToControls();
}

void TfrmMain::btnSetDefault1Click()
{
    btnDefaultClick();
}

void TfrmMain::cmbNameClick()
{
    ResetTabSelections();
}

void TfrmMain::cmbOSClick()
{
    ApplyOperatingEnvironment();
}

} // namespace launcher
