#pragma once

#include "launcher/pack_rules.h"
#include "state/shared_state.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace launcher {

// The Setup page (TabSheet1): the game list, the emulator settings with their greying by
// operating environment and pack, the DOSBox hotkey hints with their blink (Timer2), and the
// page's buttons. The main window reads and fills it through these members and learns of the
// buttons through the signals; the Forum, Youtube and hotkey buttons the page answers itself.
class TSetupPage : public QWidget
{
    Q_OBJECT

public:
    explicit TSetupPage(QWidget* parent = nullptr);

    // The game list (texts of GameListTexts()) and the operating environments ("os.ini").
    void SetGames(const QStringList& texts);
    void SetEnvironments(const QStringList& items);
    void SetLanguageName(const QString& name);

    // The list indexes as chosen, -1 when a list has no selection.
    int GameListIndex() const;
    int EnvironmentIndex() const;
    QString EnvironmentText() const; // the chosen environment's text from "os.ini"
    void SelectGame(int index);
    // An environment the list does not have selects the first one.
    void SelectEnvironment(int index);
    // The screen-size list stands at "Full Screen".
    bool FullScreenChosen() const;

    // The controls into settings (ReadSetupControls), and settings into the controls
    // (ApplySettingsToControls): a value a list does not have selects the item the defaults would
    // give; a check box is checked only for 1.
    void ReadControls(state::TLauncherSettings& settings) const;
    void ShowSettings(const state::TLauncherSettings& settings, int game_index, int default_cycles);
    // The texts of the effect and cycle items, as the configuration writers take them.
    QString EffectText(int index) const;
    QString CycleText(int index) const;

    // The rules of the environment and the pack (pack_rules.h), applied to the page's controls.
    void ApplyEnvironment(const EnvironmentAdaptation& environment);
    void ApplyPackAdaptation(const SetupAdaptation& setup);
    void ApplyPackButtons(const PagesAdaptation& pages);
    void HideStatButton();

    // At the end of start-up: the hint captions get one leading blank, and the hint blinks or not.
    void FinishStartUp(bool hint_blinks);
    // Timer2: the "Alt+F5" hint alternates blue and black once a second while it runs.
    void SetHintBlinking(bool blinking);
    // The game list takes the focus, drawn.
    void FocusGameList();
    bool GameListHasFocus() const;
    // Play takes the focus, drawn.
    void FocusPlay();
    // The page's tab became the current one: Play is no replay any more (ReplayMode := 0).
    void TabShow();

signals:
    void playRequested(); // Play, or Enter in the game list
    void quitRequested();
    void defaultRequested();
    void statisticsRequested();
    void gameChosen();        // an item of the game list chosen by the user
    void environmentChosen(); // an item of the environment list chosen by the user

private:
    void BuildControls();
    // Sizes the Speed & Sound group to the rows it shows (its second row holds only switches that
    // some packs show) and spreads the groups below it evenly down to the buttons.
    void ArrangeGroups();
    void Timer2Timer();
    void cmbOSChange();
    void cmbGCardChange();
    void chkDSoundClick();
    void btnDOSBoxHotkeyClick();
    void btnHomeClick();
    void btnYoutubeClick();

    QComboBox* cmbName = nullptr;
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
    QComboBox* cmbOS = nullptr;
    QLabel* panLang = nullptr;
    QPushButton* btnDefault = nullptr; // hidden
    QPushButton* btnStat = nullptr;    // shown by the pack's rules
    QPushButton* btnHome = nullptr;    // "Forum", shown by the pack's rules
    QPushButton* btnYoutube = nullptr;
    QPushButton* btnRun = nullptr;
    QPushButton* btnQuit = nullptr;
    QTimer* Timer2 = nullptr;
};

} // namespace launcher
