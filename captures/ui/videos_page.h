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
class QTabWidget;
class QToolButton;

namespace state {
struct SharedState;
} // namespace state

namespace captures {

// The main window's Videos page: the AVI videos DOSBox recorded into a game's capture folder,
// with size and date, opened with the desktop's video player, renamed, deleted, and the folder.
//
// The main window drives it as a CapturePage: SetGames fills cmbName4 with the pack's games;
// Reload (btnSelect4Click, RefreshVideoList) at start-up and after a run; ResetSelection goes back
// to the first game and refreshes (ResetTabSelections). The page keeps its own game choice.
class VideosPage : public QWidget, public state::CapturePage
{
    Q_OBJECT

public:
    explicit VideosPage(state::SharedState& shared, QWidget* parent = nullptr);

    // CapturePage.
    QWidget* Widget() override { return this; }
    void SetGames(const QStringList& texts) override;
    void ResetSelection() override;
    void Reload() override { btnSelect4Click(); }
    void TabShow() override {}

    // The capture folder of the game chosen in cmbName4 (a pack folder ending in "\"); empty when
    // no game is chosen.
    QString VideoFolder() const;

    // Re-lists the folder, selects the last row and shows its size and date.
    void RefreshVideoList();

    // Handlers, named as the controls' events.
    void btnSelect4Click(); // RefreshVideoList
    void cmbName4Click();
    void fileVideoClick();
    void btnVideoViewClick();
    void btnVideoRenameClick();
    void btnVideoDeleteClick();
    void btnOpenFolderClick();
    void SpeedButton1Click();

    QComboBox* cmbName4 = nullptr;
    QTabWidget* pagVideo = nullptr; // one sub-page, "DOSBox Recorded Videos"
    QListWidget* fileVideo = nullptr;
    QLabel* panFileSize = nullptr;
    QLabel* panFileDateTime = nullptr;
    QPushButton* btnVideoView = nullptr; // "Play"
    QPushButton* btnVideoRename = nullptr;
    QPushButton* btnVideoDelete = nullptr;
    QPushButton* btnOpenFolder = nullptr;
    QToolButton* SpeedButton1 = nullptr; // the second "Open Folder"
    QPushButton* btnSelect4 = nullptr;   // hidden; its click is the refresh

private:
    void ConnectClick(QPushButton* button, void (VideosPage::*handler)());
    void ClearSizeAndDate();
    // Shows the chosen game's videos again with the chosen one selected, before a question about
    // it; the chosen names still listed.
    QStringList ShowChosen(const ChosenFiles& chosen);
    // Hands a video or the folder to the desktop's opener; a failure is shown.
    void Open(const QString& path);

    state::SharedState& m_shared;
    // The video Rename and Delete act on, as the user saw it when pressing them.
    state::ChoiceAtPress<ChosenFiles>* m_chosen = nullptr;
};

} // namespace captures
