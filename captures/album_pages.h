#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace captures {

// One album position as its pages show it.
struct AlbumPageEntry
{
    QString name;            // the screenshot's base name: pictures are name_small / name_full
    QString page;            // its photo page's file name (see AlbumPhotoPageNames)
    bool has_picture = true; // false when the screenshot could not be made into pictures
    bool has_text = false;   // whether it has a description file
    QStringList text;        // the description file's lines
};

// What every page of one album shares.
struct AlbumPageSet
{
    QString title;
    QStringList description;
    QString ext;        // "gif" or "png"
    QString transition; // the page-enter transition: "23" all random, "12" dissolve only
    std::vector<AlbumPageEntry> entries;
};

constexpr int kThumbnailsPerIndexPage = 16;

// "index.html" for page 0, "index" + (p + 1) + ".html" after it.
QString IndexPageName(int page);
int IndexPageCount(int positions); // ceil(positions / 16)

// The photo page file name of each base name: name + ".html", unless that would be one of the
// album's index pages or equal another position's page name (then "photo_" is put in front, as
// often as needed). A name standing twice in the album keeps one page, as it always did.
QStringList AlbumPhotoPageNames(const QStringList& names, int index_pages);

// Text for the pages: & < > " escaped.
QString HtmlEscape(const QString& text);

// The lines of index page p of pages, and of the photo page of position i.
QStringList IndexPageLines(const AlbumPageSet& album, int page, int pages);
QStringList PhotoPageLines(const AlbumPageSet& album, int position);

} // namespace captures
