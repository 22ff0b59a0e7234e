#pragma once

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;

namespace launcher {
class TTrayIconComponent;
class TUserBar;
} // namespace launcher

namespace mainwindowtest {

// The main window's controls as the tests reach them: by their names, wherever a page keeps them.
struct Controls
{
    explicit Controls(const QWidget* window);

    // Pages, in tab order.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;     // "Setup"
    QWidget* tabScreenshot; // "S'Shots"
    QWidget* tabMovie;      // "Replays"
    QWidget* TabSheet7;     // "Help"
    QWidget* tabVideo;      // "Videos"
    QWidget* TabSheet9;     // "Info"
    QWidget* tabAbout;      // "About"

    // The game lists: Setup, S'Shots, Info, Videos.
    QComboBox* cmbName;
    QComboBox* cmbName2;
    QComboBox* cmbName3;
    QComboBox* cmbName4;

    // Setup page.
    QGroupBox* grpScreen;
    QLabel* panSize;
    QComboBox* cmbSSize;
    QCheckBox* chkWideScreen;
    QLabel* panEnhan;
    QComboBox* cmbEffect;
    QComboBox* cmbGCard;
    QGroupBox* grpSpeed;
    QLabel* panCPU;
    QComboBox* cmbCycle;
    QLabel* panSound;
    QComboBox* cmbSound;
    QLabel* panFrameskip;
    QComboBox* cmbFrameskip;
    QCheckBox* chkDSound;
    QCheckBox* chkDIntro;
    QGroupBox* grpDOSBox;
    QPushButton* btnDOSBoxHotkey;
    QCheckBox* chkStatus;
    QLabel* panCF5;
    QLabel* panCAF5;
    QComboBox* cmbOS;
    QLabel* panLang;
    QPushButton* btnDefault;
    QPushButton* btnStat;
    QPushButton* btnHome;
    QPushButton* btnYoutube;
    QPushButton* btnRun;
    QPushButton* btnQuit;
    QTimer* Timer2;

    // Info page.
    QListWidget* fileManual;
    QListWidget* fileReview;
    QListWidget* fileEtc;
    QPushButton* btnManualView;
    QPushButton* btnReviewView;
    QPushButton* btnEtcView;

    // Below and beside the pages.
    launcher::TUserBar* imgUserBar;
    QTimer* Timer1;
    launcher::TTrayIconComponent* TrayIcon1;
};

} // namespace mainwindowtest
