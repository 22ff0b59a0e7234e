/*
 * Builds the Videos page's controls at fixed positions and connects each to a guarded handler.
 * Every refresh goes through RefreshVideoList, which re-lists the chosen game's capture folder,
 * makes the last row current with signals blocked, and then shows that row's size and date by
 * calling fileVideoClick itself. Rename and Delete do not read the list when they run: m_chosen
 * keeps the game and the selected names from the moment the button was pressed, and ShowChosen
 * restores that game and selection before any question. Play and both folder buttons hand paths to
 * the desktop opener through Open, which shows a message on failure.
 */
#include "captures/ui/videos_page.h"

#include "captures/capture_folders.h"
#include "captures/screenshot_files.h"
#include "captures/ui/file_size_and_date.h"
#include "captures/video_files.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/delete_question.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/list_choice.h"
#include "state/ui/list_rows.h"
#include "state/ui/widget_factory.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace captures {

VideosPage::VideosPage(state::SharedState& shared, QWidget* parent)
    : QWidget(parent), m_shared(shared)
{
    setObjectName("VideosPage");
    cmbName4 = state::MakeComboBox(this, "cmbName4", {}, QRect(8, 8, 355, 24));
    pagVideo = new QTabWidget(this);
    pagVideo->setObjectName("pagVideo");
    pagVideo->setGeometry(8, 40, 355, 300);
    QWidget* recorded = state::MakePage(pagVideo, "tabVideoRecorded", "DOSBox Recorded Videos");
    fileVideo = state::MakeListBox(recorded, "fileVideo", {}, QRect(6, 6, 337, 200));
    state::MakeSunkenPanel(recorded, nullptr, "Size", QRect(6, 214, 60, 22));
    panFileSize = state::MakeSunkenPanel(recorded, "panFileSize", {}, QRect(70, 214, 243, 22));
    state::MakeSunkenPanel(recorded, nullptr, "Date", QRect(6, 240, 60, 22));
    panFileDateTime =
        state::MakeSunkenPanel(recorded, "panFileDateTime", {}, QRect(70, 240, 243, 22));
    SpeedButton1 = new QToolButton(recorded);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setGeometry(317, 214, 26, 48);
    state::SetStandardIconWhenShown(SpeedButton1, QStyle::SP_DirOpenIcon);
    SpeedButton1->setToolTip("Open Folder");

    btnVideoView = state::MakeButton(this, "btnVideoView", "Play", QRect(8, 348, 85, 28));
    btnVideoRename = state::MakeButton(this, "btnVideoRename", "Rename", QRect(98, 348, 85, 28));
    btnVideoDelete = state::MakeButton(this, "btnVideoDelete", "Delete", QRect(188, 348, 85, 28));
    btnOpenFolder =
        state::MakeButton(this, "btnOpenFolder", "Open Folder", QRect(278, 348, 85, 28));
    // Hidden at once, so the user never clicks it; Reload calls btnSelect4Click directly.
    btnSelect4 = state::MakeButton(this, "btnSelect4", "Select", QRect(8, 8, 60, 24));
    btnSelect4->hide();

    // Qt emits activated only for a choice the user makes. The setCurrentIndex calls in
    // ResetSelection and ShowChosen therefore fire nothing, and those two refill the list
    // themselves.
    connect(cmbName4, &QComboBox::activated, this,
            platform::GuardedSlot(this, &VideosPage::cmbName4Click));
    // Keyboard moves update the panels as clicks do. RefreshVideoList blocks this signal while it
    // refills, then calls fileVideoClick once.
    connect(fileVideo, &QListWidget::currentRowChanged, this,
            platform::GuardedSlot(this, &VideosPage::fileVideoClick));
    connect(fileVideo, &QListWidget::itemDoubleClicked, this,
            platform::GuardedSlot(this, &VideosPage::btnVideoViewClick));
    // The row whose size and date show is the one Play, Rename and Delete take, and Enter on it
    // plays it as a double click does.
    state::KeepCurrentRowSelected(fileVideo);
    state::OnEnterOnRow(fileVideo, [this] { platform::Guarded([this] { btnVideoViewClick(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this,
            platform::GuardedSlot(this, &VideosPage::SpeedButton1Click));
    ConnectClick(btnSelect4, &VideosPage::btnSelect4Click);
    ConnectClick(btnVideoView, &VideosPage::btnVideoViewClick);
    ConnectClick(btnVideoRename, &VideosPage::btnVideoRenameClick);
    ConnectClick(btnVideoDelete, &VideosPage::btnVideoDeleteClick);
    ConnectClick(btnOpenFolder, &VideosPage::btnOpenFolderClick);

    // The snapshot pairs the combo's game index with the texts of the selected rows, so a later
    // refill cannot change which file is acted on. Only Rename and Delete are watched; Play uses
    // the shown row.
    m_chosen = new state::ChoiceAtPress<ChosenFiles>(fileVideo, [this] {
        return ChosenFiles{cmbName4->currentIndex(), state::SelectedRowTexts(fileVideo)};
    });
    m_chosen->Watch(btnVideoRename);
    m_chosen->Watch(btnVideoDelete);
}

void VideosPage::ConnectClick(QPushButton* button, void (VideosPage::*handler)())
{
    connect(button, &QPushButton::clicked, this, platform::GuardedSlot(this, handler));
}

void VideosPage::SetGames(const QStringList& texts)
{
    state::SetComboItems(cmbName4, texts);
}

void VideosPage::ResetSelection()
{
    // m_chosen is told before the index change and the refill. With no games the index becomes -1,
    // VideoFolder is empty, and the list comes out empty.
    m_chosen->Replacing();
    cmbName4->setCurrentIndex(cmbName4->count() > 0 ? 0 : -1);
    btnSelect4Click();
}

QString VideosPage::VideoFolder() const
{
    return CaptureFolder(m_shared, cmbName4->currentIndex());
}

void VideosPage::Open(const QString& path)
{
    const platform::Result opened = platform::process::OpenDocument(path);
    if (!opened.Ok)
        platform::dialogs::ShowMessage(opened.Message);
}

void VideosPage::ClearSizeAndDate()
{
    panFileSize->clear();
    panFileDateTime->clear();
}

void VideosPage::RefreshVideoList()
{
    // Both panels empty first, so an empty list shows no date of a video that was there.
    ClearSizeAndDate();
    {
        // Without the blocker, clear and setCurrentRow would each emit currentRowChanged in the
        // middle of the refill. For example, 3 videos make row 2 current. An empty list sets row
        // -1, fileVideoClick then finds no item, and the panels stay cleared.
        const QSignalBlocker quiet(fileVideo);
        fileVideo->clear();
        fileVideo->addItems(ListVideos(VideoFolder()));
        fileVideo->setCurrentRow(fileVideo->count() - 1);
    }
    fileVideoClick();
}

void VideosPage::btnSelect4Click()
{
    RefreshVideoList();
}

void VideosPage::cmbName4Click()
{
    RefreshVideoList();
}

QStringList VideosPage::ShowChosen(const ChosenFiles& chosen)
{
    // The list is refilled only when the game differs; otherwise the rows on screen are reused.
    // Names that are no longer listed drop out of the result, and an empty result ends the caller.
    if (cmbName4->currentIndex() != chosen.game)
    {
        cmbName4->setCurrentIndex(chosen.game);
        RefreshVideoList();
    }
    return state::SelectRowTexts(fileVideo, chosen.names);
}

void VideosPage::fileVideoClick()
{
    // This is null on an empty list and after a deletion set the row to -1.
    QListWidgetItem* row = fileVideo->currentItem();
    if (!row)
        return;
    ShowFileSizeAndDate(panFileSize, panFileDateTime, VideoFolder(), row->text());
}

void VideosPage::btnVideoViewClick()
{
    // Play takes the shown row rather than the snapshot, so a double click or Enter acts on the
    // row at hand. A negative value means there is nothing to play.
    const int shown = state::ShownRow(fileVideo);
    if (shown < 0)
        return;
    const QListWidgetItem* row = fileVideo->item(shown);
    // The desktop's video player, never as a program: a video file may carry execute bits.
    if (const std::optional<QString> path = platform::fs::ListedChild(VideoFolder(), row->text()))
        Open(*path);
    else
        platform::dialogs::ShowMessage(ShownPath(VideoFolder(), row->text()) + " " +
                                       m_shared.Msg[state::kNotFound]);
}

void VideosPage::btnVideoRenameClick()
{
    const ChosenFiles chosen = m_chosen->Take();
    const QStringList names = ShowChosen(chosen);
    if (names.isEmpty())
        return;
    // The folder comes from the snapshot's game, not from whatever the combo shows now.
    const QString folder = CaptureFolder(m_shared, chosen.game);
    const QString old_name = names.first();
    // A cancelled box answers its default, the old name, which is refused as invalid.
    const QString answer =
        platform::dialogs::InputBox(platform::dialogs::ApplicationTitle(),
                                    m_shared.Msg[state::kEnterNewVideoName], old_name)
            .value_or(old_name);
    // For example, the answer "intro" plans "intro.avi", while "Intro.AVI" is kept as typed. A
    // cancelled box yields the old name, which the plan refuses.
    const VideoRenamePlan plan = PlanVideoRename(folder, old_name, answer);
    switch (plan.Step)
    {
    case VideoRenameStep::InvalidName:
        platform::dialogs::ShowMessage(m_shared.Msg[state::kFileNameInvalid]);
        return;
    case VideoRenameStep::Exists:
        platform::dialogs::ShowMessage(platform::fs::Resolve(folder + plan.Target) + " " +
                                       m_shared.Msg[state::kAlreadyExists]);
        return;
    case VideoRenameStep::Rename:
        break;
    }
    // A failure here covers a file of the target name that appeared after the plan was made, and
    // the video then keeps its old name.
    if (!RenameVideo(folder, old_name, plan.Target))
    {
        platform::dialogs::ShowMessage(m_shared.Msg[state::kRenamingFailed]);
        return;
    }
    // The refill makes the last row current, which is not necessarily the renamed video.
    RefreshVideoList();
}

void VideosPage::btnVideoDeleteClick()
{
    // Names, not rows, across the question: the main window's activation after it fills the
    // list anew.
    const ChosenFiles chosen = m_chosen->Take();
    const QStringList names = ShowChosen(chosen);
    if (names.isEmpty())
        return;
    // The box covers the list: the question names the video and its game.
    if (platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                    state::DeleteQuestion(m_shared.Msg[state::kAreYouSureToDelete],
                                                          {names.first()},
                                                          cmbName4->itemText(chosen.game))) !=
        platform::dialogs::Answer::Yes)
    {
        return;
    }
    // Only the first chosen name is asked about and deleted.
    const QString folder = CaptureFolder(m_shared, chosen.game);
    // A file that is no longer listed gives no path, so gone is false and the failure message
    // follows.
    const std::optional<QString> path = platform::fs::ListedChild(folder, names.first());
    const bool gone = path && DeleteCaptureFile(*path);
    // Rows are removed only while the combo still shows the chosen game; in every other case the
    // list is left for the next refresh.
    if (gone && cmbName4->currentIndex() == chosen.game)
    {
        state::RemoveRowTexts(fileVideo, names);
        // No row is chosen once the chosen one has gone, as the emptied panels show.
        const QSignalBlocker quiet(fileVideo);
        fileVideo->setCurrentRow(-1);
    }
    // Reached after any answered Yes, whether or not the deletion succeeded, so no stale size or
    // date remains.
    ClearSizeAndDate();
    if (!gone)
        platform::dialogs::ShowMessage(DeletionFailedText({ShownPath(folder, names.first())}));
}

void VideosPage::btnOpenFolderClick()
{
    // The folder is empty when no game is chosen, and then nothing is opened.
    const QString folder = VideoFolder();
    if (!folder.isEmpty())
        Open(folder);
}

void VideosPage::SpeedButton1Click()
{
    btnOpenFolderClick();
}

} // namespace captures
