/*
 * Starts external programs for tests with QProcess and collects what they print. RunTool can point
 * the working folder and HOME at a given folder, and RunPython feeds stdin to an inline python3
 * script and checks its exit code as a test expectation.
 */
#include "tests/support/run_tool.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace testsupport {

QString RunTool(const QString& program, const QStringList& args, int* code, const QString& folder)
{
    QProcess process;
    // With an empty folder, the tool inherits this process's working folder and environment
    // unchanged.
    if (!folder.isEmpty())
    {
        process.setWorkingDirectory(folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", folder);
        process.setProcessEnvironment(env);
    }
    process.start(program, args);
    process.waitForFinished(60000);
    *code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

std::optional<QByteArray> RunPython(const QString& script, const QStringList& arguments,
                                    const QByteArray& input)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(python, QStringList{QStringLiteral("-c"), script} + arguments);
    if (!process.waitForStarted())
        return std::nullopt;
    process.write(input);
    // Closing stdin sends end of file, so a script that reads all of its input can finish.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    const QByteArray errors = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << errors.constData();
    return process.readAllStandardOutput();
}

} // namespace testsupport
