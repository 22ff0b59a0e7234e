/*
 * Exercises the album project file. WriteAlbumProject writes a CRLF text file, and
 * ReadAlbumProject reads it back against an expected game name. The reader reports a status and,
 * for a malformed file, a message naming the file. The layout the tests pin is: the game name, a
 * file count followed by that many names, a title, then a description-line count followed by those
 * lines. Names the code page cannot hold make the file marked UTF-8, while a project the code page
 * holds keeps single-byte text. The last test covers the helpers that name project files.
 */
#include "captures/album_project.h"

#include "platform/errors.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using captures::AlbumProjectRead;
using captures::ReadAlbumProject;
using captures::TAlbum;

TEST(AlbumProject, ANewProjectIsFourCrLfLines)
{
    testsupport::TempDir dir;
    // An empty album gives the game name, a zero file count, an empty title line and a zero
    // description count, each ended by CRLF.
    captures::WriteAlbumProject(dir.Native("new.album"), TAlbum{"alpha", {}, {}, {}});
    EXPECT_EQ(dir.Read("new.album"), QByteArray("alpha\r\n0\r\n\r\n0\r\n"));
}

TEST(AlbumProject, ReadsBackWhatItWrote)
{
    testsupport::TempDir dir;
    // A duplicate name and a differently cased one are kept as given. The empty description line
    // checks that a blank line survives the count-prefixed layout.
    const TAlbum album{"alpha",
                       {"alpha_001.png", "Alpha_002.PNG", "alpha_001.png"},
                       "Caf\u00e9 & friends",
                       {"first line", "", "third \u00e9"}};
    captures::WriteAlbumProject(dir.Native("trip.album"), album);
    EXPECT_TRUE(dir.Read("trip.album").startsWith("alpha\r\n3\r\nalpha_001.png\r\n"));
    // The é is expected as a single byte, so a project whose text the code page holds is written
    // in it rather than as UTF-8.
    EXPECT_TRUE(dir.Read("trip.album").contains("Caf\xe9 & friends\r\n3\r\n")) << "code page";
    // Reading with the game name that was written is what allows Ok; the next test shows that
    // another name gives OtherGame.
    const AlbumProjectRead read = ReadAlbumProject(dir.Native("trip.album"), "alpha");
    ASSERT_EQ(read.status, AlbumProjectRead::Status::Ok) << read.message.toStdString();
    EXPECT_EQ(read.album.Files, album.Files);
    EXPECT_EQ(read.album.Title, album.Title);
    EXPECT_EQ(read.album.Description, album.Description);
}

// A capture named outside the code page must still name its file when the project is read back:
// the project is then written as marked UTF-8; a project the code page holds stays as it was.
TEST(AlbumProject, NamesOutsideTheCodePageComeBackWhole)
{
    testsupport::TempDir dir;
    const TAlbum album{
        "alpha",
        {QString::fromUtf8("\u0161\u010D\u00ED\u0159.png"), "alpha_001.png"},
        QString::fromUtf8(
            "\u0391\u03C0\u03CC \u03C4\u03B7\u03BD \u03C3\u03C0\u03B7\u03BB\u03B9\u03AC"),
        {QString::fromUtf8("\u039C\u03B9\u03B1 \u03BC\u03AD\u03C1\u03B1"), "caf\u00e9"}};
    captures::WriteAlbumProject(dir.Native("trip.album"), album);
    // None of these names contains a '?', so any '?' in the file would stand for a character lost
    // in the writing.
    EXPECT_FALSE(dir.Read("trip.album").contains('?'));
    const AlbumProjectRead read = ReadAlbumProject(dir.Native("trip.album"), "alpha");
    ASSERT_EQ(read.status, AlbumProjectRead::Status::Ok) << read.message.toStdString();
    EXPECT_EQ(read.album.Files, album.Files);
    EXPECT_EQ(read.album.Title, album.Title);
    EXPECT_EQ(read.album.Description, album.Description);

    // A project written before reads exactly as then.
    dir.Write("old.album", "alpha\r\n1\r\n\x9Akoda_\xE9t\xE9.png\r\n\x80 title\r\n0\r\n");
    // These single bytes are what a code-page file holds; the expected values below fix how they
    // must read back.
    const AlbumProjectRead old = ReadAlbumProject(dir.Native("old.album"), "alpha");
    ASSERT_EQ(old.status, AlbumProjectRead::Status::Ok) << old.message.toStdString();
    EXPECT_EQ(old.album.Files, QStringList{QString::fromUtf8("\u0161koda_\u00e9t\u00e9.png")});
    EXPECT_EQ(old.album.Title, QString::fromUtf8("\u20AC title"));
}

TEST(AlbumProject, TellsAMissingForeignOrMalformedFile)
{
    testsupport::TempDir dir;
    struct Case
    {
        const char* content;
        AlbumProjectRead::Status status;
    };
    // Each malformed row stops short or breaks a count: no title after the game line, a count that
    // is not a number or is negative, fewer names or description lines than counted. The last row
    // shows that bare LF endings and a final line without an ending are still accepted.
    const Case cases[] = {
        {"beta\r\n0\r\n\r\n0\r\n", AlbumProjectRead::Status::OtherGame},
        {"", AlbumProjectRead::Status::Malformed},
        {"alpha\r\n", AlbumProjectRead::Status::Malformed},
        {"alpha\r\nthree\r\n", AlbumProjectRead::Status::Malformed},
        {"alpha\r\n2\r\na.png\r\n", AlbumProjectRead::Status::Malformed},
        {"alpha\r\n1\r\na.png\r\n", AlbumProjectRead::Status::Malformed},
        {"alpha\r\n1\r\na.png\r\ntitle\r\n2\r\none\r\n", AlbumProjectRead::Status::Malformed},
        {"alpha\r\n-1\r\n\r\n0\r\n", AlbumProjectRead::Status::Malformed},
        {"alpha\r\n0\r\n\r\n0\r\n", AlbumProjectRead::Status::Ok},
        {"alpha\n1\na.png\nt\n1\nd", AlbumProjectRead::Status::Ok},
    };
    for (const Case& c : cases)
    {
        dir.Write("p.album", c.content);
        const AlbumProjectRead read = ReadAlbumProject(dir.Native("p.album"), "alpha");
        EXPECT_EQ(read.status, c.status) << c.content;
        // Only malformed reads are required to name the file in their message.
        if (read.status == AlbumProjectRead::Status::Malformed)
        {
            EXPECT_TRUE(read.message.contains("p.album")) << read.message.toStdString();
        }
    }
    // A file that does not exist is told apart from an empty one, which reads as Malformed.
    EXPECT_EQ(ReadAlbumProject(dir.Native("none.album"), "alpha").status,
              AlbumProjectRead::Status::Missing);
}

TEST(AlbumProject, NamesAndPlainNames)
{
    // The .album suffix is added only when the name does not already end in it, compared without
    // case; ".album" inside the name does not count.
    EXPECT_EQ(captures::AlbumProjectFileName("holiday"), "holiday.album");
    EXPECT_EQ(captures::AlbumProjectFileName("Holiday.ALBUM"), "Holiday.ALBUM");
    EXPECT_EQ(captures::AlbumProjectFileName("my.album.old"), "my.album.old");
    for (const char* name : {"holiday", "Holiday.ALBUM", "a b", "caf\xc3\xa9"})
        EXPECT_TRUE(captures::IsPlainProjectName(QString::fromUtf8(name))) << name;
    // Blank names, the dot entries, both slash kinds, a drive colon and a tab are refused, while
    // spaces, mixed case and letters outside ASCII are accepted.
    for (const char* name : {"", "  ", ".", "..", "../x", "..\\..\\x", "a/b", "c:x", "a\tb"})
        EXPECT_FALSE(captures::IsPlainProjectName(name)) << name;
}

} // namespace
