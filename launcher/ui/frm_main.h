#pragma once

#include "state/main_window.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace launcher {

class TTrayIconComponent;

// The launcher's main window: the pages Setup, S'Shots, Replays, Help (tab hidden), Videos, Info
// and About, the pack's game lists, and the start-up and quit sequences.
//
// Order: construct (builds the pages), then FormCreate() (reads the pack; false when start-up
// must end, after the reason was shown), then show(). Handlers are plain members named as the
// controls' events; the connections and event overrides run them inside platform::Guarded, so a
// handler only throws and never catches the design's run-time errors itself.
//
// Each page lives in its own frm_main_<page>.cpp; a page adds its controls as members here.
class TfrmMain : public QWidget, public state::MainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The start-up sequence. Shows the reason and returns false when the program must end.
    bool FormCreate();

    // MainWindow.
    QWidget* Widget() override { return this; }
    void ReadSetupControls() override;
    void ApplySettingsToControls() override;
    void ResetTabSelections() override;
    void HideApplicationWindow() override;
    void RestoreApplicationWindow() override;

    // Lifecycle handlers.
    void FormActivate();
    void btnRunClick();
    void btnRun1Click(); // the XCOM batch run, bound to no control (frm_main_play.cpp)
    void btnQuitClick();
    void btnQuit1Click();
    void btnDefaultClick();
    void btnSetDefault1Click();

    // Pack definition and settings files, with the controls they fill.
    // Reads the pack and fills the game lists; shows the reason and returns false when the program
    // must end ("INI Not Found.", a bad definition).
    bool LoadPackDefinition();
    void LoadLauncherSettings();
    void SaveLauncherSettings();
    void LoadOperatingEnvironments();
    void LoadLanguageName();
    void LoadRandomHandCursor();

    // True once a quit sequence has ended the program (the event loop was told to exit).
    bool Ended() const { return m_ended; }

    // Pages, in tab order.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;     // "Setup"
    QWidget* tabScreenshot = nullptr; // "S'Shots"
    QWidget* tabMovie = nullptr;      // "Replays"
    QWidget* TabSheet7 = nullptr;     // "Help", its tab hidden
    QWidget* tabVideo = nullptr;      // "Videos"
    QWidget* TabSheet9 = nullptr;     // "Info"
    QWidget* tabAbout = nullptr;      // "About"

    // The four game lists: Setup, S'Shots, Help, Videos.
    QComboBox* cmbName = nullptr;
    QComboBox* cmbName2 = nullptr;
    QComboBox* cmbName3 = nullptr;
    QComboBox* cmbName4 = nullptr;

    // Setup page (frm_main_setup.cpp).
    QComboBox* cmbOS = nullptr;
    QLabel* panLang = nullptr;
    QPushButton* btnRun = nullptr;
    QPushButton* btnQuit = nullptr;
    QPushButton* btnDefault = nullptr;
    QGroupBox* grpScreen = nullptr;
    QLabel* panSize = nullptr;
    QComboBox* cmbSSize = nullptr;
    QCheckBox* chkWideScreen = nullptr;
    QLabel* panEnhan = nullptr;
    QComboBox* cmbEffect = nullptr;
    QComboBox* cmbGCard = nullptr; // always disabled
    QGroupBox* grpSpeed = nullptr;
    QLabel* panCPU = nullptr;
    QComboBox* cmbCycle = nullptr;
    QLabel* panSound = nullptr;
    QComboBox* cmbSound = nullptr;
    QLabel* panFrameskip = nullptr;    // hidden
    QComboBox* cmbFrameskip = nullptr; // hidden
    QCheckBox* chkDSound = nullptr;    // hidden except for the XCOM pack's first game
    QCheckBox* chkDIntro = nullptr;    // likewise
    QGroupBox* grpDOSBox = nullptr;
    QPushButton* btnDOSBoxHotkey = nullptr;
    QCheckBox* chkStatus = nullptr;
    QLabel* panCF5 = nullptr;
    QLabel* panCAF5 = nullptr;
    QGroupBox* grpOS = nullptr;
    QPushButton* btnStat = nullptr; // shown by the pack rules
    QPushButton* btnHome = nullptr; // "Forum", shown by the pack rules
    QPushButton* btnYoutube = nullptr;
    QLabel* imgUserBar = nullptr; // below the pages
    QStringList fileUserBar;      // the user bar's pictures ("user_bar_1\*.jpg")
    QTimer* Timer1 = nullptr;     // user bar, 2500 ms
    QTimer* Timer2 = nullptr;     // blinking screenshot hint, 1000 ms
    TTrayIconComponent* TrayIcon1 = nullptr;
    static constexpr int kUserBarHeight = 40;

    // Setup page routines, in the order start-up calls them: SetUpUserBar, (settings read),
    // ApplyOperatingEnvironment, ApplySettingsToControls, AdaptSetupToPack, AdaptPagesToPack,
    // (page lists filled), HideStatButtonForPack, FinishSetupPageStartUp.
    void SetUpUserBar();
    void ApplyOperatingEnvironment();
    void AdaptSetupToPack();
    void AdaptPagesToPack();
    void HideStatButtonForPack();
    // The hint captions get one leading blank; Timer2 runs when the first environment is chosen.
    void FinishSetupPageStartUp();
    void Timer1Timer();
    void Timer2Timer();
    void cmbNameClick();
    void cmbOSClick();
    void cmbOSChange();
    void cmbGCardChange();
    void chkDSoundClick();
    void TabSheet1Show();
    void btnDOSBoxHotkeyClick();
    // Font colour of a control from a $00BBGGRR value (text of labels, groups, lists, checks).
    static void SetFontColor(QWidget* control, int design_colour);
    // Starts or stops timer; enabling a running timer does not restart it.
    static void SetTimerEnabled(QTimer* timer, bool enabled);

    // DOSBox configuration writers (frm_main_config.cpp): read the Setup page into Settings and
    // rewrite the current game's configuration; the launcher folder stays current. Throw
    // platform::EInOutError when the file cannot be read or written.
    void WriteDosBoxConfig();
    void WritePop2DosBoxConfig();
    void WriteCdGameDosBoxConfig();

    // About page.
    QPlainTextEdit* memAbout = nullptr;

    // Info page (frm_main_info.cpp): the game list cmbName3 moves onto it; built by FormCreate.
    void BuildInfoPage();
    void btnSelect3Click(); // refills the three document lists, first row selected
    void cmbName3Change();
    void fileManualDblClick();
    void fileReviewDblClick();
    void fileEtcDblClick();
    // Web shortcuts and the sibling tool (the Setup page's "Forum" and "Youtube", the user bar).
    void btnHomeClick();
    void btnYoutubeClick();
    void imgUserBarClick();
    QTabWidget* PageControl2 = nullptr;
    QListWidget* fileManual = nullptr;
    QListWidget* fileReview = nullptr;
    QListWidget* fileEtc = nullptr;
    QPushButton* btnManualView = nullptr;
    QPushButton* btnReviewView = nullptr;
    QPushButton* btnEtcView = nullptr;
    QPushButton* btnSelect3 = nullptr; // hidden

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    void BuildSetupPage(QWidget* page);
    void BuildAboutPage(QWidget* page);
    void BuildGameListPages();
    // Connects a button's click to handler, run inside platform::Guarded.
    void ConnectClick(QPushButton* button, void (TfrmMain::*handler)());
    // The quit sequence; false when a step failed (the error was shown, the program goes on).
    bool Quit(bool save_amiga_options);
    void EndProgram(int exit_code);
    // Opens the selected document of the Info page's list on page (0 manual, 1 review, 2 etc).
    void OpenInfoRow(int page);

    bool m_ended = false;
    bool m_activated_once = false;
    bool m_outside_activation = false;
};

} // namespace launcher
