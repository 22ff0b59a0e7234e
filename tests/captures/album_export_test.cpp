/*
 * Tests the export that joins the launcher's stub, its configuration and a 7-Zip archive of the
 * generated site into one self-extracting file. SetUp builds a fresh launcher folder and Job wraps
 * it into an AlbumExport. Each test runs BuildSelfExtractingAlbum with either the installed 7zz or
 * a shell script that imitates one. The tests check the output's layout, failures that must keep
 * an old target, and targets that are refused.
 */
#include "captures/album_export.h"

#include "platform/fs.h"
#include "tests/captures/album_fixture.h"
#include "tests/support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A launcher folder with a stub, a configuration and a generated site in temp\.
class AlbumExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stub is padded with 500 bytes so its length is known, and the export must copy it
        // byte for byte.
        dir.Write("launcher/TEMP_sfx.dat",
                  QByteArray("#!/bin/sh\nexit 0\n") + QByteArray(500, 'S'));
        dir.Write("launcher/TEMP_config.txt",
                  ";!@Install@!UTF-8!\r\nExecuteFile=\"index.html\"\r\n;!@InstallEnd@!\r\n");
        dir.Write("launcher/temp/index.html", "<html>index</html>\r\n");
        dir.Write("launcher/temp/shot_1.html", "<html>one</html>\r\n");
        dir.Write("launcher/temp/main.css", "body {}\r\n");
        dir.Write("launcher/temp/README", "no dot in this name\r\n");
        albumtest::WriteScreenshot(dir.Native("launcher/temp/shot_1_full.png"), 1);
    }

    captures::AlbumExport Job(const QString& archiver) const
    {
        // The last field is the text put after a missing file's path, which gives
        // "<launcher>/TEMP_config.txt not found." in the last test.
        return {dir.Native("launcher") + "/", archiver, dir.Native("out/My Album.exe"),
                "not found."};
    }

    testsupport::TempDir dir;
};

TEST_F(AlbumExportTest, JoinsStubConfigurationAndAnArchiveOfTheWholeSite)
{
    const QString archiver = captures::FindAlbumArchiver();
    // Where no 7zz is found the test is skipped, not failed.
    if (archiver.isEmpty())
        GTEST_SKIP() << "7-Zip (7zz) is not installed (scripts/install-deps.sh installs it)";
    dir.MakeDir("out");
    const platform::Result result = captures::BuildSelfExtractingAlbum(Job(archiver));
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();

    const QByteArray exported = dir.Read("out/My Album.exe");
    const QByteArray head =
        dir.Read("launcher/TEMP_sfx.dat") + dir.Read("launcher/TEMP_config.txt");
    // The archive must start at exactly head.size(), and 7-Zip's listing below must report that
    // same number as its Offset.
    ASSERT_TRUE(exported.startsWith(head));
    EXPECT_EQ(exported.mid(head.size(), 6), QByteArray("7z\xbc\xaf\x27\x1c", 6))
        << "the archive starts right after the stub and the configuration";

    // 7-Zip lists the archive inside the exported file, and finds it where it should be.
    const QString listing = QString::fromUtf8(
        albumtest::RunTool(archiver, {"l", "-slt", dir.Native("out/My Album.exe")}));
    for (const char* name : {"index.html", "shot_1.html", "main.css", "README", "shot_1_full.png"})
        EXPECT_TRUE(listing.contains(QString("Path = %1\n").arg(name))) << name;
    EXPECT_TRUE(listing.contains(QString("Offset = %1").arg(head.size())))
        << listing.left(600).toStdString();
    EXPECT_TRUE(listing.contains("BCJ2")) << "the archive's coders";
    albumtest::RunTool(archiver, {"t", dir.Native("out/My Album.exe")});

    // No work file is left.
    for (const char* work : {"launcher/TEMP_header.7z", "launcher/TEMP_header.exe"})
        EXPECT_FALSE(dir.Exists(work)) << work;
}

TEST_F(AlbumExportTest, AFailingArchiverLeavesTheOldTargetUntouched)
{
    dir.Write("out/My Album.exe", "the user's old file");
    // A stand-in that writes half an archive and fails as 7-Zip does on a fatal error.
    dir.WriteScript("bin/7zz", "printf '7z half' > \"${11}\"\nexit 2");
    // The script writes to its eleventh argument, which is the archive path the build passes. Exit
    // 2 must fail the build, leave the old target as it was and remove both work files.
    const platform::Result result = captures::BuildSelfExtractingAlbum(Job(dir.Native("bin/7zz")));
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.contains("exit code 2")) << result.Message.toStdString();
    EXPECT_EQ(dir.Read("out/My Album.exe"), "the user's old file");
    EXPECT_FALSE(dir.Exists("launcher/TEMP_header.7z"));
    EXPECT_FALSE(dir.Exists("launcher/TEMP_header.exe"));
}

TEST_F(AlbumExportTest, AWarningOrAnEmptyArchiveIsCheckedAndWhatIsMissingIsNamed)
{
    dir.MakeDir("out");
    // Exit code 1 (a warning) with an archive is a success.
    dir.WriteScript("bin/warns", "printf '7z archive' > \"${11}\"\nexit 1");
    // Exit code 1 counts as success here because an archive was written. Exit 0 without one must
    // fail, so the build checks the archive and not just the exit code.
    EXPECT_TRUE(captures::BuildSelfExtractingAlbum(Job(dir.Native("bin/warns"))).Ok);
    EXPECT_TRUE(dir.Read("out/My Album.exe").endsWith("7z archive"));

    // Exit code 0 without an archive is not.
    dir.Write("out/My Album.exe", "old");
    dir.WriteScript("bin/silent", "exit 0");
    const platform::Result empty =
        captures::BuildSelfExtractingAlbum(Job(dir.Native("bin/silent")));
    EXPECT_FALSE(empty.Ok);
    EXPECT_EQ(dir.Read("out/My Album.exe"), "old");

    const platform::Result no_archiver = captures::BuildSelfExtractingAlbum(Job(""));
    EXPECT_FALSE(no_archiver.Ok);
    EXPECT_TRUE(no_archiver.Message.contains("7zz")) << no_archiver.Message.toStdString();

    // With the configuration gone, the message is that path plus the job's text, and the old
    // target stays.
    QFile::remove(dir.Native("launcher/TEMP_config.txt"));
    const platform::Result no_config =
        captures::BuildSelfExtractingAlbum(Job(dir.Native("bin/warns")));
    EXPECT_FALSE(no_config.Ok);
    EXPECT_EQ(no_config.Message, dir.Native("launcher") + "/TEMP_config.txt not found.");
    EXPECT_EQ(dir.Read("out/My Album.exe"), "old");
}

// The album's own files and the temp folder are refused as targets, checked before anything
// runs; a link into the folder counts as the folder. Other files beside them are fine.
TEST_F(AlbumExportTest, TheAlbumsOwnFilesAndTheTempFolderAreNoTarget)
{
    dir.MakeDir("out");
    dir.WriteScript("bin/7zz", "printf '7z archive' > \"${11}\"\nexit 0");
    // This is a link to the launcher folder, so the album's files reached through it must be
    // refused too.
    QFile::link(dir.Native("launcher"), dir.Native("out/link"));
    struct Case
    {
        const char* target;
        bool allowed;
    };
    // Names that do not exist, such as TEMP_cutil.exe, are refused, and so are other letter cases,
    // so the check goes by name and ignores case. out/TEMP_header.exe and launcher/temp.exe show
    // that the same name elsewhere, or a name that merely starts with temp, is allowed.
    const Case cases[] = {
        {"launcher/TEMP_header.exe", false}, {"launcher/TEMP_header.7z", false},
        {"launcher/TEMP_sfx.dat", false},    {"launcher/temp_config.TXT", false},
        {"launcher/TEMP_cutil.exe", false},  {"launcher/TEMP_main_4.css", false},
        {"launcher/temp/album.exe", false},  {"LAUNCHER/Temp/index.html", false},
        {"out/link/TEMP_header.exe", false}, {"out/link/temp/a.exe", false},
        {"launcher/album.exe", true},        {"out/TEMP_header.exe", true},
        {"launcher/temp.exe", true},
    };
    const QByteArray stub = dir.Read("launcher/TEMP_sfx.dat");
    for (const Case& c : cases)
    {
        captures::AlbumExport job = Job(dir.Native("bin/7zz"));
        job.target = dir.Path() + "\\" + QString(c.target).replace('/', '\\');
        // The check on its own must agree with the build in each case. On a refusal both must give
        // the same message, which starts with the resolved target and a space.
        const platform::Result checked = captures::CheckExportTarget(job.work_dir, job.target);
        EXPECT_EQ(checked.Ok, c.allowed) << c.target;
        const platform::Result built = captures::BuildSelfExtractingAlbum(job);
        EXPECT_EQ(built.Ok, c.allowed) << c.target << ": " << built.Message.toStdString();
        if (c.allowed)
            continue;
        EXPECT_EQ(built.Message, checked.Message) << c.target;
        EXPECT_TRUE(built.Message.startsWith(platform::fs::Resolve(job.target) + " "))
            << c.target << ": " << built.Message.toStdString();
        EXPECT_FALSE(dir.Exists("launcher/TEMP_header.exe")) << c.target;
    }
    // No refused target was written: the stub and the site are intact and no album.exe appeared.
    EXPECT_EQ(dir.Read("launcher/TEMP_sfx.dat"), stub);
    EXPECT_TRUE(dir.Exists("launcher/temp/index.html"));
    EXPECT_FALSE(dir.Exists("launcher/temp/album.exe"));
}

} // namespace
