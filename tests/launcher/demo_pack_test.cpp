/*
 * Checks the built demo pack at kDemo: its game configurations keep CRLF endings and the fixture's
 * keys on every line the launcher rewrites, it holds its programs, cursor and DOSBox start files
 * and nothing of the build, and the main window opens on a copy of it. Tests need the demo pack
 * built first; the first test stops with a message when it is missing.
 */
#include "launcher/frm_main.h"
#include "launcher/state/messages.h"
#include "launcher/state/pack_definition.h"
#include "launcher/state/shared_state.h"
#include "platform/dialogs.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString kDemo = QUORVID_BINARY_DIR "/packs/demo";

// Reads path as Latin-1 split on CRLF; *crlf is true only when the file ends in CRLF and every
// line feed belongs to a CRLF, so "a\r\nb\n" gives 2 line feeds against 1 CRLF and false. An
// unopenable file returns an empty list and leaves *crlf as it was.
QStringList CrLfLines(const QString& path, bool* crlf)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    *crlf = bytes.endsWith("\r\n") && bytes.count('\n') == bytes.count("\r\n");
    return QString::fromLatin1(bytes).split("\r\n");
}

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
            // Line numbers count from 1; the key is the text before the first '=', or the whole
            // line when it has none.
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
    testsupport::TempDir dir;
    // The window runs on a copy made current, so relative pack paths resolve there and the built
    // pack stays as it is.
    ASSERT_EQ(QProcess::execute("cp", {"-a", kDemo + "/.", dir.Path()}), 0);
    testsupport::CurrentDirGuard cwd(dir.Path());
    platform::dialogs::ScriptedDialogsScope dialogs;
    ResetSharedState();
    LoadMessageTable();
    TfrmMain window;
    // On failure, the dialog messages that FormCreate posted are shown, joined by '|'.
    ASSERT_TRUE(window.FormCreate()) << dialogs->Messages().join('|').toStdString();
    EXPECT_EQ(window.windowTitle(), "PC VEZE-Zelvatine Demo 1.0");
    EXPECT_EQ(window.cmbName->count(), 3);
    EXPECT_EQ(window.cmbName->itemText(0), "Alpha Caverns");
    EXPECT_EQ(window.btnRun->cursor().shape(), Qt::BitmapCursor) << "the pack's hand cursor";
}

} // namespace
