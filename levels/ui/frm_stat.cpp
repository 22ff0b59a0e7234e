/*
 * Lists one row per game of the pack with its statistics and a tick box for the done marks kept in
 * a file. For the current row it shows the hall of fame and up to two screenshots. FormActivate
 * fills the list with its signals blocked, then loads the marks and the current row's details;
 * later changes of the current row refresh the details through lvwStatClick. Enter on the list and
 * reject route to the button handlers, each of which calls DoneMarksSavedOrGivenUp before it
 * writes DialogResult and DialogIndex and closes.
 */
#include "levels/ui/frm_stat.h"

#include "levels/done_marks.h"
#include "levels/game_statistics.h"
#include "levels/hall_of_fame.h"
#include "levels/ui/frm_certi.h"
#include "levels/ui/grid_lines.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/picture_view.h"
#include "state/formatting.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/enter_key.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/kit_controls.h"
#include "state/ui/widget_factory.h"
#include "state/ui/window_registry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace levels {

namespace {

// Column indices of lvwStat, in the order of its header labels; the done mark is the check state
// of column kDone.
enum StatColumn
{
    kDone,
    kTitle,
    kRuns,
    kShots,
    kVideos,
    kTime,
};

// A blank, fixed 320 by 200, top-left aligned label that ShowScreenshots fills with a picture or
// clears.
QLabel* MakePreview(QWidget* parent, const char* name)
{
    QLabel* preview = state::MakeLabel(parent, name, "");
    preview->setFixedSize(320, 200);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return preview;
}

} // namespace

TfrmStat::TfrmStat(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmStat");
    setWindowTitle("Statistics");
}

void TfrmStat::BuildControls()
{
    panGeneral = state::MakeTitleBar(this, "panGeneral", "General Stat");
    lvwStat = new QTreeWidget(this);
    lvwStat->setObjectName("lvwStat");
    lvwStat->setHeaderLabels({"Done", "Title", "Runs", "S'shots", "Videos", "Playing time"});
    lvwStat->setRootIsDecorated(false);
    lvwStat->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwStat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwStat->header()->setSectionsMovable(false);
    lvwStat->setColumnWidth(kDone, 60);
    lvwStat->setColumnWidth(kTitle, 250);
    lvwStat->setColumnWidth(kRuns, 50);
    lvwStat->setColumnWidth(kShots, 60);
    lvwStat->setColumnWidth(kVideos, 55);
    ShowGridLines(lvwStat);
    // The filter lets eventFilter turn Enter on the list into Play Now.
    lvwStat->installEventFilter(this);

    panHallOfFame = state::MakeTitleBar(this, "panHallOfFame", "Hall of Fame");
    // A list to read: grid lines both ways, no hand cursor. Room for a name of 24 characters and
    // the numbers without a scroll bar.
    lvwHOF = state::MakeKitListBox(this, "lvwHOF",
                                   {{"No", 34}, {"Name", 180}, {"Minutes", 58}, {"Seconds", 58}},
                                   Kit::glBoth, true);
    lvwHOF->loaded();
    // The four column widths plus 2, so the hall of fame keeps room for every column while the
    // middle row gives it the stretch.
    lvwHOF->setMinimumWidth(2 + 34 + 180 + 58 + 58);

    panScreenshots = state::MakeTitleBar(this, "panScreenshots", "Screenshots");
    imgShot1 = MakePreview(this, "imgShot1");
    imgShot2 = MakePreview(this, "imgShot2");

    btnRunGame = state::MakeButton(this, "btnRunGame", "Play Now ");
    btnGoto = state::MakeButton(this, "btnGoto", "Select Only");
    btnClose = state::MakeButton(this, "btnClose", "Cancel");
    btnCerti = state::MakeButton(this, "btnCerti", "Certificate");

    auto* hall_of_fame = new QVBoxLayout;
    hall_of_fame->addWidget(panHallOfFame);
    hall_of_fame->addWidget(lvwHOF, 1);
    auto* shots = new QHBoxLayout;
    shots->addWidget(imgShot1);
    shots->addWidget(imgShot2);
    auto* screenshots = new QVBoxLayout;
    screenshots->addWidget(panScreenshots);
    screenshots->addLayout(shots);
    auto* middle = new QHBoxLayout;
    middle->addLayout(hall_of_fame, 1);
    middle->addLayout(screenshots);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCerti);
    buttons->addStretch();
    buttons->addWidget(btnRunGame);
    buttons->addWidget(btnGoto);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panGeneral);
    layout->addWidget(lvwStat, 1);
    layout->addSpacing(4);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    resize(1060, 620);
    state::CentreOnScreen(this);

    // Moving the current row, by click or by keys, refreshes the screenshots and the hall of fame;
    // a double click on a row acts as Play Now.
    connect(lvwStat, &QTreeWidget::currentItemChanged, this,
            platform::GuardedSlot(this, &TfrmStat::lvwStatClick));
    connect(lvwStat, &QTreeWidget::itemDoubleClicked, this,
            platform::GuardedSlot(this, &TfrmStat::btnRunGameClick));
    connect(btnRunGame, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmStat::btnRunGameClick));
    connect(btnGoto, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmStat::btnGotoClick));
    connect(btnClose, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmStat::btnCloseClick));
    connect(btnCerti, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmStat::btnCertiClick));
}

void TfrmStat::FormActivate()
{
    const state::SharedState& st = state::shared();
    {
        // The list's selection handler shows the chosen game; here that comes once, at the end.
        const QSignalBlocker quiet(lvwStat);
        lvwStat->clear();
        for (int i = 0; i < st.LIni.GameCount; ++i)
        {
            const TStatRow row = StatisticsRow(i);
            auto* item = new QTreeWidgetItem(
                lvwStat, {row.Caption, row.Title, QString::number(row.RunCount),
                          QString::number(row.ScreenshotCount), QString::number(row.VideoCount),
                          state::DurationText(row.PlaySeconds)});
            // Every row starts with an unticked box; LoadDoneMarks then ticks the ones stored as
            // done.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(kDone, Qt::Unchecked);
            for (int column : {kRuns, kShots, kVideos})
                item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        // A GameIndex outside the rows, such as -1, leaves no row current, and the details below
        // then stay as they were.
        if (st.GameIndex >= 0 && st.GameIndex < lvwStat->topLevelItemCount())
            lvwStat->setCurrentItem(lvwStat->topLevelItem(st.GameIndex));
    }
    LoadDoneMarks();
    ShowScreenshots();
    ShowHallOfFame();
    // On the list, also when the user left the window from Play Now the last time: the next
    // Space would have started the game.
    state::GiveKeyboardFocus(lvwStat);
}

void TfrmStat::LoadDoneMarks()
{
    // marks is indexed for every row, so the vector read must hold at least as many entries as the
    // row count passed. A row stays unticked when its entry is false.
    const std::vector<bool> marks =
        levels::LoadDoneMarks(DoneMarksPath(), lvwStat->topLevelItemCount());
    for (int row = 0; row < lvwStat->topLevelItemCount(); ++row)
    {
        if (marks[static_cast<size_t>(row)])
            lvwStat->topLevelItem(row)->setCheckState(kDone, Qt::Checked);
    }
}

std::vector<bool> TfrmStat::DoneMarks() const
{
    std::vector<bool> marks;
    for (int row = 0; row < lvwStat->topLevelItemCount(); ++row)
        marks.push_back(lvwStat->topLevelItem(row)->checkState(kDone) == Qt::Checked);
    return marks;
}

void TfrmStat::SaveDoneMarks()
{
    levels::SaveDoneMarks(DoneMarksPath(), DoneMarks());
}

void TfrmStat::ShowHallOfFame()
{
    const int row = SelectedRow();
    // With no current row, the hall of fame is left as it was, not cleared.
    if (row < 0)
        return;
    lvwHOF->Clear();
    const auto entries = ReadHallOfFame(HallOfFamePathOf(row));
    // The list is cleared before reading, so a game without a readable hall of fame shows an empty
    // list rather than the previous game's.
    if (!entries)
        return;
    QStringList lines;
    for (size_t k = 0; k < entries->size(); ++k)
        lines << HallOfFameLine(static_cast<int>(k), (*entries)[k]);
    lvwHOF->Items()->SetQStringList(lines);
}

void TfrmStat::ShowScreenshots()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QStringList files = ScreenshotFiles(row);
    // Files are taken relative to the row's capture folder, joined with a backslash. The first two
    // names go to the two previews, and a preview without a file is cleared: one file leaves
    // imgShot2 blank.
    const QString folder = CaptureFolderOf(row) + "\\";
    QLabel* previews[] = {imgShot1, imgShot2};
    for (int k = 0; k < 2; ++k)
    {
        if (k < files.size())
            platform::picture::ShowFile(previews[k], folder + files[k]);
        else
            previews[k]->clear();
    }
}

void TfrmStat::lvwStatClick()
{
    ShowScreenshots();
    ShowHallOfFame();
}

bool TfrmStat::DoneMarksSavedOrGivenUp()
{
    // An empty optional means the save went through; otherwise its text opens the question.
    const std::optional<QString> error = platform::CaughtError([this] { SaveDoneMarks(); });
    // A "done.dat" that cannot be written must not keep the window open for good.
    return !error ||
           platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                       *error + "\r\rClose without saving the done marks?") ==
               platform::dialogs::Answer::Yes;
}

void TfrmStat::btnRunGameClick()
{
    if (!DoneMarksSavedOrGivenUp())
        return;
    state::SharedState& st = state::shared();
    st.DialogResult = "RUN";
    // SelectedRow is stored as it is, -1 when no row is current.
    st.DialogIndex = SelectedRow();
    QDialog::accept();
}

void TfrmStat::btnGotoClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The row is checked before saving, so Select Only with nothing chosen neither saves nor
    // closes.
    if (!DoneMarksSavedOrGivenUp())
        return;
    state::SharedState& st = state::shared();
    st.DialogIndex = row;
    st.DialogResult = "SELECT";
    QDialog::accept();
}

void TfrmStat::btnCloseClick()
{
    // QDialog::reject rather than the override, so closing does not loop back into btnCloseClick;
    // when the user chooses to stay, the dialog remains open.
    if (DoneMarksSavedOrGivenUp())
        QDialog::reject();
}

void TfrmStat::btnCertiClick()
{
    if (TfrmCerti* certi = state::windows().frmCerti)
        certi->exec();
}

void TfrmStat::reject()
{
    // Esc and the close box come here, so they run the same save and question as Cancel, wrapped
    // in Guarded as the slots are.
    platform::Guarded([this] { btnCloseClick(); });
}

bool TfrmStat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwStat && state::IsEnterKeyPress(event))
    {
        platform::Guarded([this] { btnRunGameClick(); });
        // Returning true consumes the key, so it goes no further than this handler.
        return true;
    }
    return state::ActivatedDialog::eventFilter(watched, event);
}

int TfrmStat::SelectedRow() const
{
    QTreeWidgetItem* item = lvwStat->currentItem();
    // The top-level index of the current item is the game index, since the list holds one flat row
    // per game.
    return item ? lvwStat->indexOfTopLevelItem(item) : -1;
}

} // namespace levels
