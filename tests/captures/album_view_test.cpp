#include "captures/album_view.h"

#include "platform/dir_index.h"

#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(AlbumView, TheCopyIsReplacedWholeAndRemovedAtStart)
{
    testsupport::TempDir dir;
    const QString work = dir.Path() + "\\launcher\\";
    dir.Write("launcher/temp/index.html", "new index");
    dir.Write("launcher/temp/b_full.png", "picture");
    dir.Write("launcher/album_view/index.html", "old index");
    dir.Write("launcher/album_view/a_full.png", "an earlier album's picture");

    const platform::Result copied = captures::CopyAlbumForViewing(work);
    ASSERT_TRUE(copied.Ok) << copied.Message.toStdString();
    EXPECT_EQ(QDir(dir.Native("launcher/album_view")).entryList(QDir::Files),
              (QStringList{"b_full.png", "index.html"}));
    EXPECT_EQ(dir.Read("launcher/album_view/index.html"), "new index");
    EXPECT_TRUE(dir.Exists("launcher/temp/index.html")) << "the site itself stays for the export";

    captures::ClearAlbumView(work);
    EXPECT_FALSE(dir.Exists("launcher/album_view"));
    EXPECT_TRUE(dir.Exists("launcher/temp/index.html"));
    captures::ClearAlbumView(work); // nothing to clear
}

// Looking up each copy for another spelling would list the growing copy once per file.
TEST(AlbumView, TheCopyIsNotListedForEveryFileItGets)
{
    testsupport::TempDir dir;
    for (int i = 0; i < 40; ++i)
        dir.Write(QString("launcher/temp/shot_%1_small.gif").arg(i), "picture");
    const int before = platform::fs::ResolverCache().Listings();

    ASSERT_TRUE(captures::CopyAlbumForViewing(dir.Path() + "\\launcher\\").Ok);

    EXPECT_EQ(QDir(dir.Native("launcher/album_view")).entryList(QDir::Files).size(), 40);
    EXPECT_LE(platform::fs::ResolverCache().Listings() - before, 4);
}

TEST(AlbumView, AFolderThatCannotBeMadeIsNamed)
{
    testsupport::TempDir dir;
    dir.Write("launcher/temp/index.html", "index");
    dir.Write("launcher/album_view", "a file in the folder's place");
    const platform::Result copied = captures::CopyAlbumForViewing(dir.Path() + "\\launcher\\");
    EXPECT_FALSE(copied.Ok);
    EXPECT_TRUE(copied.Message.contains(dir.Native("launcher/album_view")))
        << copied.Message.toStdString();
    EXPECT_EQ(dir.Read("launcher/album_view"), "a file in the folder's place");
}

} // namespace

namespace {

// The site's files are named after the screenshots, "\" included: each is copied and removed as
// the file it is, never as a path.
TEST(AlbumView, FilesNamedWithBackslashesAreCopiedAsTheyAre)
{
    testsupport::TempDir dir;
    dir.Write("launcher/temp/index.html", "index");
    dir.Write("launcher/album_view/x/y.html", "in a sub-folder of the copy");
    for (const QString name : {"launcher/temp/a\\b_small.gif", "launcher/album_view/x\\y.html"})
    {
        QFile file(dir.Path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("listed");
    }
    const platform::Result copied = captures::CopyAlbumForViewing(dir.Path() + "\\launcher\\");
    ASSERT_TRUE(copied.Ok) << copied.Message.toStdString();
    EXPECT_EQ(QDir(dir.Native("launcher/album_view")).entryList(QDir::Files),
              (QStringList{"a\\b_small.gif", "index.html"}));
    EXPECT_EQ(dir.Read("launcher/album_view/x/y.html"), "in a sub-folder of the copy");
}

} // namespace
