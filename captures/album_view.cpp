#include "captures/album_view.h"

#include "captures/capture_folders.h"
#include "platform/display_path.h"
#include "platform/fs.h"

#include <QRegularExpression>

#include <algorithm>

namespace captures {

namespace {

// A view set aside: "album_view.old" and a number, so that a view set aside while an earlier one
// is still there never meets it.
const QRegularExpression& SetAsideName()
{
    static const QRegularExpression name("^album_view\\.old(\\d+)$",
                                         QRegularExpression::CaseInsensitiveOption);
    return name;
}

QStringList SetAsideViews(const QString& work_dir)
{
    QStringList views;
    for (const QString& name : platform::fs::ListDirs(work_dir))
    {
        if (SetAsideName().match(name).hasMatch())
            views << name;
    }
    return views;
}

// Deletes the listed files of folder, each as the file it is named ("a\b.html" is one file);
// false when stop was set before the last.
bool DeleteFiles(const QString& folder, const QStringList& names,
                 const std::function<void()>& after_each, const std::atomic<bool>* stop = nullptr)
{
    for (const QString& name : names)
    {
        if (stop && stop->load())
            return false;
        if (const std::optional<QString> file = platform::fs::ListedChild(folder, name))
            platform::fs::DeleteFile(*file);
        if (after_each)
            after_each();
    }
    return true;
}

} // namespace

QString AlbumViewDir(const QString& work_dir)
{
    return work_dir + "album_view\\";
}

platform::Result MakeAlbumView(const QString& work_dir, const ProgressReport& progress)
{
    const QString site = work_dir + "temp\\";
    const QString view = AlbumViewDir(work_dir);
    // The view's folder is the launcher's own: a link in its place is removed as a link, and the
    // view is made in a folder of its own, never in the folder the link points to.
    if ((platform::fs::IsLink(view) && !platform::fs::RemoveLink(view)) ||
        !platform::fs::MakePath(view))
        return platform::Result::Failure(platform::fs::WithReason(
            "The folder " + platform::fs::Resolve(view) + " cannot be made."));
    const QStringList old_files = platform::fs::ListFiles(view, "*.*");
    const QStringList site_files = platform::fs::ListFiles(site, "*.*");
    const int steps = static_cast<int>(old_files.size() + site_files.size());
    int done = 0;
    int shown = -1;
    const auto step_done = [&] {
        const int percent = steps > 0 ? ++done * 100 / steps : 100;
        if (progress && percent != shown)
            progress(shown = percent);
    };
    if (progress)
        progress(shown = 0);

    DeleteFiles(view, old_files, step_done);
    // The site's files are named after the screenshots ("a\b_small.gif"): names, never paths. The
    // view was emptied above, so each keeps its name as it stands. Where one link cannot be made
    // (another filesystem, one without links) the others cannot either.
    bool links = true;
    for (const QString& name : site_files)
    {
        const std::optional<QString> from = platform::fs::ListedChild(site, name);
        const std::optional<QString> to = platform::fs::ListedChildAsNamed(view, name);
        if (from && to && links)
            links = platform::fs::LinkFile(*from, *to);
        if (!from || !to || (!links && !platform::fs::CopyFile(*from, *to)))
        {
            return platform::Result::Failure(
                platform::fs::WithReason(ShownPath(site, name) + " cannot be copied to " +
                                             platform::fs::DisplayPath(view) + ".",
                                         from && to ? platform::fs::LastError() : QString()));
        }
        step_done();
    }
    return {};
}

bool SetAlbumViewAside(const QString& work_dir)
{
    if (work_dir.isEmpty())
        return false;
    QStringList views = SetAsideViews(work_dir);
    // A link in the view's place is no view of ours: it goes as a link, and what it points to
    // stays as it is.
    if (platform::fs::IsLink(AlbumViewDir(work_dir)))
        platform::fs::RemoveLink(AlbumViewDir(work_dir));
    else if (platform::fs::DirExists(AlbumViewDir(work_dir)))
    {
        int number = 0;
        for (const QString& name : views)
            number = std::max(number, SetAsideName().match(name).captured(1).toInt());
        const QString aside = "album_view.old" + QString::number(number + 1);
        if (platform::fs::RenameFile(AlbumViewDir(work_dir), work_dir + aside))
            views << aside;
    }
    return !views.isEmpty();
}

void RemoveSetAsideAlbumViews(const QString& work_dir, const std::atomic<bool>& stop)
{
    if (work_dir.isEmpty())
        return;
    for (const QString& name : SetAsideViews(work_dir))
    {
        const QString folder = work_dir + name + "\\";
        // A link named as a view set aside is removed as a link, never followed.
        if (platform::fs::IsLink(folder))
        {
            platform::fs::RemoveLink(folder);
            continue;
        }
        if (!DeleteFiles(folder, platform::fs::ListFiles(folder, "*.*"), {}, &stop))
            return;
        platform::fs::RemoveDir(folder);
    }
}

AlbumViewRemoval::~AlbumViewRemoval()
{
    m_stop = true;
    Wait();
}

void AlbumViewRemoval::Start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread = std::thread([this] { RemoveSetAsideAlbumViews(m_work_dir, m_stop); });
}

void AlbumViewRemoval::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace captures
