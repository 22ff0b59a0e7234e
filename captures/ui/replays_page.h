#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace state {
class MainWindow;
struct SharedState;
} // namespace state

namespace captures {

// The main window's Replays page (One Must Fall 2097 packs only): the game's replay files in two
// lists, "Automatic" (saved by the game itself) and "Custom" (copies saved under the user's own
// names), with size and date, deletion, Copy of an automatic replay under a new name, and Play,
// which starts the game without its start-up dialog.
//
// The host calls ListReplays when the lists should be read again (start-up, after a run) and
// tabMovieShow when the page's tab is shown. The lists follow the game of GameIndex when they
// are read.
class ReplaysPage : public QWidget
{
    Q_OBJECT

public:
    ReplaysPage(state::SharedState& shared, state::MainWindow& main_window,
                QWidget* parent = nullptr);

    // What "Play" runs: the main window's Play.
    void SetPlay(std::function<void()> play) { m_play = std::move(play); }

    void ListReplays();
    // The folder the lists were read from (a pack folder ending in "\").
    QString ReplayFolder() const { return m_folder; }

    // Handlers, named as the controls' events.
    void tabMovieShow(); // ReplayMode := 1
    void tabMovieAutoShow();
    void tabMovieCusShow();
    void fileMovieClick();
    void fileMovie2Click();
    void btnMovieViewClick();
    void btnMovieDeleteClick();
    void btnRenameClick(); // "Copy"

    QTabWidget* pagMovie = nullptr;
    QWidget* tabMovieAuto = nullptr; // "Automatic"
    QWidget* tabMovieCus = nullptr;  // "Custom"
    QListWidget* fileMovie = nullptr;
    QListWidget* fileMovie2 = nullptr;
    QLabel* panAutoSize = nullptr;
    QLabel* panAutoDate = nullptr;
    QLabel* panCusSize = nullptr;
    QLabel* panCusDate = nullptr;
    QPushButton* btnMovieView = nullptr;   // "Play"
    QPushButton* btnMovieDelete = nullptr; // "Delete"
    QPushButton* btnRename = nullptr;      // "Copy", enabled on the Automatic sub-page only

private:
    // The list of the sub-page shown, with its two value panels.
    struct SubPage
    {
        QListWidget* list;
        QLabel* size;
        QLabel* date;
    };
    SubPage VisibleSubPage() const;
    void ShowSizeAndDate(const SubPage& page);
    void ConnectClick(QPushButton* button, void (ReplaysPage::*handler)());

    state::SharedState& m_shared;
    state::MainWindow& m_main_window;
    std::function<void()> m_play;
    QString m_folder;
};

} // namespace captures
