/*
 * Builds the Info page: a game combo box above three tabs, each holding a list of document files
 * and a View button. Reload uses the combo's index into LIni.GameFolder to read that game's three
 * document folders into the lists. OpenInfoRow joins the same folder with the selected row's text
 * and opens the file. The tab index 0, 1 or 2 ties together a list, its folder group and its open
 * handler.
 */
#include "launcher/ui/info_page.h"

#include "launcher/info_documents.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"
#include "state/ui/enter_key.h"
#include "state/ui/widget_factory.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace launcher {

namespace {

// Page 0 maps to Manual and page 1 to Review; any other page maps to Etc.
InfoGroup GroupOf(int page)
{
    return page == 0 ? InfoGroup::Manual : page == 1 ? InfoGroup::Review : InfoGroup::Etc;
}

} // namespace

TInfoPage::TInfoPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("TabSheet9");
    cmbName3 = state::MakeComboBox(this, "cmbName3", {}, {8, 8, 355, 24});
    // activated fires only on a user's pick, not on setCurrentIndex, which is why ResetSelection
    // calls Reload itself.
    connect(cmbName3, &QComboBox::activated, this, platform::GuardedSlot(this, &TInfoPage::Reload));

    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName("PageControl2");
    PageControl2->setGeometry(8, 40, 355, 390);

    // Holds references to the member pointers, so the loop below stores each new list and button
    // into its own field.
    struct Group
    {
        QListWidget*& list;
        QPushButton*& view;
        const char* list_name;
        const char* view_name;
        const char* caption;
    };
    const Group groups[] = {
        {fileManual, btnManualView, "fileManual", "btnManualView", "Manual"},
        {fileReview, btnReviewView, "fileReview", "btnReviewView", "Review"},
        {fileEtc, btnEtcView, "fileEtc", "btnEtcView", "Etc"},
    };
    // The loop index is captured by the open lambda. It must match the order of the lists in
    // Reload and OpenInfoRow.
    for (int page = 0; page < 3; ++page)
    {
        const Group& group = groups[page];
        auto* tab = new QWidget;
        PageControl2->addTab(tab, group.caption);
        group.list = state::MakeListBox(tab, group.list_name, {}, {6, 6, 335, 310});
        group.view = state::MakeButton(tab, group.view_name, "View", {6, 322, 90, 26});
        // A double click on a row, Enter on it and the View button open the row
        // (fileManualDblClick, ...).
        const auto open = [this, page] { platform::Guarded([this, page] { OpenInfoRow(page); }); };
        connect(group.list, &QListWidget::itemDoubleClicked, this, open);
        state::OnEnterKey(group.list, open);
        connect(group.view, &QPushButton::clicked, this, open);
    }

    btnSelect3 = state::MakeButton(this, "btnSelect3", "Select");
    btnSelect3->hide();
    connect(btnSelect3, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TInfoPage::Reload));
}

void TInfoPage::SetGames(const QStringList& texts)
{
    state::SetComboItems(cmbName3, texts);
}

void TInfoPage::ResetSelection()
{
    cmbName3->setCurrentIndex(cmbName3->count() > 0 ? 0 : -1);
    Reload();
}

void TInfoPage::Reload()
{
    const state::SharedState& state = state::shared();
    const int game = cmbName3->currentIndex();
    // An index outside GameFolder (no game chosen, or fewer folders than games) leaves all three
    // lists empty instead of reading past the vector.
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
        // Selecting row 0 lets Enter or View open a document without a click first.
        if (list->count() > 0)
            list->setCurrentRow(0);
    }
}

void TInfoPage::OpenInfoRow(int page)
{
    QListWidget* lists[] = {fileManual, fileReview, fileEtc};
    QListWidget* list = lists[page];
    const state::SharedState& state = state::shared();
    const int game = cmbName3->currentIndex();
    // Nothing happens when there is no selected row or the game index is outside GameFolder; the
    // index is checked the same way as in Reload.
    if (!list->currentItem() || game < 0 || game >= int(state.LIni.GameFolder.size()))
        return;
    const QString name = list->currentItem()->text();
    // The folder is rebuilt from the current game rather than kept, so it matches what Reload
    // listed for that game.
    const QString path =
        InfoFolder(state.PackDir, state.LIni.GameFolder[game], GroupOf(page)) + name;
    // Refused, missing, or no program on the desktop for it: the message says which.
    QString message;
    if (OpenInfoDocument(path, &message) != OpenOutcome::Opened)
        platform::dialogs::ShowMessage(message);
}

} // namespace launcher
