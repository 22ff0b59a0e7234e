/*
 * Builds and runs the Info page. The game list moves onto the Info tab, above a tab control with
 * Manual, Review and Etc tabs, each holding a document list and a View button. Choosing a game
 * refills all three lists from that game's folders through btnSelect3Click. A double-click on a
 * row, or its View button, opens that tab's current row through OpenInfoRow. The home, video-tool
 * and user-bar handlers read only shared state, and the video-tool handler puts the launcher
 * folder back as the current folder.
 */
#include "launcher/ui/frm_main.h"

#include "launcher/info_documents.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace launcher {

// The Info page: each game's manuals, reviews and other documents, opened with the desktop's
// opener; and the web shortcuts and the sibling tool behind the Setup page's buttons.

namespace {

// Maps a tab index to its document group: 0 is Manual, 1 is Review, and any other index is Etc.
// The same order holds in the groups array and in both lists arrays below.
InfoGroup GroupOf(int page)
{
    return page == 0 ? InfoGroup::Manual : page == 1 ? InfoGroup::Review : InfoGroup::Etc;
}

} // namespace

void TfrmMain::BuildInfoPage()
{
    // A second call returns at once once the tab control exists, so the pages and their
    // connections are never built twice.
    if (PageControl2)
        return;
    // The game list was laid out on the hidden Help page; the lists live on the visible Info tab.
    cmbName3->setParent(TabSheet9);
    cmbName3->setGeometry(8, 8, 355, 24);
    cmbName3->show();
    connect(cmbName3, &QComboBox::activated, this,
            platform::GuardedSlot(this, &TfrmMain::cmbName3Change));

    PageControl2 = new QTabWidget(TabSheet9);
    PageControl2->setObjectName("PageControl2");
    PageControl2->setGeometry(8, 40, 355, 390);
    PageControl2->show();

    // The reference members let one loop create each tab's list and button and store them directly
    // into fileManual, btnManualView and the others.
    struct Group
    {
        QListWidget*& list;
        QPushButton*& view;
        const char* list_name;
        const char* view_name;
        const char* caption;
        void (TfrmMain::*open)();
    };
    const Group groups[] = {
        {fileManual, btnManualView, "fileManual", "btnManualView", "Manual",
         &TfrmMain::fileManualDblClick},
        {fileReview, btnReviewView, "fileReview", "btnReviewView", "Review",
         &TfrmMain::fileReviewDblClick},
        {fileEtc, btnEtcView, "fileEtc", "btnEtcView", "Etc", &TfrmMain::fileEtcDblClick},
    };
    for (const Group& group : groups)
    {
        auto* page = new QWidget;
        PageControl2->addTab(page, group.caption);
        group.list = new QListWidget(page);
        group.list->setObjectName(group.list_name);
        group.list->setGeometry(6, 6, 335, 310);
        group.view = new QPushButton("View", page);
        group.view->setObjectName(group.view_name);
        group.view->setGeometry(6, 322, 90, 26);
        group.view->setAutoDefault(false);
        // The member-function pointer is copied out so the lambda keeps its own copy, not a
        // reference into the local groups array that ends with this method.
        const auto open = group.open;
        connect(group.list, &QListWidget::itemDoubleClicked, this,
                [this, open] { platform::Guarded([this, open] { (this->*open)(); }); });
        ConnectClick(group.view, open);
    }

    // Select stays hidden; the lists are refilled from cmbName3Change, which calls the same
    // handler.
    btnSelect3 = new QPushButton("Select", TabSheet9);
    btnSelect3->setObjectName("btnSelect3");
    btnSelect3->hide();
    ConnectClick(btnSelect3, &TfrmMain::btnSelect3Click);
}

void TfrmMain::cmbName3Change()
{
    btnSelect3Click();
}

void TfrmMain::btnSelect3Click()
{
    // Before BuildInfoPage has run the lists do not exist, so there is nothing to fill.
    if (!PageControl2)
        return;
    const state::SharedState& state = state::shared();
    const int game = cmbName3->currentIndex();
    // An index of -1 (empty game list), or one past the pack's folders, leaves all three lists
    // cleared instead of indexing GameFolder.
    const bool known = game >= 0 && game < int(state.LIni.GameFolder.size());
    QListWidget* lists[] = {fileManual, fileReview, fileEtc};
    for (int page = 0; page < 3; ++page)
    {
        QListWidget* list = lists[page];
        list->clear();
        if (known)
        {
            list->addItems(ListInfoDocuments(
                InfoFolder(state.PackDir, state.LIni.GameFolder[game], GroupOf(page))));
        }
        // The first row becomes current so that View works without a click; an empty list has no
        // row to select.
        if (list->count() > 0)
            list->setCurrentRow(0);
    }
}

void TfrmMain::OpenInfoRow(int page)
{
    QListWidget* lists[] = {fileManual, fileReview, fileEtc};
    QListWidget* list = lists[page];
    const state::SharedState& state = state::shared();
    const int game = cmbName3->currentIndex();
    // Without a current row or a valid game, nothing opens and nothing is shown.
    if (!list->currentItem() || game < 0 || game >= int(state.LIni.GameFolder.size()))
        return;
    const QString name = list->currentItem()->text();
    const QString path =
        InfoFolder(state.PackDir, state.LIni.GameFolder[game], GroupOf(page)) + name;
    // Only a Refused outcome gets a message; any other outcome is left to OpenInfoDocument.
    if (OpenInfoDocument(path) == OpenOutcome::Refused)
    {
        platform::dialogs::ShowMessage("\"" + name +
                                       "\" is a program or a shortcut to something other "
                                       "than a web page; the launcher does not open it.");
    }
}

void TfrmMain::fileManualDblClick()
{
    OpenInfoRow(0);
}

void TfrmMain::fileReviewDblClick()
{
    OpenInfoRow(1);
}

void TfrmMain::fileEtcDblClick()
{
    OpenInfoRow(2);
}

void TfrmMain::btnHomeClick()
{
    const state::SharedState& state = state::shared();
    const QString shortcut =
        ForumShortcut(state.LIni.PackTitle, state.LanguageName, state.LauncherDir);
    // A missing shortcut is left to the pack, as the desktop would: no message.
    if (!shortcut.isEmpty())
        OpenWebShortcut(shortcut);
}

void TfrmMain::btnYoutubeClick()
{
    const state::SharedState& state = state::shared();
    const QString folder = state.RootDir + "reelvane\\";
    // A missing folder becomes an EInOutError that carries the resolved path, reported by the
    // guard the handler runs in.
    if (!platform::fs::DirExists(folder))
    {
        throw platform::EInOutError(
            QString("Cannot change to the folder \"%1\".").arg(platform::fs::Resolve(folder)));
    }
    // A Windows tool of the pack: without a native or Wine-runnable program nothing starts
    // (StartDetached resolves it as ResolveProgram does).
    platform::process::StartDetached(folder + "reelvane.exe", {}, folder);
    // Leaves the launcher folder as the current one after the start.
    platform::fs::SetCurrentDir(state.LauncherDir);
}

void TfrmMain::imgUserBarClick()
{
    // The shortcut is opened without the empty-name check that btnHomeClick makes.
    OpenWebShortcut(state::shared().LauncherDir + "zarvel.url");
}

} // namespace launcher
