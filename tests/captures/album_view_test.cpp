/*
 * Exercises the album view. MakeAlbumView puts the site generated in the work folder's temp folder
 * into album_view, replacing any earlier view whole. At start, SetAlbumViewAside renames an
 * existing view out of the way, and RemoveSetAsideAlbumViews, or an AlbumViewRemoval running in
 * the background, deletes what was set aside later. Where a link can be made, the view's files are
 * second names for the site's files, so later generations and emptying temp leave the view as it
 * was; across filesystems the view is a copy. The tests also cover links in the view's places,
 * progress reports and the resolver cache's listing count.
 */
#include "captures/album_view.h"

#include "captures/album_generator.h"
#include "platform/dir_index.h"

#include "tests/captures/album_fixture.h"
#include "tests/captures/other_filesystem_fixture.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The files under folder, sub-folders included, whose bytes are these.
QStringList FilesHolding(const QString& folder, const QByteArray& bytes)
{
    QStringList found;
    // Finding files by content rather than by name lets the tests follow a view after it is
    // renamed aside under a name they do not fix.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        // A file that cannot be opened is simply not counted.
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
            found << QDir(folder).relativeFilePath(file.fileName());
    }
    return found;
}

TEST(AlbumView, TheCopyIsReplacedWholeAndRemovedAtStart)
{
    testsupport::TempDir dir;
    // The work folder is given with backslashes and a trailing one; the tests rely on the
    // functions resolving it to the real folder.
    const QString work = dir.Path() + "\\launcher\\";
    dir.Write("launcher/temp/index.html", "new index");
    dir.Write("launcher/temp/b_full.png", "picture");
    dir.Write("launcher/album_view/index.html", "old index");
    dir.Write("launcher/album_view/a_full.png", "an earlier album's picture");

    // The old view's a_full.png must be gone afterwards rather than merged with the new files, and
    // temp must keep its files for the export.
    const platform::Result copied = captures::MakeAlbumView(work);
    ASSERT_TRUE(copied.Ok) << copied.Message.toStdString();
    EXPECT_EQ(QDir(dir.Native("launcher/album_view")).entryList(QDir::Files),
              (QStringList{"b_full.png", "index.html"}));
    EXPECT_EQ(dir.Read("launcher/album_view/index.html"), "new index");
    EXPECT_TRUE(dir.Exists("launcher/temp/index.html")) << "the site itself stays for the export";

    // Setting aside renames the view, so its place is empty at once; the removal then deletes only
    // what was set aside and leaves temp.
    EXPECT_TRUE(captures::SetAlbumViewAside(work));
    EXPECT_FALSE(dir.Exists("launcher/album_view"));
    // A stop flag that is false lets the removal run to the end.
    captures::RemoveSetAsideAlbumViews(work, std::atomic<bool>(false));
    EXPECT_EQ(QDir(dir.Native("launcher")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"temp"});
    EXPECT_TRUE(dir.Exists("launcher/temp/index.html"));
    // With no view in place, SetAlbumViewAside reports false.
    EXPECT_FALSE(captures::SetAlbumViewAside(work)) << "nothing to clear";
}

// Looking up each copy for another spelling would list the growing copy once per file.
TEST(AlbumView, TheCopyIsNotListedForEveryFileItGets)
{
    testsupport::TempDir dir;
    for (int i = 0; i < 40; ++i)
        dir.Write(QString("launcher/temp/shot_%1_small.gif").arg(i), "picture");
    // Reading the listing count before the call makes the check below measure only this view's
    // making.
    const int before = platform::fs::ResolverCache().Listings();

    ASSERT_TRUE(captures::MakeAlbumView(dir.Path() + "\\launcher\\").Ok);

    EXPECT_EQ(QDir(dir.Native("launcher/album_view")).entryList(QDir::Files).size(), 40);
    // With forty files, at most four listings shows that the target folder is not listed again for
    // each file placed in it.
    EXPECT_LE(platform::fs::ResolverCache().Listings() - before, 4);
}

TEST(AlbumView, AFolderThatCannotBeMadeIsNamed)
{
    testsupport::TempDir dir;
    dir.Write("launcher/temp/index.html", "index");
    // A plain file where the folder should be makes creating the view fail; the message must name
    // that path, and the file must be left untouched.
    dir.Write("launcher/album_view", "a file in the folder's place");
    const platform::Result copied = captures::MakeAlbumView(dir.Path() + "\\launcher\\");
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
    // Written through QFile so that the backslash stays part of one file name. The old view's
    // x\y.html must be removed as that single file, while x/y.html in the sub-folder x must
    // survive.
    for (const QString name : {"launcher/temp/a\\b_small.gif", "launcher/album_view/x\\y.html"})
    {
        QFile file(dir.Path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("listed");
    }
    const platform::Result copied = captures::MakeAlbumView(dir.Path() + "\\launcher\\");
    ASSERT_TRUE(copied.Ok) << copied.Message.toStdString();
    EXPECT_EQ(QDir(dir.Native("launcher/album_view")).entryList(QDir::Files),
              (QStringList{"a\\b_small.gif", "index.html"}));
    EXPECT_EQ(dir.Read("launcher/album_view/x/y.html"), "in a sub-folder of the copy");
}

} // namespace

namespace {

// A launcher folder with the style sheet of the default style and two screenshots.
class AlbumViewOfASiteTest : public ::testing::Test
{
protected:
    // The style sheet goes in the launcher folder and two screenshots with different seeds go in
    // capture; the generated site carries the sheet, as the count of eight files below shows.
    void SetUp() override
    {
        dir.Write("launcher/TEMP_main_4.css", "body {}\r\n");
        for (int i = 0; i < 2; ++i)
            albumtest::WriteScreenshot(dir.Native(QString("capture/shot_%1.png").arg(i)), i);
    }

    // Makes the site in temp\ as Generate & View does.
    void Generate(const QString& title)
    {
        // The steps run in this order: temp is cleared, thumbnails are made, then index and photo
        // pages are written. Each step's problems are collected, and any problem fails the test.
        captures::AlbumRun run;
        run.work_dir = work;
        run.capture_folder = dir.Native("capture") + "/";
        run.files = QStringList{"shot_0.png", "shot_1.png"};
        run.title = title;
        run.not_found = "not found.";
        captures::AlbumGenerator generator(run);
        QStringList problems;
        problems << generator.ClearTemp() << generator.MakeThumbnails()
                 << generator.WriteIndexPages() << generator.WritePhotoPages();
        ASSERT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }

    QStringList ViewFiles() const
    {
        // Only files are listed, so sub-folders of the view do not count.
        return QDir(dir.Native("launcher/album_view")).entryList(QDir::Files);
    }

    testsupport::TempDir dir;
    // Declared after dir, so dir is constructed before its path is taken for work.
    const QString work = dir.Native("launcher") + "/";
};

// The view takes no second copy of the site: its files are the site's under a second name. What
// follows cannot reach it: emptying temp\ deletes names, a new generation writes new files.
TEST_F(AlbumViewOfASiteTest, TheViewSharesTheSiteFilesWhichNoLaterGenerationChanges)
{
    Generate("First album");
    ASSERT_TRUE(captures::MakeAlbumView(work).Ok);
    const QStringList files = ViewFiles();
    // Eight is three files per screenshot plus the index page and the style sheet.
    ASSERT_EQ(files.size(), 8) << files.join(' ').toStdString(); // 2 x 3, index, style
    QMap<QString, QByteArray> shown;
    for (const QString& file : files)
    {
        // Each view file must be the same file as temp's file of that name, not a second copy.
        EXPECT_TRUE(albumtest::SameFile(dir.Native("launcher/album_view/" + file),
                                        dir.Native("launcher/temp/" + file)))
            << file.toStdString() << " is a second copy";
        shown[file] = dir.Read("launcher/album_view/" + file);
    }

    // The bytes are recorded before this generation, so the check proves the shared files were not
    // written in place.
    Generate("Second album");
    ASSERT_TRUE(dir.Read("launcher/temp/index.html").contains("Second album"));
    for (const QString& file : files)
        EXPECT_EQ(dir.Read("launcher/album_view/" + file), shown[file]) << file.toStdString();
    // Deleting temp's names by hand leaves the view's names, so the content stays readable through
    // them.
    for (const QString& file : QDir(dir.Native("launcher/temp")).entryList(QDir::Files))
        QFile::remove(dir.Native("launcher/temp/" + file));
    for (const QString& file : files)
        EXPECT_EQ(dir.Read("launcher/album_view/" + file), shown[file]) << file.toStdString();

    // The next view shows the next album.
    Generate("Third album");
    // A new view replaces the old names with those of the new site, giving the same eight names.
    ASSERT_TRUE(captures::MakeAlbumView(work).Ok);
    EXPECT_TRUE(dir.Read("launcher/album_view/index.html").contains("Third album"));
    EXPECT_EQ(ViewFiles(), files);
}

TEST_F(AlbumViewOfASiteTest, WhereNoLinkCanBeMadeTheViewIsACopy)
{
    // The site lies on another filesystem than the view.
    const std::unique_ptr<QTemporaryDir> elsewhere =
        albumtest::FolderOnAnotherFilesystem(dir.Path());
    // Without a second filesystem the copy fallback cannot be reached, so the test is skipped
    // rather than passed.
    if (!elsewhere)
        GTEST_SKIP() << "no second filesystem (/dev/shm)";
    dir.MakeDir("launcher");
    // temp becomes a symbolic link to the other filesystem, so the site is written there while
    // album_view stays on this one.
    ASSERT_TRUE(QFile::link(elsewhere->path(), dir.Native("launcher/temp")));
    Generate("An album");

    const platform::Result made = captures::MakeAlbumView(work);
    ASSERT_TRUE(made.Ok) << made.Message.toStdString();
    const QStringList files = ViewFiles();
    EXPECT_EQ(files, QDir(dir.Native("launcher/temp")).entryList(QDir::Files));
    for (const QString& file : files)
    {
        EXPECT_EQ(dir.Read("launcher/album_view/" + file), dir.Read("launcher/temp/" + file))
            << file.toStdString();
        // A name count of one for each of temp's files shows that the view did not add a second
        // name to it.
        EXPECT_EQ(albumtest::NameCount(dir.Native("launcher/temp/" + file)), 1)
            << file.toStdString();
    }
}

// A link in the view's place, or named as a view set aside, is removed as a link: the start never
// deletes the files of the folder it points to, and Generate & View makes the view in a folder of
// its own instead of writing into that folder.
TEST(AlbumView, ALinkInAViewsPlaceIsRemovedAsALinkNeverFollowed)
{
    struct Case
    {
        const char* name;
        const char* link;   // in the launcher folder
        const char* target; // "": a link to nothing
    };
    // The cases are: a link named exactly as the view, one differing only in case, a link to a
    // file, a link to nothing, and a link named as a set-aside view.
    const Case cases[] = {
        {"the view, to a folder", "album_view", "photos"},
        {"the view in another case, to a folder", "Album_View", "photos"},
        {"the view, to a file", "album_view", "photos/holiday.png"},
        {"the view, to nothing", "album_view", ""},
        {"a view set aside, to a folder", "album_view.old1", "photos"},
    };
    for (const Case& c : cases)
    {
        // Each case runs twice in a fresh folder: once as the start does, setting aside then
        // removing, and once through MakeAlbumView.
        for (const bool generate : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (generate ? ", Generate & View" : ", start"));
            testsupport::TempDir dir;
            const QString work = dir.Path() + "\\launcher\\";
            dir.Write("photos/holiday.png", "the user's");
            dir.Write("photos/trip/day_1.png", "the user's too");
            dir.Write("launcher/temp/index.html", "the editor's site");
            const QString target =
                QString(c.target).isEmpty() ? dir.Native("gone") : dir.Native(c.target);
            ASSERT_TRUE(QFile::link(target, dir.Native(QString("launcher/") + c.link)));

            if (generate)
            {
                const platform::Result made = captures::MakeAlbumView(work);
                ASSERT_TRUE(made.Ok) << made.Message.toStdString();
            }
            else
            {
                captures::SetAlbumViewAside(work);
                captures::RemoveSetAsideAlbumViews(work, std::atomic<bool>(false));
            }

            EXPECT_EQ(dir.Read("photos/holiday.png"), "the user's");
            EXPECT_EQ(dir.Read("photos/trip/day_1.png"), "the user's too");
            // Only holiday.png at the top of photos: no view file may have been written through
            // the link.
            EXPECT_EQ(QDir(dir.Native("photos")).entryList(QDir::Files), QStringList{"holiday.png"})
                << "nothing written into the user's folder";
            const QDir launcher(dir.Native("launcher"));
            // System is included because QDir lists a broken symbolic link only under that filter,
            // so a dangling link still shows here.
            const QStringList views = launcher.entryList(
                {"album_view*"}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            if (generate && QString(c.link).startsWith("album_view.old"))
                continue; // not the view's place: Generate & View leaves it to the next start
            if (generate)
            {
                ASSERT_EQ(views, QStringList{"album_view"});
                // A real folder must stand where the link was, holding the site.
                EXPECT_FALSE(QFileInfo(dir.Native("launcher/album_view")).isSymLink());
                EXPECT_EQ(dir.Read("launcher/album_view/index.html"), "the editor's site");
            }
            else
            {
                EXPECT_EQ(views, QStringList{}) << "the link is gone";
            }
        }
    }
}

TEST(AlbumView, ProgressRunsFromNoneToAllAsTheFilesGo)
{
    testsupport::TempDir dir;
    for (int i = 0; i < 3; ++i)
        dir.Write(QString("launcher/album_view/old_%1.html").arg(i), "an earlier album");
    for (int i = 0; i < 40; ++i)
        dir.Write(QString("launcher/temp/shot_%1.html").arg(i), "page");
    QList<int> progress;
    // Three files of an earlier view are in the way and forty pages are to be placed; every
    // percent reported is recorded in order.
    ASSERT_TRUE(captures::MakeAlbumView(dir.Path() + "\\launcher\\", [&progress](int percent) {
                    progress << percent;
                }).Ok);
    ASSERT_GT(progress.size(), 10) << "one report for each file or few";
    EXPECT_EQ(progress.first(), 0);
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // 100 must come exactly once, and the values must never fall before it.
    EXPECT_EQ(progress.count(100), 1);
}

// Start-up sets the view aside at once and removes it later, also one an earlier run left half
// removed when it ended; a view made meanwhile and folders not set aside stay.
TEST(AlbumView, AViewSetAsideIsRemovedLaterWithOnesLeftHalfRemoved)
{
    testsupport::TempDir dir;
    const QString work = dir.Path() + "\\launcher\\";
    dir.Write("launcher/album_view/index.html", "the album of the last run");
    dir.Write("launcher/album_view/a_full.gif", "its picture");
    dir.Write("launcher/album_view.old1/b_full.gif", "a picture of an earlier run");
    dir.Write("launcher/album_view.backup/index.html", "the user's own folder");
    dir.Write("launcher/album_view.old2x/index.html", "another folder");
    dir.Write("launcher/temp/index.html", "the editor's site");

    ASSERT_TRUE(captures::SetAlbumViewAside(work));
    EXPECT_FALSE(dir.Exists("launcher/album_view"));
    // After setting aside, the last run's index still exists exactly once somewhere under
    // launcher, under its new name.
    EXPECT_EQ(FilesHolding(dir.Native("launcher"), "the album of the last run").size(), 1)
        << "not removed yet";
    ASSERT_TRUE(captures::MakeAlbumView(work).Ok);

    // A quit stops the removal between two files; the next start takes up what is left.
    captures::RemoveSetAsideAlbumViews(work, std::atomic<bool>(true));
    // A stop flag that is already true ends the removal early, so "its picture" is still on disk
    // when the next start sets the new view aside.
    EXPECT_EQ(FilesHolding(dir.Native("launcher"), "its picture").size(), 1);
    EXPECT_TRUE(captures::SetAlbumViewAside(work));
    ASSERT_TRUE(captures::MakeAlbumView(work).Ok);
    // This run clears both set-aside views and the album_view.old1 left by an earlier run.
    captures::RemoveSetAsideAlbumViews(work, std::atomic<bool>(false));

    for (const char* gone :
         {"the album of the last run", "its picture", "a picture of an earlier run"})
        EXPECT_TRUE(FilesHolding(dir.Native("launcher"), gone).isEmpty()) << gone;
    // album_view.backup and album_view.old2x must stay, as must the view made last.
    EXPECT_EQ(QDir(dir.Native("launcher")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"album_view", "album_view.backup", "album_view.old2x", "temp"}));
    EXPECT_EQ(dir.Read("launcher/album_view/index.html"), "the editor's site");
    EXPECT_EQ(dir.Read("launcher/album_view.backup/index.html"), "the user's own folder");
}

TEST(AlbumView, ARemovalStopsWhenItsOwnerGoes)
{
    testsupport::TempDir dir;
    const QString work = dir.Path() + "\\launcher\\";
    for (int i = 0; i < 200; ++i)
        dir.Write(QString("launcher/album_view/shot_%1.html").arg(i), "page");
    ASSERT_TRUE(captures::SetAlbumViewAside(work));
    {
        // The removal does nothing until Start is called.
        captures::AlbumViewRemoval removal(work);
        EXPECT_FALSE(removal.Started());
        removal.Start();
        EXPECT_TRUE(removal.Started());
    } // goes at once, however far it came
    // A second removal finishes the job, and Wait blocks until it is done. No folder is left after
    // it, since this test never made temp.
    captures::AlbumViewRemoval again(work);
    again.Start();
    again.Wait();
    EXPECT_EQ(QDir(dir.Native("launcher")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{});
}

} // namespace
