#include "tests/kit/core/kit_core_fixture.h"

#include "platform/user_dirs.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace kittest {

ConfigDirScope::ConfigDirScope()
{
    platform::SetUserConfigDirOverride(m_dir.Native(QStringLiteral("config")));
}

ConfigDirScope::~ConfigDirScope()
{
    platform::SetUserConfigDirOverride(QString());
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
    process.closeWriteChannel();
    process.waitForFinished(60000);
    const QByteArray errors = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 0) << errors.constData();
    return process.readAllStandardOutput();
}

} // namespace kittest
