#include "state/file_routines.h"

#include "platform/current_dir_guard.h"
#include "platform/folder_sync.h"
#include "platform/fs.h"
#include "state/shared_state.h"

#include <QDir>
#include <QFileInfo>

namespace state {

namespace {

// The window titles of the pack tools that are closed by title after a run.
QString KnownWindowTitle(const QString& file)
{
    const QString name = QFileInfo(QString(file).replace('\\', '/')).fileName();
    if (name.compare("desc_p.exe", Qt::CaseInsensitive) == 0)
        return "Enter description for this screenshot";
    return {};
}

bool IsWindowsProgramName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "exe" || suffix == "com" || suffix == "bat" || suffix == "cmd";
}

QString WithSeparator(const QString& folder)
{
    if (folder.endsWith('\\') || folder.endsWith('/'))
        return folder;
    return folder + "\\";
}

// The resolved folder with symbolic links and ".." taken out, so the pack-root test cannot be
// talked around.
QString CanonicalFolder(const QString& folder)
{
    const QString resolved = platform::fs::Resolve(folder);
    const QString canonical = QFileInfo(resolved).canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? resolved : canonical);
}

} // namespace

platform::process::RunResult RunAndWait(const QString& program, const QString& args, int show)
{
    // show has no equivalent for X11/Wayland clients, and the high priority class needs privileges
    // we do not have; both are ignored.
    Q_UNUSED(show);
    return platform::process::RunAndWait(ShortPathName(program),
                                         platform::process::SplitArgs(args));
}

QString ShortPathName(const QString& path)
{
    return path;
}

platform::Result ShellOpen(const QString& path)
{
    const QString resolved = platform::fs::Resolve(path);
    const QFileInfo info(resolved);
    if (info.suffix().compare("url", Qt::CaseInsensitive) == 0 && info.isFile())
    {
        const auto address = platform::process::ReadWebShortcut(resolved);
        if (!address)
            return platform::Result::Failure("The web shortcut \"" + resolved +
                                             "\" holds no web address.");
        return platform::process::OpenWebAddress(*address); // refuses every scheme but http(s)
    }
    // A desktop's opener may run what it is given (scripts, launchers): programs, whatever their
    // name, start only through the program resolver, and desktop launcher files not at all.
    if (info.suffix().compare("desktop", Qt::CaseInsensitive) == 0)
        return platform::Result::Failure(
            "\"" + resolved + "\" is a desktop launcher; the launcher does not open it.");
    const bool native_program = info.isFile() && info.isExecutable();
    if (IsWindowsProgramName(resolved) || native_program)
    {
        const platform::process::StartResult started =
            platform::process::StartDetached(resolved, {});
        return started ? platform::Result{} : platform::Result::Failure(started.message);
    }
    return platform::process::OpenDocument(resolved);
}

platform::process::StartResult OpenMinimized(const QString& file, const QString& params)
{
    return OpenMinimized(file, params, KnownWindowTitle(file));
}

platform::process::StartResult OpenMinimized(const QString& file, const QString& params,
                                             const QString& window_title)
{
    // The program resolver takes file against the current folder, as the design means it.
    platform::process::StartResult started =
        platform::process::StartDetached(file, platform::process::SplitArgs(params));
    if (started && !window_title.isEmpty())
        platform::process::RememberWindow(window_title, *started.pid);
    return started;
}

void CloseWindowByTitle(const QString& title)
{
    platform::process::CloseWindowByTitle(title);
}

platform::Result SyncFolder(const QString& src, const QString& dst)
{
    const platform::fs::SyncSummary summary = platform::fs::SyncFolderFiles(src, dst);
    if (summary.failed == 0)
        return {};
    return platform::Result::Failure(summary.failure + ".");
}

bool DeleteFolderFiles(const QString& folder)
{
    const QString root_dir = shared().RootDir;
    if (folder.trimmed().isEmpty() || root_dir.isEmpty())
        return false;
    if (!folder.startsWith('/'))
        return false; // relative: it would be taken against whatever folder is current
    const QString root = CanonicalFolder(root_dir);
    const QString target = CanonicalFolder(folder);
    if (target != root && !target.startsWith(root + "/"))
        return false;
    const QString base = WithSeparator(folder);
    for (const QString& name : platform::fs::ListFiles(base, "*.*"))
        if (const std::optional<QString> file = platform::fs::ListedChild(base, name))
            platform::fs::DeleteFile(*file); // failures are ignored
    return true;
}

void InstallZmbvCodec()
{
    const SharedState& state = shared();
    const QString installer = state.LauncherDir + "zmbv_install_p.exe";
    // A Windows tool of the pack: without a native or Wine-runnable program there is nothing to do.
    if (!platform::process::ResolveProgram(installer))
        return;
    platform::fs::SetCurrentDir(state.LauncherDir);
    const platform::fs::CurrentDirGuard back(state.RootDir);
    RunAndWait(installer, " -noverbose", 0);
}

} // namespace state
