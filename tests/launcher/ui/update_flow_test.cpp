/*
 * Runs the update check against local HTTP servers and a temporary pack folder. The installed
 * version comes from updater/current_ver_2.ini and the server address from
 * updater/update_server.ini, and the server's description (version, two updater arguments, text)
 * decides between silence, a failure box and a yes/no offer. Accepting starts the updater in the
 * updater folder with the description's second and third lines and the launcher folder as
 * arguments, and the returned outcome tells the caller whether start-up goes on. Most tests use
 * the in-process loopback server, one fixture repeats the cases against Python's own http.server,
 * and the last fixture runs the check inside the main window's start-up.
 */
#include "launcher/ui/update_flow.h"

#include "app/program_windows.h"
#include "launcher/ui/frm_main.h"
#include "platform/errors.h"
#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "tests/launcher/loopback_http_fixture.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using platform::dialogs::Answer;
using platform::dialogs::ScriptedDialogsScope;
using testsupport::TempDir;
using testsupport::WaitForFile;

namespace {

// The path the check requests on the update server; every Serve call registers its answer here,
// and the Python fixture writes its file at the same relative path.
constexpr char kPath[] = "/amigazelvatine/pc/update_ver_2.ini";

// Records its arguments and working folder, as the pack's updater would receive them.
const QByteArray kStubUpdater = "printf '%s\\n' \"$@\" > \"$0.args.tmp\"\n"
                                "pwd > \"$0.pwd\"\n"
                                "mv \"$0.args.tmp\" \"$0.args\"\n";

// Every test gets a fresh pack whose installed version is written with spaces around it and a
// CRLF; the expected title "PC VEZE-Zelvatine 2.5" shows the check trims them.
class UpdateFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Shared state is global, so it is reset before RootDir and LauncherDir are pointed at
        // this test's folder, both ending in a backslash.
        state::ResetSharedState();
        state::LoadMessageTable();
        state::shared().RootDir = dir.WithBackslash();
        state::shared().LauncherDir = dir.WithBackslash() + "launcher\\";
        dir.MakeDir("launcher");
        dir.Write("updater/current_ver_2.ini", " 2.5 \r\n");
        dir.Write("updater/update_server.ini", (server.BaseUrl() + "\r\n").toLatin1());
        // An empty title lets each test see that the check set the version title itself.
        platform::dialogs::ApplicationTitle() = "";
    }

    // Every test calls the check the same way, with the fixture window as parent.
    launcher::UpdateFlowOutcome Check() { return launcher::CheckForUpdate(&window, {2000, 0}); }

    TempDir dir;
    LoopbackHttpServer server;
    // The scripted scope records each box in shown and takes yes/no replies from yes_no_answers,
    // so no real box waits for input.
    ScriptedDialogsScope dialogs;
    QWidget window;
};

} // namespace

TEST_F(UpdateFlow, ReportsOrOffersByTheServersAnswer)
{
    struct Case
    {
        const char* name;
        int status;
        QByteArray body;
        bool failure_box;
        bool offer;
    };
    // Any version other than the installed one is offered, older ones included; a three-line body,
    // an HTML page or a non-200 status gives the single failure box.
    const Case cases[] = {
        {"same version, silent", 200, "2.5\r\nx\r\ny\r\nsame\r\n", false, false},
        {"other version, offered", 200, "2.6\r\n--full\r\npc_2.6\r\nNew teams\r\n", false, true},
        {"older version, offered", 200, "2.4\n--full\npc_2.4\nBack\n", false, true},
        {"three lines", 200, "2.6\r\n--full\r\npc_2.6\r\n", true, false},
        {"html page", 200, "<html>\n<body>\nLogin\n</body>\n</html>\n", true, false},
        {"not found", 404, "2.6\r\na\r\nb\r\nc\r\n", true, false},
    };
    for (const Case& c : cases)
    {
        // One fixture serves every case, so the boxes of the previous case are cleared first.
        dialogs->shown.clear();
        server.Serve(kPath, c.status, c.body);
        EXPECT_EQ(Check(), launcher::UpdateFlowOutcome::GoOn) << c.name;
        const QString failure_caption = "Check new version";
        // At most one box per case: a failure and an offer never both show.
        ASSERT_EQ(dialogs->shown.size(), c.failure_box || c.offer ? 1u : 0u) << c.name;
        if (c.failure_box)
        {
            EXPECT_EQ(dialogs->shown[0].kind, "message") << c.name;
            EXPECT_EQ(dialogs->shown[0].caption, failure_caption) << c.name;
            EXPECT_EQ(dialogs->shown[0].text, "Checking new version failed.\r"
                                              "No internet connection or update server error.")
                << c.name;
        }
        if (c.offer)
        {
            EXPECT_EQ(dialogs->shown[0].kind, "yesno") << c.name;
            // The offer uses the same caption as the failure box.
            EXPECT_EQ(dialogs->shown[0].caption, failure_caption) << c.name;
        }
        // The captioned box leaves the caption of later boxes, the version title, as it is.
        EXPECT_EQ(platform::dialogs::ApplicationTitle(), "PC VEZE-Zelvatine 2.5") << c.name;
        // The parent window takes the same version title in every case, failures included.
        EXPECT_EQ(window.windowTitle(), "PC VEZE-Zelvatine 2.5") << c.name;
    }
}

TEST_F(UpdateFlow, OfferShowsTheServersTextAsGiven)
{
    // The fourth line goes into the offer as it stands, markup included, and CR separates the
    // offer's lines.
    server.Serve(kPath, 200, "2.6\r\n--full\r\npc_2.6\r\n<a href=\"x\">Big</a> update\r\n");
    EXPECT_EQ(Check(), launcher::UpdateFlowOutcome::GoOn);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text,
              "New update found: 2.6\rUpdate Info: <a href=\"x\">Big</a> update\r\r"
              "Are you sure to download and install this version?");
}

TEST_F(UpdateFlow, AStaleDescriptionIsDeletedBeforeAnOfflineCheck)
{
    // A description from an earlier run, kept under the same name the download uses.
    dir.Write("updater/update_ver_2.ini", "2.9\r\na\r\nb\r\nold offer\r\n");
    // A closed loopback port makes the request fail at once.
    dir.Write("updater/update_server.ini",
              QString("http://127.0.0.1:%1\r\n").arg(ClosedLoopbackPort()).toLatin1());
    EXPECT_EQ(Check(), launcher::UpdateFlowOutcome::GoOn);
    EXPECT_EQ(dialogs->Messages(), QStringList{"Checking new version failed.\r"
                                               "No internet connection or update server error."});
    // The old file is gone, so a failed check can never leave an outdated offer behind.
    EXPECT_FALSE(dir.Exists("updater/update_ver_2.ini"));
}

TEST_F(UpdateFlow, WithoutAnUpdateServerNothingHappens)
{
    // Without the server file the check shows no box, makes no request and does not set the title.
    QFile::remove(dir.Native("updater/update_server.ini"));
    EXPECT_EQ(Check(), launcher::UpdateFlowOutcome::GoOn);
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_TRUE(server.RequestedPaths().isEmpty());
    EXPECT_EQ(window.windowTitle(), "");
}

TEST_F(UpdateFlow, AnUnacceptedServerAddressIsNeverContacted)
{
    // An address the check does not accept ends with a single message.
    dir.Write("updater/update_server.ini", "http://updates.example.org\r\n");
    EXPECT_EQ(Check(), launcher::UpdateFlowOutcome::GoOn);
    EXPECT_EQ(dialogs->Messages().size(), 1);
}

TEST_F(UpdateFlow, MissingVersionFileRaises)
{
    // Without the installed version file the check throws EInOutError instead of showing a box.
    QFile::remove(dir.Native("updater/current_ver_2.ini"));
    server.Serve(kPath, 200, "2.6\r\na\r\nb\r\nc\r\n");
    EXPECT_THROW(Check(), platform::EInOutError);
}

TEST_F(UpdateFlow, YesStartsTheUpdaterWithSeparateArguments)
{
    // The native script named updater records its arguments and working folder; the .exe name is
    // the one messages mention, but the args file shows the script is what ran.
    dir.WriteScript("updater/updater", kStubUpdater);
    dir.Write("updater/updater.exe", "MZ placeholder");
    server.Serve(kPath, 200, "2.6\r\n--full\r\npc_2.6\r\nNew teams\r\n");
    // One Yes is queued for the offer box.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    EXPECT_EQ(Check(), launcher::UpdateFlowOutcome::UpdaterStarted);
    // The updater is a separate process; the script writes args.tmp and then renames it, so the
    // file appears complete and the wait never reads half of it.
    ASSERT_TRUE(WaitForFile(dir.Native("updater/updater.args")));
    // Each argument arrives on its own line, so none was joined or split; the last is the launcher
    // folder ending in a slash.
    EXPECT_EQ(QString::fromUtf8(dir.Read("updater/updater.args")).split('\n', Qt::SkipEmptyParts),
              (QStringList{"--full", "pc_2.6", dir.Path() + "/launcher/"}));
    EXPECT_EQ(QString::fromUtf8(dir.Read("updater/updater.pwd")).trimmed(),
              dir.Path() + "/updater");
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(UpdateFlow, AnUpdaterThatCannotStartIsReportedAndStartUpGoesOn)
{
    // No updater at all in the folder: nothing the resolver could start.
    server.Serve(kPath, 200, "2.6\r\n--full\r\npc_2.6\r\nNew teams\r\n");
    // Yes is queued, but nothing can be started, so the check reports why and returns GoOn.
    dialogs->yes_no_answers.push_back(Answer::Yes);
    EXPECT_EQ(Check(), launcher::UpdateFlowOutcome::GoOn);
    EXPECT_EQ(dialogs->Messages(),
              QStringList{"\"" + dir.Path() +
                          "/updater/updater.exe\" could not be started: there is no such file, "
                          "and there is no native program \"updater\" beside it.\r"
                          "The launcher starts with the installed version."});
}

namespace {

// Python's own web server ("python3 -m http.server") serving a temporary folder on 127.0.0.1, so
// the download meets an HTTP implementation that is not ours. Stopped when the object goes.
class PythonHttpServer
{
public:
    // Prefers python3 from /usr/bin, then any on the PATH; without one the port stays 0 and
    // Running is false, which makes the fixture skip.
    PythonHttpServer()
    {
        QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
        if (python.isEmpty())
            python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            return;
        m_process.setProgram(python);
        // Port 0 lets the system choose a free port, which the server then prints; -u keeps its
        // output unbuffered so that line arrives at once.
        m_process.setArguments(
            {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", m_root.Path()});
        // The request log goes to stderr and is discarded, so only the banner on stdout is parsed.
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
        // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
        static const QRegularExpression s_port(QStringLiteral("port (\\d+)"));
        // Output is read in 100 ms steps until the port appears, the process exits or 10 s pass;
        // in the last two cases m_port stays 0.
        QByteArray out;
        QDeadlineTimer deadline(10000);
        while (m_port == 0 && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning)
        {
            m_process.waitForReadyRead(100);
            out += m_process.readAllStandardOutput();
            const auto match = s_port.match(QString::fromLatin1(out));
            if (match.hasMatch())
                m_port = match.captured(1).toUShort();
        }
    }

    // Kills a running server and waits up to 5 s, so the process is gone before m_root's folder is
    // removed.
    ~PythonHttpServer()
    {
        if (m_process.state() != QProcess::NotRunning)
        {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // True only once the banner gave a port.
    bool Running() const { return m_port != 0; }
    QString BaseUrl() const { return QString("http://127.0.0.1:%1").arg(m_port); }
    const TempDir& Root() const { return m_root; }

private:
    TempDir m_root;
    QProcess m_process;
    quint16 m_port = 0;
};

// The same flow, but with the update server file pointing at Python's server.
class UpdateFlowAgainstPython : public UpdateFlow
{
protected:
    void SetUp() override
    {
        // The base SetUp writes the loopback address, which the next lines replace.
        UpdateFlow::SetUp();
        if (!python.Running())
            GTEST_SKIP() << "python3 -m http.server could not be started";
        dir.Write("updater/update_server.ini", (python.BaseUrl() + "\r\n").toLatin1());
    }

    PythonHttpServer python;
};

} // namespace

TEST_F(UpdateFlowAgainstPython, ReportsOrOffersByTheServedFile)
{
    // Only the last case accepts, so its arguments are the ones checked after the loop.
    dir.WriteScript("updater/updater", kStubUpdater);
    struct Case
    {
        const char* name;
        const char* served; // nullptr: no such file on the server (404)
        const char* shown;  // "": nothing, else the kind of box
        Answer answer;
        launcher::UpdateFlowOutcome outcome;
    };
    // Every case but the last answers No; only "other version, accepted" starts the updater.
    const Case cases[] = {
        {"same version, silent", "2.5\r\n--full\r\npc_2.5\r\nSame\r\n", "", Answer::No,
         launcher::UpdateFlowOutcome::GoOn},
        {"other version, declined", "2.6\r\n--full\r\npc_2.6\r\nNew teams\r\n", "yesno", Answer::No,
         launcher::UpdateFlowOutcome::GoOn},
        {"three lines", "2.6\r\n--full\r\npc_2.6\r\n", "message", Answer::No,
         launcher::UpdateFlowOutcome::GoOn},
        {"html page", "<!DOCTYPE html>\n<html>\n<body>Sign in</body>\n</html>\n", "message",
         Answer::No, launcher::UpdateFlowOutcome::GoOn},
        {"missing on the server", nullptr, "message", Answer::No,
         launcher::UpdateFlowOutcome::GoOn},
        {"other version, accepted", "2.7\r\n--patch\r\npc_2.7\r\nFixes\r\n", "yesno", Answer::Yes,
         launcher::UpdateFlowOutcome::UpdaterStarted},
    };
    for (const Case& c : cases)
    {
        dialogs->shown.clear();
        dialogs->yes_no_answers.clear();
        dialogs->yes_no_answers.push_back(c.answer);
        // The file served for the previous case is removed, so a nullptr case really gets a 404.
        QFile::remove(python.Root().Native("amigazelvatine/pc/update_ver_2.ini"));
        if (c.served)
            python.Root().Write("amigazelvatine/pc/update_ver_2.ini", c.served);
        // A description left from an earlier start is never what is read.
        dir.Write("updater/update_ver_2.ini", "9.9\r\nold\r\nold\r\nstale offer\r\n");

        EXPECT_EQ(Check(), c.outcome) << c.name;
        // An empty shown string means no box at all.
        if (QString(c.shown).isEmpty())
        {
            EXPECT_TRUE(dialogs->shown.empty()) << c.name;
        }
        else
        {
            ASSERT_EQ(dialogs->shown.size(), 1u) << c.name;
            EXPECT_EQ(dialogs->shown[0].kind, c.shown) << c.name;
            // No box ever quotes the stale local description written above.
            EXPECT_FALSE(dialogs->shown[0].text.contains("stale")) << c.name;
        }
        // A downloaded description replaces the local copy byte for byte; a 404 leaves no copy.
        if (c.served)
            EXPECT_EQ(dir.Read("updater/update_ver_2.ini"), QByteArray(c.served)) << c.name;
        else
            EXPECT_FALSE(dir.Exists("updater/update_ver_2.ini")) << c.name;
    }
    // Only the accepted case ran the script, so its arguments are --patch and pc_2.7.
    ASSERT_TRUE(WaitForFile(dir.Native("updater/updater.args")));
    EXPECT_EQ(QString::fromUtf8(dir.Read("updater/updater.args")).split('\n', Qt::SkipEmptyParts),
              (QStringList{"--patch", "pc_2.7", dir.Path() + "/launcher/"}));
}

// The check in the real main window's start-up, as main() starts it.
class UpdateAtStartUp : public ::testing::Test
{
protected:
    // Builds a full fixture pack, makes it the current folder, has the loopback server offer
    // version 2.0, and starts the program windows the way main() does; created holds Start's
    // result and window the real main window.
    void Start(Answer answer)
    {
        pack = std::make_unique<testsupport::FixturePack>();
        cwd = std::make_unique<testsupport::CurrentDirGuard>(pack->Root());
        pack->Dir().Write("updater/update_server.ini", (server.BaseUrl() + "\r\n").toLatin1());
        pack->Dir().WriteScript("updater/updater", kStubUpdater);
        server.Serve(kPath, 200, "2.0\r\n--full\r\npc_2.0\r\nNew teams\r\n");
        state::ResetSharedState();
        // Queued before the windows start, since the offer box appears during Start.
        dialogs->yes_no_answers.push_back(answer);
        windows = std::make_unique<app::ProgramWindows>();
        created = windows->Start({});
        window = windows->Registry().frmMain;
    }

    // dialogs is declared first, so it is destroyed last and stays in place until the windows are
    // gone.
    ScriptedDialogsScope dialogs;
    LoopbackHttpServer server;
    std::unique_ptr<testsupport::FixturePack> pack;
    // cwd is declared after pack, so the earlier folder is restored before the pack's folder is
    // removed.
    std::unique_ptr<testsupport::CurrentDirGuard> cwd;
    std::unique_ptr<app::ProgramWindows> windows;
    launcher::TfrmMain* window = nullptr;
    bool created = false;
};

TEST_F(UpdateAtStartUp, NoGoesOnWithThePack)
{
    Start(Answer::No);
    EXPECT_TRUE(created);
    EXPECT_FALSE(window->Ended());
    ASSERT_FALSE(dialogs->shown.empty());
    EXPECT_EQ(dialogs->shown[0].kind, "yesno");
    // The title carries the pack's own version, not the server's 2.0.
    EXPECT_EQ(window->windowTitle(), "PC VEZE-Zelvatine Test 1.0");
    EXPECT_FALSE(pack->Dir().Exists("updater/updater.args"));
}

TEST_F(UpdateAtStartUp, YesEndsTheProgramAfterStartingTheUpdater)
{
    Start(Answer::Yes);
    // When the updater starts, Start returns false and the main window is marked ended.
    EXPECT_FALSE(created);
    EXPECT_TRUE(window->Ended());
    ASSERT_TRUE(WaitForFile(pack->Native("updater/updater.args")));
    // Nothing was saved: the settings file was never written.
    EXPECT_FALSE(pack->Dir().Exists("launcher/launcher_p.dat"));
}
