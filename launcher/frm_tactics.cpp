/*
 * A dialog that shows two lists of formations side by side, the original computer tactics and the
 * new standard set, each with a screenshot above it. Choosing a row in either list selects the
 * same row in the other and redraws both pictures, so both sets show the same position. Each
 * picture path is built from the launcher folder, the set, the row's number and the row's text.
 */
#include "launcher/frm_tactics.h"

#include "launcher/state/formatting.h"
#include "launcher/state/shared_state.h"
#include "platform/fs.h"
#include "platform/guard.h"

#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

void ShowPicture(QLabel* image, const QString& path)
{
    const QString file = platform::fs::Resolve(path);
    QImageReader reader(file, "jpeg");
    // The file is read as JPEG only when it exists. A missing or unreadable file clears the label
    // instead of leaving the previous picture.
    const QImage picture = platform::fs::FileExists(path) ? reader.read() : QImage();
    if (picture.isNull())
        image->clear();
    else
        image->setPixmap(QPixmap::fromImage(picture));
}

void SelectRow(QListWidget* list, int row)
{
    // Signals are blocked while the row changes, so mirroring one list into the other does not
    // call the handlers back and forth.
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}

} // namespace

QString NewTacticsTitle()
{
    return "New Standard Tactics";
}

const QStringList& TfrmTactics::NormalRows()
{
    static const QStringList rows = {"4-4-2", "5-4-1", "4-5-1", "5-3-2", "3-5-2",  "4-3-3",
                                     "4-2-4", "3-4-3", "Sweep", "5-2-3", "Attack", "Defend"};
    return rows;
}

const QStringList& TfrmTactics::NewRows()
{
    // Row i here pairs with row i of NormalRows. Both lists hold twelve entries, which the row
    // mirroring depends on.
    static const QStringList rows = {"4-1-3-2", "5-1-3-1", "4-1-4-1", "5-1-2-2",
                                     "3-2-3-2", "4-1-2-3", "4-1-1-4", "3-1-3-3",
                                     "4-2-2-2", "5-1-1-3", "3-1-1-5", "4-1-1-1"};
    return rows;
}

QString TfrmTactics::PicturePath(bool new_set, int row, const QString& row_text)
{
    // Numbering starts at 1. For example, row 0 of the normal set with text "4-4-2" uses
    // TwoDigits(1) followed by "-4-4-2.jpg" in the normal folder.
    return shared().LauncherDir + "tactics\\screenshots\\" + (new_set ? "new\\" : "normal\\") +
           TwoDigits(row + 1) + "-" + row_text + ".jpg";
}

TfrmTactics::TfrmTactics(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmTactics");
    setWindowTitle("Tactics View");

    panNormal = new QLabel("Original Computer Tactics", this);
    panNew = new QLabel(NewTacticsTitle(), this);
    for (QLabel* caption : {panNormal, panNew})
    {
        caption->setAlignment(Qt::AlignCenter);
        caption->setFrameShape(QFrame::Panel);
        caption->setFrameShadow(QFrame::Raised);
        caption->setTextFormat(Qt::PlainText);
    }
    imgNormal = new QLabel(this);
    imgNormal->setObjectName("imgNormal");
    imgNew = new QLabel(this);
    imgNew->setObjectName("imgNew");
    for (QLabel* image : {imgNormal, imgNew})
    {
        image->setFixedSize(320, 200);
        image->setAlignment(Qt::AlignCenter);
        image->setFrameShape(QFrame::Box);
    }
    lstNormal = new QListWidget(this);
    lstNormal->setObjectName("lstNormal");
    lstNormal->addItems(NormalRows());
    lstNew = new QListWidget(this);
    lstNew->setObjectName("lstNew");
    lstNew->addItems(NewRows());

    auto* layout = new QGridLayout(this);
    layout->addWidget(panNormal, 0, 0);
    layout->addWidget(panNew, 0, 1);
    layout->addWidget(imgNormal, 1, 0);
    layout->addWidget(imgNew, 1, 1);
    layout->addWidget(lstNormal, 2, 0);
    layout->addWidget(lstNew, 2, 1);

    // Each handler runs inside platform::Guarded. Row changes made through SelectRow are blocked,
    // so only other row changes reach these handlers.
    connect(lstNormal, &QListWidget::currentRowChanged, this,
            [this] { platform::Guarded([this] { lstNormalClick(); }); });
    connect(lstNew, &QListWidget::currentRowChanged, this,
            [this] { platform::Guarded([this] { lstNewClick(); }); });
}

void TfrmTactics::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only non-spontaneous shows reset both lists to the first row; a show that comes from the
    // window system keeps the current rows.
    if (!event->spontaneous())
        FormActivate();
}

void TfrmTactics::FormActivate()
{
    SelectRow(lstNormal, 0);
    SelectRow(lstNew, 0);
}

void TfrmTactics::lstNormalClick()
{
    // The row is mirrored into the other list first, so both Show calls read the same row.
    SelectRow(lstNew, lstNormal->currentRow());
    ShowNormalTactic();
    ShowNewTactic();
}

void TfrmTactics::lstNewClick()
{
    SelectRow(lstNormal, lstNew->currentRow());
    ShowNormalTactic();
    ShowNewTactic();
}

void TfrmTactics::ShowNormalTactic()
{
    const int row = lstNormal->currentRow();
    // A row of -1 means nothing is selected, which clears the picture.
    if (row < 0)
    {
        imgNormal->clear();
        return;
    }
    ShowPicture(imgNormal, PicturePath(false, row, lstNormal->item(row)->text()));
}

void TfrmTactics::ShowNewTactic()
{
    const int row = lstNew->currentRow();
    if (row < 0)
    {
        imgNew->clear();
        return;
    }
    ShowPicture(imgNew, PicturePath(true, row, lstNew->item(row)->text()));
}
