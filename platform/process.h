#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Starting outside programs. Programs start with a program path and an argument list, never
// through a shell and never as one joined command line.
namespace platform::process {

// A program the resolver found: what to start, and arguments that go before the caller's (wine
// takes the Windows program as its first argument).
struct ResolvedProgram
{
    QString program;
    QStringList leading_args;
};

// Resolves a pack's program name ("dosbox\dosbox.exe", relative names against the current
// folder): a native executable of the same name without the suffix in that folder; else the file
// itself when it is natively executable (a Windows "MZ" image never is, whatever its mode bits);
// else, for a Windows executable that exists, `wine` when installed; else nullopt (the program
// cannot be started).
std::optional<ResolvedProgram> ResolveProgram(const QString& path);

struct RunResult
{
    bool started = false; // false: the program could not be started (never confused with exit 0)
    int exit_code = 0;
    bool crashed = false;
};

// Starts the program (a pack name, found by ResolveProgram) in working_dir (empty: the current
// folder) with the inherited environment and blocks until it ends. Its output (stdout and stderr)
// replaces log_file when given, else goes to the null device. A crash gives crashed with
// exit_code -1.
RunResult RunAndWait(const QString& program, const QStringList& args,
                     const QString& working_dir = {}, const QString& log_file = {});

// Starts the program (found by ResolveProgram) without waiting; its process id, or nullopt when it
// could not be started.
std::optional<qint64> StartDetached(const QString& program, const QStringList& args,
                                    const QString& working_dir = {});

// Remembers that the tool started as pid shows a window with this title, so CloseWindowByTitle
// ends exactly that tool.
void RememberWindow(const QString& title, qint64 pid);
// Ends the tool remembered under title (SIGTERM, then a short wait); false when none is alive.
bool CloseWindowByTitle(const QString& title);

// Splits a design argument string (" -conf run_game.conf"): blanks separate, double quotes group,
// backslashes are literal.
QStringList SplitArgs(const QString& args);

// Opens a document or folder with the desktop's opener.
bool OpenDocument(const QString& path);
// Opens an http or https address in the browser; other schemes are refused (false).
bool OpenWebAddress(const QString& url);
// The address of a ".url" web shortcut ([InternetShortcut] URL=...), or nullopt.
std::optional<QString> ReadWebShortcut(const QString& path);

} // namespace platform::process
