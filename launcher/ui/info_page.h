#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace launcher {

// The Info page (TabSheet9): each game's manuals, reviews and other documents, listed on three
// sub-pages and opened with the desktop's opener.
class TInfoPage : public QWidget
{
    Q_OBJECT

public:
    explicit TInfoPage(QWidget* parent = nullptr);

    // The game list (texts of GameListTexts()), the first game chosen.
    void SetGames(const QStringList& texts);
    // The game list back at the first game and the document lists re-read (ResetTabSelections).
    void ResetSelection();
    // The three document lists re-read for the chosen game, first row selected (btnSelect3Click).
    void Reload();

private:
    // Opens the selected document of the list on page (0 manual, 1 review, 2 etc).
    void OpenInfoRow(int page);

    QComboBox* cmbName3 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QListWidget* fileManual = nullptr;
    QListWidget* fileReview = nullptr;
    QListWidget* fileEtc = nullptr;
    QPushButton* btnManualView = nullptr;
    QPushButton* btnReviewView = nullptr;
    QPushButton* btnEtcView = nullptr;
    QPushButton* btnSelect3 = nullptr; // hidden
};

} // namespace launcher
