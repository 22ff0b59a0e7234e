/*
 * Runs the repository's layer-checking Python script as a child process, first over the source
 * tree and then over throwaway trees that each hold a single file with one include line. The tests
 * judge the script by its exit code and by whether its output names the offending file.
 */
#include "tests/support/temp_dir.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct CheckResult
{
    int exit_code = -1;
    QString output;
};

// Runs scripts/check-layers.py on root (the repository when empty).
CheckResult RunCheck(const QString& root = {})
{
    // The script path is built at compile time by joining the source-directory macro with a string
    // literal.
    QStringList args = {QUORVID_SOURCE_DIR "/scripts/check-layers.py"};
    if (!root.isEmpty())
        args << "--root" << root;
    QProcess check;
    // Merging the channels puts stderr into the captured output, both for the message check and
    // for failure diagnostics.
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start("python3", args);
    // The wait is up to 60 s; on a timeout the expectation fails but the exit code and output are
    // still returned.
    EXPECT_TRUE(check.waitForFinished(60000));
    return {check.exitCode(), QString::fromUtf8(check.readAll())};
}

TEST(CheckLayers, TheRepositoryKeepsToItsLayers)
{
    const CheckResult result = RunCheck();
    EXPECT_EQ(result.exit_code, 0) << result.output.toStdString();
}

TEST(CheckLayers, IncludesUpALayerOrIntoWidgetsFromLogicFail)
{
    struct Case
    {
        const char* file;
        const char* include;
        bool broken;
    };
    // Rows marked true must be rejected: a layer reaching up or sideways, logic code including
    // widgets, or relative and bare include paths. Rows marked false are allowed directions.
    const Case cases[] = {
        {"state/x.cpp", "\"state/ui/dialog_frame.h\"", true},
        {"levels/x.cpp", "\"launcher/dosbox_config.h\"", true},
        {"state/x.cpp", "\"levels/tweak.h\"", true},
        {"launcher/x.cpp", "<QWidget>", true},
        {"platform/x.h", "<QtWidgets/QLabel>", true},
        {"levels/x.cpp", "\"kit/core/kit_stream.h\"", true},
        {"kit/core/x.cpp", "\"state/shared_state.h\"", true},
        {"levels/ui/x.cpp", "\"launcher/ui/frm_main.h\"", true},
        {"levels/ui/x.cpp", "\"captures/ui/x.h\"", true},
        {"launcher/x.cpp", "\"app/program_windows.h\"", true},
        {"state/x.cpp", "\"../launcher/x.h\"", true},
        {"state/x.cpp", "\"shared_state.h\"", true},
        {"levels/x.cpp", "\"state/shared_state.h\"", false},
        {"levels/x.cpp", "<QImage>", false},
        {"levels/ui/x.cpp", "\"state/ui/dialog_frame.h\"", false},
        {"levels/ui/x.cpp", "\"kit/core/kit_stream.h\"", false},
        {"levels/ui/x.cpp", "<QDialog>", false},
        {"launcher/ui/x.cpp", "\"levels/ui/frm_randomness.h\"", false},
        {"kit/core/x.cpp", "\"platform/ui/dialogs.h\"", false},
        {"app/x.cpp", "\"launcher/ui/frm_main.h\"", false},
    };
    for (const Case& c : cases)
    {
        // A fresh tree for each row means the script sees only that one file.
        testsupport::TempDir dir;
        dir.Write(c.file, QByteArray("#include ") + c.include + "\n");
        const CheckResult result = RunCheck(dir.Path());
        const std::string row = std::string(c.file) + " includes " + c.include;
        // The script must exit with 1 for a broken include and 0 otherwise.
        EXPECT_EQ(result.exit_code, c.broken ? 1 : 0) << row << "\n" << result.output.toStdString();
        if (c.broken)
        {
            // The include is the file's first line, so the report must name the file followed by
            // ":1: ".
            EXPECT_TRUE(result.output.contains(QString(c.file) + ":1: ")) << row;
        }
    }
}

} // namespace
