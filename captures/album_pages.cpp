/*
 * Builds the HTML lines of an album site from an AlbumPageSet: index pages of 16 thumbnails in
 * rows of four, plus one photo page per position. Both page kinds start with the same head lines
 * and end with the footnote. File names in links pass through Link, and shown text passes through
 * HtmlEscape. AlbumPhotoPageNames picks each position's page file name up front so that no page
 * name collides with an index page or with another position's page. The page builders only read
 * the set and return lines; writing them is left to the caller.
 */
#include "captures/album_pages.h"

#include <QSet>
#include <QUrl>

#include <algorithm>

namespace captures {

namespace {

const QString kFootnote = "   <p class=\"footnote\">This album was created by the ALBUM GENERATOR "
                          "in the ZELVATINE made by ferrowick.</a></p>";

// A file name inside an attribute: characters that would change what a link means are
// percent-encoded, then the text is escaped.
QString Link(const QString& file)
{
    // Percent-encoding keeps unreserved characters and the listed sub-delimiters, and encodes the
    // rest (space, '#', '%', '/', '\', '?', ':'). Escaping then covers the '&' it kept: "R&D
    // #2.gif" becomes "R&D%20%232.gif" and then "R&amp;D%20%232.gif".
    return HtmlEscape(QString::fromUtf8(QUrl::toPercentEncoding(file, "-._~!$&'()*+,;=@")));
}

// The title is escaped, while album.transition is inserted as given. The stylesheet is always
// referenced as main.css beside the page.
QStringList HeadLines(const AlbumPageSet& album, const QString& title)
{
    return {
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
        "<META http-equiv=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=0.8,Transition=" +
            album.transition + ")\">",
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">",
        "<head>",
        "   <title>" + HtmlEscape(title) + "</title>",
        // The pages are written in UTF-8 and say so, whatever the pack's code page.
        "   <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />",
        "   <meta http-equiv=\"Generator\" content=\"Quorvid Album Generator\" />",
        "   <link rel=\"stylesheet\" type=\"text/css\" href=\"main.css\" />",
    };
}

// Each line is escaped and ends in <br>. An empty list still yields the opening and closing
// paragraph lines.
QStringList TextBlock(const QStringList& lines)
{
    QStringList block{"<font size=2> <p align=center>"};
    for (const QString& line : lines)
        block << HtmlEscape(line) + "<br>";
    block << "</p></font>";
    return block;
}

QString Thumbnail(const AlbumPageSet& album, const AlbumPageEntry& entry)
{
    // The thumbnail file is name + "_small." + ext. The src gets Link encoding, while title and
    // alt get plain escaping.
    const QString file = entry.name + "_small." + album.ext;
    return "<img src=\"" + Link(file) + "\" title=\"" + HtmlEscape(entry.name) + "\" alt=\"" +
           HtmlEscape(file) + "\" />";
}

// A thumbnail cell linked to its photo page; a position without pictures shows its name.
QString LinkedThumbnailCell(const AlbumPageSet& album, const AlbumPageEntry& entry)
{
    // A position whose pictures could not be made still links to its photo page, using its escaped
    // name as the link text.
    const QString inner = entry.has_picture ? Thumbnail(album, entry) : HtmlEscape(entry.name);
    return "\t\t<td class=\"thumbcell\"><a href=\"" + Link(entry.page) + "\">" + inner +
           "</a></td>";
}

} // namespace

QString IndexPageName(int page)
{
    // Pages are numbered from 1 after the first page, so page 1 is "index2.html" and no
    // "index1.html" is ever produced.
    return page == 0 ? QStringLiteral("index.html") : "index" + QString::number(page + 1) + ".html";
}

int IndexPageCount(int positions)
{
    // Ceiling division: 16 positions give 1 page, 17 give (17 + 15) / 16 = 2, and 0 give 0.
    return (positions + kThumbnailsPerIndexPage - 1) / kThumbnailsPerIndexPage;
}

QStringList AlbumPhotoPageNames(const QStringList& names, int index_pages)
{
    QSet<QString> index_names;
    // index.html is reserved even when index_pages is 0, since an empty album still gets a first
    // index page.
    for (int p = 0; p < std::max(index_pages, 1); ++p)
        index_names.insert(IndexPageName(p));
    // Every position's unprefixed page name, lower-cased, so that a prefixed name can be checked
    // against all of them case-insensitively.
    QSet<QString> plain;
    for (const QString& name : names)
        plain.insert((name + ".html").toLower());

    QStringList pages;
    for (const QString& name : names)
    {
        QString page = name + ".html";
        // A name equal to its own plain page name is only prefixed for an index clash, so a
        // duplicated name keeps a single shared page. Example: names "index" and "photo_index".
        // "index.html" hits the index page and becomes "photo_index.html", which is the other
        // position's plain name, so it becomes "photo_photo_index.html". "photo_index" keeps
        // "photo_index.html".
        while (index_names.contains(page.toLower()) ||
               (page != name + ".html" && plain.contains(page.toLower())))
            page = "photo_" + page;
        pages << page;
    }
    return pages;
}

QString HtmlEscape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Works per UTF-16 unit and leaves the single quote as it is, so text is only fit for content
    // and double-quoted attributes.
    for (const QChar c : text)
    {
        switch (c.unicode())
        {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QStringList IndexPageLines(const AlbumPageSet& album, int page, int pages)
{
    QStringList lines = HeadLines(album, album.title);
    lines << "</head>"
          << "<body>"
          << "   <div id=\"header\">"
          << "      <h1>" + HtmlEscape(album.title) + "</h1>"
          << "   </div>";
    lines << TextBlock(album.description) << "";
    lines << "<div id=\"index\">"
          << "\t<table>";

    // k runs over album-wide positions. Because first is a multiple of 16, the (k + 1) % 4 tests
    // still start a row at each page's first cell. Example: n = 20, page 1 gives first 16 and last
    // 19; the row opens at k = 16 and closes at k = 19. A page past the entries gets no cells.
    const int n = static_cast<int>(album.entries.size());
    const int first = kThumbnailsPerIndexPage * page;
    const int last = std::min(first + kThumbnailsPerIndexPage - 1, n - 1);
    for (int k = first; k <= last; ++k)
    {
        if ((k + 1) % 4 == 1)
            lines << "\t<tr>";
        lines << LinkedThumbnailCell(album, album.entries[k]);
        // The k == last test closes a short final row, such as three cells when n = 35.
        if ((k + 1) % 4 == 0 || k == last)
            lines << "\t</tr>";
    }

    // The current page number is shown unlinked. Index page names are fixed ASCII, so they skip
    // Link.
    QString links = " <td colspan=\"4\"><div class=\"pages\">Page:";
    for (int q = 0; q < pages; ++q)
    {
        const QString number = "[" + QString::number(q + 1) + "]";
        if (q == page)
            links += number;
        else
            links += "<a href=\"" + IndexPageName(q) + "\" title=\" Jump to index page " +
                     QString::number(q + 1) + "\">" + number + "</a>";
    }
    links += "</div></td>";
    lines << "\t<tr>" << links << "\t</tr>";
    lines << "\t</table>"
          << "\t</div>" << kFootnote << "\t</body>"
          << "\t</html>";
    return lines;
}

QStringList PhotoPageLines(const AlbumPageSet& album, int i)
{
    const int n = static_cast<int>(album.entries.size());
    const AlbumPageEntry& entry = album.entries[i];
    QStringList lines = HeadLines(album, entry.name);
    lines << "</head>"
          << "<body>"
          << "<div id=\"navigation\">"
          << "\t<table>"
          << "\t<tr class=\"textnavigation\">";
    // The first position has no previous link and the last has no next link. Both show plain
    // labels so the row keeps its three parts.
    if (i == 0)
        lines << "\t\t<td class=\"previous\"><span class=\"previous\">&lt;&lt; "
                 "Previous</span></td>";
    else
        lines << "\t\t<td class=\"previous\"><span class=\"previous\"><a href=\"" +
                     Link(album.entries[i - 1].page) +
                     "\" title=\"Previous Photograph\">&lt;&lt; Previous</a></span></td>";
    // The index link always points to the first index page, not to the page that holds this
    // position.
    lines << "\t\t<td class=\"index\" colspan=\"3\"><span class=\"index\"><a href=\"index.html\" "
             "title=\"Return to Index\">Index</a></span></td>";
    if (i == n - 1)
        lines << "\t\t<td class=\"next\"><span class=\"next\">Next &gt;&gt;</span></td>";
    else
        lines << "\t\t<td class=\"next\"><span class=\"next\"><a href=\"" +
                     Link(album.entries[i + 1].page) +
                     "\" title=\"Next Photograph\">Next &gt;&gt;</a></span></td>";
    lines << "\t</tr>"
          << "\t<tr>";
    // The strip always has five cells centred on i, with empty cells outside 0..n-1. Example: i =
    // 0, n = 3 gives empty, empty, selected 0, link 1, link 2. The selected cell is not linked.
    for (int j = i - 2; j <= i + 2; ++j)
    {
        if (j < 0 || j >= n)
            lines << "\t\t<td class=\"thumbcell\"></td>";
        else if (j == i)
            lines << "\t\t<td class=\"thumbcell selected\">" +
                         (entry.has_picture ? Thumbnail(album, entry) : HtmlEscape(entry.name)) +
                         "</td>";
        else
            lines << LinkedThumbnailCell(album, album.entries[j]);
    }
    lines << "\t</tr>"
          << "\t</table>"
          << "</div>"
          << "";

    lines << "   <h1 class=\"title\">" + HtmlEscape(entry.name) + "</h1>"
          << "   <div id=\"photograph\">";
    // Without a picture the photograph div stays empty, but the page is still written.
    if (entry.has_picture)
    {
        const QString file = entry.name + "_full." + album.ext;
        lines << "\t<img src=\"" + Link(file) + "\" title=\"" + HtmlEscape(entry.name) +
                     "\" alt=\"" + HtmlEscape(file) + "\" />";
    }
    lines << "   </div>";
    if (entry.has_text)
        lines << TextBlock(entry.text);
    lines << kFootnote << "</body>"
          << "</html>";
    return lines;
}

} // namespace captures
