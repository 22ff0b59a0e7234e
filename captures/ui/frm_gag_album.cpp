/*
 * Generates, shows and exports the album that TfrmGag's lists describe. GenerateAndView saves the
 * project first, then reads the album settings that TfrmAlbumColor leaves in the shared state. It
 * fills an AlbumRun from those settings and the selected shots, and drives AlbumGenerator one step
 * at a time, gathering each step's problems into one message. ViewAlbum either starts view_p.exe
 * from the work folder or builds a browser view on a worker thread. ExportAlbum needs
 * temp\index.html in the work folder and hands the folder to the self-extracting build. Every long
 * step reports its percent through SetProgress to the bar.
 */
#include "captures/album_export.h"
#include "captures/album_generator.h"
#include "captures/album_view.h"
#include "captures/off_window_thread.h"
#include "captures/resample_kernels.h"
#include "captures/ui/frm_album_color.h"
#include "captures/ui/frm_gag.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/ui/cursor.h"
#include "platform/ui/dialogs.h"
#include "state/formatting.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/shown_while_in_scope.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace captures {

namespace {

// Joins all problems into one message box, one per line; an empty list shows nothing.
void ShowProblems(const QStringList& problems)
{
    if (!problems.isEmpty())
        platform::dialogs::ShowMessage(problems.join(u'\r'));
}

} // namespace

// An unchanged percent costs no repaint; the events processed exclude user input, so the bar
// paints but no click reaches the window mid-run.
void TfrmGag::SetProgress(int percent)
{
    if (prgPercen->value() == percent)
        return;
    prgPercen->setValue(percent);
    state::RepaintNow(prgPercen);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmGag::GenerateAndView()
{
    // btnSaveClick resets AlbumSaved to 0 and only a completed save sets it to 1, so a declined or
    // failed name stops the run here.
    btnSaveClick();
    if (AlbumSaved != 1)
        return;
    state::SharedState& state = state::shared();
    if (lstSelected->count() == 0)
    {
        platform::dialogs::ShowMessage(state.Msg[state::kNoScreenshotForAlbum]);
        return;
    }
    // The settings dialog answers through the shared state; presetting CANCEL means closing it any
    // other way than OK ends the run.
    state.DialogResult = "CANCEL";
    {
        TfrmAlbumColor settings(this);
        settings.exec();
    }
    if (state.DialogResult != "OK")
        return;

    repaint();
    // An edit of the shown shot's description still in the memo is stored before the pages are
    // written.
    SaveScreenshotDesc();
    Album.Title = edtTitle->text();
    Album.Description = memAlbumDesc->toPlainText().isEmpty()
                            ? QStringList()
                            : memAlbumDesc->toPlainText().split(u'\n');

    AlbumRun run;
    run.work_dir = AlbumWorkDir;
    run.capture_folder = CaptureFolder();
    for (int i = 0; i < lstSelected->count(); ++i)
        run.files << lstSelected->item(i)->text();
    run.title = Album.Title;
    run.description = Album.Description;
    // Style is kept within 0..8, for example DialogIndex 12 becomes 8.
    run.settings.style = std::clamp(state.DialogIndex, 0, 8);
    run.settings.size_percent = state.DialogValue2;
    run.settings.kernel = ValidKernelIndex(state.DialogValue3);
    run.settings.transition = state.DialogValue4;
    // Only 1 picks GIF; any other value gives PNG.
    run.settings.format =
        state.DialogValue5 == 1 ? AlbumPictureFormat::Gif : AlbumPictureFormat::Png;
    // The thumbnails keep the kernel of the run before; the full pictures set it for the next.
    run.thumbnail_kernel = ValidKernelIndex(state.ResamplerIndex);
    run.not_found = state.Msg[state::kNotFound];

    QStringList problems;
    bool pages_written = true;
    {
        const platform::WaitCursor hourglass;
        ClearAlbumTemp();
        AlbumGenerator generator(run);
        generator.SetProgress([this](int percent) { SetProgress(percent); });
        // Problems of each step are collected and shown together once the hourglass is gone.
        problems << generator.ClearTemp();
        problems << generator.MakeThumbnails();
        try
        {
            problems << generator.WriteIndexPages();
            // Set between the index and photo pages: the thumbnails used the earlier kernel, the
            // full pictures use this one, and it is the thumbnail kernel of the next run.
            state.ResamplerIndex = run.settings.kernel;
            problems << generator.WritePhotoPages();
        }
        catch (const platform::EInOutError& error)
        {
            // A page that cannot be written (a full disk) ends the album; what went wrong before
            // it is told with it, and an album without its pages is not shown.
            problems << error.Message();
            pages_written = false;
        }
    }
    ShowProblems(problems);
    // A run whose pages failed is not viewed; earlier problems were still shown.
    if (!pages_written)
        return;
    ViewAlbum();
    // The work folder is made current again after viewing.
    platform::fs::SetCurrentDir(AlbumWorkDir);
}

void TfrmGag::ViewAlbum()
{
    const QString viewer = AlbumWorkDir + "view_p.exe";
    const QString temp = AlbumWorkDir + "temp\\";
    // The copy in temp goes into the export; the viewer runs from the launcher folder.
    if (platform::fs::FileExists(viewer))
        platform::fs::CopyFile(viewer, temp + "view_p.exe");
    bool shown = false;
    if (platform::process::ResolveProgram(viewer))
        shown = platform::process::RunAndWait(viewer, {}, platform::fs::Resolve(temp)).started;
    if (!shown)
    {
        // The opener does not wait: the browser shows a view that closing the editor leaves. A big
        // album's view may have to copy thousands of files: the window answers meanwhile, its bar
        // showing how far the view is.
        QString page = AlbumViewDir(AlbumWorkDir) + "index.html";
        platform::Result made;
        {
            const platform::WaitCursor hourglass;
            // The worker gets its own copy of the folder name instead of reading the dialog's
            // member.
            const QString work_dir = AlbumWorkDir;
            made = RunOffWindowThread(
                [work_dir](const ProgressReport& progress) {
                    return MakeAlbumView(work_dir, progress);
                },
                [this](int percent) { SetProgress(percent); });
        }
        if (!made.Ok)
        {
            platform::dialogs::ShowMessage(made.Message);
            // Without a built view the browser opens the generated pages in temp directly.
            page = temp + "index.html";
        }
        const platform::Result opened = platform::process::OpenDocument(page);
        if (!opened.Ok)
            platform::dialogs::ShowMessage(opened.Message);
    }
    // The editor takes the focus back from the viewer or browser.
    activateWindow();
    setFocus();
}

void TfrmGag::ExportAlbum()
{
    const state::SharedState& state = state::shared();
    // Export works only from an album whose index page exists in temp.
    if (!platform::fs::FileExists(AlbumWorkDir + "temp\\index.html"))
    {
        platform::dialogs::ShowMessage(state.Msg[state::kAlbumDataNotFound]);
        return;
    }
    const std::optional<QString> target =
        platform::dialogs::SaveFileName("Export to...", platform::fs::Resolve(AlbumWorkDir),
                                        "Executable format (*.exe)|*.exe", "exe");
    if (!target)
        return;
    // Each way out of the export leaves the work folder current.
    if (const platform::Result allowed = CheckExportTarget(AlbumWorkDir, *target); !allowed.Ok)
    {
        platform::dialogs::ShowMessage(allowed.Message);
        platform::fs::SetCurrentDir(AlbumWorkDir);
        return;
    }
    if (platform::fs::Exists(*target) &&
        platform::dialogs::AskYesNo(platform::dialogs::ApplicationTitle(),
                                    state.Msg[state::kAreYouSureToOverwrite] + " " + *target +
                                        "?") != platform::dialogs::Answer::Yes)
    {
        platform::fs::SetCurrentDir(AlbumWorkDir);
        return;
    }
    BuildSelfExtractingAlbum(*target);
    platform::fs::SetCurrentDir(AlbumWorkDir);
}

void TfrmGag::BuildSelfExtractingAlbum(const QString& target)
{
    const state::SharedState& state = state::shared();
    repaint();
    platform::Result result;
    {
        const platform::WaitCursor hourglass;
        AlbumExport job;
        job.work_dir = AlbumWorkDir;
        job.archiver = FindAlbumArchiver();
        job.target = target;
        job.not_found = state.Msg[state::kNotFound];
        result = captures::BuildSelfExtractingAlbum(job);
    }
    if (!result.Ok)
    {
        platform::dialogs::ShowMessage(result.Message);
        return;
    }
    // A target with this marker gets no confirmation message.
    if (!target.contains(QStringLiteral("~~temp~~album~~")))
        platform::dialogs::ShowMessage(state.Msg[state::kAlbumExportedTo] + " " + target + ". " +
                                       "(File size: " + state::FileSizeText(target) + ")");
}

} // namespace captures
