#include "app/program_windows.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/frm_tactics.h"
#include "launcher/ui/user_bar.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"
#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kDemo = QUORVID_BINARY_DIR "/packs/demo";

QStringList CrLfLines(const QString& path, bool* crlf)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    *crlf = bytes.endsWith("\r\n") && bytes.count('\n') == bytes.count("\r\n");
    return QString::fromLatin1(bytes).split("\r\n");
}

// A copy of a built demo pack as the current folder, and the program's windows started on it.
struct StartedOnCopy
{
    explicit StartedOnCopy(const QString& built)
        : copied(QProcess::execute("cp", {"-a", built + "/.", dir.Path()}) == 0), cwd(dir.Path())
    {
        state::ResetSharedState();
        started = copied && windows.Start({});
    }

    testsupport::TempDir dir;
    bool copied;
    testsupport::CurrentDirGuard cwd;
    platform::dialogs::ScriptedDialogsScope dialogs;
    app::ProgramWindows windows;
    bool started = false;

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
        ASSERT_GE(lines.size(), 83) << game;
        // Every line the launcher rewrites holds the same key as the fixture layout.
        for (int line : {2, 4, 5, 16, 17, 21, 22, 23, 26, 27, 32, 74, 76})
        {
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
    EXPECT_EQ(ui.btnRun->cursor().shape(), Qt::BitmapCursor) << "the pack's hand cursor";
}

TEST(DemoPack, EveryTacticHasItsPictures)
{
    // Made with libjpeg by the build; the pack spells the folder "TACTICS", the viewer asks for
    // "tactics".
    platform::dialogs::ScriptedDialogsScope dialogs;
    state::ResetSharedState();
    state::shared().LauncherDir = kDemo + "/launcher\\";
    launcher::TfrmTactics viewer;
    viewer.show();
    // Row 0 is selected on showing without a picture: it comes last, after a change of row.
    const int rows = testsupport::RowCount(viewer.lstNormal);
    for (int k = 1; k <= rows; ++k)
    {
        const int row = k % rows;
        testsupport::SelectRow(viewer.lstNormal, row);
        EXPECT_FALSE(viewer.imgNormal->pixmap().isNull()) << "row " << row;
        EXPECT_FALSE(viewer.imgNew->pixmap().isNull()) << "row " << row;
    }
    EXPECT_TRUE(dialogs->shown.empty());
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
    testsupport::Tick(ui.Timer1);
    const QPixmap picture = ui.imgUserBar->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(377, launcher::TUserBar::kHeight));
    EXPECT_TRUE(demo.dialogs->shown.empty());
}

} // namespace
