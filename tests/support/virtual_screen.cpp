#include "tests/support/virtual_screen.h"

#include <QDeadlineTimer>
#include <QThread>

namespace testsupport {

VirtualScreen::VirtualScreen(const QString& screen)
{
    // Descriptor 1 is the pipe QProcess reads: Xvfb writes the display number there once its
    // sockets are up. Without -noreset the server starts afresh whenever its last client leaves,
    // and turns away whoever connects meanwhile: a program that opens the display, closes it and
    // opens it again (SDL does) would find no display now and then.
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments(
        {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start();
    if (!m_server.waitForStarted(5000))
        return;
    QDeadlineTimer deadline(10000);
    while (!m_server.canReadLine() && !deadline.hasExpired() &&
           m_server.state() == QProcess::Running)
        m_server.waitForReadyRead(100);
    const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
    if (!number.isEmpty())
        m_display = ":" + number;
}

VirtualScreen::~VirtualScreen()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QProcessEnvironment VirtualScreen::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.remove("SDL_VIDEODRIVER");
    return env;
}

std::optional<QString> VirtualScreen::XdoTool(const QStringList& args) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(Environment());
    xdotool.start("xdotool", args);
    if (!xdotool.waitForFinished(10000) || xdotool.exitStatus() != QProcess::NormalExit ||
        xdotool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput());
}

QString VirtualScreen::FindWindow(const QString& title) const
{
    const std::optional<QString> found = XdoTool({"search", "--name", title});
    return found ? found->split('\n').first().trimmed() : QString();
}

QString VirtualScreen::FocusWindow(const QString& title) const
{
    // Without --sync: xdotool would wait for good on a window that goes away meanwhile. The focus
    // is asked for and then looked at.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired())
    {
        const QString window = FindWindow(title);
        if (!window.isEmpty() && XdoTool({"windowfocus", window}))
        {
            for (int i = 0; i < 10; ++i)
            {
                if (XdoTool({"getwindowfocus"}).value_or(QString()).trimmed() == window)
                    return window;
                QThread::msleep(50);
            }
        }
        QThread::msleep(200);
    }
    return {};
}

bool VirtualScreen::Key(const QString& keys) const
{
    return XdoTool({"key", "--clearmodifiers", keys}).has_value();
}

QString VirtualScreen::StartWithWindow(QProcess& program, const QString& path,
                                       const QStringList& args, const QString& title) const
{
    if (m_display.isEmpty())
        return {};
    QProcessEnvironment env = program.processEnvironment();
    if (env.isEmpty())
        env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.remove("SDL_VIDEODRIVER");
    program.setProcessEnvironment(env);
    program.start(path, args);
    if (!program.waitForStarted(10000))
        return {};
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired())
    {
        if (!FindWindow(title).isEmpty())
            return FocusWindow(title);
        // Also what notices that the program ended: QProcess learns it only while waiting.
        if (program.waitForFinished(200))
            return {};
    }
    return {};
}

} // namespace testsupport
