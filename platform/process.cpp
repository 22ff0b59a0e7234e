#include "platform/process.h"

#include "platform/display_path.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace platform::process {

namespace {

const QStringList kWindowsSuffixes = {QStringLiteral(".exe"), QStringLiteral(".bat"),
                                      QStringLiteral(".com")};

bool IsNativeExecutable(const QFileInfo& info)
{
    if (!info.isFile() || !info.isExecutable())
        return false;
    // Packs copied from Windows file systems often carry execute bits on every file; a PE image
    // ("MZ") is still no native program.
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(2) != "MZ";
}

// The start time of a process in clock ticks since boot (/proc/<pid>/stat, field 22); 0 when the
// process does not exist. Together with the pid it names one process even after pid reuse.
quint64 StartTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The command name (field 2) may hold blanks and parentheses; the fields after it follow
    // the last ")".
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // fields[0] is field 3 (state), so field 22 is fields[19]. A zombie has ended already.
    if (fields.size() < 20 || fields[0] == "Z")
        return 0;
    return fields[19].toULongLong();
}

struct RememberedWindow
{
    qint64 pid = 0;
    quint64 start_ticks = 0;
};

QHash<QString, RememberedWindow>& Windows()
{
    static QHash<QString, RememberedWindow> s_windows;
    return s_windows;
}

QString Quoted(const QString& path)
{
    return "\"" + path + "\"";
}

QString NotStarted(const QString& native, const QString& why)
{
    return Quoted(native) + " could not be started: " + why + ".";
}

// A program's last words (a loader's "error while loading shared libraries: ..." after a long
// path) need more room than a quoted line of a file.
constexpr qsizetype kOutputLineLength = 300;

// The last line a program wrote into its output file, for a message; empty when there is none.
QString LastOutputLine(const QString& file_name)
{
    QFile file(file_name);
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const qint64 tail = 4096;
    if (file.size() > tail)
        file.seek(file.size() - tail);
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
    {
        const QString text = TrimBlanksAndControls(*line);
        if (!text.isEmpty())
            return ExcerptForMessage(text, kOutputLineLength);
    }
    return {};
}

// Why the pack's program name native (with its Windows suffix, if any) gives nothing to start.
QString WhyNotRunnable(const QFileInfo& info, const QString& suffix, const QString& base,
                       const QStringList& idle_natives)
{
    QString native_part;
    if (!base.isEmpty())
    {
        native_part = idle_natives.isEmpty()
                          ? "there is no native program " + Quoted(base) + " beside it"
                          : "the native program " + Quoted(idle_natives.first()) +
                                " beside it is not executable";
    }
    if (!info.exists())
        return native_part.isEmpty() ? "there is no such file"
                                     : "there is no such file, and " + native_part;
    if (info.isDir())
        return "it is a folder";
    const QString beside = native_part.isEmpty() ? QString() : ", " + native_part;
    if (suffix == QLatin1String(".exe"))
        return "it is a Windows program" + beside + ", and Wine is not installed to run it";
    if (!suffix.isEmpty())
        return "it is a Windows command file" +
               (native_part.isEmpty() ? QString() : ", and " + native_part);
    return "it is not a program this system can run (no execute permission, or a Windows "
           "program)";
}

// A group of its own: DOSBox with "priority=higher" renices its whole process group, which would
// otherwise be the launcher's.
void OwnProcessGroup(QProcess& child)
{
    child.setChildProcessModifier([] { ::setpgid(0, 0); });
}

// Sets child up to run program, found by LookUpProgram, with args in working_dir (empty: the
// current folder) and input from the null device; the message when there is no such program or
// folder, else empty.
QString PrepareChild(QProcess& child, const QString& program, const QStringList& args,
                     const QString& working_dir)
{
    const ProgramLookup lookup = LookUpProgram(program);
    if (!lookup.program)
        return lookup.message;
    const QString folder = working_dir.isEmpty() ? fs::CurrentDir() : fs::Resolve(working_dir);
    if (!QFileInfo(folder).isDir())
    {
        return NotStarted(fs::DisplayPath(program),
                          "the folder " + Quoted(folder) + " it is to run in does not exist");
    }
    child.setProgram(lookup.program->program);
    child.setArguments(lookup.program->leading_args + args);
    child.setWorkingDirectory(folder);
    child.setStandardInputFile(QProcess::nullDevice());
    OwnProcessGroup(child);
    return {};
}

// Who ran, as a message tells it: the pack's program itself, or what runs in its place.
QString WhoRan(const QString& native, const QString& started)
{
    return started == native ? QString("it") : "the program " + Quoted(started) + " run for it";
}

// How long an opener is given to say that it cannot open something. xdg-open hands the file to
// the desktop and ends at once; without a desktop it runs the chosen program itself and stays.
constexpr int kOpenerVerdict_ms = 1500;

// Opens target (a native path or a web address) with the desktop's opener; shown names it in a
// message ("\"/pack/info/x.pdf\"", "The web address \"...\"").
Result OpenWithDesktop(const QString& target, const QUrl& url, const QString& shown)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
    {
        // Qt may still know the desktop's own opener.
        if (QDesktopServices::openUrl(url))
            return {};
        return Result::Failure(shown + " could not be opened: there is no desktop opener "
                                       "(xdg-open, from xdg-utils, is not installed).");
    }
    // Kept until it ends: it may run the chosen program for as long as that is open.
    auto* child = new QProcess(QCoreApplication::instance());
    auto* output =
        new QTemporaryFile(QDir::temp().filePath(QStringLiteral("quorvid-open-XXXXXX.log")), child);
    child->setProgram(opener);
    child->setArguments({target});
    child->setStandardInputFile(QProcess::nullDevice());
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->setStandardOutputFile(output->open() ? output->fileName() : QProcess::nullDevice());
    OwnProcessGroup(*child);
    child->start();
    if (!child->waitForStarted(-1))
    {
        const QString error = child->errorString();
        delete child;
        return Result::Failure(shown + " could not be opened: the desktop opener " +
                               Quoted(opener) + " could not be started (" + error + ").");
    }
    if (!child->waitForFinished(kOpenerVerdict_ms))
    {
        QObject::connect(child, &QProcess::finished, child, &QObject::deleteLater);
        return {};
    }
    const int code = child->exitStatus() == QProcess::NormalExit ? child->exitCode() : -1;
    const QString said = LastOutputLine(output->fileName());
    delete child;
    if (code == 0)
        return {};
    // xdg-open's codes: 2 the file was not found, 3 no program for it, 4 the program failed.
    QString why = code == 3   ? "the desktop has no program for it"
                  : code == 2 ? "the desktop opener did not find it"
                  : code == 4
                      ? "the program the desktop chose for it failed"
                      : "the desktop opener failed (exit code " + QString::number(code) + ")";
    if (!said.isEmpty())
        why += " (" + Quoted(said) + ")";
    return Result::Failure(shown + " could not be opened: " + why + ".");
}

} // namespace

ProgramLookup LookUpProgram(const QString& path)
{
    if (TrimBlanksAndControls(path).isEmpty())
        return {std::nullopt, "No program was named to start."};
    const QString native = fs::Resolve(path);
    const QFileInfo info(native);
    const QString name = info.fileName();
    QString suffix;
    for (const QString& candidate : kWindowsSuffixes)
    {
        if (name.endsWith(candidate, Qt::CaseInsensitive))
            suffix = candidate;
    }
    QString base;
    QStringList idle_natives; // natives of the same name that cannot run
    if (!suffix.isEmpty() && name.size() > suffix.size())
    {
        base = name.left(name.size() - suffix.size());
        const QDir dir(info.absolutePath());
        for (const QString& entry : fs::EntriesIgnoringCase(dir.path(), base))
        {
            const QFileInfo candidate(dir.filePath(entry));
            if (IsNativeExecutable(candidate))
                return {ResolvedProgram{candidate.filePath(), {}}, {}};
            if (candidate.isFile())
                idle_natives << candidate.filePath();
        }
    }
    if (IsNativeExecutable(info))
        return {ResolvedProgram{native, {}}, {}};
    if (info.isFile() && suffix == QLatin1String(".exe"))
    {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (!wine.isEmpty())
            return {ResolvedProgram{wine, {native}}, {}};
    }
    return {std::nullopt,
            NotStarted(native, WhyNotRunnable(info, suffix.toLower(), base, idle_natives))};
}

std::optional<ResolvedProgram> ResolveProgram(const QString& path)
{
    return LookUpProgram(path).program;
}

// The design starts programs with a new console, high priority and a show command. On Linux a
// console tool needs no console (its output goes to the log or a scratch file), raising the
// priority needs privileges we do not have, and X11/Wayland give no general way to start another
// program's window hidden or minimised, so those three are left out.
RunResult RunAndWait(const QString& program, const QStringList& args, const QString& working_dir,
                     const QString& log_file)
{
    RunResult result;
    QProcess child;
    result.message = PrepareChild(child, program, args, working_dir);
    if (!result.message.isEmpty())
        return result;
    const QString native = fs::Resolve(program);
    // Output goes to a file, never to a pipe nobody reads (a full pipe would stall the program).
    // Without a log it goes to a scratch file, read only to explain a start that failed.
    QTemporaryFile scratch(QDir::temp().filePath(QStringLiteral("quorvid-run-XXXXXX.log")));
    QString output = log_file.isEmpty() ? QString() : fs::Resolve(log_file);
    if (output.isEmpty() && scratch.open())
        output = scratch.fileName();
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardOutputFile(output.isEmpty() ? QProcess::nullDevice() : output);
    child.start();
    if (!child.waitForStarted(-1))
    {
        result.message =
            NotStarted(native, "the system refused to run " + WhoRan(native, child.program()) +
                                   " (" + child.errorString() + ")");
        return result;
    }
    child.waitForFinished(-1);
    if (child.exitStatus() == QProcess::CrashExit)
    {
        result.started = true;
        result.crashed = true;
        result.exit_code = -1;
        return result;
    }
    result.exit_code = child.exitCode();
    // The shell's codes for a command it could not execute (126) or find (127): a start script
    // whose program is missing ends at once with one of them.
    if (result.exit_code == 126 || result.exit_code == 127)
    {
        QString why = WhoRan(native, child.program()) + " ended at once with exit code " +
                      QString::number(result.exit_code) +
                      (result.exit_code == 127 ? ": a command it runs was not found"
                                               : ": a command it runs could not be executed");
        const QString said = LastOutputLine(output);
        if (!said.isEmpty())
            why += " (" + Quoted(said) + ")";
        result.message = NotStarted(native, why);
        return result;
    }
    result.started = true;
    return result;
}

StartResult StartDetached(const QString& program, const QStringList& args,
                          const QString& working_dir)
{
    StartResult result;
    QProcess child;
    result.message = PrepareChild(child, program, args, working_dir);
    if (!result.message.isEmpty())
        return result;
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!child.startDetached(&pid))
    {
        const QString native = fs::Resolve(program);
        result.message =
            NotStarted(native, "the system refused to run " + WhoRan(native, child.program()) +
                                   " (" + child.errorString() + ")");
        return result;
    }
    result.pid = pid;
    return result;
}

void RememberWindow(const QString& title, qint64 pid)
{
    Windows().insert(title, RememberedWindow{pid, StartTicks(pid)});
}

bool CloseWindowByTitle(const QString& title)
{
    const auto found = Windows().constFind(title);
    if (found == Windows().constEnd())
        return false;
    const RememberedWindow window = *found;
    Windows().erase(found);
    // Only the very process we started: a pid that was reused by another program is left alone.
    if (window.pid <= 0 || window.start_ticks == 0 || StartTicks(window.pid) != window.start_ticks)
        return false;
    if (::kill(static_cast<pid_t>(window.pid), SIGTERM) != 0)
        return false;
    // The design's close message is synchronous: give the tool up to two seconds to end.
    for (int i = 0; i < 100 && StartTicks(window.pid) == window.start_ticks; ++i)
        QThread::msleep(20);
    return true;
}

QStringList SplitArgs(const QString& args)
{
    QStringList result;
    QString current;
    bool in_word = false;
    bool quoted = false;
    for (const QChar c : args)
    {
        if (c == u'"')
        {
            quoted = !quoted;
            in_word = true; // "" is an empty argument
        }
        else if (!quoted && (c == u' ' || c == u'\t'))
        {
            if (in_word)
                result.append(current);
            current.clear();
            in_word = false;
        }
        else
        {
            current.append(c);
            in_word = true;
        }
    }
    if (in_word)
        result.append(current);
    return result;
}

Result OpenDocument(const QString& path)
{
    const QString native = fs::Resolve(path);
    const QString shown = Quoted(native);
    if (!QFileInfo::exists(native))
        return Result::Failure(shown + " could not be opened: there is no such file or folder.");
    return OpenWithDesktop(native, QUrl::fromLocalFile(native), shown);
}

Result OpenWebAddress(const QString& url)
{
    const QString text = TrimBlanksAndControls(url);
    const QUrl address(text, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    {
        return Result::Failure("The address " + Quoted(ExcerptForMessage(text)) +
                               " is no web page (http or https); the launcher does not open it.");
    }
    return OpenWithDesktop(address.toString(QUrl::FullyEncoded), address,
                           "The web address " + Quoted(ExcerptForMessage(text)));
}

std::optional<QString> ReadWebShortcut(const QString& path)
{
    const std::optional<QByteArray> bytes = fs::ReadFile(path);
    if (!bytes)
        return std::nullopt;
    bool in_section = false;
    QString text = DecodeCp1252(*bytes);
    text.replace(u'\r', u'\n');
    for (const QString& raw : text.split(u'\n'))
    {
        const QString line = TrimBlanksAndControls(raw);
        if (line.startsWith(u'['))
        {
            in_section =
                line.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!in_section)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || TrimBlanksAndControls(line.left(equals))
                                  .compare(QLatin1String("URL"), Qt::CaseInsensitive) != 0)
        {
            continue;
        }
        const QString url = TrimBlanksAndControls(line.mid(equals + 1));
        if (url.isEmpty())
            return std::nullopt;
        return url;
    }
    return std::nullopt;
}

} // namespace platform::process
