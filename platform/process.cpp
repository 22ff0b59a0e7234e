#include "platform/process.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/text_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <sys/types.h>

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

// Sets child up to run program, found by ResolveProgram, with args in working_dir (empty: the
// current folder) and input from the null device; false when there is no such program or folder.
bool PrepareChild(QProcess& child, const QString& program, const QStringList& args,
                  const QString& working_dir)
{
    const std::optional<ResolvedProgram> resolved = ResolveProgram(program);
    const QString folder = working_dir.isEmpty() ? fs::CurrentDir() : fs::Resolve(working_dir);
    if (!resolved || !QFileInfo(folder).isDir())
        return false;
    child.setProgram(resolved->program);
    child.setArguments(resolved->leading_args + args);
    child.setWorkingDirectory(folder);
    child.setStandardInputFile(QProcess::nullDevice());
    return true;
}

} // namespace

std::optional<ResolvedProgram> ResolveProgram(const QString& path)
{
    if (TrimBlanksAndControls(path).isEmpty())
        return std::nullopt;
    const QString native = fs::Resolve(path);
    const QFileInfo info(native);
    const QString name = info.fileName();
    QString suffix;
    for (const QString& candidate : kWindowsSuffixes)
    {
        if (name.endsWith(candidate, Qt::CaseInsensitive))
            suffix = candidate;
    }
    if (!suffix.isEmpty() && name.size() > suffix.size())
    {
        const QString base = name.left(name.size() - suffix.size());
        const QDir dir(info.absolutePath());
        for (const QString& entry : fs::EntriesIgnoringCase(dir.path(), base))
        {
            if (IsNativeExecutable(QFileInfo(dir.filePath(entry))))
            {
                return ResolvedProgram{dir.filePath(entry), {}};
            }
        }
    }
    if (IsNativeExecutable(info))
        return ResolvedProgram{native, {}};
    if (info.isFile() && suffix == QLatin1String(".exe"))
    {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (!wine.isEmpty())
            return ResolvedProgram{wine, {native}};
    }
    return std::nullopt;
}

// The design starts programs with a new console, high priority and a show command. On Linux a
// console tool needs no console (its output goes to the log or the null device), raising the
// priority needs privileges we do not have, and X11/Wayland give no general way to start another
// program's window hidden or minimised, so those three are left out.
RunResult RunAndWait(const QString& program, const QStringList& args, const QString& working_dir,
                     const QString& log_file)
{
    RunResult result;
    QProcess child;
    if (!PrepareChild(child, program, args, working_dir))
        return result;
    // Output goes to a file, never to a pipe nobody reads (a full pipe would stall the program).
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardOutputFile(log_file.isEmpty() ? QProcess::nullDevice()
                                                   : fs::Resolve(log_file));
    child.start();
    if (!child.waitForStarted(-1))
        return result;
    result.started = true;
    child.waitForFinished(-1);
    if (child.exitStatus() == QProcess::CrashExit)
    {
        result.crashed = true;
        result.exit_code = -1;
    }
    else
    {
        result.exit_code = child.exitCode();
    }
    return result;
}

std::optional<qint64> StartDetached(const QString& program, const QStringList& args,
                                    const QString& working_dir)
{
    QProcess child;
    if (!PrepareChild(child, program, args, working_dir))
        return std::nullopt;
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!child.startDetached(&pid))
        return std::nullopt;
    return pid;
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

bool OpenDocument(const QString& path)
{
    const QString native = fs::Resolve(path);
    if (!QFileInfo::exists(native))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(native));
}

bool OpenWebAddress(const QString& url)
{
    const QUrl address(TrimBlanksAndControls(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    {
        return false;
    }
    return QDesktopServices::openUrl(address);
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
