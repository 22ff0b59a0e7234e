#include "launcher/ui/frm_main.h"

#include "launcher/amiga_options.h"
#include "launcher/ui/update_flow.h"
#include "levels/level_engines.h"
#include "platform/random.h"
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
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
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

    auto add_page = [this](QWidget*& page, const char* name, const QString& caption) {
        page = new QWidget;
        page->setObjectName(name);
        PageControl1->addTab(page, caption);
    };
    add_page(TabSheet1, "TabSheet1", "Setup");
    add_page(tabScreenshot, "tabScreenshot", "S'Shots");
    add_page(tabMovie, "tabMovie", "Replays");
    add_page(TabSheet7, "TabSheet7", "Help");
    add_page(tabVideo, "tabVideo", "Videos");
    add_page(TabSheet9, "TabSheet9", "Info");
    add_page(tabAbout, "tabAbout", "About");
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), false);
    PageControl1->setCurrentWidget(TabSheet1);

    BuildSetupPage(TabSheet1);
    BuildGameListPages();
    BuildAboutPage(tabAbout);
}

void TfrmMain::ConnectClick(QPushButton* button, void (TfrmMain::*handler)())
{
    connect(button, &QPushButton::clicked, this, platform::GuardedSlot(this, handler));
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
        BuildInfoPage();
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
        SetUpUserBar();
        LoadLauncherSettings();
        LoadAmigaOptions();
        ApplyOperatingEnvironment();
        ApplySettingsToControls();
        AdaptSetupToPack();
        AdaptPagesToPack();
        btnSelect3Click();
        HideStatButtonForPack();
        FinishSetupPageStartUp();
    });
    return ran && go_on;
}

bool TfrmMain::event(QEvent* event)
{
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
    cmbName->setFocus();
    ResetTabSelections();
    state::LoadMessageTable();
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    // Keys that no focused control took arrive here. Enter clicks a focused push button, as a
    // focused Windows button takes Enter itself; the window's own Enter handler (Play) only runs
    // when no control has the focus. The game list starts Play through its own key handler.
    if (state::IsEnterKeyPress(event))
    {
        QWidget* focused = focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(focused))
        {
            if (button->isEnabled())
                button->click();
        }
        else if (!focused || focused == this)
        {
            platform::Guarded([this] { btnRunClick(); });
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TfrmMain::Quit(bool save_amiga_options)
{
    // btnQuit1Click leaves the Amiga options out.
    return platform::Guarded([this, save_amiga_options] {
        ReadSetupControls();
        SaveLauncherSettings();
        if (save_amiga_options)
            SaveAmigaOptions();
        EndProgram(0);
    });
}

void TfrmMain::EndProgram(int exit_code)
{
    // No handler may run after this: the event loop ends before it takes the next event.
    m_ended = true;
    QCoreApplication::exit(exit_code);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The close box quits exactly like the Quit button; a failed save keeps the window open.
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

} // namespace launcher
