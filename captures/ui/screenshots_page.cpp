#include "captures/ui/screenshots_page.h"

#include "captures/capture_folders.h"
#include "captures/screenshot_files.h"
#include "captures/ui/frm_browser.h"
#include "captures/ui/screenshot_routines.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/delete_question.h"
#include "state/formatting.h"
#include "state/main_window.h"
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

namespace captures {

ScreenshotsPage::ScreenshotsPage(state::SharedState& shared, state::MainWindow& main_window,
                                 QWidget* parent)
    : QWidget(parent), m_shared(shared), m_main_window(main_window)
{
    setObjectName("ScreenshotsPage");
    cmbName2 = state::MakeComboBox(this, "cmbName2", {}, QRect(8, 8, 355, 24));
    fileList = state::MakeListBox(this, "fileList", {}, QRect(8, 40, 355, 108));
    fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    imgView = state::MakeLabel(this, "imgView", {}, QRect(25, 154, 320, 200));
    imgView->setScaledContents(true);
    imgView->setFrameShape(QFrame::Box);

    btnDelete = state::MakeButton(this, "btnDelete", "Delete", QRect(8, 362, 115, 28));
    btbBlowser = state::MakeButton(this, "btbBlowser", "Browse", QRect(128, 362, 115, 28));
    btnRunAlbum = state::MakeButton(this, "btnRunAlbum", "Album", QRect(248, 362, 115, 28));
    btnSelectAll = state::MakeButton(this, "btnSelectAll", "Select all", QRect(8, 394, 115, 28));
    btnUnselectall =
        state::MakeButton(this, "btnUnselectall", "Unselect all", QRect(128, 394, 115, 28));
    btnOpenSShotsFolder =
        state::MakeButton(this, "btnOpenSShotsFolder", "Open Folder", QRect(248, 394, 115, 28));
    btnSelect2 = state::MakeButton(this, "btnSelect2", "Select", QRect(8, 8, 60, 24));
    btnSelect2->hide();

    connect(cmbName2, &QComboBox::activated, this,
            platform::GuardedSlot(this, &ScreenshotsPage::cmbName2Click));
    // The preview follows the row the list shows as chosen, by a key as by a click: Delete acts
    // on the selected rows, so a current row the keyboard left unselected previews nothing.
    state::OnShownRowChange(fileList, [this] { platform::Guarded([this] { fileList_Click(); }); });
    ConnectClick(btnSelect2, &ScreenshotsPage::btnSelect2Click);
    ConnectClick(btnDelete, &ScreenshotsPage::btnDeleteClick);
    ConnectClick(btbBlowser, &ScreenshotsPage::btbBlowserClick);
    ConnectClick(btnRunAlbum, &ScreenshotsPage::btnRunAlbumClick);
    ConnectClick(btnSelectAll, &ScreenshotsPage::btnSelectAllClick);
    ConnectClick(btnUnselectall, &ScreenshotsPage::btnUnselectallClick);
    ConnectClick(btnOpenSShotsFolder, &ScreenshotsPage::btnOpenSShotsFolderClick);

    m_chosen = new state::ChoiceAtPress<ChosenFiles>(fileList, [this] {
        return ChosenFiles{cmbName2->currentIndex(), state::SelectedRowTexts(fileList)};
    });
    m_chosen->Watch(btnDelete);
}

void ScreenshotsPage::ConnectClick(QPushButton* button, void (ScreenshotsPage::*handler)())
{
    connect(button, &QPushButton::clicked, this, platform::GuardedSlot(this, handler));
}

void ScreenshotsPage::SetGames(const QStringList& texts)
{
    state::SetComboItems(cmbName2, texts);
}

void ScreenshotsPage::ResetSelection()
{
    m_chosen->Replacing();
    cmbName2->setCurrentIndex(cmbName2->count() > 0 ? 0 : -1);
    btnSelect2Click();
}

QString ScreenshotsPage::ScreenshotFolder() const
{
    return CaptureFolder(m_shared, cmbName2->currentIndex());
}

void ScreenshotsPage::ClearPreview()
{
    imgView->clear();
}

void ScreenshotsPage::btnSelect2Click()
{
    if (m_shared.WindowsMajorVersion < 5)
        return;
    ClearPreview();
    LoadScreenshotList();
    {
        // The selection is the reload's own; the row-click handler does not run for it.
        const QSignalBlocker quiet(fileList);
        if (fileList->count() > 0)
        {
            fileList->setCurrentRow(fileList->count() - 1);
        }
        else
        {
            fileList->clearSelection();
            fileList->setCurrentRow(-1);
        }
    }
    ShowSelectedScreenshot();
    // A hidden page's list cannot take the focus; the reload goes on without it.
    if (fileList->isVisible())
        fileList->setFocus();
}

void ScreenshotsPage::tabScreenshotShow()
{
    btnSelect2Click();
}

void ScreenshotsPage::cmbName2Click()
{
    btnSelect2Click();
}

void ScreenshotsPage::LoadScreenshotList()
{
    if (m_shared.WindowsMajorVersion <= 4)
        return;
    const QString folder = ScreenshotFolder();
    const QSignalBlocker quiet(fileList);
    fileList->clear();
    fileList->addItems(ListScreenshots(folder));
    fileList->setToolTip(folder.isEmpty() ? QString() : platform::fs::Resolve(folder));
}

bool ScreenshotsPage::ShowSelectedScreenshot()
{
    const int row = state::ShownRow(fileList);
    if (row < 0)
    {
        ClearPreview();
        const QString folder = ScreenshotFolder();
        fileList->setToolTip(folder.isEmpty() ? QString() : platform::fs::Resolve(folder));
        return true;
    }
    const QString name = fileList->item(row)->text();
    const std::optional<QString> path = platform::fs::ListedChild(ScreenshotFolder(), name);
    if (!path || !LoadPngIntoImage(*path, imgView))
    {
        ClearPreview();
        fileList->setToolTip("Cannot show " + ShownPath(ScreenshotFolder(), name) +
                             ": the file is gone or is not a PNG picture.");
        return false;
    }
    fileList->setToolTip(state::FileSizeText(*path, 1) + " -- " + state::FileDateText(*path));
    return true;
}

void ScreenshotsPage::fileList_Click()
{
    // Only a row the user chose is reported; the reload previews quietly, since a message box
    // there would come back with every activation of the main window.
    if (!ShowSelectedScreenshot())
        platform::dialogs::ShowMessage(fileList->toolTip());
}

QStringList ScreenshotsPage::ShowChosen(const ChosenFiles& chosen)
{
    if (cmbName2->currentIndex() != chosen.game)
    {
        cmbName2->setCurrentIndex(chosen.game);
        btnSelect2Click();
    }
    QStringList shown;
    {
        // Previewed quietly, as the reload does: the question comes next.
        const QSignalBlocker quiet(fileList);
        shown = state::SelectRowTexts(fileList, chosen.names);
    }
    ShowSelectedScreenshot();
    return shown;
}

void ScreenshotsPage::btnDeleteClick()
{
    // Names, not rows, across the question: the main window's activation after it fills the
    // list anew.
    const ChosenFiles chosen = m_chosen->Take();
    const QStringList names = ShowChosen(chosen);
    if (names.isEmpty())
        return;
    // The box covers the list: the question names the screenshots (their companions go with them)
    // and their game.
    if (platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                    state::DeleteQuestion(m_shared.Msg[state::kAreYouSureToDelete],
                                                          names,
                                                          cmbName2->itemText(chosen.game))) !=
        platform::dialogs::Answer::Yes)
    {
        return;
    }
    const QString folder = CaptureFolder(m_shared, chosen.game);
    const bool listed = cmbName2->currentIndex() == chosen.game;
    QStringList left;
    for (const QString& name : names)
    {
        const ScreenshotDeletion deletion = DeleteScreenshotFiles(folder, name);
        left += deletion.Left;
        // A screenshot whose file is still there keeps its row.
        if (deletion.ScreenshotGone && listed)
            state::RemoveRowTexts(fileList, {name});
        ClearPreview();
    }
    // The rows that went took the current row along: a row still selected there (its file could
    // not go) is shown as chosen, else nothing.
    if (listed)
        ShowSelectedScreenshot();
    if (!left.isEmpty())
        platform::dialogs::ShowMessage(DeletionFailedText(left));
}

void ScreenshotsPage::btnSelectAllClick()
{
    SetAllListItemsSelected("SELECT", fileList);
}

void ScreenshotsPage::btnUnselectallClick()
{
    SetAllListItemsSelected("UNSELECT", fileList);
}

void ScreenshotsPage::btbBlowserClick()
{
    if (fileList->count() < 1)
    {
        platform::dialogs::ShowMessage(m_shared.Msg[state::kNoScreenshot]);
        return;
    }
    QStringList names;
    for (int row = 0; row < fileList->count(); ++row)
        names.append(fileList->item(row)->text());
    TfrmBrowser browser(m_main_window.Widget());
    browser.SetScreenshots(ScreenshotFolder(), names);
    browser.exec();
}

void ScreenshotsPage::btnOpenSShotsFolderClick()
{
    const QString folder = ScreenshotFolder();
    if (folder.isEmpty())
        return;
    const platform::Result opened = platform::process::OpenDocument(folder);
    if (!opened.Ok)
        platform::dialogs::ShowMessage(opened.Message);
}

} // namespace captures
