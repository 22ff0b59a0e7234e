#pragma once

#include "state/ui/activated_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace launcher {

// "Start-up Option & Instruction": before a VEZE game runs, the user picks the team database, the
// graphics, sound and tactics sets and the VEZE++ patch. Answers "OK" (and saves the choices to
// "veze_option_2.ini") or "CANCEL" through DialogResult.
class TfrmVEZEOption : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmVEZEOption(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QListWidget* lstTeam;
    QLabel* lblTeamInfo;
    QListWidget* lstGfx;
    QListWidget* lstSound;
    QPlainTextEdit* Memo1;
    QLabel* lblJoy;
    QPushButton* btnSWPE;
    QListWidget* lstTactics;
    QCheckBox* chkPlusPlus;
    QPushButton* btnViewTactics;
    QPushButton* btnDBFinder;
    QPushButton* btnRun;
    QPushButton* btnDefault;

    static const QStringList& TeamRows();
    static const QStringList& GfxRows();
    static const QStringList& SoundRows();
    static const QStringList& TacticsRows();
    static const QStringList& MemoLines();

    // The joystick device folder probed on showing (tests point it at a folder of their own).
    static QString& JoystickInputDir();

    // Fills the lists from the pack and the option file. Runs once each time the dialog is shown,
    // never on later activations, so coming back from the tactics viewer keeps unsaved choices.
    void FormActivate() override;

    void btnRunClick();
    void btnDefaultClick();
    void lstTeamClick();
    void btnViewTacticsClick();
    void btnSWPEClick();
    void btnDBFinderClick();

    // The frame's close button and Esc cancel like the Cancel button.
    void reject() override;

protected:
    void BuildControls() override;
};

} // namespace launcher
