#pragma once

#include "state/ui/activated_dialog.h"

#include <QString>
#include <QStringList>

#include <array>

class QLabel;
class QPushButton;

namespace captures {

// The screenshot browser: the screenshots of the S'Shots page nine at a time, a 3 x 3 grid of
// stretched 320 x 200 pictures with Top, Back, Forward and Bottom. It opens on the last page,
// where the newest screenshots are.
//
// Order: SetScreenshots (the page's folder and rows), then exec(); the activation takes the list
// over (LoadFileList) and shows the last page.
class TfrmBrowser : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmBrowser(QWidget* parent = nullptr);

    // The capture folder (a pack folder ending in "\") and its screenshots in list order.
    void SetScreenshots(const QString& folder, const QStringList& names);

    void FormActivate() override;
    // Copies the screenshots handed over into the browser's own list and counts the pages.
    void LoadFileList();
    // Shows page (1..pages): the caption names it, each cell its picture or the blank one.
    void ShowPage(int page);

    void btnTopClick();
    void btnBackClick();
    void btnForwardClick();
    void btnBottomClick();
    // A click on the picture of cell (0..8) puts the frame around it.
    void ImageClick(int cell);

    int CurrentPage() const { return m_current; }
    int PageCount() const { return m_pages; }
    // Whether cell shows a picture now (false: the blank picture).
    bool CellShowsPicture(int cell) const;

    std::array<QLabel*, 9> Images{}; // row by row, left to right
    QLabel* imgBlank = nullptr;      // hidden: the empty picture of unused cells
    QWidget* Shape1 = nullptr;       // the frame around the clicked picture, hidden until then
    QPushButton* btnTop = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    QPushButton* btnBottom = nullptr;

    // Where cell's picture stands in the window.
    static QRect CellGeometry(int cell);

protected:
    void BuildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_source_folder;
    QStringList m_source_names;
    QString m_folder;
    QStringList m_names; // the browser's own list, taken over on activation
    int m_pages = 0;
    int m_current = 0;
};

} // namespace captures
