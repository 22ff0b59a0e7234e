#include "levels/certificate.h"
#include "levels/certificate_page.h"
#include "levels/engine_transfers.h"
#include "levels/ui/frm_stat.h"
#include "platform/text_file.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"
#include "tests/levels/certificate_fixture.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::RowText;

// A copy of the built Prince of Persia demo pack, entered and read as start-up reads it.
class PopDemoStats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(poptest::PopDemoIsBuilt()) << "the test program depends on pop_demo_pack";
        ASSERT_TRUE(poptest::CopyBuiltPopDemo(dir.Path()));
        cwd = std::make_unique<testsupport::CurrentDirGuard>(dir.Path());
        state::ResetSharedState();
        state::LoadMessageTable();
        state::SetFolderRoots();
        ASSERT_TRUE(state::ReadPackDefinition().Ok);
    }

    // Debian's tools run in the pack's folder (hmount keeps its state in HOME there).
    QString RunTool(const QString& program, const QStringList& args, int* code) const
    {
        return testsupport::RunTool(program, args, code, dir.Path());
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::CurrentDirGuard> cwd;
    platform::dialogs::ScriptedDialogsScope dialogs;
};

TEST_F(PopDemoStats, TheStatisticsWindowShowsTheDemosCapturesAndHallsOfFame)
{
    poptest::WindowsOnPack windows;
    levels::TfrmStat* window = windows.Make().frmStat;
    state::shared().GameIndex = 0;
    window->show();
    QStringList first;
    for (int column = 0; column < 6; ++column)
        first << RowText(window->lvwStat, 0, column);
    EXPECT_EQ(first, QStringList({"1", "Demo Level Set", "4", "4", "1", "00d 01h 30m 25s"}));
    EXPECT_EQ(RowText(window->lvwStat, 1, 3), "2");
    EXPECT_EQ(RowText(window->lvwStat, 4, 0), "xx");
    ASSERT_EQ(testsupport::RowCount(window->lvwHOF), 3);
    EXPECT_EQ(RowText(window->lvwHOF, 0, 1), "QUORVID");
    EXPECT_EQ(RowText(window->lvwHOF, 0, 2), "40");
    EXPECT_EQ(RowText(window->lvwHOF, 0, 3), "25");
    EXPECT_EQ(window->imgShot1->pixmap().size(), QSize(320, 200));
    EXPECT_EQ(window->imgShot2->pixmap().size(), QSize(320, 200));
    window->btnClose->click();
    EXPECT_TRUE(dialogs->shown.empty());
}

// The demo holds no "txt2pdf.exe": the launcher writes the PDF, which qpdf finds sound and
// pdftotext reads back as the page.
TEST_F(PopDemoStats, ACertificateOfTheDemo)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("qpdf").isEmpty())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    levels::TCertificateOptions options;
    options.CertName = "Demo Player";
    options.CertOpenPdf = 0;
    options.CertPdfPath = dir.Native("my certificate.pdf");
    const QDate date(2024, 3, 7);
    const platform::Result result = levels::CreateCertificate(options, date);
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    const QStringList page =
        levels::CertificatePage(levels::BuildCertiItems(), "Demo Player", true, date);
    // The champions come Z to A: "QUORVID" of the first set, then "LINUS" of the 4D set.
    EXPECT_TRUE(page.contains("  2 " + QString("Demo 4D Level Set").leftJustified(54) +
                              "    1 00d 00h 21m 52s " + QString("LINUS").leftJustified(20) +
                              "  26:12"));
    poptest::ExpectSameLines(poptest::PdfTextLines(options.CertPdfPath),
                             poptest::WithoutTrailingBlanks(page));
    int code = 0;
    const QString check = RunTool("qpdf", {"--check", options.CertPdfPath}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
}

// The demo's converter stand-in gets the game's level set and hands it to the second engine.
TEST_F(PopDemoStats, TheSecondEngineGetsTheLevelSet)
{
    state::shared().GameIndex = 1;
    const platform::Result result = levels::ConvertLevelsForSecondEngine();
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(dir.Read("pop2\\prince.dat"), dir.Read("run\\p02_4d\\levels.dat"));
    const QStringList args =
        platform::ReadTextLines(dir.Native("launcher/pr12/last_conversion.txt"));
    ASSERT_EQ(args.size(), 9);
    EXPECT_EQ(args[0], dir.Native("run/p02_4d/levels.dat"));
    EXPECT_EQ(args[1], dir.Native("pop2/prince.dat"));
}

// The Mac road on the demo's HFS image (made by hformat at build time): the emulator stand-in
// runs, and hls still reads the volume afterwards.
TEST_F(PopDemoStats, TheMacRoadWritesTheDemosDiskImage)
{
    if (QStandardPaths::findExecutable("hmount").isEmpty())
        GTEST_SKIP() << "hfsutils is not installed";
    state::shared().GameIndex = 0;
    const QByteArray before = dir.Read("basilisk\\Starterdisk.hfv");
    const platform::Result result = levels::RunMacEmulator();
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    const QByteArray after = dir.Read("basilisk\\Starterdisk.hfv");
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    EXPECT_EQ(after.mid(8740705, 720), dir.Read("run\\p01_demo\\levels.dat").mid(7, 720));
    const QStringList runs = platform::ReadTextLines(dir.Native("basilisk/emulator_runs.txt"));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].startsWith("Mac emulator stand-in ran in " + dir.Native("basilisk")))
        << runs[0].toStdString();

    int code = 0;
    QString out = RunTool("hmount", {dir.Native("basilisk/Starterdisk.hfv")}, &code);
    ASSERT_EQ(code, 0) << out.toStdString();
    out = RunTool("hls", {"-l"}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(out.contains("Read Me")) << out.toStdString();
    RunTool("humount", {}, &code);
}

} // namespace
