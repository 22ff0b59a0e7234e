#include "tests/support/run_tool.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace testsupport {

QString RunTool(const QString& program, const QStringList& args, int* code, const QString& folder)
{
    QProcess process;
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

} // namespace testsupport
