#pragma once

#include "state/ui/activated_dialog.h"
#include "state/ui/kit_controls.h"

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace levels {

// "Statistics": every game of a Prince of Persia pack with its runs, captures and playing time, the
// games ticked as done ("done.dat"), and the chosen game's hall of fame and first two screenshots.
// Answers through DialogResult and DialogIndex: "RUN" (Play Now) or "SELECT" (Select Only) with the
// chosen row; Cancel, Esc and the close box leave both as the caller preset them. Every way out
// saves the done marks; when they cannot be saved, the user is told why and chooses between
// staying and leaving without saving.
class TfrmStat : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmStat(QWidget* parent = nullptr);

    TKitPanelFill* panGeneral; // the title bars above the list, the hall of fame, the screenshots
    QTreeWidget* lvwStat;
    TKitPanelFill* panHallOfFame;
    TKitListBox* lvwHOF; // columns "No", "Name", "Minutes", "Seconds"
    TKitPanelFill* panScreenshots;
    QLabel* imgShot1;
    QLabel* imgShot2;
    QPushButton* btnRunGame;
    QPushButton* btnGoto;
    QPushButton* btnClose;
    QPushButton* btnCerti;

    // Fills the list for the pack (reading every game's statistics files), selects the row of
    // GameIndex, then ticks the done marks and shows the row's screenshots and hall of fame. Runs
    // once each time the window is shown: the certificate dialog over it does not reload the
    // list, so unsaved ticks stay.
    void FormActivate() override;
    void LoadDoneMarks();
    void SaveDoneMarks();
    void ShowHallOfFame();
    void ShowScreenshots();

    void lvwStatClick();
    void btnRunGameClick();
    void btnGotoClick();
    void btnCloseClick();
    void btnCertiClick();

    // Esc and the close box: as Cancel.
    void reject() override;

    // The row's done mark, for the list's users (the tests).
    std::vector<bool> DoneMarks() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int SelectedRow() const; // -1 when none
    // Saves the done marks; false when that failed and the user chose to stay.
    bool DoneMarksSavedOrGivenUp();
};

} // namespace levels
