/*
 * Checks the built demo packs: their launcher configurations, programs, cursor and DOSBox files,
 * and that the program's windows start on a copy of each pack with a working main window, list
 * scroll bar, tactics viewer, user bar and album editor. StartedOnCopy copies a built pack into a
 * temporary folder with cp -a, makes that folder current, resets the shared state and starts the
 * windows, so tests that change files leave the build output alone. Tests that start windows
 * assert that start-up went on before they touch widgets; the scripted dialogs' collected messages
 * explain a failed start.
 */
#include "app/program_windows.h"
#include "captures/album_export.h"
#include "captures/ui/album_editor.h"
#include "captures/ui/frm_album_color.h"
#include "captures/ui/frm_gag.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/frm_tactics.h"
#include "launcher/ui/user_bar.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"
#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/opened_urls.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The two file tests below read this build output directly rather than a copy, so they must not
// write to it.
const QString kDemo = QUORVID_BINARY_DIR "/packs/demo";

// Returns an empty list when the file cannot be opened and then leaves *crlf untouched, so the
// caller must initialise it.
QStringList CrLfLines(const QString& path, bool* crlf)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    *crlf = bytes.endsWith("\r\n") && bytes.count('\n') == bytes.count("\r\n");
    // A file ending in CR LF splits with a trailing empty string, which counts toward the size
    // checked by the caller.
    return QString::fromLatin1(bytes).split("\r\n");
}

// A copy of a built demo pack as the current folder, and the program's windows started on it.
struct StartedOnCopy
{
    // Members start in declaration order: dir exists before cp and cwd use its path, and dialogs
    // is scripted before windows starts. They end in reverse order, so the windows close before
    // the folder is left and removed.
    explicit StartedOnCopy(const QString& built)
        : copied(QProcess::execute("cp", {"-a", built + "/.", dir.Path()}) == 0), cwd(dir.Path())
    {
        // Clears what an earlier test left in the shared state before this start reads the copied
        // pack.
        state::ResetSharedState();
        // Start is not tried when the copy failed, so started implies copied.
        started = copied && windows.Start({});
    }

    testsupport::TempDir dir;
    bool copied;
    testsupport::CurrentDirGuard cwd;
    platform::dialogs::ScriptedDialogsScope dialogs;
    app::ProgramWindows windows;
    bool started = false;

    // Dereferences frmMain, so it may be called only once started is true.
    launcher::TfrmMain& Window() const { return *windows.Registry().frmMain; }
};

TEST(DemoPack, ConfigurationsUseThePackLineNumbers)
{
    ASSERT_TRUE(QFileInfo::exists(kDemo)) << "build the demo_pack target first";
    const QStringList layout = testsupport::FixtureDosBoxConf();
    for (const char* game : {"alpha", "beta", "gamma"})
    {
        bool crlf = false;
        const QStringList lines = CrLfLines(kDemo + "/launcher/" + game + ".conf", &crlf);
        EXPECT_TRUE(crlf) << game;
        // Stops this game before any line below is indexed past the end of the list.
        ASSERT_GE(lines.size(), 83) << game;
        // Every line the launcher rewrites holds the same key as the fixture layout.
        for (int line : {2, 4, 5, 16, 17, 21, 22, 23, 26, 27, 32, 74, 76})
        {
            // section('=', 0, 0) keeps the text before the first '=', or the whole line when it
            // has none; both lists are indexed from 0, hence line - 1.
            const QString key = layout[line - 1].section('=', 0, 0);
            EXPECT_EQ(lines[line - 1].section('=', 0, 0), key) << game << " line " << line;
        }
    }
}

TEST(DemoPack, HasItsProgramsCursorAndDosBox)
{
    for (const char* game : {"alpha", "beta", "gamma"})
    {
        QFile program(kDemo + "/run/" + game + "/SWS.EXE");
        ASSERT_TRUE(program.open(QIODevice::ReadOnly)) << game;
        EXPECT_GT(program.size(), 0) << game;
    }
    EXPECT_TRUE(QFileInfo(kDemo + "/launcher/cursors_v2/hand.cur").size() > 0);
    EXPECT_TRUE(QFileInfo::exists(kDemo + "/dosbox/dosbox.exe"));
    EXPECT_TRUE(QFileInfo(kDemo + "/dosbox/dosbox").isExecutable());
    // The pack folder must hold only the pack, with no leftovers of the CMake build.
    EXPECT_FALSE(QFileInfo::exists(kDemo + "/CMakeFiles")) << "nothing but the pack";
}

TEST(DemoPack, MainWindowStartsOnIt)
{
    StartedOnCopy demo(kDemo);
    ASSERT_TRUE(demo.copied);
    ASSERT_TRUE(demo.started) << demo.dialogs->Messages().join('|').toStdString();
    launcher::TfrmMain& window = demo.Window();
    const mainwindowtest::Controls ui(&window);
    EXPECT_EQ(window.windowTitle(), "PC VEZE-Zelvatine Demo 1.0");
    EXPECT_EQ(ui.cmbName->count(), 3);
    EXPECT_EQ(ui.cmbName->itemText(0), "Alpha Caverns");
    // A bitmap cursor shows the pack's hand.cur was loaded; without it the button keeps the system
    // pointing hand.
    EXPECT_EQ(ui.btnRun->cursor().shape(), Qt::BitmapCursor) << "the pack's hand cursor";
}

// The S'Shots list of the first game: 11 screenshots, 7 of them in view. Every scroll bar of the
// windows shows its thumb where the rows in view are, at the top of the track for the first rows
// and at the bottom for the last ones, as the kit's lists do.
TEST(DemoPack, AListsScrollBarShowsItsThumbWhereTheRowsInViewAre)
{
    StartedOnCopy demo(kDemo);
    ASSERT_TRUE(demo.started) << demo.dialogs->Messages().join('|').toStdString();
    launcher::TfrmMain& window = demo.Window();
    const mainwindowtest::Controls ui(&window);
    // Showing lays out the list so its scroll bar gets a real size and range.
    window.show();
    ui.PageControl1->setCurrentWidget(ui.tabScreenshot);
    auto* list = ui.tabScreenshot->findChild<QListWidget*>("fileList");
    ASSERT_NE(list, nullptr);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "more screenshots than the list shows";
    // The track is taken to run between the two arrow buttons, each as tall as the bar is wide: a
    // bar 17 wide and 200 high gives a track from 17 to 183.
    const int track_top = bar->width();
    const int track_bottom = bar->height() - bar->width();

    list->scrollToTop();
    // The first and last pixel rows of the thumb; a negative first row means no thumb was found.
    const auto [top_first, top_last] = testsupport::ScrollBarThumb(bar);
    ASSERT_GE(top_first, 0) << "a raised thumb in the button face";
    EXPECT_LE(top_first, track_top + 2) << "the first rows show: the thumb at the top";
    EXPECT_LT(top_last, track_bottom - 8) << "the track's rest lies below it";

    list->scrollToBottom();
    const auto [end_first, end_last] = testsupport::ScrollBarThumb(bar);
    EXPECT_GE(end_last, track_bottom - 3) << "the last rows show: the thumb at the bottom";
    EXPECT_GT(end_first, track_top + 8) << "the track's rest lies above it";
}

TEST(DemoPack, EveryTacticHasItsPictures)
{
    // Made with libjpeg by the build; the pack spells the folder "TACTICS", the viewer asks for
    // "tactics".
    platform::dialogs::ScriptedDialogsScope dialogs;
    state::ResetSharedState();
    // Set directly rather than by starting the windows, with the trailing backslash the viewer
    // joins folder names to.
    state::shared().LauncherDir = kDemo + "/launcher\\";
    launcher::TfrmTactics viewer;
    viewer.show();
    // Row 0 is selected on showing without a picture: it comes last, after a change of row.
    const int rows = testsupport::RowCount(viewer.lstNormal);
    for (int k = 1; k <= rows; ++k)
    {
        // k % rows visits 1, 2, …, rows - 1 and then 0: with 4 rows the order is 1, 2, 3, 0. With
        // no rows the loop does not run.
        const int row = k % rows;
        testsupport::SelectRow(viewer.lstNormal, row);
        EXPECT_FALSE(viewer.imgNormal->pixmap().isNull()) << "row " << row;
        EXPECT_FALSE(viewer.imgNew->pixmap().isNull()) << "row " << row;
    }
    EXPECT_TRUE(dialogs->shown.empty());
    // Resets again so the LauncherDir set above does not reach later tests.
    state::ResetSharedState();
}

TEST(DemoPack, PrinceDemoShowsItsUserBar)
{
    const QString built = QUORVID_BINARY_DIR "/packs/pop_demo";
    ASSERT_TRUE(QFileInfo::exists(built)) << "build the pop_demo_pack target first";
    StartedOnCopy demo(built);
    ASSERT_TRUE(demo.copied);
    ASSERT_TRUE(demo.started) << demo.dialogs->Messages().join('|').toStdString();
    launcher::TfrmMain& window = demo.Window();
    const mainwindowtest::Controls ui(&window);
    EXPECT_EQ(ui.imgUserBar->Pictures().size(), 4);
    EXPECT_FALSE(ui.imgUserBar->isHidden());
    EXPECT_TRUE(ui.Timer1->isActive());
    // Forces one timeout so the user bar draws a picture at once.
    testsupport::Tick(ui.Timer1);
    const QPixmap picture = ui.imgUserBar->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(377, launcher::TUserBar::kHeight));
    EXPECT_TRUE(demo.dialogs->shown.empty());
}

// Every demo pack carries what its album and export need: an album of the first game's screenshots
// is generated and exported with no message but the two the album itself gives.
TEST(DemoPack, EveryDemoPackMakesAndExportsAnAlbum)
{
    // Whether the archiver is found decides whether the export step runs and how many messages are
    // expected.
    const bool archiver = !captures::FindAlbumArchiver().isEmpty();
    for (const char* name : {"demo", "pop_demo", "omf_demo"})
    {
        const QString built = QUORVID_BINARY_DIR "/packs/" + QString(name);
        ASSERT_TRUE(QFileInfo::exists(built)) << "build the " << name << "_pack target first";
        StartedOnCopy demo(built);
        ASSERT_TRUE(demo.copied) << name;
        ASSERT_TRUE(demo.started) << name << ": "
                                  << demo.dialogs->Messages().join('|').toStdString();
        // Collects the URLs the program asks to open, so the check below can count them.
        OpenedUrls opened;
        const QString target = demo.dir.Native("album.exe");
        // The handler must be registered before OpenAlbumEditor, as it runs inside that call's
        // modal loop; reject() at its end closes the editor so the call returns.
        testsupport::OnNextModal<captures::TfrmGag>([&](captures::TfrmGag* editor) {
            EXPECT_GT(testsupport::RowCount(editor->lstAll), 0) << name;
            editor->btnSelectAllAll->click();
            editor->btnAdd->click();
            demo.dialogs->input_answers = {QString("trip")};
            // Registered before Generate, which opens the colour settings modally and waits for
            // OK.
            testsupport::OnNextModal<captures::TfrmAlbumColor>(
                [](captures::TfrmAlbumColor* settings) { settings->btnOk->click(); });
            editor->btnGenerate->click();
            if (archiver)
            {
                demo.dialogs->save_answers = {target};
                editor->btnExport->click();
            }
            editor->reject();
        });
        captures::OpenAlbumEditor(0);

        const QStringList messages = demo.dialogs->Messages();
        // One message for the saved album, plus one for the export when the archiver is there.
        ASSERT_EQ(messages.size(), archiver ? 2 : 1)
            << name << ": " << messages.join('|').toStdString();
        EXPECT_EQ(messages[0], "trip " + state::shared().Msg[state::kSaved]) << name;
        EXPECT_EQ(opened.urls().size(), 1) << name;
        const QString view = demo.dir.Native("launcher/album_view/");
        EXPECT_TRUE(QFile(view + "main.css").size() > 0) << name << ": the style sheet";
        EXPECT_TRUE(QFileInfo::exists(view + "index.html")) << name;
        if (!archiver)
            continue;
        EXPECT_TRUE(
            messages[1].startsWith(state::shared().Msg[state::kAlbumExportedTo] + " " + target))
            << name << ": " << messages[1].toStdString();
        // Starts at -1 so a tool that never ran cannot pass as a success.
        int code = -1;
        const QString listing =
            testsupport::RunTool(captures::FindAlbumArchiver(), {"l", target}, &code);
        EXPECT_EQ(code, 0) << name << ": " << listing.toStdString();
        EXPECT_TRUE(listing.contains("index.html")) << name;
    }
    // Skipped only after the loop, so the album checks still ran for every pack.
    if (!archiver)
        GTEST_SKIP() << "7-Zip (7zz) is not installed: the export was not tried";
}

} // namespace
