/*
 * Exports an album as one self-extracting file. CheckExportTarget first refuses a target that is
 * one of the album's own files or lies in its temp folder; it compares paths by CanonicalPath, so
 * links and ".." cannot hide a match. The site folder is then packed with the 7-Zip console
 * program. The stub, configuration and archive are concatenated into a work file, which is copied
 * onto the target. WorkFiles removes the archive and the joined file both before the archiver runs
 * and when BuildSelfExtractingAlbum returns, on every path.
 */
#include "captures/album_export.h"

#include "platform/display_path.h"
#include "platform/fs.h"
#include "platform/process.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace captures {

namespace {

// Removes the export's work files when it ends, on every path.
class WorkFiles
{
public:
    // Removing leftovers at construction keeps an archive from an earlier run from passing the
    // size check after a failed archiver run.
    explicit WorkFiles(QStringList paths) : m_paths(std::move(paths)) { Remove(); }
    // The destructor runs on every return path, including early failures.
    ~WorkFiles() { Remove(); }
    // Copying is refused, so one object alone removes the files.
    WorkFiles(const WorkFiles&) = delete;
    WorkFiles& operator=(const WorkFiles&) = delete;

private:
    void Remove() const
    {
        for (const QString& path : m_paths)
        {
            if (platform::fs::FileExists(path))
                platform::fs::DeleteFile(path);
        }
    }

    QStringList m_paths;
};

// The path with its folder's symbolic links and ".." resolved, when the folder exists.
QString CanonicalPath(const QString& path)
{
    const QFileInfo info(platform::fs::Resolve(path));
    // For an existing target, the whole path, the file itself included, is resolved.
    if (info.exists() && !info.canonicalFilePath().isEmpty())
        return info.canonicalFilePath();
    // For a file that does not exist yet, only its folder is resolved and the name is appended. If
    // the folder is missing too, the unresolved absolute path is used.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + "/" + info.fileName();
}

} // namespace

platform::Result CheckExportTarget(const QString& work_dir, const QString& target)
{
    // All three paths are made canonical, so "work/x/../temp/a" compares equal to "work/temp/a".
    const QString file = CanonicalPath(target);
    const QString work = CanonicalPath(work_dir);
    const QString temp = CanonicalPath(work_dir + "temp");
    const QString shown = platform::fs::Resolve(target);
    // Appending "/" keeps a sibling such as "tempx" from matching the temp folder.
    if (file == temp || file.startsWith(temp + "/"))
        return platform::Result::Failure(
            shown + " lies in the album's temp folder, which is emptied when the album editor "
                    "closes: choose a file in another folder.");
    const QFileInfo info(file);
    // This matches only files directly in work_dir, and in any case, so "temp_header.exe" is
    // refused as well.
    if (info.absolutePath() == work && info.fileName().startsWith("TEMP_", Qt::CaseInsensitive))
        return platform::Result::Failure(
            shown + " is one of the album's own files, which the export reads or removes: choose "
                    "another name.");
    // A default Result counts as success; BuildSelfExtractingAlbum tests it by Ok.
    return {};
}

QString FindAlbumArchiver()
{
    // The executable is searched for on PATH; the result is empty when it is not found.
    return QStandardPaths::findExecutable("7zz");
}

QStringList AlbumArchiverArguments(const QString& archive, const QString& site_dir)
{
    // "*" rather than "*.*": on Linux 7-Zip's "*.*" skips names without a dot.
    return {"a",
            "-t7z",
            "-m0=BCJ2",
            "-m1=LZMA:d25:fb255",
            "-m2=LZMA:d19",
            "-m3=LZMA:d19",
            "-mb0:1",
            "-mb0s1:2",
            "-mb0s2:3",
            "-mx",
            archive,
            site_dir + "/*"};
}

platform::Result BuildSelfExtractingAlbum(const AlbumExport& job)
{
    // The target is checked before any file is written or removed.
    if (const platform::Result target = CheckExportTarget(job.work_dir, job.target); !target.Ok)
        return target;
    const QString stub = job.work_dir + "TEMP_sfx.dat";
    const QString config = job.work_dir + "TEMP_config.txt";
    // Missing support files are reported before a missing archiver.
    for (const QString& support : {stub, config})
    {
        if (!platform::fs::FileExists(support))
            return platform::Result::Failure(platform::fs::DisplayPath(support) + " " +
                                             job.not_found);
    }
    if (job.archiver.isEmpty())
        return platform::Result::Failure(
            "The 7-Zip archiver (7zz) is not installed: the album cannot be exported.");

    const QString archive = job.work_dir + "TEMP_header.7z";
    const QString joined = job.work_dir + "TEMP_header.exe";
    const WorkFiles work_files({archive, joined});

    const QString native_work = platform::fs::Resolve(job.work_dir);
    const platform::process::RunResult run = platform::process::RunAndWait(
        job.archiver,
        AlbumArchiverArguments(platform::fs::Resolve(archive),
                               platform::fs::Resolve(job.work_dir + "temp")),
        native_work);
    if (!run.started)
        return platform::Result::Failure(run.message.isEmpty() ? "The archiver " + job.archiver +
                                                                     " cannot be started."
                                                               : run.message);
    // Exit code 1, a warning, is accepted. A crash or a code of 2 or more fails.
    if (run.crashed || run.exit_code >= 2)
        return platform::Result::Failure("The archiver failed (exit code " +
                                         QString::number(run.exit_code) +
                                         "): the album was not exported.");
    // An empty archive is refused even after exit code 0 or 1.
    if (platform::fs::FileSize(archive) <= 0)
        return platform::Result::Failure("The archiver made no archive: the album was not "
                                         "exported.");

    QByteArray bytes;
    // The order stub, configuration, archive is the layout of the joined file. A part that cannot
    // be read stops the export before anything is written.
    for (const QString& part : {stub, config, archive})
    {
        const std::optional<QByteArray> content = platform::fs::ReadFile(part);
        if (!content)
            return platform::Result::Failure(platform::fs::DisplayPath(part) + " cannot be read.");
        bytes += *content;
    }
    // The target is touched only after the joined file has been written in full.
    if (!platform::fs::WriteFileAtomically(joined, bytes))
        return platform::Result::Failure(
            platform::fs::WithReason(platform::fs::DisplayPath(joined) + " cannot be written."));
    if (!platform::fs::CopyFile(joined, job.target))
        return platform::Result::Failure(platform::fs::WithReason(
            platform::fs::DisplayPath(job.target) + " cannot be written."));
    return {};
}

} // namespace captures
