#include "captures/album_project.h"
#include "launcher/amiga_options.h"
#include "levels/prince_options.h"
#include "levels/tweak_options.h"
#include "platform/errors.h"
#include "platform/notices.h"
#include "platform/process.h"
#include "state/file_routines.h"
#include "state/pack_definition.h"
#include "state/settings_files.h"
#include "tests/support/fixture_pack.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::CurrentDirGuard;
using testsupport::FixturePack;

// Every message that quotes a line of a settings, option, pack or project file (or a program's
// last words) quotes a damaged line of a megabyte by its start only, marked as cut: such a line
// made a message box taller than the screen, its OK button out of reach. A short damaged line is
// quoted whole.
class DamagedLineQuotes : public ::testing::Test
{
protected:
    DamagedLineQuotes() : m_cwd(m_pack.Root()) { m_pack.LoadIntoSharedState(); }

    void Write(const QString& rel, const QStringList& lines) const
    {
        m_pack.Dir().WriteLines(rel, lines);
    }

    // The notices posted while load ran (a damaged option file kept aside), joined.
    static QString Notices(const std::function<void()>& load)
    {
        load();
        return platform::notices::Take().join('\n');
    }

    // The message of the run-time error load raises.
    static QString Error(const std::function<void()>& load)
    {
        try
        {
            load();
        }
        catch (const platform::EInOutError& error)
        {
            return error.Message();
        }
        return "no error";
    }

    FixturePack m_pack;
    CurrentDirGuard m_cwd;
};

TEST_F(DamagedLineQuotes, ALongLineIsQuotedByItsStartAndAShortOneWhole)
{
    struct Case
    {
        const char* what;
        // Lays out the file with line as its damaged line; the message the user gets.
        std::function<QString(const QString& line)> message;
        int quoted = 100; // characters of a long line the message keeps
    };
    const auto option_file = [this](const QString& rel, int lines,
                                    const std::function<void()>& load) {
        return [this, rel, lines, load](const QString& line) {
            QStringList content(lines, "0");
            content[lines - 1] = line;
            Write(rel, content);
            return Notices(load);
        };
    };
    const Case cases[] = {
        {"launcher_p.dat",
         option_file("launcher\\launcher_p.dat", 5, [] { state::ReadLauncherSettingsFile(); })},
        {"mirror.ini", option_file("launcher\\mirror.ini", 2, state::LoadMirrorOptions)},
        {"random.ini", option_file("launcher\\random.ini", 2, state::LoadRandomOptions)},
        {"amiga_option.ini",
         option_file("launcher\\amiga_option.ini", 3, launcher::LoadAmigaOptions)},
        {"tweak.ini", option_file("launcher\\tweak.ini", 4, levels::ReadTweakOptionsFile)},
        {"custom.ini",
         option_file("launcher\\custom.ini", 1, [] { levels::ReadCustomLevelIndex(); })},
        {"graphics sets (.dpc)",
         option_file("launcher\\dpc\\alpha.dpc", 2, [] { levels::ReadGfxSelection(0); })},
        {"run count (.run)",
         [this](const QString& line) {
             Write("launcher\\stat\\alpha.run", {line});
             return Error([] { state::LoadRunCount(0); });
         }},
        {"os.ini",
         [this](const QString& line) {
             Write("launcher\\os.ini", {line, "DOSBox"});
             return Error([] { state::ReadOperatingEnvironments(); });
         }},
        {"launcher_p.ini game count",
         [this](const QString& line) {
             Write("launcher\\launcher_p.ini", {"Pack", "definition", line, "Alpha", "alpha", "6"});
             return state::ReadPackDefinition().Message;
         }},
        {"launcher_p.ini folder",
         [this](const QString& line) {
             Write("launcher\\launcher_p.ini", {"Pack", "definition", "1", "Alpha", line, "6"});
             return state::ReadPackDefinition().Message;
         }},
        {"album project",
         [this](const QString& line) {
             Write("launcher\\temp\\a.album", {"alpha", line, "a.png", "Title", "0"});
             return captures::ReadAlbumProject(m_pack.Native("launcher/temp/a.album"), "alpha")
                 .message;
         }},
        {"web shortcut",
         [this](const QString& line) {
             Write("info\\alpha\\etc\\site.url", {"[InternetShortcut]", "URL=" + line});
             return state::ShellOpen(m_pack.Native("info/alpha/etc/site.url")).Message;
         }},
        {"a program's last words",
         [this](const QString& line) {
             Write("tools\\said.txt", {line});
             // Its last line: the start of line (a loader's output is read from its end).
             m_pack.Dir().WriteScript("tools\\tool",
                                      "head -c 4000 \"$(dirname \"$0\")/said.txt\"; echo\n"
                                      "exit 127\n");
             return platform::process::RunAndWait(m_pack.Native("tools/tool"), {}).message;
         },
         300},
    };
    // Damaged wherever it stands: no number, no plain folder name, no web address.
    const QString long_line = "x/" + QString("damaged ").repeated(1 << 17);
    const QString short_line = "x/7";
    for (const Case& c : cases)
    {
        const QString quoted_short = c.message(short_line);
        EXPECT_TRUE(quoted_short.contains("\"" + short_line + "\""))
            << c.what << ": " << quoted_short.toStdString();

        const QString quoted_long = c.message(long_line);
        EXPECT_TRUE(quoted_long.contains("\"" + long_line.left(c.quoted) + " ...\""))
            << c.what << ": " << quoted_long.left(1000).toStdString();
        EXPECT_LT(quoted_long.size(), quoted_short.size() + c.quoted + 10) << c.what;
    }
}

} // namespace
