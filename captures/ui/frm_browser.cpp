#include "captures/ui/frm_browser.h"

#include "captures/browser_paging.h"
#include "captures/ui/screenshot_routines.h"
#include "platform/fs.h"
#include "platform/ui/guard.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/widget_factory.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace captures {

namespace {

constexpr int kLefts[3] = {10, 346, 682};
constexpr int kTops[3] = {9, 215, 421};
constexpr int kFrameMargin = 4;

// A teal rectangle with a 3-pixel black outline, laid under a picture so that it shows as a
// border around it.
class FrameShape : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(3, 3, -3, -3), QColor(0x00, 0x80, 0x80));
    }
};

} // namespace

QRect TfrmBrowser::CellGeometry(int cell)
{
    const int row = cell / 3;
    const int column = cell % 3;
    // The middle picture of the first row stands one pixel higher than its neighbours.
    const int top = (row == 0 && column == 1) ? kTops[0] - 1 : kTops[row];
    return QRect(kLefts[column], top, 320, 200);
}

TfrmBrowser::TfrmBrowser(QWidget* parent)
    : state::ActivatedDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint)
{
    setObjectName("frmBrowser");
    setFixedSize(1015, 670);
}

void TfrmBrowser::BuildControls()
{
    // Made first and lowered, so every picture lies above it.
    Shape1 = new FrameShape(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(0, 0, 320 + 2 * kFrameMargin, 200 + 2 * kFrameMargin);
    Shape1->lower();
    Shape1->hide();

    for (int cell = 0; cell < kBrowserCells; ++cell)
    {
        const QByteArray name = "Image" + QByteArray::number(cell + 1);
        QLabel* image = state::MakeLabel(this, name.constData(), {}, CellGeometry(cell));
        image->setScaledContents(true);
        image->installEventFilter(this);
        Images[std::size_t(cell)] = image;
    }
    imgBlank = state::MakeLabel(this, "imgBlank", {}, QRect(0, 0, 320, 200));
    imgBlank->hide();

    const int top = 632;
    const int width = 100;
    const int left = (1015 - (4 * width + 3 * 10)) / 2;
    auto make_button = [&](const char* name, const QString& caption, int index,
                           QStyle::StandardPixmap glyph, void (TfrmBrowser::*handler)()) {
        QPushButton* button = state::MakeButton(this, name, caption,
                                                QRect(left + index * (width + 10), top, width, 30));
        state::SetStandardIconWhenShown(button, glyph);
        connect(button, &QPushButton::clicked, this, platform::GuardedSlot(this, handler));
        return button;
    };
    btnTop =
        make_button("btnTop", "Top", 0, QStyle::SP_MediaSkipBackward, &TfrmBrowser::btnTopClick);
    btnBack =
        make_button("btnBack", "Back", 1, QStyle::SP_MediaSeekBackward, &TfrmBrowser::btnBackClick);
    btnForward = make_button("btnForward", "Forward", 2, QStyle::SP_MediaSeekForward,
                             &TfrmBrowser::btnForwardClick);
    btnBottom = make_button("btnBottom", "Bottom", 3, QStyle::SP_MediaSkipForward,
                            &TfrmBrowser::btnBottomClick);
}

void TfrmBrowser::SetScreenshots(const QString& folder, const QStringList& names)
{
    m_source_folder = folder;
    m_source_names = names;
}

void TfrmBrowser::FormActivate()
{
    LoadFileList();
    m_current = m_pages;
    ShowPage(m_current);
    // The paging buttons are the window's only controls: the first keeps the focus the window
    // gives it, drawn, and a key there only turns the page.
    state::GiveKeyboardFocus(btnTop);
}

void TfrmBrowser::LoadFileList()
{
    m_folder = m_source_folder;
    m_names = m_source_names;
    m_pages = BrowserPageCount(int(m_names.size()));
}

void TfrmBrowser::ShowPage(int page)
{
    setWindowTitle(BrowserCaption(state::shared().Msg[state::kScreenshotBrowser], page, m_pages));
    const int count = int(m_names.size());
    for (int cell = 0; cell < kBrowserCells; ++cell)
    {
        QLabel* image = Images[std::size_t(cell)];
        const int index = BrowserCellIndex(page, cell);
        // Only names of the list are loaded; a file that is gone or does not decode leaves its
        // cell blank and the other cells still load.
        if (!BrowserCellLoads(index, count))
            image->setPixmap(imgBlank->pixmap());
        else if (const std::optional<QString> path =
                     platform::fs::ListedChild(m_folder, m_names[index]))
            LoadPngIntoImage(*path, image);
        else
            image->clear(); // a name that is no file of the folder shows as a file that is gone
    }
}

bool TfrmBrowser::CellShowsPicture(int cell) const
{
    const QLabel* image = Images[std::size_t(cell)];
    return !image->pixmap().isNull();
}

void TfrmBrowser::btnTopClick()
{
    m_current = 1;
    ShowPage(m_current);
}

void TfrmBrowser::btnBackClick()
{
    m_current = BrowserBackPage(m_current);
    ShowPage(m_current);
}

void TfrmBrowser::btnForwardClick()
{
    m_current = BrowserForwardPage(m_current, m_pages);
    ShowPage(m_current);
}

void TfrmBrowser::btnBottomClick()
{
    m_current = m_pages;
    ShowPage(m_current);
}

void TfrmBrowser::ImageClick(int cell)
{
    const QRect picture = CellGeometry(cell);
    Shape1->move(picture.left() - kFrameMargin, picture.top() - kFrameMargin);
    Shape1->show();
    Shape1->lower();
}

bool TfrmBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
    {
        for (int cell = 0; cell < kBrowserCells; ++cell)
        {
            if (watched == Images[std::size_t(cell)])
                platform::Guarded([this, cell] { ImageClick(cell); });
        }
    }
    return state::ActivatedDialog::eventFilter(watched, event);
}

} // namespace captures
