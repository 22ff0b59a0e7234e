#pragma once

#include "state/ui/activated_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace launcher {

// "Start-up Options" of One Must Fall packs: intro and credit screens, the music set and the
// advanced option menu, kept in "omf_option.ini". Answers through DialogResult: "OK", or "Cancel"
// (mixed case, which Play does not distinguish from "CANCEL": it only tests for "OK").
class TfrmOMFOption : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmOMFOption(QWidget* parent = nullptr);

    QCheckBox* chkTurnOff;
    QCheckBox* chkNewMusic;
    QCheckBox* chkAdvOption;
    QLabel* Image1;
    QPushButton* btnRun;
    QPushButton* btnDefault;

    void FormActivate() override; // reads the file and checks the boxes whose field is 1
    void btnRunClick();
    void btnDefaultClick();
};

// Play's One Must Fall step: for packs whose title holds "One Must Fall 2097", outside replay
// mode, shows the dialog (DialogResult preset to "CANCEL", so a dialog closed by its frame never
// reuses an older "OK") and prepares the game files on "OK". False when Play must end: the dialog
// was not answered "OK", or a file could not be copied (told here).
bool RunOmfPreparation();

} // namespace launcher
