#pragma once

#include "state/capture_page.h"
#include "state/ui/choice_at_press.h"

#include <QString>
#include <QWidget>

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
// The main window drives it as a CapturePage: Reload (ListReplays) when the pack shows the page and
// after a run, TabShow (tabMovieShow) when its tab is shown. The page has no game list: the lists
// follow the game of GameIndex (the game Play runs) when they are read. Its "Play" is the main
// window's Play, with ReplayMode 1.
class ReplaysPage : public QWidget, public state::CapturePage
{
    Q_OBJECT

public:
    ReplaysPage(state::SharedState& shared, state::MainWindow& main_window,
                QWidget* parent = nullptr);

    // CapturePage.
    QWidget* Widget() override { return this; }
    void SetGames(const QStringList&) override {}
    void ResetSelection() override {}
    void Reload() override { ListReplays(); }
    void TabShow() override { tabMovieShow(); }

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
    SubPage SubPageOf(const QWidget* sub_page) const;
    SubPage VisibleSubPage() const;
    void ShowSizeAndDate(const SubPage& page);
    // The replay Delete and Copy act on: its sub-page, the folder listed and its row.
    struct ChosenReplay
    {
        QWidget* sub_page = nullptr;
        QString folder;
        QString game; // the name of the folder's game
        QString name; // empty: none
    };
    // The name of the game whose replays the lists show.
    QString GameName() const;
    // Shows the chosen sub-page with the chosen replay selected, before a question about it;
    // false when it is listed no more.
    bool ShowChosen(const ChosenReplay& chosen);
    void ConnectClick(QPushButton* button, void (ReplaysPage::*handler)());

    state::SharedState& m_shared;
    state::MainWindow& m_main_window;
    QString m_folder;
    int m_game = -1; // the game of m_folder
    // The replay as the user saw it when pressing Delete or Copy.
    state::ChoiceAtPress<ChosenReplay>* m_chosen = nullptr;
};

} // namespace captures
