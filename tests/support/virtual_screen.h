#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

// An X server of its own (Xvfb) for as long as it lives. Xvfb picks a free display number itself
// and names it on a pipe once it accepts connections (-displayfd), so tests running side by side
// never share a server: one test's keys never reach another test's window.
class VirtualScreen
{
public:
    explicit VirtualScreen(const QString& screen = QStringLiteral("1280x1024x24"));
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // ":N"; empty when Xvfb could not be started.
    QString Display() const { return m_display; }
    // The test's environment with DISPLAY on this server.
    QProcessEnvironment Environment() const;

    // Starts program with args (its environment DISPLAY on this server) and waits for its first
    // window whose title holds title, then focuses it; the window's id, or empty when the program
    // ended without one or none came up within 20 seconds.
    QString StartWithWindow(QProcess& program, const QString& path, const QStringList& args,
                            const QString& title) const;

    // Types keys ("alt+F5") into the focused window with xdotool, other modifiers released.
    bool Key(const QString& keys) const;
    // The first window whose title holds title, as xdotool finds it; empty when there is none.
    QString FindWindow(const QString& title) const;
    // The same window, focused, waiting up to ten seconds for it. A program may make its window
    // anew while it starts (DOSBox does when it sets up its output): focus it again before typing
    // after such a start.
    QString FocusWindow(const QString& title) const;
    // Runs xdotool with args on this server; its standard output, or nullopt when it failed.
    std::optional<QString> XdoTool(const QStringList& args) const;

private:
    QProcess m_server;
    QString m_display;
};

} // namespace testsupport
