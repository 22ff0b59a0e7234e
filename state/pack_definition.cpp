/*
 * Sets the folder roots from the current folder and reads the pack definition into the shared
 * state. SetFolderRoots must run first, since ReadPackDefinition builds its paths from LauncherDir
 * and RootDir. The read fills a local TLIni and moves it into shared() only after every check
 * passes. GameListTexts then formats the names from that stored record.
 */
#include "state/pack_definition.h"

#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "state/formatting.h"
#include "state/messages.h"
#include "state/pack_title.h"

namespace state {

namespace {

constexpr int kMaxGames = 1000;

platform::Result Invalid(const QString& message)
{
    return platform::Result::Failure(message);
}

} // namespace

QString GetLauncherDir()
{
    return platform::fs::CurrentDir() + "\\launcher";
}

void SetFolderRoots()
{
    SharedState& state = shared();
    state.LauncherDir = GetLauncherDir() + "\\";
    state.RootDir = platform::fs::CurrentDir() + "\\";
}

TDOSPath SplitCurrentDir()
{
    QString full = platform::fs::CurrentDir();
    // The final "/" is added first so FullPath and SubPath both end with it; "/home/x" gives
    // SubPath "home/x/", the text after the leading "/".
    if (!full.endsWith('/'))
        full += '/';
    TDOSPath path;
    path.DriveLetter = "C";
    path.Drive = "C:";
    path.DriveRoot = "/";
    path.SubPath = full.mid(1);
    path.FullPath = full;
    return path;
}

bool IsPlainFolderName(const QString& name)
{
    // Folder names become paths (run\<G>, statistics, captures) and DOSBox autoexec lines: anything
    // that could leave the pack or add a command is refused.
    // Windows drops trailing dots and blanks from a name, and so does our path resolver: a name
    // made only of them ("...", " ") would name the run folder itself.
    if (platform::fs::StripTrailingDotsAndBlanks(name).isEmpty())
        return false;
    for (const QChar c : name)
    {
        if (c == '\\' || c == '/' || c == '"' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

platform::Result ReadPackDefinition()
{
    SharedState& state = shared();
    const QString ini_path = state.LauncherDir + "launcher_p.ini";
    if (!platform::fs::FileExists(ini_path))
        return platform::Result::Failure(MessageList().at(kIniNotFound));

    const QString version_path = state.RootDir + "updater\\current_ver_2.ini";
    QStringList lines;
    TLIni ini;
    try
    {
        // If either file cannot be read, the error's own message is returned and shared() is left
        // as it was.
        platform::TextFileReader version(version_path);
        // Kept exactly as read: the update check compares the trimmed line itself.
        ini.PackTitle = "PC VEZE-Zelvatine " + version.ReadLine();
        lines = platform::ReadTextLines(ini_path);
    }
    catch (const platform::EInOutError& error)
    {
        return Invalid(error.Message());
    }

    const QString file = platform::fs::Resolve(ini_path);
    // line_at is 1-based, so line_at(3) reads lines[2]; each use is preceded by a size check.
    auto line_at = [&lines](int number) { return lines.at(number - 1); };
    auto missing = [&](int number) {
        return Invalid(
            QString("Invalid pack definition %1: line %2 is missing.").arg(file).arg(number));
    };
    auto bad_line = [&](int number, const QString& what) {
        return Invalid(QString("Invalid pack definition %1, line %2: %3 \"%4\".")
                           .arg(file)
                           .arg(number)
                           .arg(what, platform::ExcerptForMessage(line_at(number))));
    };

    if (lines.size() < 3)
        return missing(lines.size() + 1);
    const auto count = platform::ParseInt(line_at(3));
    if (!count)
        return bad_line(3, "the game count is not a number:");
    ini.GameCount = *count;
    // The PoP2 packs read one game whatever line 3 says.
    if (ini.PackTitle.contains("PoP2"))
        ini.GameCount = 1;
    // The range is checked after the PoP2 override, so it applies to the count actually used.
    if (ini.GameCount < 0 || ini.GameCount > kMaxGames)
        return bad_line(3, QString("the game count must lie in 0..%1:").arg(kMaxGames));

    const int n = ini.GameCount;
    const int cycles_line = 4 + 2 * n;
    if (lines.size() < cycles_line)
        return missing(lines.size() + 1);
    for (int i = 0; i < n; ++i)
        ini.GameName.push_back(line_at(4 + i));
    for (int i = 0; i < n; ++i)
    {
        const int number = 4 + n + i;
        if (!IsPlainFolderName(line_at(number)))
            return bad_line(number, "not a plain folder name:");
        ini.GameFolder.push_back(line_at(number));
    }
    const auto cycles = platform::ParseInt(line_at(cycles_line));
    if (!cycles)
        return bad_line(cycles_line, "the default cycles index is not a number:");
    ini.DefaultCycles = *cycles;

    // shared() is written only from here on, once every check has passed.
    state.PackDir = state.RootDir;
    ini.PackDir = state.PackDir;
    ini.DosPath = SplitCurrentDir();
    state.DosBoxDir = state.PackDir + "dosbox\\";
    state.LIni = std::move(ini);
    return {};
}

QStringList GameListTexts()
{
    const TLIni& ini = shared().LIni;
    const bool numbered = TitleHas(u"PoP1");
    QStringList texts;
    for (int i = 0; i < ini.GameCount; ++i)
    {
        const QString& name = ini.GameName[i];
        if (!numbered)
            texts << name;
        else if (i == ini.GameCount - 1)
            texts << " xx: " + name;
        else
            texts << IntToWidth3(i + 1) + ": " + name;
    }
    return texts;
}

} // namespace state
