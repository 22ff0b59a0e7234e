#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

#include <optional>

// Starting outside programs. Programs start with a program path and an argument list, never
// through a shell and never as one joined command line, each in a process group of its own (a
// program that renices or signals its group reaches only itself and its children).
//
// Every failure comes with a message for the user that names what was tried and what is missing
// ("\"/pack/dosbox/dosbox.exe\" could not be started: it is a Windows program, there is no native
// program \"dosbox\" beside it, and Wine is not installed to run it.").
namespace platform::process {

// A program the resolver found: what to start, and arguments that go before the caller's (wine
// takes the Windows program as its first argument).
struct ResolvedProgram
{
    QString program;
    QStringList leading_args;
};

// What the resolver made of a pack's program name: the program, or the message that says why
// there is none to start.
struct ProgramLookup
{
    std::optional<ResolvedProgram> program;
    QString message; // empty when a program was found
};

// Resolves a pack's program name ("dosbox\dosbox.exe", relative names against the current
// folder): a native executable of the same name without the suffix in that folder; else the file
// itself when it is natively executable (a Windows "MZ" image never is, whatever its mode bits);
// else, for a Windows executable that exists, `wine` when installed; else no program, and the
// message names what was tried and what is missing.
ProgramLookup LookUpProgram(const QString& path);
// The program of LookUpProgram, or nullopt.
std::optional<ResolvedProgram> ResolveProgram(const QString& path);

struct RunResult
{
    // false: the program could not be started (never confused with exit 0). A program that ends
    // at once with the shell's "cannot execute" or "not found" code (126, 127), as a start script
    // does whose program is missing, counts as not started.
    bool started = false;
    int exit_code = 0;
    bool crashed = false;
    QString message; // when not started: what was tried and what is missing
};

// Starts the program (a pack name, found by LookUpProgram) in working_dir (empty: the current
// folder) with the inherited environment and blocks until it ends. Its output (stdout and stderr)
// replaces log_file when given, else goes to a temporary file that is read only to explain a
// failed start. A crash gives crashed with exit_code -1.
RunResult RunAndWait(const QString& program, const QStringList& args,
                     const QString& working_dir = {}, const QString& log_file = {});

struct StartResult
{
    std::optional<qint64> pid;
    QString message; // when not started: what was tried and what is missing

    explicit operator bool() const { return pid.has_value(); }
};

// Starts the program (found by LookUpProgram) without waiting; its process id, or the message.
StartResult StartDetached(const QString& program, const QStringList& args,
                          const QString& working_dir = {});

// Remembers that the tool started as pid shows a window with this title, so CloseWindowByTitle
// ends exactly that tool.
void RememberWindow(const QString& title, qint64 pid);
// Ends the tool remembered under title (SIGTERM, then a short wait); false when none is alive.
bool CloseWindowByTitle(const QString& title);

// Splits a design argument string (" -conf run_game.conf"): blanks separate, double quotes group,
// backslashes are literal.
QStringList SplitArgs(const QString& args);

// Opens a document or folder with the desktop's opener (xdg-open). Waits a moment for the
// opener's verdict: a missing file, a missing opener and an opener that finds no program for the
// file are failures whose message says so. An opener still busy after the moment is running the
// program it chose, and counts as opened.
Result OpenDocument(const QString& path);
// Opens an http or https address in the browser, the same way; other schemes are refused.
Result OpenWebAddress(const QString& url);
// The address of a ".url" web shortcut ([InternetShortcut] URL=...), or nullopt.
std::optional<QString> ReadWebShortcut(const QString& path);

} // namespace platform::process
