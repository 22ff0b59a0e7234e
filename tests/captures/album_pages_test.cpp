/*
 * Tests the functions that lay out an album's HTML lines without touching the disk. Album builds a
 * page set of numbered positions, whose photo page names come from AlbumPhotoPageNames given the
 * index page count. The tests feed that set to IndexPageLines and PhotoPageLines and check the
 * exact markup: rows of four thumbnails, page links, the head, the photo strip, escaping, name
 * clashes and positions without pictures.
 */
#include "captures/album_pages.h"

#include <gtest/gtest.h>

namespace {

using captures::AlbumPageSet;

AlbumPageSet Album(int positions)
{
    AlbumPageSet album;
    album.title = "Trip";
    album.ext = "gif";
    album.transition = "23";
    QStringList names;
    // Names are zero-padded to three digits, so position 16 is shot_016.
    for (int i = 0; i < positions; ++i)
        names << QString("shot_%1").arg(i, 3, 10, QChar('0'));
    const QStringList pages =
        captures::AlbumPhotoPageNames(names, captures::IndexPageCount(positions));
    // Each entry has a picture and no text until a test changes that.
    for (int i = 0; i < positions; ++i)
        album.entries.push_back({names[i], pages[i], true, false, {}});
    return album;
}

TEST(AlbumPages, SixteenThumbnailsAPageInRowsOfFour)
{
    // Sixteen thumbnails fit on an index page: 16 need one page and 17 need two.
    EXPECT_EQ(captures::IndexPageCount(16), 1);
    EXPECT_EQ(captures::IndexPageCount(17), 2);
    EXPECT_EQ(captures::IndexPageName(0), "index.html");
    EXPECT_EQ(captures::IndexPageName(1), "index2.html");

    const AlbumPageSet album = Album(17);
    const QStringList first = captures::IndexPageLines(album, 0, 2);
    // Page one of 17 has four rows of four, plus the row with the page links.
    EXPECT_EQ(first.count("\t<tr>"), 4 + 1) << "four rows and the page links";
    EXPECT_EQ(first.filter("thumbcell").size(), 16);
    const QStringList second = captures::IndexPageLines(album, 1, 2);
    ASSERT_EQ(second.filter("thumbcell").size(), 1);
    // The 17th thumbnail sits alone in a row of its own on page two.
    const int cell = second.indexOf(second.filter("thumbcell").first());
    EXPECT_EQ(second[cell - 1], "\t<tr>");
    EXPECT_EQ(second[cell + 1], "\t</tr>");
    EXPECT_EQ(second[cell],
              "\t\t<td class=\"thumbcell\"><a href=\"shot_016.html\"><img "
              "src=\"shot_016_small.gif\" title=\"shot_016\" alt=\"shot_016_small.gif\" "
              "/></a></td>");
}

TEST(AlbumPages, ThePageLineLinksEveryOtherPage)
{
    // On page index 1 of 3, the current page is a plain [2] and the others are links to their page
    // files.
    const QStringList lines = captures::IndexPageLines(Album(40), 1, 3);
    EXPECT_TRUE(lines.contains(
        " <td colspan=\"4\"><div class=\"pages\">Page:<a href=\"index.html\" title=\" Jump to "
        "index page 1\">[1]</a>[2]<a href=\"index3.html\" title=\" Jump to index page "
        "3\">[3]</a></div></td>"));
}

TEST(AlbumPages, TheHeadDeclaresUtf8AndTheTransition)
{
    AlbumPageSet album = Album(1);
    // The transition string goes into the RevealTrans line as given.
    album.transition = "12";
    const QStringList lines = captures::IndexPageLines(album, 0, 1);
    EXPECT_EQ(lines[0], "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">");
    EXPECT_EQ(
        lines[1],
        "<META http-equiv=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=0.8,Transition=12)\">");
    EXPECT_EQ(lines[2],
              "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">");
    EXPECT_EQ(lines[5],
              "   <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />");
    EXPECT_EQ(lines[6], "   <meta http-equiv=\"Generator\" content=\"Quorvid Album Generator\" />");
    EXPECT_TRUE(lines.contains("   <p class=\"footnote\">This album was created by the ALBUM "
                               "GENERATOR in the ZELVATINE made by ferrowick.</a></p>"));
}

TEST(AlbumPages, ATwoPictureAlbumsStripHasEmptySelectedAndLinkedCells)
{
    const QStringList lines = captures::PhotoPageLines(Album(2), 0);
    const int strip = lines.indexOf("\t<tr>");
    ASSERT_GT(strip, 0);
    // The strip has five cells with the selected picture in the middle. Position 0 of two has two
    // empty cells before it, then the next picture linked after it, and one empty cell to fill the
    // row.
    EXPECT_EQ(lines.mid(strip + 1, 6),
              (QStringList{
                  "\t\t<td class=\"thumbcell\"></td>",
                  "\t\t<td class=\"thumbcell\"></td>",
                  "\t\t<td class=\"thumbcell selected\"><img src=\"shot_000_small.gif\" "
                  "title=\"shot_000\" alt=\"shot_000_small.gif\" /></td>",
                  "\t\t<td class=\"thumbcell\"><a href=\"shot_001.html\"><img "
                  "src=\"shot_001_small.gif\" title=\"shot_001\" alt=\"shot_001_small.gif\" "
                  "/></a></td>",
                  "\t\t<td class=\"thumbcell\"></td>",
                  "\t</tr>",
              }));
    // On the first photo, Previous has no link, while Next links to the second page.
    EXPECT_TRUE(lines.contains(
        "\t\t<td class=\"previous\"><span class=\"previous\">&lt;&lt; Previous</span></td>"));
    EXPECT_TRUE(lines.contains("\t\t<td class=\"next\"><span class=\"next\"><a "
                               "href=\"shot_001.html\" title=\"Next Photograph\">Next "
                               "&gt;&gt;</a></span></td>"));
    EXPECT_TRUE(lines.contains("\t<img src=\"shot_000_full.gif\" title=\"shot_000\" "
                               "alt=\"shot_000_full.gif\" />"));
}

TEST(AlbumPages, TextsAndNamesAreEscaped)
{
    AlbumPageSet album = Album(1);
    album.title = "<b>Tom & \"Jerry\"</b>";
    album.description = {"a < b"};
    album.entries[0].name = "x&y";
    album.entries[0].page = "x&y #1.html";
    album.entries[0].has_text = true;
    album.entries[0].text = {"<script>alert(1)</script>"};
    const QString index = captures::IndexPageLines(album, 0, 1).join('\n');
    // Text is HTML-escaped, quotes included.
    EXPECT_TRUE(index.contains("<title>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</title>"));
    EXPECT_TRUE(index.contains("a &lt; b<br>"));
    // A page name is percent-encoded for the URL (space and #) and its & is escaped for HTML, so
    // "x&y #1.html" becomes x&amp;y%20%231.html.
    EXPECT_TRUE(index.contains("href=\"x&amp;y%20%231.html\""));
    EXPECT_TRUE(index.contains("src=\"x&amp;y_small.gif\""));
    const QString photo = captures::PhotoPageLines(album, 0).join('\n');
    EXPECT_TRUE(photo.contains("&lt;script&gt;alert(1)&lt;/script&gt;<br>"));
    EXPECT_FALSE(photo.contains("<script>"));
}

TEST(AlbumPages, APhotoPageNeverTakesAnIndexPagesName)
{
    const QStringList names = {"index", "index2", "photo_index", "a", "a"};
    const QStringList pages = captures::AlbumPhotoPageNames(names, 2);
    // "index" clashes with an index page and gets photo_ in front. photo_index.html is then taken
    // by the third name, so the first gets a second prefix. The two "a" entries share a.html.
    EXPECT_EQ(pages, (QStringList{"photo_photo_index.html", "photo_index2.html", "photo_index.html",
                                  "a.html", "a.html"}));
    // With one index page "index2.html" is free.
    EXPECT_EQ(captures::AlbumPhotoPageNames({"index2"}, 1), QStringList{"index2.html"});
}

TEST(AlbumPages, APositionWithoutPicturesShowsItsName)
{
    AlbumPageSet album = Album(2);
    album.entries[1].has_picture = false;
    const QStringList index = captures::IndexPageLines(album, 0, 1);
    // Without a picture, the cell links to the page using the position's name as its text.
    EXPECT_TRUE(
        index.contains("\t\t<td class=\"thumbcell\"><a href=\"shot_001.html\">shot_001</a></td>"));
    // The photo page then has neither image of that position.
    const QString photo = captures::PhotoPageLines(album, 1).join('\n');
    EXPECT_FALSE(photo.contains("shot_001_full"));
    EXPECT_FALSE(photo.contains("shot_001_small"));
}

} // namespace
