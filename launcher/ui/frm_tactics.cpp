/*
 * Shows two tactic lists side by side, the original formations and a new set, each with the JPEG
 * picture of its current row. The lists stay on the same row: a change or a click in one moves the
 * other with its signals blocked, and both pictures are then reloaded. Activation puts both lists
 * on row 0 without signals. BuildControls must run before FormActivate, which uses the lists it
 * creates.
 */
#include "launcher/ui/frm_tactics.h"

#include "platform/fs.h"
#include "platform/picture.h"
#include "platform/ui/guard.h"
#include "platform/ui/picture_view.h"
#include "state/formatting.h"
#include "state/shared_state.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/list_choice.h"
#include "state/ui/widget_factory.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace launcher {

namespace {

void ShowPicture(QLabel* image, const QString& path)
{
    namespace picture = platform::picture;
    // The file is read with the format forced to JPEG. A missing file passes a null QImage to Show
    // instead of being read.
    picture::Show(image, platform::fs::FileExists(path) ? picture::Read(path, "jpeg") : QImage());
}

void SelectRow(QListWidget* list, int row)
{
    // The blocker keeps this programmatic move from emitting currentRowChanged, which would run
    // the other list's handler and load both pictures a second time.
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}

// The picture of the row selected in list; none selected empties it.
void ShowTactic(QLabel* image, const QListWidget* list, bool new_set)
{
    const int row = list->currentRow();
    // currentRow is -1 when the list has no current row.
    if (row < 0)
    {
        image->clear();
        return;
    }
    ShowPicture(image, TfrmTactics::PicturePath(new_set, row, list->item(row)->text()));
}

} // namespace

QString NewTacticsTitle()
{
    return "New Standard Tactics";
}

const QStringList& TfrmTactics::NormalRows()
{
    // Twelve rows here and twelve in NewRows, paired by position: row i of one list is shown
    // beside row i of the other. The static is built on the first call.
    static const QStringList rows = {"4-4-2", "5-4-1", "4-5-1", "5-3-2", "3-5-2",  "4-3-3",
                                     "4-2-4", "3-4-3", "Sweep", "5-2-3", "Attack", "Defend"};
    return rows;
}

const QStringList& TfrmTactics::NewRows()
{
    static const QStringList rows = {"4-1-3-2", "5-1-3-1", "4-1-4-1", "5-1-2-2",
                                     "3-2-3-2", "4-1-2-3", "4-1-1-4", "3-1-3-3",
                                     "4-2-2-2", "5-1-1-3", "3-1-1-5", "4-1-1-1"};
    return rows;
}

QString TfrmTactics::PicturePath(bool new_set, int row, const QString& row_text)
{
    // The row is zero-based and the files are numbered from 1. For example, normal row 0, "4-4-2",
    // gives LauncherDir + "tactics\screenshots\normal\" + TwoDigits(1) + "-4-4-2.jpg".
    return state::shared().LauncherDir + "tactics\\screenshots\\" +
           (new_set ? "new\\" : "normal\\") + state::TwoDigits(row + 1) + "-" + row_text + ".jpg";
}

TfrmTactics::TfrmTactics(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmTactics");
    setWindowTitle("Tactics View");
}

void TfrmTactics::BuildControls()
{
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
    lstNormal = state::MakeListBox(this, "lstNormal", NormalRows());
    lstNew = state::MakeListBox(this, "lstNew", NewRows());

    auto* layout = new QGridLayout(this);
    layout->addWidget(panNormal, 0, 0);
    layout->addWidget(panNew, 0, 1);
    layout->addWidget(imgNormal, 1, 0);
    layout->addWidget(imgNew, 1, 1);
    layout->addWidget(lstNormal, 2, 0);
    layout->addWidget(lstNew, 2, 1);

    // A click loads the pictures even on the row already selected (row 0 after activation);
    // the keys move the selection without a click.
    for (QListWidget* list : {lstNormal, lstNew})
    {
        // Each list gets one handler for both signals, so a click on the current row, which
        // changes no row, still reloads the pictures.
        const auto handler =
            list == lstNormal ? &TfrmTactics::lstNormalClick : &TfrmTactics::lstNewClick;
        connect(list, &QListWidget::currentRowChanged, this, platform::GuardedSlot(this, handler));
        // A click that also changes the row emits both signals, and the handler then runs twice.
        connect(list, &QListWidget::itemClicked, this, platform::GuardedSlot(this, handler));
        // The pictures show the current rows: no key or Ctrl+click leaves one without its
        // highlight.
        state::KeepCurrentRowSelected(list);
    }
}

void TfrmTactics::FormActivate()
{
    // The blocker means no handler runs, so activation loads no picture.
    SelectRow(lstNormal, 0);
    SelectRow(lstNew, 0);
    state::GiveKeyboardFocus(lstNormal);
}

void TfrmTactics::lstNormalClick()
{
    // Both lists have twelve rows, so the copied row exists in the other list.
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

// Each picture follows its own list's current row, which the handlers have already matched.
void TfrmTactics::ShowNormalTactic()
{
    ShowTactic(imgNormal, lstNormal, false);
}

void TfrmTactics::ShowNewTactic()
{
    ShowTactic(imgNew, lstNew, true);
}

} // namespace launcher
