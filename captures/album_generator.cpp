/*
 * Builds an album site in work_dir's "temp" folder from a list of capture files. The constructor
 * turns each file into a page entry, with its page name and any description text. ClearTemp must
 * run before the other steps, since it sets the folder that TempFile names files in.
 * MakeThumbnails, which fills m_sources and has_picture, must run before WritePhotoPages. A name
 * can appear more than once: its pictures are made once, at its first position, by ParallelFor,
 * and every position shares the outcome. Missing files and failed pictures are collected as
 * problem text, while a page that cannot be written throws EInOutError.
 */
#include "captures/album_generator.h"

#include "captures/capture_folders.h"
#include "captures/parallel_for.h"
#include "captures/screenshot_description.h"
#include "captures/screenshot_name.h"
#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace captures {

AlbumGenerator::AlbumGenerator(AlbumRun run) : m_run(std::move(run))
{
    m_pages.title = m_run.title;
    m_pages.description = m_run.description;
    m_pages.ext = m_run.settings.format == AlbumPictureFormat::Gif ? "gif" : "png";
    m_pages.transition = m_run.settings.transition != 0 ? "12" : "23";

    QStringList names;
    for (const QString& file : m_run.files)
        names << ScreenshotBaseName(file);
    // Page names are worked out for all names at once, together with the number of index pages.
    const QStringList pages = AlbumPhotoPageNames(names, IndexPageCount(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
    {
        AlbumPageEntry entry;
        entry.name = names[i];
        entry.page = pages[i];
        // The description path is optional, and its text is read only when that file exists.
        const std::optional<QString> text =
            ScreenshotDescriptionPath(m_run.capture_folder, m_run.files[i]);
        if (text && platform::fs::FileExists(*text))
        {
            entry.has_text = true;
            entry.text = platform::ReadTextLines(*text, platform::TextCharset::Cp1252OrUtf8);
        }
        m_pages.entries.push_back(entry);
    }
}

// Returns the index of each distinct name's first entry, in album order. For example, names a, b,
// a, c give 0, 1, 3.
std::vector<int> AlbumGenerator::FirstPositions() const
{
    std::vector<int> first;
    QSet<QString> seen;
    for (int i = 0; i < static_cast<int>(m_pages.entries.size()); ++i)
    {
        if (!seen.contains(m_pages.entries[i].name))
        {
            seen.insert(m_pages.entries[i].name);
            first.push_back(i);
        }
    }
    return first;
}

// Gives an empty optional when name cannot be a file of m_temp, which ClearTemp sets.
std::optional<QString> AlbumGenerator::TempFile(const QString& name) const
{
    return platform::fs::ListedChildAsNamed(m_temp, name);
}

platform::Result AlbumGenerator::MakePicture(int i, const QString& suffix, int kernel, float scale,
                                             int width, int height) const
{
    // For example, entry "shot" with suffix "_small" in PNG format gives "shot_small.png".
    const QString name = m_pages.entries[i].name + suffix + "." + m_pages.ext;
    const std::optional<QString> target = TempFile(name);
    if (!target)
        return platform::Result::Failure("The picture " + name + " cannot be made in " + m_temp +
                                         ".");
    return ScaleScreenshot(m_sources[i], *target, kernel, scale, width, height,
                           m_run.settings.format);
}

// Progress is reported as a percentage. A count of 0 reports 100 instead of dividing by zero; 3 of
// 12 reports 25.
void AlbumGenerator::Report(int done, int count)
{
    if (m_progress)
        m_progress(count > 0 ? done * 100 / count : 100);
}

QStringList AlbumGenerator::ClearTemp()
{
    // work_dir ends in "\", so "temp" is appended directly.
    const QString temp = m_run.work_dir + "temp";
    platform::fs::MakePath(temp);
    m_temp = platform::fs::Resolve(temp);
    QDir dir(m_temp);
    // Files, hidden and system ones included, are removed; subfolders are left in place.
    for (const QString& file : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(file);
    // Checking after clearing also reports a MakePath that failed.
    if (!platform::fs::DirExists(temp))
        return {platform::fs::DisplayPath(temp) + " " + m_run.not_found};
    return {};
}

QStringList AlbumGenerator::MakeThumbnails()
{
    Report(0, 1);
    const int n = static_cast<int>(m_pages.entries.size());
    m_sources.assign(static_cast<size_t>(n), QString());
    // An empty string means the file was found.
    QStringList missing(n);
    for (int i = 0; i < n; ++i)
    {
        // An album names its screenshots as the capture folder lists them; a name that cannot be
        // a file of that folder ("../x.png") is as missing as a file that is gone.
        const std::optional<QString> path =
            platform::fs::ListedChild(m_run.capture_folder, m_run.files[i]);
        // Missing files keep an empty source, which the worker skips.
        if (path && platform::fs::FileExists(*path))
            m_sources[i] = *path;
        else
            missing[i] = ShownPath(m_run.capture_folder, m_run.files[i]) + " " + m_run.not_found;
    }

    const std::vector<int> first = FirstPositions();
    // Each worker writes only its own slot, so no locking is needed.
    std::vector<platform::Result> results(first.size());
    const QString ext = m_pages.ext;
    ParallelFor(
        static_cast<int>(first.size()),
        [&](int item) {
            const int i = first[item];
            if (m_sources[i].isEmpty())
                return;
            results[item] = MakePicture(i, "_small", m_run.thumbnail_kernel, -1.0f, 120, 75);
        },
        [&](int done) { Report(done, static_cast<int>(first.size())); }, m_threads);

    // A name's pictures come from its first position; every position of it shares the outcome.
    QHash<QString, bool> made;
    QStringList problems;
    for (size_t item = 0; item < first.size(); ++item)
    {
        const int i = first[item];
        // A name has a picture only when its source was found and scaling succeeded.
        made[m_pages.entries[i].name] = !m_sources[i].isEmpty() && results[item].Ok;
    }
    for (int i = 0; i < n; ++i)
    {
        AlbumPageEntry& entry = m_pages.entries[i];
        entry.has_picture = made.value(entry.name);
        if (!missing[i].isEmpty())
            problems << missing[i];
    }
    // Scaling failures are listed after the missing files, once per distinct name.
    for (size_t item = 0; item < first.size(); ++item)
    {
        if (!results[item].Ok)
            problems << results[item].Message;
    }
    return problems;
}

void AlbumGenerator::WriteLines(const QString& file, const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    const std::optional<QString> page = TempFile(file);
    if (!page)
        throw platform::EInOutError("The album page " + file + " cannot be written in " + m_temp +
                                    ".");
    // The page's name as it stands: the folder is not listed again for every page.
    if (!platform::fs::WriteFileAtomically(*page, bytes))
        throw platform::EInOutError(platform::fs::WithReason(
            "The album page " + platform::fs::Resolve(*page) + " cannot be written."));
}

QStringList AlbumGenerator::WriteIndexPages()
{
    QStringList problems;
    const QString sheet =
        m_run.work_dir + "TEMP_main_" + QString::number(m_run.settings.style + 1) + ".css";
    if (!platform::fs::FileExists(sheet))
        problems << platform::fs::DisplayPath(sheet) + " " + m_run.not_found;
    else if (!platform::fs::CopyFile(sheet, m_temp + "/main.css"))
        problems << platform::fs::WithReason("The style sheet " + platform::fs::DisplayPath(sheet) +
                                             " cannot be copied.");

    const int pages = IndexPageCount(static_cast<int>(m_pages.entries.size()));
    Report(0, 1);
    for (int p = 0; p < pages; ++p)
    {
        WriteLines(IndexPageName(p), IndexPageLines(m_pages, p, pages));
        Report(p + 1, pages);
    }
    return problems;
}

QStringList AlbumGenerator::WritePhotoPages()
{
    Report(0, 1);
    const int n = static_cast<int>(m_pages.entries.size());
    const std::vector<int> first = FirstPositions();
    std::vector<platform::Result> results(first.size());
    // For example, a size_percent of 75 gives a scale of 0.75.
    const float scale = static_cast<float>(m_run.settings.size_percent) / 100.0f;
    // The pictures first, on every core; the pages after them, in album order.
    ParallelFor(
        static_cast<int>(first.size()),
        [&](int item) {
            const int i = first[item];
            // Names whose thumbnail failed or whose file was missing get no full picture.
            if (!m_pages.entries[i].has_picture)
                return;
            results[item] = MakePicture(i, "_full", m_run.settings.kernel, scale, 0, 0);
        },
        [&](int done) { Report(done, 2 * static_cast<int>(first.size())); }, m_threads);

    QStringList problems;
    QSet<QString> failed;
    for (size_t item = 0; item < first.size(); ++item)
    {
        if (!results[item].Ok)
        {
            problems << results[item].Message;
            // A failed full picture removes the picture from every position of that name.
            failed.insert(m_pages.entries[first[item]].name);
        }
    }
    for (AlbumPageEntry& entry : m_pages.entries)
    {
        if (failed.contains(entry.name))
            entry.has_picture = false;
    }
    for (int i = 0; i < n; ++i)
    {
        // A name that cannot be a file of the capture folder was reported as not found; it has no
        // page either, since its page could be no file of the album.
        if (TempFile(m_pages.entries[i].page))
            WriteLines(m_pages.entries[i].page, PhotoPageLines(m_pages, i));
        if (m_progress)
            m_progress(50 + (i + 1) * 50 / n);
    }
    return problems;
}

} // namespace captures
