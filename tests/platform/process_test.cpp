/*
 * Tests platform::process, which runs programs named by Windows-style paths. LookUpProgram and
 * ResolveProgram turn such a name into a native executable or into a message saying why none
 * exists. The executable may be a script beside an ".exe" or ".bat", or wine with the Windows
 * image as its first argument. RunAndWait and StartDetached report the same lookup message when
 * they cannot start. The tests set PATH through ScopedEnv to control whether wine or xdg-open is
 * found, use shell scripts as programs, and read /proc to see whether processes still run and
 * which group they belong to. CloseWindowByTitle acts only on a pid given earlier to
 * RememberWindow.
 */
#include "platform/process.h"

#include "tests/platform/qt_printers.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/temp_dir.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using testsupport::CurrentDirGuard;
using testsupport::ScopedEnv;
using testsupport::TempDir;
namespace process = platform::process;

namespace {

// Whether pid names a running process (a zombie has ended already).
bool Running(qint64 pid)
{
    // An unreadable stat file means there is no such process.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state field follows the parenthesised command name. The search uses the last ')' because
    // the name itself may contain ')' or blanks, and +2 skips ") ". For "123 (sleep) Z …" this
    // reads 'Z', so the process counts as ended.
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

} // namespace

TEST(RunAndWait, ReportsExitCodesAndCrashes)
{
    TempDir dir;
    struct Case
    {
        QByteArray body;
        int exit_code;
        bool crashed;
    };
    // Exit codes up to 255 come back unchanged; a script that kills itself with SEGV is reported
    // as crashed with exit_code -1.
    const Case cases[] = {
        {"exit 0", 0, false},
        {"exit 7", 7, false},
        {"exit 255", 255, false},
        {"kill -SEGV $$", -1, true},
    };
    for (const Case& c : cases)
    {
        dir.WriteScript("tool", c.body);
        const process::RunResult result = process::RunAndWait(dir.Native("tool"), {});
        EXPECT_TRUE(result.started) << c.body.constData();
        EXPECT_EQ(result.exit_code, c.exit_code) << c.body.constData();
        EXPECT_EQ(result.crashed, c.crashed) << c.body.constData();
    }
}

TEST(RunAndWait, AProgramThatCannotStartIsNotStarted)
{
    TempDir dir;
    dir.Write("plain.txt", "not a program");
    dir.Write("Tools/ZMBV_INSTALL_P.EXE", "MZ\x90\x00 a Windows program");
    QFile::setPermissions(dir.Native("Tools/ZMBV_INSTALL_P.EXE"),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // PATH holds only the temp folder, so no wine can be found to run the .exe.
    ScopedEnv no_wine("PATH", dir.Path().toLocal8Bit());
    // The cases are a missing file, a text file, a Windows image with an execute bit, a folder and
    // an empty name; none may start.
    const QString cases[] = {
        dir.Native("missing"),
        dir.Native("plain.txt"),
        dir.Native(
            "Tools/zmbv_install_p.exe"), // a PE image with an execute bit is no native program
        dir.Path(),
        "",
    };
    for (const QString& program : cases)
    {
        const process::RunResult result = process::RunAndWait(program, {"-noverbose"});
        EXPECT_FALSE(result.started) << program.toStdString();
    }
    dir.WriteScript("ok", "exit 0");
    // The program itself is fine; only the missing working folder stops the start.
    EXPECT_FALSE(process::RunAndWait(dir.Native("ok"), {}, dir.Native("missing")).started)
        << "a missing working folder";
}

TEST(RunAndWait, WorkingFolderArgumentsAndLog)
{
    TempDir dir;
    dir.MakeDir("Work Dir");
    // The script prints its working folder, each argument in brackets and a stderr line, then
    // exits 3; the log must hold all of it in order.
    dir.WriteScript(
        "Bin/echo_args",
        "pwd\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\necho to-stderr >&2\nexit 3");
    // Quotes group and are removed, so say"hi there" becomes one argument "sayhi there". The quote
    // after "C:\pack\" still closes, because a backslash escapes nothing. Single quotes are
    // ordinary characters.
    const QStringList args =
        process::SplitArgs(" -conf \"my file.conf\"  say\"hi there\" \"C:\\pack\\\" 'single'");
    // Both the program and the working folder are Windows-style and in the wrong case, and they
    // must resolve to Bin/echo_args and "Work Dir".
    const process::RunResult result = process::RunAndWait(
        dir.Path() + "\\bin\\ECHO_ARGS", args, dir.Path() + "\\work dir", dir.Native("log.txt"));
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exit_code, 3);
    EXPECT_EQ(dir.Read("log.txt"), dir.Path().toLocal8Bit() +
                                       "/Work Dir\n[-conf]\n[my file.conf]\n[sayhi there]\n"
                                       "[C:\\pack\\]\n['single']\nto-stderr\n");

    // Without a working folder: the current one. Without a log: output is dropped, not piped.
    CurrentDirGuard in(dir.Native("Work Dir"));
    dir.WriteScript("Bin/where", "pwd > \"$1\"");
    EXPECT_TRUE(process::RunAndWait(dir.Native("Bin/where"), {dir.Native("where.txt")}).started);
    EXPECT_EQ(dir.Read("where.txt"), dir.Path().toLocal8Bit() + "/Work Dir\n");
    // The loop writes 2000 lines of 41 bytes, about 82 000 bytes, more than a default Linux pipe
    // holds (64 KiB). An unread pipe would stall the script, so this run ends only because the
    // output is dropped.
    dir.WriteScript("Bin/chatty",
                    "i=0; while [ $i -lt 2000 ]; do echo 0123456789012345678901234567890123456789; "
                    "i=$((i+1)); done");
    EXPECT_EQ(process::RunAndWait(dir.Native("Bin/chatty"), {}).exit_code, 0);
}

TEST(ResolveProgram, FindsNativeProgramsForWindowsNames)
{
    TempDir dir;
    dir.WriteScript("DOSBox/dosbox", "exit 0");
    dir.Write("DOSBox/DOSBox.exe", "MZ");
    dir.WriteScript("Tools/runxcom1.bat", "exit 0");
    dir.Write("Tools/desc_p.exe", "MZ");
    dir.Write("Tools/notes.bat", "@echo off");
    CurrentDirGuard in(dir.Path());
    struct Case
    {
        QString given;
        std::optional<QString> program;
    };
    // A native "dosbox" beside DOSBox.exe is taken in place of the .exe, and a path without an
    // extension resolves directly. An executable .bat runs itself. A non-executable .bat, a
    // Windows image with no wine, and a missing file give nothing.
    const Case cases[] = {
        {"dosbox\\dosbox.exe", dir.Native("DOSBox/dosbox")},
        {"DOSBOX\\DOSBOX.EXE", dir.Native("DOSBox/dosbox")},
        {dir.Path() + "\\dosbox\\dosbox", dir.Native("DOSBox/dosbox")},
        {"tools\\RUNXCOM1.BAT", dir.Native("Tools/runxcom1.bat")}, // executable itself
        {"tools\\notes.bat", std::nullopt},
        {"tools\\desc_p.exe", std::nullopt}, // no wine on this PATH
        {"tools\\missing.exe", std::nullopt},
    };
    // PATH is set after the cases are built, to the Tools folder alone, so no wine is found.
    ScopedEnv no_wine("PATH", dir.Native("Tools").toLocal8Bit());
    for (const Case& c : cases)
    {
        const auto resolved = process::ResolveProgram(c.given);
        ASSERT_EQ(resolved.has_value(), c.program.has_value()) << c.given.toStdString();
        if (resolved)
        {
            EXPECT_EQ(resolved->program, *c.program) << c.given.toStdString();
            // Native programs need no leading arguments; only the wine route fills them.
            EXPECT_TRUE(resolved->leading_args.isEmpty()) << c.given.toStdString();
        }
    }
}

TEST(ResolveProgram, WindowsProgramsRunThroughWineWhenItIsInstalled)
{
    TempDir dir;
    dir.Write("Tools/Desc_P.exe", "MZ");
    // The script records its arguments, each followed by '|', in the file WINE_LOG names.
    dir.WriteScript("bin/wine", "printf '%s|' \"$@\" > \"$WINE_LOG\"");
    ScopedEnv with_wine("PATH", (dir.Native("bin") + ":/usr/bin:/bin").toLocal8Bit());
    CurrentDirGuard in(dir.Path());
    const auto resolved = process::ResolveProgram("tools\\desc_p.exe");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->program, dir.Native("bin/wine"));
    // wine receives the image's native path, with the disk spelling Desc_P.exe, ahead of any
    // caller arguments.
    EXPECT_EQ(resolved->leading_args, QStringList{dir.Native("Tools/Desc_P.exe")});
    EXPECT_FALSE(process::ResolveProgram("tools\\missing.exe")) << "only an existing program";

    ScopedEnv wine_log("WINE_LOG", dir.Native("wine.log").toLocal8Bit());
    EXPECT_TRUE(process::RunAndWait("tools\\desc_p.exe", {"a b"}).started);
    // The log reads "…Desc_P.exe|a b|", so "a b" reaches wine as a single argument after the
    // leading one.
    EXPECT_EQ(dir.Read("wine.log"), dir.Native("Tools/Desc_P.exe").toLocal8Bit() + "|a b|");
}

TEST(SplitArgs, QuotesGroupAndBackslashesAreLiteral)
{
    struct Case
    {
        QString text;
        QStringList args;
    };
    // Blanks and tabs separate arguments. "" yields an empty argument. A backslash never escapes:
    // in "\"", the backslash stays literal and the quote opens an unclosed group, leaving the
    // argument "\". An unclosed quote runs to the end of the text.
    const Case cases[] = {
        {" -conf run_game.conf -noconsole", {"-conf", "run_game.conf", "-noconsole"}},
        {"", {}},
        {"   ", {}},
        {"one", {"one"}},
        {"a\tb", {"a", "b"}},
        {"\"C:\\My Games\\pack\\\" next", {"C:\\My Games\\pack\\", "next"}},
        {"-path=\"a b\"c d", {"-path=a bc", "d"}},
        {"\"\" x", {"", "x"}},
        {"back\\\\slash \\\"", {"back\\\\slash", "\\"}},
        {"\"unclosed quote", {"unclosed quote"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(process::SplitArgs(c.text), c.args) << '<' << c.text.toStdString() << '>';
}

TEST(CloseWindowByTitle, EndsExactlyTheRememberedTool)
{
    const QString title = "Enter description for this screenshot";
    EXPECT_FALSE(process::CloseWindowByTitle(title)) << "nothing remembered: nothing happens";

    // Two sleeps are started so the test can show that only the remembered one is ended.
    const std::optional<qint64> pid = process::StartDetached("/bin/sleep", {"30"}).pid;
    const std::optional<qint64> other = process::StartDetached("/bin/sleep", {"30"}).pid;
    ASSERT_TRUE(pid);
    ASSERT_TRUE(other);
    EXPECT_TRUE(Running(*pid));
    // Only this title-to-pid pairing lets CloseWindowByTitle act; an unknown title returns false.
    process::RememberWindow(title, *pid);
    EXPECT_FALSE(process::CloseWindowByTitle("Another title"));
    EXPECT_TRUE(process::CloseWindowByTitle(title));
    // Running treats a zombie as ended, so this holds once the process has exited, even before it
    // is reaped.
    EXPECT_FALSE(Running(*pid)) << "the tool has ended when the call returns";
    EXPECT_TRUE(Running(*other)) << "other tools are left alone";
    EXPECT_FALSE(process::CloseWindowByTitle(title)) << "forgotten once closed";

    // A tool that has ended already is not signalled again.
    process::RememberWindow(title, *other);
    ::kill(static_cast<pid_t>(*other), SIGKILL);
    // The wait lasts at most 200 × 10 ms = 2 s until the killed process no longer runs; the call
    // must then report false without signalling it.
    for (int i = 0; i < 200 && Running(*other); ++i)
        QThread::msleep(10);
    EXPECT_FALSE(process::CloseWindowByTitle(title));
}

TEST(StartDetached, StartsInTheWorkingFolderAndReportsFailures)
{
    TempDir dir;
    dir.WriteScript("tool", "pwd > out.txt");
    dir.MakeDir("Work");
    // The working folder "WORK" is Windows-style and resolves to Work, where the script writes
    // out.txt relative to its own current folder.
    const auto pid = process::StartDetached(dir.Native("tool"), {}, dir.Path() + "\\WORK");
    ASSERT_TRUE(pid);
    // StartDetached does not wait, so the test polls for up to 500 × 10 ms = 5 s.
    for (int i = 0; i < 500 && dir.Read("Work/out.txt").isEmpty(); ++i)
        QThread::msleep(10);
    EXPECT_EQ(dir.Read("Work/out.txt"), dir.Path().toLocal8Bit() + "/Work\n");
    EXPECT_FALSE(process::StartDetached(dir.Native("missing"), {}));
}

TEST(WebShortcut, ReadsTheAddressAndOpensOnlyWebSchemes)
{
    TempDir dir;
    // A file: URL sits in another section, and the wanted key is written "url" with blanks around
    // it and CRLF endings. Only the InternetShortcut section counts, its key is matched
    // case-blind, and the value is trimmed.
    dir.Write("Links/Site.url",
              "[Other]\r\nURL=file:///etc/passwd\r\n[InternetShortcut]\r\nIconIndex=0\r\n"
              "url = https://example.org/pack?x=1 \r\n");
    dir.Write("Links/empty.url", "[InternetShortcut]\r\nURL=\r\n");
    dir.Write("Links/none.url", "URL=https://example.org/\r\n");
    EXPECT_EQ(process::ReadWebShortcut(dir.Path() + "\\links\\site.URL"),
              "https://example.org/pack?x=1");
    EXPECT_FALSE(process::ReadWebShortcut(dir.Native("Links/empty.url")));
    EXPECT_FALSE(process::ReadWebShortcut(dir.Native("Links/none.url"))) << "outside its section";
    EXPECT_FALSE(process::ReadWebShortcut(dir.Native("Links/missing.url")));

    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/",
                                "", "http://", "mailto:a@example.org", "/usr/bin/xterm"})
    {
        const platform::Result opened = process::OpenWebAddress(refused);
        EXPECT_FALSE(opened.Ok) << refused;
        EXPECT_EQ(opened.Message, "The address \"" + QString(refused) +
                                      "\" is no web page (http or https); the launcher does not "
                                      "open it.");
    }
    const platform::Result missing = process::OpenDocument(dir.Native("Links/missing.pdf"));
    EXPECT_FALSE(missing.Ok);
    EXPECT_EQ(missing.Message, "\"" + dir.Native("Links/missing.pdf") +
                                   "\" could not be opened: there is no such file or folder.");
}

TEST(LookUpProgram, SaysWhatWasTriedAndWhatIsMissing)
{
    TempDir dir;
    dir.Write("DOSBox/dosbox.exe", "MZ a Windows program");
    dir.Write("Idle/tool.exe", "MZ a Windows program");
    dir.Write("Idle/tool", "#!/bin/sh\n"); // no execute permission
    dir.Write("Tools/runxcom1.bat", "@echo off");
    dir.Write("Tools/notes.txt", "text");
    dir.MakeDir("Folder.exe");
    // PATH holds only Tools, so every Windows-program message ends with the no-Wine text.
    ScopedEnv no_wine("PATH", dir.Native("Tools").toLocal8Bit());
    const QString no_wine_text = ", and Wine is not installed to run it.";
    struct Case
    {
        QString given;
        QString message;
    };
    // Each message names the given path and says what it is: a Windows program with or without a
    // usable native program beside it, a command file, a missing file, a non-program, a folder, or
    // a blank name.
    const Case cases[] = {
        {dir.Path() + "\\dosbox\\DOSBOX.EXE",
         "\"" + dir.Native("DOSBox/dosbox.exe") +
             "\" could not be started: it is a Windows program, there is no native program "
             "\"dosbox\" beside it" +
             no_wine_text},
        {dir.Native("Idle/tool.exe"),
         "\"" + dir.Native("Idle/tool.exe") +
             "\" could not be started: it is a Windows program, the native program \"" +
             dir.Native("Idle/tool") + "\" beside it is not executable" + no_wine_text},
        {dir.Native("Tools/runxcom1.bat"),
         "\"" + dir.Native("Tools/runxcom1.bat") +
             "\" could not be started: it is a Windows command file, and there is no native "
             "program \"runxcom1\" beside it."},
        {dir.Native("Tools/missing.exe"),
         "\"" + dir.Native("Tools/missing.exe") +
             "\" could not be started: there is no such file, and there is no native program "
             "\"missing\" beside it."},
        {dir.Native("Tools/missing"),
         "\"" + dir.Native("Tools/missing") + "\" could not be started: there is no such file."},
        {dir.Native("Tools/notes.txt"),
         "\"" + dir.Native("Tools/notes.txt") +
             "\" could not be started: it is not a program this system can run (no execute "
             "permission, or a Windows program)."},
        {dir.Native("Folder.exe"),
         "\"" + dir.Native("Folder.exe") + "\" could not be started: it is a folder."},
        {"  ", "No program was named to start."},
    };
    for (const Case& c : cases)
    {
        const process::ProgramLookup lookup = process::LookUpProgram(c.given);
        EXPECT_FALSE(lookup.program) << c.given.toStdString();
        EXPECT_EQ(lookup.message, c.message) << c.given.toStdString();
        // RunAndWait and StartDetached must report the same message that LookUpProgram gave.
        const process::RunResult run = process::RunAndWait(c.given, {});
        EXPECT_FALSE(run.started) << c.given.toStdString();
        EXPECT_EQ(run.message, c.message) << c.given.toStdString();
        const process::StartResult start = process::StartDetached(c.given, {});
        EXPECT_FALSE(start) << c.given.toStdString();
        EXPECT_EQ(start.message, c.message) << c.given.toStdString();
    }

    dir.WriteScript("Tools/ok", "exit 0");
    const process::RunResult elsewhere =
        process::RunAndWait(dir.Native("Tools/ok"), {}, dir.Native("Gone"));
    EXPECT_FALSE(elsewhere.started);
    EXPECT_EQ(elsewhere.message, "\"" + dir.Native("Tools/ok") +
                                     "\" could not be started: the folder \"" + dir.Native("Gone") +
                                     "\" it is to run in does not exist.");
}

TEST(RunAndWait, AStartScriptWhoseProgramIsMissingIsNotStarted)
{
    // The pack's "dosbox" script runs Debian's dosbox; without it the shell ends at once with 127
    // ("not found") or 126 (found, but not executable).
    TempDir dir;
    dir.Write("DOSBox/dosbox.exe", "MZ a Windows program");
    dir.Write("bin/engine", "not executable");
    struct Case
    {
        QByteArray script;
        int code;
        QString cause;
        QString said;
    };
    // The shell exits 127 when a command is not found and 126 when it cannot be executed.
    // RunAndWait then treats the run as not started, naming the cause and quoting what the shell
    // said.
    const Case cases[] = {
        {"exec /nonexistent/dosbox \"$@\"", 127, "a command it runs was not found",
         "/nonexistent/dosbox: not found"},
        {"exec '" + dir.Native("bin/engine").toLocal8Bit() + "' \"$@\"", 126,
         "a command it runs could not be executed", "Permission denied"},
    };
    for (const Case& c : cases)
    {
        dir.WriteScript("DOSBox/dosbox", c.script);
        // Both with and without a log file, the shell's own text must reach the message.
        for (const bool with_log : {false, true})
        {
            const process::RunResult run =
                process::RunAndWait(dir.Native("DOSBox/dosbox.exe"), {"-conf", "run_game.conf"}, {},
                                    with_log ? dir.Native("status.log") : QString());
            EXPECT_FALSE(run.started) << c.script.constData();
            EXPECT_EQ(run.exit_code, c.code) << c.script.constData();
            EXPECT_TRUE(run.message.startsWith(
                "\"" + dir.Native("DOSBox/dosbox.exe") + "\" could not be started: the program \"" +
                dir.Native("DOSBox/dosbox") + "\" run for it ended at once with exit code " +
                QString::number(c.code) + ": " + c.cause + " (\""))
                << run.message.toStdString();
            EXPECT_TRUE(run.message.contains(c.said)) << run.message.toStdString();
        }
    }
    // Other exit codes are the program's own.
    dir.WriteScript("DOSBox/dosbox", "echo bye; exit 1");
    // Exit 1 is not one of the two shell codes, so it counts as the program's own result: started,
    // and no message.
    const process::RunResult own = process::RunAndWait(dir.Native("DOSBox/dosbox.exe"), {});
    EXPECT_TRUE(own.started);
    EXPECT_EQ(own.exit_code, 1);
    EXPECT_TRUE(own.message.isEmpty());
}

namespace {

// The process group and the scheduling priority ("nice" value) of a process.
qint64 ProcessGroup(qint64 pid)
{
    // An unreadable stat file gives -1.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name: state (3), ppid (4), pgrp (5).
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(2).toLongLong();
}

} // namespace

TEST(RunAndWait, ProgramsRunInAProcessGroupOfTheirOwn)
{
    // DOSBox with "priority=higher" renices its whole process group. A child that renices its
    // group must leave the launcher as it was.
    TempDir dir;
    // getpriority can legitimately return -1, so errno is cleared first and checked afterwards to
    // detect a real failure.
    errno = 0;
    const int before = ::getpriority(PRIO_PROCESS, 0);
    ASSERT_EQ(errno, 0);
    // The script reads its process group from field 5 of its own stat line and renices that whole
    // group by 5.
    dir.WriteScript("renicer", "pgid=$(cut -d' ' -f5 /proc/$$/stat)\n"
                               "echo \"$pgid\" > group.txt\n"
                               "renice -n 5 -g \"$pgid\" > /dev/null");
    const process::RunResult run = process::RunAndWait(dir.Native("renicer"), {}, dir.Path());
    ASSERT_TRUE(run.started) << run.message.toStdString();
    EXPECT_EQ(run.exit_code, 0);
    // The child's group must differ from the test's own group, or the renice above would have
    // reached the test process.
    EXPECT_NE(dir.Read("group.txt").trimmed().toLongLong(), ProcessGroup(::getpid()));
    errno = 0;
    EXPECT_EQ(::getpriority(PRIO_PROCESS, 0), before) << "the launcher's priority changed";

    // Tools started without a wait too.
    const process::StartResult tool = process::StartDetached("/bin/sleep", {"5"});
    ASSERT_TRUE(tool);
    // The detached tool is checked the same way, then killed so it does not outlive the test.
    EXPECT_NE(ProcessGroup(*tool.pid), ProcessGroup(::getpid()));
    ::kill(static_cast<pid_t>(*tool.pid), SIGTERM);
}

TEST(OpenDocument, TheDesktopOpenersVerdictIsTold)
{
    TempDir dir;
    dir.Write("Docs/Manual.pdf", "%PDF");
    const QString manual = dir.Native("Docs/Manual.pdf");
    const QByteArray log = dir.Native("opened.log").toLocal8Bit();
    struct Case
    {
        const char* name;
        QByteArray opener; // the stand-in xdg-open's body; empty: none on the PATH
        bool ok;
        QString message;
    };
    // The opener's outcome decides the result: exit 0 opens; exit 3 with stderr text is "no
    // program for it", quoting that text; another non-zero exit such as 4 is "the program failed";
    // no xdg-open on PATH is "no desktop opener".
    const Case cases[] = {
        {"opened", "echo \"$1\" > '" + log + "'", true, ""},
        {"no program for it", "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3",
         false,
         "\"" + manual +
             "\" could not be opened: the desktop has no program for it (\"xdg-open: "
             "no method available for opening '" +
             manual + "'\")."},
        {"the program failed", "exit 4", false,
         "\"" + manual + "\" could not be opened: the program the desktop chose for it failed."},
        {"no opener", "", false,
         "\"" + manual +
             "\" could not be opened: there is no desktop opener (xdg-open, from "
             "xdg-utils, is not installed)."},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh bin folder, left empty for the no-opener case.
        TempDir bin;
        if (!c.opener.isEmpty())
            bin.WriteScript("xdg-open", c.opener);
        ScopedEnv path("PATH", bin.Path().toLocal8Bit());
        // The path is Windows-style with wrong case, so the opener must receive the resolved
        // native Manual.pdf.
        const platform::Result opened = process::OpenDocument(dir.Path() + "\\docs\\manual.PDF");
        EXPECT_EQ(opened.Ok, c.ok) << c.name;
        EXPECT_EQ(opened.Message, c.message) << c.name;
    }
    // Only the first case writes the log, and it holds the native path.
    EXPECT_EQ(dir.Read("opened.log"), manual.toLocal8Bit() + "\n");

    // Web addresses go the same way.
    TempDir bin;
    // Exit 3 with nothing on stderr gives the same verdict with no quoted text.
    bin.WriteScript("xdg-open", "echo \"$1\" > '" + log + "'; exit 3");
    ScopedEnv path("PATH", bin.Path().toLocal8Bit());
    const platform::Result web = process::OpenWebAddress(" https://example.org/a?b=1 ");
    EXPECT_FALSE(web.Ok);
    EXPECT_EQ(web.Message, "The web address \"https://example.org/a?b=1\" could not be opened: the "
                           "desktop has no program for it.");
    // The address was trimmed before it reached the opener.
    EXPECT_EQ(dir.Read("opened.log"), "https://example.org/a?b=1\n");
}

TEST(OpenDocument, AnOpenerStillRunningHasOpenedIt)
{
    // Without a desktop xdg-open runs the chosen program itself and stays until it ends.
    TempDir dir;
    dir.Write("manual.txt", "text");
    // The opener keeps running for 3 s; the next check shows that an opener still running counts
    // as success.
    dir.WriteScript("bin/xdg-open", "exec /bin/sleep 3");
    ScopedEnv path("PATH", dir.Native("bin").toLocal8Bit());
    const platform::Result opened = process::OpenDocument(dir.Native("manual.txt"));
    EXPECT_TRUE(opened.Ok) << opened.Message.toStdString();
}
