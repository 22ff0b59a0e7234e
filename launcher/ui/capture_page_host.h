#pragma once

#include <QStringList>
#include <QWidget>

namespace state {
class CapturePage;
}

namespace launcher {

// A tab of the main window (tabScreenshot, tabMovie, tabVideo) that holds a page of the captures
// library. The main window calls the page through its host; while the host holds no page, the
// calls do nothing.
class TCapturePageHost : public QWidget
{
    Q_OBJECT

public:
    // name is the tab's name ("tabScreenshot").
    explicit TCapturePageHost(const char* name, QWidget* parent = nullptr);

    // Puts page into the host, filling it, in place of the page it held (which goes). The host
    // owns the page's widget from then on.
    void Place(state::CapturePage* page);
    state::CapturePage* Page() const { return m_page; }

    // The page's calls (see state::CapturePage).
    void SetGames(const QStringList& texts);
    void ResetSelection();
    void Reload();
    void TabShow();

private:
    state::CapturePage* m_page = nullptr;
};

} // namespace launcher
