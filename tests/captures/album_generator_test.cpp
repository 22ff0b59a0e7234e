/*
 * Tests the album generator, which turns screenshots in a capture folder into a site in its temp
 * folder. SetUp writes nine style sheets into the launcher folder, and 18 screenshots, a
 * description file and a non-picture into the capture folder. Run fills an AlbumRun from them.
 * Generate calls ClearTemp, MakeThumbnails, WriteIndexPages and WritePhotoPages in that order and
 * collects their problems. Files then reads the site back by name, so the tests can compare
 * contents, sizes, links and thread counts.
 */
#include "captures/album_generator.h"

#include "platform/dir_index.h"
#include "platform/errors.h"

#include "tests/captures/album_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// A launcher folder with the nine style sheets and a capture folder with screenshots.
class AlbumGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each sheet holds its own digit; for example, TEMP_main_4.css gives "#444". The site's
        // main.css therefore shows which sheet was copied.
        for (int i = 1; i <= 9; ++i)
            dir.Write(QString("launcher/TEMP_main_%1.css").arg(i),
                      QString("body { color: #%1%1%1; }\r\n").arg(i).toUtf8());
        for (int i = 0; i < 18; ++i)
            albumtest::WriteScreenshot(dir.Native(QString("capture/Shot_%1.PNG").arg(i)), i);
        // The description for shot_3 has an ampersand to escape and a byte that is not UTF-8,
        // which must reach the page as UTF-8.
        dir.Write("capture/shot_3.txt", "First line & more\r\nCaf\xe9\r\n");
        // broken.png has a picture's name but not a picture's content, so it must be reported, not
        // silently skipped.
        dir.Write("capture/broken.png", "not a picture");
    }

    captures::AlbumRun Run(QStringList files) const
    {
        captures::AlbumRun run;
        run.work_dir = dir.Native("launcher") + "/";
        run.capture_folder = dir.Native("capture") + "/";
        run.files = std::move(files);
        run.title = "Demo \u00e9t\u00e9";
        run.description = {"An album", "of screenshots"};
        run.thumbnail_kernel = 6;
        run.not_found = "not found.";
        return run;
    }

    // Joins the four steps' problem lists in call order, so the indices of problems in the tests
    // follow that order.
    static QStringList Generate(captures::AlbumGenerator& generator)
    {
        QStringList problems;
        problems << generator.ClearTemp();
        problems << generator.MakeThumbnails();
        problems << generator.WriteIndexPages();
        problems << generator.WritePhotoPages();
        return problems;
    }

    // Reads only the plain files of the folder, keyed by name, so comparing two maps compares
    // every file's bytes.
    static QMap<QString, QByteArray> Files(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
        {
            QFile file(folder + "/" + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[name] = file.readAll();
        }
        return files;
    }

    testsupport::TempDir dir;
};

TEST_F(AlbumGeneratorTest, WritesTheSiteAndSkipsOnlyWhatIsMissing)
{
    QStringList files;
    for (int i = 0; i < 18; ++i)
        files << QString("Shot_%1.PNG").arg(i);
    // There are 21 positions: gone.png does not exist, broken.png is not a picture and Shot_1
    // appears twice. Only the first two may be reported.
    files.insert(2, "gone.png");
    files.insert(5, "broken.png");
    files << "Shot_1.PNG"; // twice in the album
    dir.Write("launcher/temp/stale.html", "old");
    // A description the album editor wrote as marked UTF-8 (Greek).
    dir.Write("capture/shot_5.txt", "\xEF\xBB\xBF\xCE\x9B\xCE\xAF\xCE\xBC\xCE\xBD\xCE\xB7\r\n");

    captures::AlbumGenerator generator(Run(files));
    QList<int> progress;
    generator.SetProgress([&progress](int percent) { progress << percent; });
    const QStringList problems = Generate(generator);
    // There are two problems, in list order: the missing file with the run's not_found text, then
    // the unreadable one. The duplicate is no problem, and progress ends at 100.
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_EQ(problems[0], dir.Native("capture") + "/gone.png not found.");
    EXPECT_TRUE(problems[1].contains("broken.png")) << problems[1].toStdString();
    EXPECT_EQ(progress.last(), 100);

    const QMap<QString, QByteArray> site = Files(generator.TempDir());
    // ClearTemp removed the file that was left in temp from before.
    EXPECT_FALSE(site.contains("stale.html"));
    EXPECT_EQ(site["main.css"], "body { color: #444; }\r\n") << "Midnight is style 3";
    for (int i = 0; i < 18; ++i)
    {
        const QString name = QString("shot_%1").arg(i);
        EXPECT_TRUE(site.contains(name + "_small.gif")) << name.toStdString();
        EXPECT_TRUE(site.contains(name + "_full.gif")) << name.toStdString();
        EXPECT_TRUE(site.contains(name + ".html")) << name.toStdString();
        // The pictures are 320 x 200; the expected sizes are 120 x 75 for thumbnails and 640 x 400
        // for full pictures, under lower-case names.
        EXPECT_EQ(QImage::fromData(site[name + "_small.gif"]).size(), QSize(120, 75));
        EXPECT_EQ(QImage::fromData(site[name + "_full.gif"]).size(), QSize(640, 400));
    }
    // A missing picture still gets its page but no images. With 21 positions and 16 per index page
    // there are exactly two index pages.
    EXPECT_TRUE(site.contains("gone.html"));
    EXPECT_FALSE(site.contains("gone_small.gif"));
    EXPECT_FALSE(site.contains("broken_full.gif"));
    EXPECT_TRUE(site.contains("index.html"));
    EXPECT_TRUE(site.contains("index2.html"));
    EXPECT_FALSE(site.contains("index3.html"));

    // UTF-8 pages, the description file's lines escaped, the capture folder left as it was.
    EXPECT_TRUE(site["index.html"].contains("<title>Demo \xc3\xa9t\xc3\xa9</title>"));
    // The CRLF lines of the text file become lines ending in <br>, with & escaped and the
    // non-UTF-8 byte converted.
    EXPECT_TRUE(site["shot_3.html"].contains("First line &amp; more<br>\r\nCaf\xc3\xa9<br>"));
    // shot_4 has no description file, so its page has no text block.
    EXPECT_FALSE(site["shot_4.html"].contains("<font size=2>"));
    EXPECT_TRUE(site["shot_5.html"].contains(
        "<p align=center>\r\n\xCE\x9B\xCE\xAF\xCE\xBC\xCE\xBD\xCE\xB7<br>"))
        << site["shot_5.html"].toStdString();
    // 18 screenshots plus shot_3.txt, shot_5.txt and broken.png: nothing was added to or removed
    // from the capture folder.
    EXPECT_EQ(QDir(dir.Native("capture")).entryList(QDir::Files).size(), 18 + 3);
}

// An album names its screenshots as the capture folder lists them: "\" and ".." pieces are part of
// a file name, and a name that cannot be a file of the folder is not found: nothing outside the
// folder is read, and nothing outside the album's folder is written.
TEST_F(AlbumGeneratorTest, NamesAreFilesOfTheCaptureFolderNeverPaths)
{
    const QString capture = dir.Native("pack/launcher/capture/alpha");
    // This file's name contains a backslash. a/b.png beside it has a different size and text, and
    // it is what reading the name as a path would pick instead.
    albumtest::WriteScreenshot(capture + "/a\\b.png", 1);
    albumtest::WriteScreenshot(capture + "/a/b.png", 2, 160, 100);
    QFile literal_text(capture + "/a\\b.txt");
    ASSERT_TRUE(literal_text.open(QIODevice::WriteOnly));
    literal_text.write("the listed one\r\n");
    literal_text.close();
    dir.Write("pack/launcher/capture/alpha/a/b.txt", "a path's\r\n");
    for (const QString name : {"file", "file.png"})
        albumtest::WriteScreenshot(dir.Native("pack/launcher/somewhere/" + name), 3);
    dir.Write("pack/launcher/somewhere/file.txt", "outside\r\n");
    const QStringList outside = QDir(dir.Native("pack/launcher/somewhere")).entryList(QDir::Files);

    captures::AlbumRun run =
        Run({"a\\b.png", "../../somewhere/file", "..\\..\\somewhere\\file.png"});
    // The capture folder is given with backslashes. The expected problems use the Native spelling
    // of the folder, then / and the name unchanged.
    run.capture_folder = dir.WithBackslash() + "pack\\launcher\\capture\\alpha\\";
    captures::AlbumGenerator generator(run);
    EXPECT_EQ(Generate(generator),
              QStringList({capture + "/../../somewhere/file not found.",
                           capture + "/..\\..\\somewhere\\file.png not found."}));

    const QMap<QString, QByteArray> site = Files(generator.TempDir());
    // The listed a\b.png gives site files whose names keep the backslash.
    EXPECT_EQ(QImage::fromData(site["a\\b_small.gif"]).size(), QSize(120, 75));
    EXPECT_EQ(QImage::fromData(site["a\\b_full.gif"]).size(), QSize(640, 400));
    EXPECT_TRUE(site["a\\b.html"].contains("the listed one<br>"));
    // No page took text from outside the folder or from a/b.txt, and the checks below show that no
    // file was written above the capture folder.
    for (const QByteArray& page : site)
        EXPECT_FALSE(page.contains("outside") || page.contains("a path's"));
    EXPECT_EQ(QDir(dir.Native("pack/launcher/somewhere")).entryList(QDir::Files), outside);
    EXPECT_EQ(QDir(dir.Native("pack/launcher")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(dir.Native("pack")).entryList(QDir::Files), QStringList());
}

TEST_F(AlbumGeneratorTest, EveryLinkOfTheSiteResolvesAndTidyFindsNoErrors)
{
    QStringList files;
    for (int i = 0; i < 18; ++i)
        files << QString("Shot_%1.PNG").arg(i);
    files << "gone.png";
    captures::AlbumRun run = Run(files);
    // PNG output, so that the full picture's format can be checked below.
    run.settings.format = captures::AlbumPictureFormat::Png;
    captures::AlbumGenerator generator(run);
    Generate(generator);

    const QString tidy = albumtest::Tool("tidy");
    // Every href or src value, once percent-decoded, must name a file of the site.
    const QRegularExpression link("(?:href|src)=\"([^\"]*)\"");
    const QMap<QString, QByteArray> site = Files(generator.TempDir());
    int pages = 0;
    for (auto it = site.begin(); it != site.end(); ++it)
    {
        if (!it.key().endsWith(".html"))
            continue;
        ++pages;
        for (const QRegularExpressionMatch& m : link.globalMatch(QString::fromUtf8(it.value())))
        {
            const QString target = QUrl::fromPercentEncoding(m.captured(1).toUtf8());
            EXPECT_TRUE(site.contains(target))
                << it.key().toStdString() << " -> " << target.toStdString();
        }
        // Without tidy installed, only the links are checked.
        if (tidy.isEmpty())
            continue;
        QProcess check;
        check.start(tidy, {"-q", "-e", "-utf8", generator.TempDir() + "/" + it.key()});
        ASSERT_TRUE(check.waitForFinished(30000));
        // tidy exits with 2 for errors, 1 for warnings only (the design's markup has some).
        EXPECT_LT(check.exitCode(), 2) << it.key().toStdString() << "\n"
                                       << check.readAllStandardError().toStdString();
    }
    // Two index pages for 19 positions, plus one photo page for each position, the missing
    // gone.png included.
    EXPECT_EQ(pages, 2 + 19);
    EXPECT_TRUE(site.contains("shot_0_small.png"));
    EXPECT_EQ(QImage::fromData(site["shot_0_full.png"]).format(), QImage::Format_RGB32)
        << "a truecolour PNG without alpha";
}

TEST_F(AlbumGeneratorTest, ManyThreadsMakeTheSameFilesAsOne)
{
    QStringList files;
    for (int i = 0; i < 18; ++i)
        files << QString("Shot_%1.PNG").arg(i);
    QMap<QString, QByteArray> sites[2];
    for (int pass = 0; pass < 2; ++pass)
    {
        captures::AlbumGenerator generator(Run(files));
        // One thread, then eight; the site's file names and bytes must match exactly.
        generator.SetThreads(pass == 0 ? 1 : 8);
        EXPECT_TRUE(Generate(generator).isEmpty());
        sites[pass] = Files(generator.TempDir());
    }
    EXPECT_EQ(sites[0].keys(), sites[1].keys());
    EXPECT_TRUE(sites[0] == sites[1]);
}

// On a full disk every picture and page that does not fit is reported (a page ends the
// generation); none is left in the site cut short or empty as if it were whole.
TEST_F(AlbumGeneratorTest, WhatDoesNotFitOnTheDiskIsReportedNeverLeftCutShort)
{
    captures::AlbumGenerator generator(Run({"Shot_0.PNG", "Shot_1.PNG"}));
    // The temp folder is cleared before the limit is set, so the style sheet still gets written.
    ASSERT_TRUE(generator.ClearTemp().isEmpty());
    // Room for the style sheet, not for a picture or a page.
    const testsupport::FileSizeLimit full_disk(100);

    // Each picture yields one problem, which names its small thumbnail and ends with the EFBIG
    // message.
    const QStringList problems = generator.MakeThumbnails();
    ASSERT_EQ(problems.size(), 2) << problems.join("|").toStdString();
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(
            problems[i].contains(QString("shot_%1_small.gif").arg(i)) &&
            problems[i].endsWith(QString("cannot be written: ") + std::strerror(EFBIG) + "."))
            << problems[i].toStdString();
    }
    // The page steps throw rather than report, and this ends the generation.
    EXPECT_THROW(generator.WriteIndexPages(), platform::EInOutError);
    EXPECT_THROW(generator.WritePhotoPages(), platform::EInOutError);

    const QMap<QString, QByteArray> site = Files(generator.TempDir());
    EXPECT_EQ(site.keys(), QStringList{"main.css"});
    // Hidden files are listed too, so no partly written or temporary file may remain beside
    // main.css.
    EXPECT_EQ(QDir(generator.TempDir()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"main.css"})
        << "no temporary file is left behind";
}

// Looking up each new file of the site for another spelling would list the growing folder once
// per file, one thread at a time.
TEST_F(AlbumGeneratorTest, TheSiteFolderIsNotListedForEveryFileItGets)
{
    QStringList files;
    for (int i = 0; i < 18; ++i)
        files << QString("Shot_%1.PNG").arg(i);
    captures::AlbumGenerator generator(Run(files));
    // Counts the folder listings made by the shared resolver cache, so the difference measures
    // only this generation.
    const int before = platform::fs::ResolverCache().Listings();

    EXPECT_TRUE(Generate(generator).isEmpty());

    ASSERT_GT(Files(generator.TempDir()).size(), 2 * 18);
    // More than 36 files are written, yet at most four listings may happen.
    EXPECT_LE(platform::fs::ResolverCache().Listings() - before, 4);
}

} // namespace
