/*
 * Builds the Replays page: a tab widget with an Automatic and a Custom sub-page, each holding a
 * list with size and date panels, and Play, Delete and Copy buttons below. ListReplays fills both
 * lists from the replay folder of the shared GameIndex and records that folder and game in
 * m_folder and m_game. Delete and Copy act on the ChosenReplay that m_chosen captured when the
 * button was pressed; ShowChosen puts that sub-page and row back before any question. Later
 * handlers compare the chosen folder with m_folder to notice lists reread from elsewhere in the
 * meantime. Copy ends by rereading the lists and selecting the new copy in the Custom list.
 */
#include "captures/ui/replays_page.h"

#include "captures/capture_folders.h"
#include "captures/replay_files.h"
#include "captures/screenshot_files.h"
#include "captures/typed_file_name.h"
#include "captures/ui/file_size_and_date.h"
#include "platform/fs.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/delete_question.h"
#include "state/main_window.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/list_choice.h"
#include "state/ui/list_rows.h"
#include "state/ui/widget_factory.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace captures {

ReplaysPage::ReplaysPage(state::SharedState& shared, state::MainWindow& main_window,
                         QWidget* parent)
    : QWidget(parent), m_shared(shared), m_main_window(main_window)
{
    setObjectName("ReplaysPage");
    pagMovie = new QTabWidget(this);
    pagMovie->setObjectName("pagMovie");
    pagMovie->setGeometry(8, 8, 355, 360);
    tabMovieAuto = state::MakePage(pagMovie, "tabMovieAuto", "Automatic");
    tabMovieCus = state::MakePage(pagMovie, "tabMovieCus", "Custom");

    // Both sub-pages get the same layout; the list and the two value panels come back through the
    // reference parameters so the members are set.
    auto build_sub_page = [](QWidget* page, const char* list_name, const char* size_name,
                             const char* date_name, QListWidget*& list, QLabel*& size,
                             QLabel*& date) {
        list = state::MakeListBox(page, list_name, {}, QRect(6, 6, 337, 260));
        // The caption panels are made without names and are not kept; only the value panels are
        // stored.
        state::MakeSunkenPanel(page, nullptr, "Size", QRect(6, 274, 60, 22));
        size = state::MakeSunkenPanel(page, size_name, {}, QRect(70, 274, 273, 22));
        state::MakeSunkenPanel(page, nullptr, "Date", QRect(6, 300, 60, 22));
        date = state::MakeSunkenPanel(page, date_name, {}, QRect(70, 300, 273, 22));
    };
    build_sub_page(tabMovieAuto, "fileMovie", "panAutoSize", "panAutoDate", fileMovie, panAutoSize,
                   panAutoDate);
    build_sub_page(tabMovieCus, "fileMovie2", "panCusSize", "panCusDate", fileMovie2, panCusSize,
                   panCusDate);

    btnMovieView = state::MakeButton(this, "btnMovieView", "Play", QRect(8, 376, 115, 28));
    btnMovieDelete = state::MakeButton(this, "btnMovieDelete", "Delete", QRect(128, 376, 115, 28));
    btnRename = state::MakeButton(this, "btnRename", "Copy", QRect(248, 376, 115, 28));

    // currentRowChanged fires for key moves as well as clicks, so the panels follow the current
    // row whichever way it changes.
    connect(fileMovie, &QListWidget::currentRowChanged, this,
            platform::GuardedSlot(this, &ReplaysPage::fileMovieClick));
    connect(fileMovie2, &QListWidget::currentRowChanged, this,
            platform::GuardedSlot(this, &ReplaysPage::fileMovie2Click));
    for (QListWidget* list : {fileMovie, fileMovie2})
    {
        connect(list, &QListWidget::itemDoubleClicked, this,
                platform::GuardedSlot(this, &ReplaysPage::btnMovieViewClick));
        // The row whose size and date show is the one Play, Delete and Copy take, and Enter on it
        // plays as a double click does.
        state::KeepCurrentRowSelected(list);
        state::OnEnterOnRow(list, [this] { platform::Guarded([this] { btnMovieViewClick(); }); });
    }
    // Any tab that is not tabMovieAuto is treated as Custom, which disables Copy.
    connect(pagMovie, &QTabWidget::currentChanged, this, [this](int index) {
        if (pagMovie->widget(index) == tabMovieAuto)
            platform::Guarded([this] { tabMovieAutoShow(); });
        else
            platform::Guarded([this] { tabMovieCusShow(); });
    });
    ConnectClick(btnMovieView, &ReplaysPage::btnMovieViewClick);
    ConnectClick(btnMovieDelete, &ReplaysPage::btnMovieDeleteClick);
    ConnectClick(btnRename, &ReplaysPage::btnRenameClick);

    // The capture takes the first selected row of the visible sub-page together with the folder
    // and game name as listed. With no selection the name is empty, which ShowChosen rejects.
    m_chosen = new state::ChoiceAtPress<ChosenReplay>(pagMovie, [this] {
        return ChosenReplay{pagMovie->currentWidget(), m_folder, GameName(),
                            state::SelectedRowTexts(VisibleSubPage().list).value(0)};
    });
    m_chosen->Watch(btnMovieDelete);
    m_chosen->Watch(btnRename);
}

void ReplaysPage::ConnectClick(QPushButton* button, void (ReplaysPage::*handler)())
{
    connect(button, &QPushButton::clicked, this, platform::GuardedSlot(this, handler));
}

void ReplaysPage::ListReplays()
{
    // m_game is set together with m_folder so that GameName names the game of the folder just
    // read.
    m_game = m_shared.GameIndex;
    m_folder = captures::ReplayFolder(m_shared, m_game);
    const TReplayLists lists = captures::ListReplays(m_folder);
    // The blockers keep clear and addItems from firing fileMovieClick and fileMovie2Click while
    // the rows are replaced.
    const QSignalBlocker quiet_automatic(fileMovie);
    const QSignalBlocker quiet_custom(fileMovie2);
    fileMovie->clear();
    fileMovie->addItems(lists.Automatic);
    fileMovie2->clear();
    fileMovie2->addItems(lists.Custom);
    // No row is chosen in the lists read anew: no replay's size and date stay beside them.
    for (QLabel* panel : {panAutoSize, panAutoDate, panCusSize, panCusDate})
        panel->clear();
}

QString ReplaysPage::GameName() const
{
    const std::vector<QString>& names = m_shared.LIni.GameName;
    // m_game is -1 until the first ListReplays, and an index beyond GameName also gives an empty
    // name rather than an out-of-range read.
    return m_game >= 0 && m_game < static_cast<int>(names.size()) ? names[std::size_t(m_game)]
                                                                  : QString();
}

ReplaysPage::SubPage ReplaysPage::SubPageOf(const QWidget* sub_page) const
{
    // Anything other than tabMovieCus, including a null widget, maps to the Automatic sub-page.
    if (sub_page == tabMovieCus)
        return {fileMovie2, panCusSize, panCusDate};
    return {fileMovie, panAutoSize, panAutoDate};
}

ReplaysPage::SubPage ReplaysPage::VisibleSubPage() const
{
    return SubPageOf(pagMovie->currentWidget());
}

void ReplaysPage::ShowSizeAndDate(const SubPage& page)
{
    QListWidgetItem* row = page.list->currentItem();
    // With no current row the panels keep their text; callers that empty a list clear the panels
    // themselves.
    if (!row)
        return;
    ShowFileSizeAndDate(page.size, page.date, m_folder, row->text());
}

bool ReplaysPage::ShowChosen(const ChosenReplay& chosen)
{
    // A different folder means the lists were reread from another folder after the press, so the
    // chosen name may not refer to the file that was seen.
    if (chosen.name.isEmpty() || chosen.folder != m_folder)
        return false;
    pagMovie->setCurrentWidget(chosen.sub_page);
    // SelectRowTexts gives back the names it selected; an empty result means the replay is no
    // longer listed.
    return !state::SelectRowTexts(SubPageOf(chosen.sub_page).list, {chosen.name}).isEmpty();
}

void ReplaysPage::tabMovieShow()
{
    m_shared.ReplayMode = 1;
}

void ReplaysPage::tabMovieAutoShow()
{
    btnRename->setEnabled(true);
}

void ReplaysPage::tabMovieCusShow()
{
    btnRename->setEnabled(false);
}

void ReplaysPage::fileMovieClick()
{
    ShowSizeAndDate({fileMovie, panAutoSize, panAutoDate});
}

void ReplaysPage::fileMovie2Click()
{
    ShowSizeAndDate({fileMovie2, panCusSize, panCusDate});
}

void ReplaysPage::btnMovieViewClick()
{
    // With no row shown as chosen on the visible sub-page, Play does nothing.
    if (state::ShownRow(VisibleSubPage().list) < 0)
        return;
    // The game's own menu plays the replay; Play only skips the start-up dialog.
    m_shared.ReplayMode = 1;
    m_main_window.btnRunClick();
}

void ReplaysPage::btnMovieDeleteClick()
{
    // The name, not the row, across the question.
    const ChosenReplay chosen = m_chosen->Take();
    if (!ShowChosen(chosen))
        return;
    // The sub-page is taken from the choice, not from the visible tab.
    const SubPage page = SubPageOf(chosen.sub_page);
    // The page shows no game: the question names it beside the replay.
    const QString text =
        state::DeleteQuestion(m_shared.Msg[state::kAreYouSureToDelete], {chosen.name}, chosen.game);
    if (platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(), text) !=
        platform::dialogs::Answer::Yes)
    {
        return;
    }
    const std::optional<QString> path = platform::fs::ListedChild(chosen.folder, chosen.name);
    // A name that ListedChild cannot find counts as not deleted.
    const bool gone = path && DeleteCaptureFile(*path);
    // The lists may have been reread during the question; the row is removed only while they still
    // show the folder that was asked about.
    if (gone && m_folder == chosen.folder)
    {
        state::RemoveRowTexts(page.list, {chosen.name});
        // No row is chosen once the chosen one has gone, as the emptied panels show.
        const QSignalBlocker quiet(page.list);
        page.list->setCurrentRow(-1);
    }
    // The panels are emptied whether or not the file went.
    page.size->clear();
    page.date->clear();
    if (!gone)
        platform::dialogs::ShowMessage(DeletionFailedText({ShownPath(chosen.folder, chosen.name)}));
}

void ReplaysPage::btnRenameClick()
{
    const ChosenReplay chosen = m_chosen->Take();
    // Copy works only from an Automatic replay, judged by the sub-page captured at the press.
    if (chosen.sub_page != tabMovieAuto || !ShowChosen(chosen))
        return;
    const QString folder = chosen.folder;
    const QString old_name = chosen.name;
    const QString title = platform::dialogs::ApplicationTitle();
    // A cancelled box answers its default, the old name, and so does nothing.
    const QString answer =
        platform::dialogs::InputBox(title, m_shared.Msg[state::kEnterNewVideoName], old_name)
            .value_or(old_name);
    // Only Copy and a confirmed AskOverwrite go on to CopyReplay; every other step returns, most
    // of them after a message.
    const ReplayCopyPlan plan = PlanReplayCopy(folder, old_name, answer);
    switch (plan.Step)
    {
    case ReplayCopyStep::Nothing:
        return;
    case ReplayCopyStep::TooLong:
        platform::dialogs::ShowMessage(m_shared.Msg[state::kFileNameTooLong]);
        return;
    case ReplayCopyStep::InvalidName:
        platform::dialogs::ShowMessage(m_shared.Msg[state::kFileNameInvalid]);
        return;
    case ReplayCopyStep::SameFile:
        platform::dialogs::ShowMessage(m_shared.Msg[state::kRenamingFailed]);
        return;
    case ReplayCopyStep::AskOverwrite:
        if (platform::dialogs::AskYesNo(title, m_shared.Msg[state::kAreYouSureToOverwrite] + " " +
                                                   plan.Target + "?") !=
            platform::dialogs::Answer::Yes)
        {
            return;
        }
        break;
    case ReplayCopyStep::Copy:
        break;
    }
    // On failure the lists are not reread and stay as they were.
    if (!CopyReplay(folder, old_name, plan.Target))
    {
        platform::dialogs::ShowMessage(m_shared.Msg[state::kRenamingFailed]);
        return;
    }
    // The reread follows the current GameIndex and empties the panels.
    ListReplays();
    const QList<QListWidgetItem*> found =
        fileMovie2->findItems(AsciiUpperCase(plan.Target), Qt::MatchExactly);
    if (found.isEmpty())
        return;
    pagMovie->setCurrentWidget(tabMovieCus);
    // No blocker is active here, so the row change runs fileMovie2Click and shows the copy's size
    // and date.
    fileMovie2->setCurrentItem(found.first());
}

} // namespace captures
