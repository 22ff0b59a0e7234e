#pragma once

#include "launcher/play_windows.h"
#include "launcher/statistics_loop.h"
#include "state/main_window.h"

#include <QWidget>

#include <memory>

class QTabWidget;

namespace captures {
class AlbumViewRemoval;
}

namespace launcher {

class TAboutPage;
class TCapturePageHost;
class TInfoPage;
class TSetupPage;
class TTrayIconComponent;
class TUserBar;

// The launcher's main window, put together from its pages: Setup, S'Shots, Replays, Help (tab
// hidden), Videos, Info and About, in that tab order, with the user bar below them. The S'Shots,
// Replays and Videos tabs are hosts for the captures library's pages (PlaceCapturePages). The
// window holds the start-up and quit sequences, the pack's rules for its pages and the routines
// other windows call (MainWindow). Play (TPlay, launcher/play_sequence.h) and the Statistics
// button's loop drive it as their PlayWindow and StatisticsWindows.
//
// Order: construct (builds the pages), then FormCreate() (reads the pack; false when start-up
// must end, after the reason was shown), then show(). Handlers run inside platform::Guarded, so a
// handler only throws and never catches the design's run-time errors itself.
class TfrmMain : public QWidget,
                 public state::MainWindow,
                 private PlayWindow,
                 private StatisticsWindows
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The start-up sequence. Shows the reason and returns false when the program must end.
    bool FormCreate();
    // True once a quit sequence has ended the program (the event loop was told to exit).
    bool Ended() const { return m_ended; }

    // MainWindow.
    QWidget* Widget() override { return this; }
    void ReadSetupControls() override;
    void ApplySettingsToControls() override;
    void ResetTabSelections() override;
    void HideApplicationWindow() override;
    void RestoreApplicationWindow() override;
    void btnRunClick() override; // Play (frm_main_play.cpp)

    // Each activation: the other pages go back to the first game, the message table is re-read;
    // the first one gives the game list the focus.
    void FormActivate();
    // Handlers bound to no control, reachable by name: the XCOM batch run, the quit sequence
    // without the Amiga options, and the defaults.
    void btnRun1Click();
    void btnQuit1Click();
    void btnSetDefault1Click();

    // The settings record with the chosen environment into "launcher_p.dat".
    void SaveLauncherSettings() override;
    // The user bar shown (and the window taller) for packs that have one, its folder re-read.
    void SetUpUserBar();
    // DOSBox configuration writers (frm_main_config.cpp): read the Setup page into Settings and
    // rewrite the current game's configuration; the launcher folder stays current. Throw
    // platform::EInOutError when the file cannot be read or written.
    void WriteDosBoxConfig() override;
    void WritePop2DosBoxConfig() override;
    void WriteCdGameDosBoxConfig() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    // Puts the captures library's pages into their hosts (frm_main_pages.cpp).
    void PlaceCapturePages();
    void ConnectSetupPage();
    void SetTabVisible(QWidget* page, bool visible);

    // Start-up routines, in the order FormCreate calls them.
    void LoadLanguageName();
    void LoadRandomHandCursor();
    // Reads the pack and fills the game lists; shows the reason and returns false when the
    // program must end ("INI Not Found.", a bad definition).
    bool LoadPackDefinition();
    void LoadLauncherSettings();
    void LoadOperatingEnvironments();

    // The rules of the operating environment and the pack, applied to the pages
    // (frm_main_pages.cpp).
    void ApplyOperatingEnvironment();
    void AdaptSetupToPack();
    void AdaptPagesToPack();
    void HideStatButtonForPack();

    // Handlers of the Setup page's buttons and lists.
    void btnQuitClick();
    void btnDefaultClick();
    void btnStatClick();
    void cmbNameClick();
    void cmbOSClick();
    // The page whose tab became the current one learns of it (TabSheet1Show, tabMovieShow, ...).
    void PageShown(int index);

    // PlayWindow and StatisticsWindows (frm_main_play.cpp).
    void SetUserBarTimer(bool enabled) override;
    void SetHintTimer(bool enabled) override;
    void RefreshCapturePages() override;
    void ShowStatistics() override;
    void SelectGame(int game) override;
    void Play() override;
    // Where the focus lands once Play is over, whichever way it ended.
    void FocusAfterPlay();

    // The quit sequence; false when saving failed and the user, shown the error, chose not to quit
    // without saving (the program goes on).
    bool Quit(bool save_amiga_options);
    void EndProgram(int exit_code);

    QTabWidget* PageControl1 = nullptr;
    TSetupPage* m_setup = nullptr;           // "Setup"
    TCapturePageHost* m_shots = nullptr;     // "S'Shots"
    TCapturePageHost* m_replays = nullptr;   // "Replays"
    QWidget* m_help = nullptr;               // "Help", its tab hidden
    TCapturePageHost* m_videos = nullptr;    // "Videos"
    TInfoPage* m_info = nullptr;             // "Info"
    TAboutPage* m_about = nullptr;           // "About"
    TUserBar* m_user_bar = nullptr;          // below the pages
    TTrayIconComponent* TrayIcon1 = nullptr; // hides and restores the window around a run

    // The album views of earlier runs, set aside at start-up and removed once the window has
    // painted; null when there were none.
    std::unique_ptr<captures::AlbumViewRemoval> m_old_album_views;

    bool m_ended = false;
    bool m_activated_once = false;
    bool m_game_list_focused = false;
    bool m_outside_activation = false;
};

} // namespace launcher
