#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Result
{
    int exit_code = -1;
    QString err;
};

// Starts the quorvid program in folder with its boxes written to stderr (QUORVID_DIALOGS=stderr,
// see HACKING.md) and the variables set, and waits for it to end.
Result RunQuorvid(const QString& folder, const QStringList& variables = {})
{
    QProcess quorvid;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QUORVID_DIALOGS", "stderr");
    for (const QString& variable : variables)
        environment.insert(variable, "1");
    quorvid.setProcessEnvironment(environment);
    quorvid.setWorkingDirectory(folder);
    quorvid.start(QUORVID_BINARY_DIR "/app/quorvid", {});
    EXPECT_TRUE(quorvid.waitForFinished(60000)) << "quorvid did not end";
    if (quorvid.state() != QProcess::NotRunning)
        quorvid.kill();
    return {quorvid.exitStatus() == QProcess::NormalExit ? quorvid.exitCode() : -1,
            QString::fromLocal8Bit(quorvid.readAllStandardError())};
}

TEST(StartUp, WithoutAPackTheProgramSaysWhyAndEndsWithAnError)
{
    const struct
    {
        const char* name;
        bool pack_without_definition; // else an empty folder
        QString message;
    } cases[] = {
        {"pack without definition", true, "message: : INI Not Found."},
        // The language file is read before the definition.
        {"empty folder", false, "message: : File not found: "},
    };
    for (const auto& c : cases)
    {
        testsupport::TempDir empty;
        std::unique_ptr<testsupport::FixturePack> pack;
        if (c.pack_without_definition)
            pack = std::make_unique<testsupport::FixturePack>(
                testsupport::FixturePackOptions{.with_definition = false});
        const QString folder = pack ? pack->Root() : empty.Path();
        const Result run = RunQuorvid(folder);
        EXPECT_EQ(run.exit_code, 1) << c.name << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << "\n" << run.err.toStdString();
    }
}

// The start-up benchmark's hook: the program ends by itself once its main window has painted.
TEST(StartUp, WithTheBenchmarkVariableTheProgramEndsAfterItsFirstPaint)
{
    testsupport::FixturePack pack;
    const Result run = RunQuorvid(pack.Root(), {"QUORVID_QUIT_AFTER_FIRST_PAINT"});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("message:")) << run.err.toStdString();
}

} // namespace
