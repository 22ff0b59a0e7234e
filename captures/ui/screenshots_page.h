#pragma once

#include "captures/ui/chosen_files.h"
#include "state/capture_page.h"
#include "state/ui/choice_at_press.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace state {
class MainWindow;
struct SharedState;
} // namespace state

namespace captures {

// The main window's S'Shots page: the PNG screenshots DOSBox saved into a game's capture folder,
// newest last, a preview of the selected one with its size and date in the list's hint, deletion
// with the companion files, the screenshot browser, the album and the folder itself. Delete acts
// on the selected rows; the preview shows the current row only while it is one of them.
//
// The main window drives it as a CapturePage: SetGames fills cmbName2 with the pack's games;
// Reload (btnSelect2Click) shows the folder again at start-up and after a run, ResetSelection goes
// back to the first game and reloads (ResetTabSelections), TabShow reloads (tabScreenshotShow).
// The page keeps its own game choice; it never changes the game Play runs.
class ScreenshotsPage : public QWidget, public state::CapturePage
{
    Q_OBJECT

public:
    ScreenshotsPage(state::SharedState& shared, state::MainWindow& main_window,
                    QWidget* parent = nullptr);

    // CapturePage.
    QWidget* Widget() override { return this; }
    void SetGames(const QStringList& texts) override;
    void ResetSelection() override;
    void Reload() override { btnSelect2Click(); }
    void TabShow() override { tabScreenshotShow(); }

    // The capture folder of the game chosen in cmbName2 (a pack folder ending in "\"); empty when
    // no game is chosen.
    QString ScreenshotFolder() const;

    // Handlers, named as the controls' events.
    void btnSelect2Click(); // the reload: list re-read, the newest selected and previewed
    void tabScreenshotShow();
    void cmbName2Click();
    void fileList_Click();
    void btnDeleteClick();
    void btnSelectAllClick();
    void btnUnselectallClick();
    void btbBlowserClick();
    void btnRunAlbumClick();
    void btnOpenSShotsFolderClick();

    // Fills fileList for the game of cmbName2, oldest first.
    void LoadScreenshotList();
    // Previews the shown row (the current row while it is selected) and puts its size and date in
    // the list's hint; without one the preview is blank and the hint names the folder. A file that
    // is gone or does not decode leaves the preview blank and says so in the hint; false then.
    bool ShowSelectedScreenshot();

    QComboBox* cmbName2 = nullptr;
    QListWidget* fileList = nullptr; // multi-select
    QLabel* imgView = nullptr;       // 320 x 200, scaled
    QPushButton* btnDelete = nullptr;
    QPushButton* btbBlowser = nullptr; // "Browse"
    QPushButton* btnRunAlbum = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnUnselectall = nullptr;
    QPushButton* btnOpenSShotsFolder = nullptr;
    QPushButton* btnSelect2 = nullptr; // hidden; its click is the reload

private:
    void ConnectClick(QPushButton* button, void (ScreenshotsPage::*handler)());
    void ClearPreview();
    // Shows the chosen game's screenshots again with the chosen ones selected, before a question
    // about them; the chosen names still listed.
    QStringList ShowChosen(const ChosenFiles& chosen);

    state::SharedState& m_shared;
    state::MainWindow& m_main_window;
    // The screenshots Delete acts on, as the user saw them when pressing it.
    state::ChoiceAtPress<ChosenFiles>* m_chosen = nullptr;
};

} // namespace captures
