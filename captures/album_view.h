#pragma once

#include "captures/off_window_thread.h"
#include "platform/result.h"

#include <QString>

#include <atomic>
#include <thread>

namespace captures {

// The album shown through the desktop opener lives beside the album's temp folder: the opener does
// not wait for the browser, and closing the album editor empties temp\ while the browser may still
// show the album. Each Generate & View replaces the view; program start removes it. The view's
// folders are the launcher's own: a symbolic link found in the place of one (or named as a view
// set aside) is removed as a link, never followed into the folder it points to.

// The view's folder: work_dir + "album_view\".
QString AlbumViewDir(const QString& work_dir);

// Replaces the files of the view's folder by those of work_dir + "temp\": each a second name of
// the site's file (a hard link) where the filesystem allows, else a copy. The names are safe to
// share, since nothing rewrites a site file in place: emptying temp\ deletes names, and a new
// generation empties it first and writes every file anew under a temporary name that it renames
// over the old one. progress gets 0..100 on the calling thread as the files go. The failure names
// the file that could not be put into the view.
platform::Result MakeAlbumView(const QString& work_dir, const ProgressReport& progress = {});

// Program start, on the window thread: renames the view of an earlier run aside, one rename
// however many files it holds, so that a new view can be made while it is being removed. True when
// views wait for removal: this one, or ones an earlier run left half removed when it ended.
bool SetAlbumViewAside(const QString& work_dir);

// Removes the views set aside, file by file, until stop is set; what is left stays for the next
// start. Their sub-folders, which the program never makes, are left with their folder.
void RemoveSetAsideAlbumViews(const QString& work_dir, const std::atomic<bool>& stop);

// Runs RemoveSetAsideAlbumViews on a thread of its own. When it goes it stops the removal between
// two files and waits for it, so a quit is not held up by thousands of files.
class AlbumViewRemoval
{
public:
    explicit AlbumViewRemoval(QString work_dir) : m_work_dir(std::move(work_dir)) {}
    ~AlbumViewRemoval();
    AlbumViewRemoval(const AlbumViewRemoval&) = delete;
    AlbumViewRemoval& operator=(const AlbumViewRemoval&) = delete;

    void Start(); // once; later calls do nothing
    bool Started() const { return m_started; }
    void Wait(); // until the removal has finished

private:
    QString m_work_dir;
    bool m_started = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace captures
