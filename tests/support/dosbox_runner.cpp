#include "tests/support/dosbox_runner.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace testsupport {

ScopedEnv::ScopedEnv(const char* name, const QByteArray& value)
    : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    qputenv(name, value);
}

ScopedEnv::~ScopedEnv()
{
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

HeadlessDosBox::HeadlessDosBox(const QString& home)
    : m_video("SDL_VIDEODRIVER", "dummy"), m_audio("SDL_AUDIODRIVER", "dummy"),
      m_home("HOME", home.toLocal8Bit())
{
    QDir().mkpath(home);
}

QString RunHeadlessDosBox(const QString& program, const QStringList& args,
                          const QString& working_dir, const QString& home)
{
    const HeadlessDosBox headless(home);
    QProcess dosbox;
    dosbox.setWorkingDirectory(working_dir);
    dosbox.setProcessChannelMode(QProcess::MergedChannels);
    dosbox.start(program, args);
    const bool finished = dosbox.waitForFinished(60000);
    if (!finished)
        dosbox.kill();
    EXPECT_TRUE(finished) << "dosbox did not exit";
    return QString::fromLocal8Bit(dosbox.readAll());
}

} // namespace testsupport
