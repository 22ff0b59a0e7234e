#pragma once

#include <QStringList>

class QWidget;

namespace state {

// A page of the captures library (S'Shots, Replays, Videos) as the main window drives it. The
// main window places the page in the page host of its tab and calls these at the moments the
// launcher needs them; an empty host calls nothing. The page reaches the main window through
// MainWindow (Play from the Replays page is MainWindow::btnRunClick with ReplayMode at 1).
class CapturePage
{
public:
    virtual ~CapturePage() = default;

    // The page itself; its host takes ownership of it.
    virtual QWidget* Widget() = 0;

    // The pack was read: the page's game list gets these texts (GameListTexts()), the first game
    // chosen (the Replays page, which has no game list, has nothing to fill).
    virtual void SetGames(const QStringList& texts) = 0;
    // The page's game list back at the first game and its list re-read (ResetTabSelections; the
    // Replays page, which follows the game of Play, has nothing to reset).
    virtual void ResetSelection() = 0;
    // The list re-read for the page's game: at start-up, after every run of Play and of the XCOM
    // batch, and for the Replays page when the pack shows it (btnSelect2Click, ListReplays,
    // btnSelect4Click).
    virtual void Reload() = 0;
    // The page's tab became the current one (tabScreenshotShow; tabMovieShow sets ReplayMode).
    virtual void TabShow() = 0;
};

} // namespace state
