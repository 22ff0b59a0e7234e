#include "captures/ui/frm_gag.h"

#include "captures/capture_folders.h"
#include "captures/screenshot_description.h"
#include "captures/screenshot_files.h"
#include "captures/ui/frm_open_project.h"
#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/picture_view.h"
#include "state/file_routines.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/list_choice.h"
#include "state/ui/widget_factory.h"
#include "state/ui/window_registry.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>

namespace captures {

namespace {

const QString kNewProject = "new.album";

// A memo's lines as the design's memo holds them: none for an empty memo.
QStringList MemoLines(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    return text.split(u'\n');
}

void SetAllSelected(QListWidget* list, bool selected)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(selected);
}

} // namespace

TfrmGag::TfrmGag(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmGag");
    setWindowTitle("Album Generator");
}

void TfrmGag::BuildControls()
{
    lblAll = state::MakeLabel(this, "lblAll", "", QRect(8, 4, 200, 20));
    lstAll = state::MakeListBox(this, "lstAll", {}, QRect(8, 26, 200, 420));
    btnSelectAllAll =
        state::MakeButton(this, "btnSelectAllAll", "Select all", QRect(8, 452, 98, 25));
    btnUnselectAllAll =
        state::MakeButton(this, "btnUnselectAllAll", "Unselect all", QRect(110, 452, 98, 25));
    btnAdd = state::MakeButton(this, "btnAdd", "Add", QRect(216, 170, 80, 25));
    btnDelete = state::MakeButton(this, "btnDelete", "Delete", QRect(216, 202, 80, 25));
    btnClear = state::MakeButton(this, "btnClear", "Clear", QRect(216, 234, 80, 25));
    lblSelected = state::MakeLabel(this, "lblSelected", "", QRect(304, 4, 200, 20));
    lstSelected = state::MakeListBox(this, "lstSelected", {}, QRect(304, 26, 200, 420));
    btnSelectAllSelected =
        state::MakeButton(this, "btnSelectAllSelected", "Select all", QRect(304, 452, 98, 25));
    btnUnselectAllSelected =
        state::MakeButton(this, "btnUnselectAllSelected", "Unselect all", QRect(406, 452, 98, 25));
    for (QListWidget* list : {lstAll, lstSelected})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    imgView = state::MakeLabel(this, "imgView", "", QRect(512, 26, 308, 193));
    imgView->setScaledContents(true);
    imgView->setFrameShape(QFrame::Box);
    state::MakeLabel(this, nullptr, "Screenshot description", QRect(512, 222, 308, 18));
    memDesc = new QPlainTextEdit(this);
    memDesc->setObjectName("memDesc");
    memDesc->setGeometry(512, 242, 308, 90);
    memDesc->setTabChangesFocus(true); // a description holds no tabs: Tab moves on
    state::MakeLabel(this, nullptr, "Album title", QRect(512, 336, 308, 18));
    edtTitle = new QLineEdit(this);
    edtTitle->setObjectName("edtTitle");
    edtTitle->setGeometry(512, 356, 308, 24);
    state::MakeLabel(this, nullptr, "Album description", QRect(512, 384, 308, 18));
    memAlbumDesc = new QPlainTextEdit(this);
    memAlbumDesc->setObjectName("memAlbumDesc");
    memAlbumDesc->setGeometry(512, 404, 308, 73);
    memAlbumDesc->setTabChangesFocus(true);

    btnNew = state::MakeButton(this, "btnNew", "New", QRect(8, 492, 90, 28));
    btnOpen = state::MakeButton(this, "btnOpen", "Open", QRect(104, 492, 90, 28));
    btnSave = state::MakeButton(this, "btnSave", "Save", QRect(200, 492, 90, 28));
    btnSaveAs = state::MakeButton(this, "btnSaveAs", "Save as...", QRect(296, 492, 90, 28));
    btnGenerate =
        state::MakeButton(this, "btnGenerate", "Generate && View", QRect(512, 492, 150, 28));
    btnGenerate->setText("Generate && View"); // "&&" shows one "&"
    btnExport = state::MakeButton(this, "btnExport", "Export to...", QRect(670, 492, 150, 28));
    btnSaveDesc = state::MakeButton(this, "btnSaveDesc", "Save Desc", QRect(400, 492, 90, 28));
    btnSaveDesc->hide();
    prgPercen = new QProgressBar(this);
    prgPercen->setObjectName("prgPercen");
    prgPercen->setGeometry(8, 540, 812, 22);
    prgPercen->setRange(0, 100);
    prgPercen->setValue(0);

    state::SetFixedCentred(this, 828, 591);
    memDesc->installEventFilter(this);
    // Every change of the text is a new edit, whose loss is told again.
    connect(memDesc, &QPlainTextEdit::textChanged, this, [this] { m_lost_edit_told = false; });

    const auto on_click = [this](QPushButton* button, void (TfrmGag::*handler)()) {
        connect(button, &QPushButton::clicked, this, platform::GuardedSlot(this, handler));
    };
    on_click(btnNew, &TfrmGag::btnNewClick);
    on_click(btnOpen, &TfrmGag::btnOpenClick);
    on_click(btnSave, &TfrmGag::btnSaveClick);
    on_click(btnSaveAs, &TfrmGag::btnSaveAsClick);
    on_click(btnAdd, &TfrmGag::btnAddClick);
    on_click(btnDelete, &TfrmGag::btnDeleteClick);
    on_click(btnClear, &TfrmGag::btnClearClick);
    on_click(btnGenerate, &TfrmGag::btnGenerateClick);
    on_click(btnExport, &TfrmGag::btnExportClick);
    on_click(btnSaveDesc, &TfrmGag::SaveScreenshotDesc);
    connect(btnSelectAllAll, &QPushButton::clicked, this, [this] { SetAllSelected(lstAll, true); });
    connect(btnUnselectAllAll, &QPushButton::clicked, this,
            [this] { SetAllSelected(lstAll, false); });
    connect(btnSelectAllSelected, &QPushButton::clicked, this,
            [this] { SetAllSelected(lstSelected, true); });
    connect(btnUnselectAllSelected, &QPushButton::clicked, this,
            [this] { SetAllSelected(lstSelected, false); });
    // A list's click runs on every change of its shown row, by a key as by the mouse. A press that
    // takes the focus from an edited memo may raise the "Cannot write" box, which then takes the
    // press's release: the press itself has moved the row by then, so the preview and the memo
    // never show one shot under another shot's highlight.
    state::OnShownRowChange(lstAll, [this] { platform::Guarded([this] { lstAllClick(); }); });
    state::OnShownRowChange(lstSelected,
                            [this] { platform::Guarded([this] { lstSelectedClick(); }); });
    // A click on the row already highlighted moves on to it when a box kept the shot before.
    connect(lstAll, &QListWidget::itemClicked, this,
            platform::GuardedSlot(this, &TfrmGag::lstAllClick));
    connect(lstSelected, &QListWidget::itemClicked, this,
            platform::GuardedSlot(this, &TfrmGag::lstSelectedClick));
}

QString TfrmGag::CaptureFolder() const
{
    return captures::CaptureFolder(state::shared(), m_game);
}

void TfrmGag::InitEditor()
{
    const state::SharedState& state = state::shared();
    AlbumWorkDir = state.LauncherDir;
    m_game = Game >= 0 ? Game : state.GameIndex;
    ScreenshotGameFolder = (m_game >= 0 && m_game < static_cast<int>(state.LIni.GameFolder.size()))
                               ? state.LIni.GameFolder[m_game]
                               : QString();
    CurrentShot.clear();
    m_shown_list = nullptr;
    m_lost_edit_told = false;
    imgView->clear();
    prgPercen->setValue(0);
    NewProject();
    LoadScreenshotList();
    if (lstAll->count() > 0)
    {
        const QSignalBlocker quiet(lstAll); // chosen here, shown by the click below
        lstAll->setCurrentRow(lstAll->count() - 1);
    }
    lstAllClick();
    if (!m_shown_list)
        ShowShot({});
    // On the shots: the next key moves to another shot and shows it, as a click does.
    state::GiveKeyboardFocus(lstAll);
}

void TfrmGag::UpdateAlbumCaption()
{
    setWindowTitle(state::shared().Msg[state::kAlbumGenerator] + " - " + ProjectName);
}

void TfrmGag::UpdateCounters()
{
    const state::SharedState& state = state::shared();
    lblAll->setText(state.Msg[state::kAll] + " (" + QString::number(lstAll->count()) + ")");
    lblSelected->setText(state.Msg[state::kAlbum] + " (" + QString::number(lstSelected->count()) +
                         ")");
}

void TfrmGag::NewProject()
{
    platform::fs::DeleteFile(AlbumWorkDir + kNewProject);
    ProjectName = kNewProject;
    Album = TAlbum{ScreenshotGameFolder, {}, {}, {}};
    // The empty album is shown as it is instead of being read back from its file: a project that
    // cannot be written (a full disk) is told once and the editor goes on with the album on
    // screen, where reading the missing file back would start a new project again and again.
    ShowProject();
    try
    {
        WriteProject();
    }
    catch (const platform::EInOutError& error)
    {
        platform::dialogs::ShowMessage(error.Message());
    }
}

void TfrmGag::WriteProject()
{
    UpdateAlbumCaption();
    WriteAlbumProject(AlbumWorkDir + ProjectName, Album);
}

void TfrmGag::LoadProject()
{
    const AlbumProjectRead read =
        ReadAlbumProject(AlbumWorkDir + ProjectName, ScreenshotGameFolder);
    switch (read.status)
    {
    case AlbumProjectRead::Status::Missing:
        NewProject();
        return;
    case AlbumProjectRead::Status::OtherGame:
        platform::dialogs::ShowMessage(state::shared().Msg[state::kGameNameMismatch]);
        return;
    case AlbumProjectRead::Status::Malformed:
        platform::dialogs::ShowMessage(read.message);
        NewProject();
        return;
    case AlbumProjectRead::Status::Ok:
        break;
    }
    UpdateAlbumCaption();
    Album = read.album;
    ShowProject();
}

void TfrmGag::ShowProject()
{
    lstSelected->clear();
    lstSelected->addItems(Album.Files);
    edtTitle->setText(Album.Title);
    memAlbumDesc->setPlainText(Album.Description.join(u'\n'));
    UpdateCounters();
}

void TfrmGag::SaveAlbum()
{
    Album.GameFolder = ScreenshotGameFolder;
    Album.Files.clear();
    for (int i = 0; i < lstSelected->count(); ++i)
        Album.Files << lstSelected->item(i)->text();
    Album.Title = edtTitle->text();
    Album.Description = MemoLines(memAlbumDesc);
    WriteProject();
    AlbumSaved = 1;
}

void TfrmGag::btnSaveClick()
{
    AlbumSaved = 0;
    if (ProjectName.toLower() == kNewProject)
        SaveAlbumAs();
    else
        SaveAlbum();
}

void TfrmGag::SaveAlbumAs()
{
    const state::SharedState& state = state::shared();
    const QString typed =
        platform::dialogs::InputBox(platform::dialogs::ApplicationTitle(),
                                    state.Msg[state::kEnterNewAlbumName], ProjectName)
            .value_or(ProjectName);
    if (typed == ProjectName)
    {
        platform::dialogs::ShowMessage(state.Msg[state::kAlbumNotSaved]);
        AlbumSaved = 0;
        return;
    }
    // A project lives in the work folder: a name that is a path is no name.
    if (!IsPlainProjectName(typed))
    {
        platform::dialogs::ShowMessage(state.Msg[state::kInvalidFileName]);
        AlbumSaved = 0;
        return;
    }
    const QString name = AlbumProjectFileName(typed);
    if (name != ProjectName && platform::fs::FileExists(AlbumWorkDir + name) &&
        platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                    state.Msg[state::kAreYouSureToOverwrite] + " " + name + "?") !=
            platform::dialogs::Answer::Yes)
    {
        AlbumSaved = 0;
        return;
    }
    const QString previous = ProjectName;
    ProjectName = name;
    try
    {
        SaveAlbum();
    }
    catch (...)
    {
        ProjectName = previous;
        UpdateAlbumCaption();
        throw;
    }
    platform::dialogs::ShowMessage(typed + " " + state.Msg[state::kSaved]);
    AlbumSaved = 1;
}

void TfrmGag::OpenAlbum()
{
    std::unique_ptr<TfrmOpenProject> local;
    TfrmOpenProject* dialog = state::windows().frmOpenProject;
    if (!dialog)
    {
        local = std::make_unique<TfrmOpenProject>(this);
        dialog = local.get();
    }
    dialog->AlbumWorkDir = AlbumWorkDir;
    dialog->OpenProjectResult = "Cancel";
    dialog->exec();
    if (dialog->OpenProjectResult != "OK")
        return;
    // A project of another game is not taken: the caption and the next Save stay with the
    // project shown.
    const QString previous = ProjectName;
    ProjectName = dialog->ProjectName;
    const AlbumProjectRead read =
        ReadAlbumProject(AlbumWorkDir + ProjectName, ScreenshotGameFolder);
    if (read.status == AlbumProjectRead::Status::OtherGame)
    {
        platform::dialogs::ShowMessage(state::shared().Msg[state::kGameNameMismatch]);
        ProjectName = previous;
        UpdateAlbumCaption();
        return;
    }
    LoadProject();
}

void TfrmGag::btnNewClick()
{
    ProjectName = kNewProject;
    NewProject();
}

void TfrmGag::LoadScreenshotList()
{
    lstAll->clear();
    lstAll->addItems(ListScreenshots(CaptureFolder()));
    UpdateCounters();
}

void TfrmGag::btnAddClick()
{
    for (int i = 0; i < lstAll->count(); ++i)
    {
        if (lstAll->item(i)->isSelected())
            lstSelected->addItem(lstAll->item(i)->text());
    }
    UpdateCounters();
}

void TfrmGag::btnDeleteClick()
{
    QStringList chosen;
    for (int i = 0; i < lstSelected->count(); ++i)
    {
        if (lstSelected->item(i)->isSelected())
            chosen << lstSelected->item(i)->text();
    }
    for (const QString& name : chosen)
    {
        const QList<QListWidgetItem*> items = lstSelected->findItems(name, Qt::MatchExactly);
        if (!items.isEmpty())
            delete lstSelected->takeItem(lstSelected->row(items.first()));
    }
    UpdateCounters();
}

void TfrmGag::btnClearClick()
{
    lstSelected->clear();
    UpdateCounters();
}

void TfrmGag::ShowShot(const QString& name)
{
    // An edit not yet stored (the memo kept the focus) is stored for its own shot before another
    // shot takes the memo.
    SaveScreenshotDesc();
    const std::optional<QString> shot =
        name.isEmpty() ? std::nullopt : platform::fs::ListedChild(CaptureFolder(), name);
    platform::picture::Show(imgView, shot ? platform::picture::Read(*shot) : QImage());
    CurrentShot = name;
    LoadScreenshotDesc();
}

void TfrmGag::FollowList(QListWidget* list)
{
    const int row = state::ShownRow(list);
    if (row >= 0)
    {
        m_shown_list = list;
        const QString name = list->item(row)->text();
        if (name != CurrentShot)
            ShowShot(name);
    }
    else if (m_shown_list == list)
    {
        // The row shown is no longer chosen (unselected, or gone): no shot is shown.
        m_shown_list = nullptr;
        ShowShot({});
    }
}

void TfrmGag::lstAllClick()
{
    FollowList(lstAll);
}

void TfrmGag::lstSelectedClick()
{
    FollowList(lstSelected);
}

void TfrmGag::LoadScreenshotDesc()
{
    memDesc->clear();
    m_loaded_desc.clear();
    // Without a shot there is nothing to describe: nothing typed is lost for want of one.
    memDesc->setEnabled(!CurrentShot.isEmpty());
    const std::optional<QString> path = ScreenshotDescriptionPath(CaptureFolder(), CurrentShot);
    if (path && platform::fs::FileExists(*path))
        memDesc->setPlainText(
            platform::ReadTextLines(*path, platform::TextCharset::Cp1252OrUtf8).join(u'\n'));
    m_loaded_desc = memDesc->toPlainText();
}

void TfrmGag::SaveScreenshotDesc()
{
    // Only an edit is written: a shot without a description keeps having no file, also when text
    // was typed and taken back.
    if (CurrentShot.isEmpty() || memDesc->toPlainText() == m_loaded_desc)
        return;
    const std::optional<QString> path = ScreenshotDescriptionPath(CaptureFolder(), CurrentShot);
    try
    {
        if (!path)
            throw platform::EInOutError("No file of " + platform::fs::DisplayPath(CaptureFolder()) +
                                        " is named \"" + CurrentShot +
                                        "\": its description cannot be written.");
        platform::WriteTextLines(*path, MemoLines(memDesc), platform::TextCharset::Cp1252OrUtf8);
    }
    catch (const platform::EInOutError&)
    {
        // The memo keeps the text. Each edit about to be lost is told once: leaving the memo
        // again, or moving on to another shot, after the box adds no other.
        if (m_lost_edit_told)
            return;
        m_lost_edit_told = true;
        throw;
    }
    m_loaded_desc = memDesc->toPlainText();
}

void TfrmGag::ClearAlbumTemp()
{
    const QString temp = AlbumWorkDir + "temp\\";
    if (!AlbumWorkDir.isEmpty() && platform::fs::DirExists(temp))
        state::DeleteFolderFiles(temp);
}

bool TfrmGag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == memDesc && event->type() == QEvent::FocusOut)
        platform::Guarded([this] { SaveScreenshotDesc(); });
    return state::ActivatedDialog::eventFilter(watched, event);
}

void TfrmGag::done(int result)
{
    platform::Guarded([this] { SaveScreenshotDesc(); });
    platform::Guarded([this] { ClearAlbumTemp(); });
    CurrentShot.clear();
    state::ActivatedDialog::done(result);
}

} // namespace captures
