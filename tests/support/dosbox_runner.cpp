/*
 * Runs DOSBox in tests without a display or sound. ScopedEnv swaps one environment variable for
 * its lifetime, and HeadlessDosBox holds three of them. RunHeadlessDosBox starts the process
 * inside that scope so the child inherits them, then collects its merged output.
 */
#include "tests/support/dosbox_runner.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace testsupport {

// m_had and m_old are read before qputenv overwrites the variable, so the destructor can tell an
// empty old value from an absent one.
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
    // The timeout is in milliseconds, so 60000 is one minute. A run that times out is killed so
    // that it does not outlive the test.
    const bool finished = dosbox.waitForFinished(60000);
    if (!finished)
        dosbox.kill();
    EXPECT_TRUE(finished) << "dosbox did not exit";
    return QString::fromLocal8Bit(dosbox.readAll());
}

QByteArray EndlessPatternProgram()
{
    const unsigned char code[] = {
        0xB8, 0x13, 0x00, 0xCD, 0x10, // mov ax, 13h; int 10h
        0xB8, 0x00, 0xA0, 0x8E, 0xC0, // mov ax, A000h; mov es, ax
        0x31, 0xFF,                   // xor di, di
        0xB9, 0x00, 0xFA,             // mov cx, 64000
        0x89, 0xF8,                   // fill: mov ax, di
        0xAA,                         // stosb
        0xE2, 0xFB,                   // loop fill
        0xEB, 0xFE,                   // jmp $
    };
    return QByteArray(reinterpret_cast<const char*>(code), sizeof code);
}

} // namespace testsupport
