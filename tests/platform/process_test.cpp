#include "platform/process.h"

#include "tests/platform/qt_printers.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/temp_dir.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using testsupport::CurrentDirGuard;
using testsupport::ScopedEnv;
using testsupport::TempDir;
namespace process = platform::process;

namespace {

// Whether pid names a running process (a zombie has ended already).
bool Running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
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
    ScopedEnv no_wine("PATH", dir.Path().toLocal8Bit());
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
    EXPECT_FALSE(process::RunAndWait(dir.Native("ok"), {}, dir.Native("missing")).started)
        << "a missing working folder";
}

TEST(RunAndWait, WorkingFolderArgumentsAndLog)
{
    TempDir dir;
    dir.MakeDir("Work Dir");
    dir.WriteScript(
        "Bin/echo_args",
        "pwd\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\necho to-stderr >&2\nexit 3");
    const QStringList args =
        process::SplitArgs(" -conf \"my file.conf\"  say\"hi there\" \"C:\\pack\\\" 'single'");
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
    const Case cases[] = {
        {"dosbox\\dosbox.exe", dir.Native("DOSBox/dosbox")},
        {"DOSBOX\\DOSBOX.EXE", dir.Native("DOSBox/dosbox")},
        {dir.Path() + "\\dosbox\\dosbox", dir.Native("DOSBox/dosbox")},
        {"tools\\RUNXCOM1.BAT", dir.Native("Tools/runxcom1.bat")}, // executable itself
        {"tools\\notes.bat", std::nullopt},
        {"tools\\desc_p.exe", std::nullopt}, // no wine on this PATH
        {"tools\\missing.exe", std::nullopt},
    };
    ScopedEnv no_wine("PATH", dir.Native("Tools").toLocal8Bit());
    for (const Case& c : cases)
    {
        const auto resolved = process::ResolveProgram(c.given);
        ASSERT_EQ(resolved.has_value(), c.program.has_value()) << c.given.toStdString();
        if (resolved)
        {
            EXPECT_EQ(resolved->program, *c.program) << c.given.toStdString();
            EXPECT_TRUE(resolved->leading_args.isEmpty()) << c.given.toStdString();
        }
    }
}

TEST(ResolveProgram, WindowsProgramsRunThroughWineWhenItIsInstalled)
{
    TempDir dir;
    dir.Write("Tools/Desc_P.exe", "MZ");
    dir.WriteScript("bin/wine", "printf '%s|' \"$@\" > \"$WINE_LOG\"");
    ScopedEnv with_wine("PATH", (dir.Native("bin") + ":/usr/bin:/bin").toLocal8Bit());
    CurrentDirGuard in(dir.Path());
    const auto resolved = process::ResolveProgram("tools\\desc_p.exe");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->program, dir.Native("bin/wine"));
    EXPECT_EQ(resolved->leading_args, QStringList{dir.Native("Tools/Desc_P.exe")});
    EXPECT_FALSE(process::ResolveProgram("tools\\missing.exe")) << "only an existing program";

    ScopedEnv wine_log("WINE_LOG", dir.Native("wine.log").toLocal8Bit());
    EXPECT_TRUE(process::RunAndWait("tools\\desc_p.exe", {"a b"}).started);
    EXPECT_EQ(dir.Read("wine.log"), dir.Native("Tools/Desc_P.exe").toLocal8Bit() + "|a b|");
}

TEST(SplitArgs, QuotesGroupAndBackslashesAreLiteral)
{
    struct Case
    {
        QString text;
        QStringList args;
    };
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

    const std::optional<qint64> pid = process::StartDetached("/bin/sleep", {"30"});
    const std::optional<qint64> other = process::StartDetached("/bin/sleep", {"30"});
    ASSERT_TRUE(pid);
    ASSERT_TRUE(other);
    EXPECT_TRUE(Running(*pid));
    process::RememberWindow(title, *pid);
    EXPECT_FALSE(process::CloseWindowByTitle("Another title"));
    EXPECT_TRUE(process::CloseWindowByTitle(title));
    EXPECT_FALSE(Running(*pid)) << "the tool has ended when the call returns";
    EXPECT_TRUE(Running(*other)) << "other tools are left alone";
    EXPECT_FALSE(process::CloseWindowByTitle(title)) << "forgotten once closed";

    // A tool that has ended already is not signalled again.
    process::RememberWindow(title, *other);
    ::kill(static_cast<pid_t>(*other), SIGKILL);
    for (int i = 0; i < 200 && Running(*other); ++i)
        QThread::msleep(10);
    EXPECT_FALSE(process::CloseWindowByTitle(title));
}

TEST(StartDetached, StartsInTheWorkingFolderAndReportsFailures)
{
    TempDir dir;
    dir.WriteScript("tool", "pwd > out.txt");
    dir.MakeDir("Work");
    const auto pid = process::StartDetached(dir.Native("tool"), {}, dir.Path() + "\\WORK");
    ASSERT_TRUE(pid);
    for (int i = 0; i < 500 && dir.Read("Work/out.txt").isEmpty(); ++i)
        QThread::msleep(10);
    EXPECT_EQ(dir.Read("Work/out.txt"), dir.Path().toLocal8Bit() + "/Work\n");
    EXPECT_FALSE(process::StartDetached(dir.Native("missing"), {}));
}

TEST(WebShortcut, ReadsTheAddressAndOpensOnlyWebSchemes)
{
    TempDir dir;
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
        EXPECT_FALSE(process::OpenWebAddress(refused)) << refused;
    }
    EXPECT_FALSE(process::OpenDocument(dir.Native("Links/missing.pdf")));
}
