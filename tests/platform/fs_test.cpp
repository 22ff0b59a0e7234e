/*
 * Tests platform::fs, which takes Windows-style paths ("\" separators, any letter case, trailing
 * dots and blanks) and maps them onto the case-sensitive native tree. It also covers the file
 * operations that rely on that mapping: listing, copying, atomic writing, renaming, linking,
 * deleting, folders and times. Most tests build a tree in a TempDir and check the outcome with Qt
 * or POSIX calls that do not go through fs, so a mapping error cannot confirm itself. LastError is
 * process-wide state: a failing change sets it and the next change overwrites it. Some tests move
 * the process's current folder with CurrentDirGuard or cap file size with FileSizeLimit for a
 * block.
 */
#include "platform/fs.h"

#include "tests/platform/qt_printers.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>

using testsupport::CurrentDirGuard;
using testsupport::StatSeconds;
using testsupport::TempDir;
using testsupport::Touch;
namespace fs = platform::fs;

TEST(FsResolve, MatchesExistingComponentsIgnoringCaseAndKeepsTheTail)
{
    TempDir dir;
    // The tree uses mixed-case names on disk, so every given spelling below must be matched
    // case-blind, and Resolve must hand back the disk's spelling.
    dir.Write("Launcher/Cursors_V2/Hand.CUR", "x");
    dir.MakeDir("VEZE2");
    const QString root = dir.Path();
    struct Case
    {
        QString given;
        QString expected;
    };
    // Each case pairs a Windows-style input with the native path expected. Doubled separators
    // collapse, a trailing separator is dropped, and "." and ".." are applied. In the last case
    // "x\.." cancels out even though x does not exist. Example: "\launcher\NewDir\New.Txt" matches
    // launcher to Launcher; NewDir is absent, so it and New.Txt keep the given spelling, giving
    // "/Launcher/NewDir/New.Txt".
    const Case cases[] = {
        {root + "\\launcher\\cursors_v2\\hand.cur", root + "/Launcher/Cursors_V2/Hand.CUR"},
        {root + "/LAUNCHER/CURSORS_V2/", root + "/Launcher/Cursors_V2"},
        {root + "\\\\launcher//cursors_v2\\\\hand.cur", root + "/Launcher/Cursors_V2/Hand.CUR"},
        // Windows drops trailing dots and blanks of every component.
        {root + "\\veze2.\\", root + "/VEZE2"},
        {root + "\\launcher. \\cursors_v2..\\hand.cur ", root + "/Launcher/Cursors_V2/Hand.CUR"},
        // What does not exist keeps the caller's spelling, below the existing part's spelling.
        {root + "\\launcher\\NewDir\\New.Txt", root + "/Launcher/NewDir/New.Txt"},
        {root + "\\launcher\\.\\x\\..\\cursors_v2", root + "/Launcher/Cursors_V2"},
    };
    // All cases share one expectation, so the streamed input names the case that failed.
    for (const Case& c : cases)
        EXPECT_EQ(fs::Resolve(c.given), c.expected) << "given " << c.given.toStdString();
}

TEST(FsResolve, RelativePathsStartAtTheCurrentFolder)
{
    TempDir dir;
    dir.Write("Run/Game1/GAME.EXE", "x");
    // Relative inputs below depend on this: they are resolved against the process's current
    // folder, which is now the temp tree.
    CurrentDirGuard in(dir.Path());
    EXPECT_EQ(fs::Resolve("run\\game1\\game.exe"), dir.Path() + "/Run/Game1/GAME.EXE");
    // An empty path resolves to the current folder itself, not to an error.
    EXPECT_EQ(fs::Resolve(""), fs::CurrentDir());
    EXPECT_TRUE(fs::FileExists("RUN\\GAME1\\game.exe"));
    // The existence checks use the same case-blind resolution; DirExists is false for a file and
    // true for a folder given with a trailing "\".
    EXPECT_FALSE(fs::DirExists("RUN\\GAME1\\game.exe"));
    EXPECT_TRUE(fs::DirExists("run\\GAME1\\"));
    EXPECT_TRUE(fs::Exists("run"));
    EXPECT_FALSE(fs::Exists("run\\game2"));
}

TEST(FsResolve, PrefersTheExactSpellingWhenSeveralEntriesDifferOnlyInCase)
{
    TempDir dir;
    dir.Write("data.txt", "lower");
    dir.Write("DATA.TXT", "upper");
    EXPECT_EQ(fs::Resolve(dir.Path() + "\\DATA.TXT"), dir.Path() + "/DATA.TXT");
    // An exact spelling wins whenever one exists. Byte order decides only when neither matches:
    // "DATA.TXT" comes first because 'D' (0x44) sorts before 'd' (0x64).
    EXPECT_EQ(fs::Resolve(dir.Path() + "\\data.txt"), dir.Path() + "/data.txt");
    // Neither spelling given: the first in byte order, the same one every time.
    EXPECT_EQ(fs::Resolve(dir.Path() + "\\Data.Txt"), dir.Path() + "/DATA.TXT");
}

TEST(FsWrite, ReusesAnEntryThatDiffersOnlyInCase)
{
    TempDir dir;
    dir.Write("Game/VGRAPHIC.DAT", "old");
    dir.Write("vdungeon.dat", "new");
    // The target "game\vgraphic.dat" resolves to the existing Game/VGRAPHIC.DAT, so the copy
    // overwrites that entry. It does not create a second, lower-case file beside it; the listing
    // on the next line proves that.
    ASSERT_TRUE(fs::CopyFile(dir.Path() + "\\vdungeon.dat", dir.Path() + "\\game\\vgraphic.dat"));
    EXPECT_EQ(QDir(dir.Native("Game")).entryList(QDir::Files), QStringList{"VGRAPHIC.DAT"});
    EXPECT_EQ(dir.Read("Game/VGRAPHIC.DAT"), "new");

    // An atomic write replaces the file, yet it must still land on the existing entry's spelling
    // rather than the given "Vgraphic.Dat".
    ASSERT_TRUE(fs::WriteFileAtomically(dir.Path() + "\\GAME\\Vgraphic.Dat", "third"));
    EXPECT_EQ(QDir(dir.Native("Game")).entryList(QDir::Files), QStringList{"VGRAPHIC.DAT"});
    EXPECT_EQ(dir.Read("Game/VGRAPHIC.DAT"), "third");

    // A new file gets the spelling the code gives.
    ASSERT_TRUE(fs::WriteFileAtomically(dir.Path() + "\\game\\Launcher_P.dat", "x"));
    // The folder part takes the disk's "Game"; the new leaf keeps the given "Launcher_P.dat".
    EXPECT_TRUE(QFileInfo::exists(dir.Native("Game/Launcher_P.dat")));
}

TEST(FsListFiles, MasksSelectOrdinaryFilesIgnoringCase)
{
    TempDir dir;
    // Each name targets a separate rule: "x.pngx" shows a mask is not a prefix match,
    // ".hidden.png" and the folder "folder.png" match "*.png" but must still be left out.
    for (const char* name : {"b.PNG", "a.png", "c.jpg", "d.gif", "noext", ".hidden.png", "x.pngx"})
        dir.Write(name, "x");
    dir.MakeDir("folder.png");
    struct Case
    {
        QString mask;
        QStringList expected;
    };
    // From these expectations: "*" and "*.*" both list "noext"; dot-leading names and folders
    // never appear; ';' separates masks and blanks around them are trimmed; '?' is exactly one
    // character; an empty mask lists nothing. Results come back sorted.
    const Case cases[] = {
        {"*.*", {"a.png", "b.PNG", "c.jpg", "d.gif", "noext", "x.pngx"}},
        {"*", {"a.png", "b.PNG", "c.jpg", "d.gif", "noext", "x.pngx"}},
        {"*.png", {"a.png", "b.PNG"}},
        {"*.PNG;*.jpg", {"a.png", "b.PNG", "c.jpg"}},
        {" *.gif ; *.jpg ", {"c.jpg", "d.gif"}},
        {"?.png", {"a.png", "b.PNG"}},
        {"??.png", {}},
        {"no*", {"noext"}},
        {"*.bmp", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs::ListFiles(dir.Path() + "\\", c.mask), c.expected)
            << "mask " << c.mask.toStdString();
    // A missing folder yields an empty list rather than a failure.
    EXPECT_EQ(fs::ListFiles(dir.Path() + "\\missing", "*.*"), QStringList{});
}

TEST(FsListFiles, SortsIgnoringCaseThenByBytes)
{
    TempDir dir;
    for (const char* name :
         {"Zeta.cur", "alpha.cur", "BETA.cur", "beta.cur", "_under.cur", "10.cur", "9.cur"})
        dir.Write(name, "x");
    // Ties between spellings fall back to byte order, so the order (and the cursor Random picks
    // from it) is the same on every run.
    EXPECT_EQ(fs::ListFiles(dir.Path(), "*.*"),
              (QStringList{"10.cur", "9.cur", "_under.cur", "alpha.cur", "BETA.cur", "beta.cur",
                           "Zeta.cur"}));
    dir.MakeDir("Sub");
    dir.MakeDir("another");
    dir.MakeDir(".git");
    // ListDirs skips the dot-leading ".git" and sorts the same case-blind way, so "another" comes
    // before "Sub".
    EXPECT_EQ(fs::ListDirs(dir.Path()), (QStringList{"another", "Sub"}));
}

TEST(FsCopy, KeepsTheModificationTimeAsCpPreserveDoes)
{
    TempDir dir;
    dir.Write("src/old.dat", "old content");
    dir.Write("src/new.dat", "new content");
    // One time lies in the past and one in the future, so a copy that merely took the current time
    // would fail both comparisons.
    Touch(dir.Native("src/old.dat"), "2007-03-05 14:08:09");
    Touch(dir.Native("src/new.dat"), "2031-11-30 23:59:58");
    dir.MakeDir("ours");
    dir.MakeDir("cp");
    for (const QString name : {"old.dat", "new.dat"})
    {
        // cp with --preserve=timestamps gives the reference result that fs::CopyFile must match
        // for each file.
        ASSERT_EQ(QProcess::execute("cp", {"--preserve=timestamps", dir.Native("src/" + name),
                                           dir.Native("cp/" + name)}),
                  0);
        // An existing target with another date is overwritten and takes the source's date.
        dir.Write("ours/" + name, "stale");
        // The source folder is spelt "SRC", so the copy also has to resolve it case-blind to
        // "src".
        ASSERT_TRUE(fs::CopyFile(dir.Path() + "\\SRC\\" + name, dir.Path() + "\\ours\\" + name));
        EXPECT_EQ(StatSeconds(dir.Native("ours/" + name)), StatSeconds(dir.Native("cp/" + name)))
            << name.toStdString();
        EXPECT_EQ(StatSeconds(dir.Native("ours/" + name)), StatSeconds(dir.Native("src/" + name)));
        EXPECT_EQ(dir.Read("ours/" + name), dir.Read("src/" + name));
        // fs's own ModificationTime agrees with the stat seconds checked above.
        EXPECT_EQ(fs::ModificationTime(dir.Native("ours/" + name)),
                  fs::ModificationTime(dir.Native("src/" + name)));
    }
    // Hidden entries are listed too, so a dot-named temporary file left by the copy would show up.
    EXPECT_EQ(QDir(dir.Native("ours")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"new.dat", "old.dat"}))
        << "no temporary file may stay behind";
}

TEST(FsCopy, AFailedCopyLeavesTheTargetAsItWas)
{
    TempDir dir;
    dir.Write("target/keep.dat", "precious");
    Touch(dir.Native("target/keep.dat"), "2010-01-01 00:00:00");
    // The time taken here is compared at the end to show that none of the failing calls touched
    // the target.
    const qint64 before = StatSeconds(dir.Native("target/keep.dat"));

    // Missing source.
    EXPECT_FALSE(fs::CopyFile(dir.Path() + "\\nothing.dat", dir.Path() + "\\target\\keep.dat"));
    // A folder is no source.
    EXPECT_FALSE(fs::CopyFile(dir.Path() + "\\target", dir.Path() + "\\target\\keep.dat"));
    // fail_if_exists refuses an existing target, also one spelt in another case.
    dir.Write("src.dat", "new");
    // fail_if_exists is the third argument; "TARGET\KEEP.DAT" resolves to the existing file, so
    // the copy is refused.
    EXPECT_FALSE(fs::CopyFile(dir.Path() + "\\src.dat", dir.Path() + "\\TARGET\\KEEP.DAT", true));
    // An unreadable source fails before the target is touched.
    dir.Write("locked.dat", "secret");
    // Only owner-write remains, so opening for reading should fail.
    QFile::setPermissions(dir.Native("locked.dat"), QFileDevice::WriteOwner);
    // If the test runs as root the open still succeeds; the case is then skipped because it would
    // prove nothing.
    if (!QFile(dir.Native("locked.dat")).open(QIODevice::ReadOnly)) // root reads anything
    {
        EXPECT_FALSE(fs::CopyFile(dir.Path() + "\\locked.dat", dir.Path() + "\\target\\keep.dat"));
    }
    // The target folder does not exist: nothing is created.
    EXPECT_FALSE(fs::CopyFile(dir.Path() + "\\src.dat", dir.Path() + "\\nofolder\\keep.dat"));
    // A missing target folder is not created on the way.
    EXPECT_FALSE(dir.Exists("nofolder"));

    EXPECT_EQ(dir.Read("target/keep.dat"), "precious");
    EXPECT_EQ(StatSeconds(dir.Native("target/keep.dat")), before);
    // Listing hidden entries too shows that no temporary file survives any failed attempt.
    EXPECT_EQ(QDir(dir.Native("target")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"keep.dat"});

    // With fail_if_exists set, a target that does not exist yet is still written.
    ASSERT_TRUE(fs::CopyFile(dir.Path() + "\\src.dat", dir.Path() + "\\target\\fresh.dat", true));
    EXPECT_EQ(dir.Read("target/fresh.dat"), "new");
}

TEST(FsFiles, DeleteRenameAndFolders)
{
    TempDir dir;
    dir.Write("Album/Temp/One.PNG", "1");
    dir.Write("Album/Temp/two.png", "2");
    // A doubled "\" and the wrong case still resolve to One.PNG.
    EXPECT_TRUE(fs::DeleteFile(dir.Path() + "\\album\\temp\\\\one.png"));
    EXPECT_FALSE(dir.Exists("Album/Temp/One.PNG"));
    // The file is gone, so a second delete reports failure.
    EXPECT_FALSE(fs::DeleteFile(dir.Path() + "\\album\\temp\\one.png"));
    EXPECT_FALSE(fs::DeleteFile(dir.Path() + "\\album\\temp")) << "a folder is not a file";

    // A rename never replaces an existing entry, but may change only the letter case.
    dir.Write("Album/Temp/three.png", "3");
    // THREE.PNG resolves to the existing three.png; renaming onto it would replace an entry, so it
    // is refused and three.png keeps "3".
    EXPECT_FALSE(fs::RenameFile(dir.Path() + "\\album\\temp\\two.png",
                                dir.Path() + "\\album\\temp\\THREE.PNG"));
    EXPECT_EQ(dir.Read("Album/Temp/three.png"), "3");
    // The target resolves to the source itself; this case-only rename is the one overlap that is
    // allowed.
    EXPECT_TRUE(fs::RenameFile(dir.Path() + "\\album\\temp\\two.png",
                               dir.Path() + "\\album\\temp\\Two.PNG"));
    EXPECT_EQ(fs::ListFiles(dir.Native("Album/Temp"), "*.*"),
              (QStringList{"three.png", "Two.PNG"}));
    // "two.png" now resolves case-blind to Two.PNG and moves up one folder as 2.png.
    EXPECT_TRUE(
        fs::RenameFile(dir.Path() + "\\album\\temp\\two.png", dir.Path() + "\\album\\2.png"));
    EXPECT_EQ(dir.Read("Album/2.png"), "2");

    // ALBUM matches the existing Album, so only stats and deep are created, without a second album
    // folder.
    EXPECT_TRUE(fs::MakePath(dir.Path() + "\\ALBUM\\stats\\deep"));
    EXPECT_TRUE(QFileInfo(dir.Native("Album/stats/deep")).isDir());
    // Temp still holds three.png, so removing it fails.
    EXPECT_FALSE(fs::RemoveDir(dir.Path() + "\\album\\temp")) << "not empty";
    EXPECT_TRUE(fs::RemoveDir(dir.Path() + "\\album\\stats\\DEEP"));
    EXPECT_FALSE(dir.Exists("Album/stats/deep"));
}

// A second name shares the file's bytes until a writer renames a new file over one of the names;
// it never replaces an entry, nor names a folder.
TEST(FsFiles, LinkGivesAFileASecondName)
{
    TempDir dir;
    dir.Write("Album/Temp/Index.html", "first");
    dir.Write("Album/View/taken.html", "kept");
    dir.MakeDir("Album/Temp/folder");
    // A hard link: the stat link count of 2 below shows both names share one inode.
    ASSERT_TRUE(fs::LinkFile(dir.Path() + "\\album\\temp\\index.html",
                             dir.Path() + "\\album\\view\\index.html"));
    EXPECT_EQ(dir.Read("Album/View/index.html"), "first");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(dir.Native("Album/View/index.html")).constData(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
    // The new content reaches only Temp's name, so the write must create a new file and rename it
    // over that name. Writing in place would change View/index.html as well.
    ASSERT_TRUE(fs::WriteFileAtomically(dir.Path() + "\\album\\temp\\index.html", "second"));
    EXPECT_EQ(dir.Read("Album/Temp/Index.html"), "second");
    EXPECT_EQ(dir.Read("Album/View/index.html"), "first");

    // A file, a folder and a missing name are tried as sources; each fails against the taken name,
    // and taken.html keeps "kept".
    for (const char* from :
         {"Album\\Temp\\Index.html", "Album\\Temp\\folder", "Album\\Temp\\gone.html"})
        EXPECT_FALSE(
            fs::LinkFile(dir.Path() + "\\" + from, dir.Path() + "\\Album\\View\\taken.html"))
            << from;
    // A folder is refused even when the new name is free.
    EXPECT_FALSE(
        fs::LinkFile(dir.Path() + "\\Album\\Temp\\folder", dir.Path() + "\\Album\\View\\new"));
    EXPECT_EQ(dir.Read("Album/View/taken.html"), "kept");
    EXPECT_FALSE(dir.Exists("Album/View/new"));
}

// A symbolic link is removed as the link it is, whatever it points to, and what it points to
// stays; anything that is no link is left alone.
TEST(FsFiles, ALinkIsRemovedAsALink)
{
    TempDir dir;
    dir.Write("elsewhere/keep.html", "the user's");
    dir.Write("file.txt", "a file");
    dir.MakeDir("Album/folder");
    // Three symbolic links are made: to a folder, to a file, and to nothing.
    ASSERT_TRUE(QFile::link(dir.Native("elsewhere"), dir.Native("Album/View")));
    ASSERT_TRUE(QFile::link(dir.Native("file.txt"), dir.Native("Album/to_file")));
    ASSERT_TRUE(QFile::link(dir.Native("gone"), dir.Native("Album/to_nothing")));
    // "album\view\" carries a trailing separator, yet it still names the link itself, not the
    // folder it points to.
    for (const char* link : {"album\\view\\", "ALBUM\\TO_FILE", "album\\to_nothing"})
    {
        SCOPED_TRACE(link);
        EXPECT_TRUE(fs::IsLink(dir.Path() + "\\" + link));
        EXPECT_TRUE(fs::RemoveLink(dir.Path() + "\\" + link));
        EXPECT_FALSE(fs::IsLink(dir.Path() + "\\" + link));
        // After removal the name is gone entirely; the targets are checked next.
        EXPECT_FALSE(fs::Exists(dir.Path() + "\\" + link));
    }
    EXPECT_EQ(dir.Read("elsewhere/keep.html"), "the user's");
    EXPECT_EQ(dir.Read("file.txt"), "a file");
    // A real folder, a regular file and a missing name: none is a link, and RemoveLink leaves each
    // as it was.
    for (const char* other : {"album\\folder", "file.txt", "album\\missing"})
    {
        EXPECT_FALSE(fs::IsLink(dir.Path() + "\\" + other)) << other;
        EXPECT_FALSE(fs::RemoveLink(dir.Path() + "\\" + other)) << other;
    }
    EXPECT_TRUE(QFileInfo(dir.Native("Album/folder")).isDir());
}

TEST(FsFiles, AWriteThatFailsOnAFullDiskKeepsTheOldFile)
{
    TempDir dir;
    dir.Write("launcher_p.dat", "old settings");
    {
        // The cap of 100 lies between the 1000-byte write, which fails part-way, and the 4-byte
        // write, which fits.
        const testsupport::FileSizeLimit full_disk(100);
        EXPECT_FALSE(
            fs::WriteFileAtomically(dir.Path() + "\\launcher_p.dat", QByteArray(1000, 'n')));
        EXPECT_TRUE(fs::WriteFileAtomically(dir.Path() + "\\small.dat", "fits"));
    }
    // The failed write left the existing file's content untouched.
    EXPECT_EQ(dir.Read("launcher_p.dat"), "old settings");
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList({"launcher_p.dat", "small.dat"}))
        << "no temporary file is left behind";
}

// A change that fails leaves the system's reason for the message that tells it; the next change
// sets it anew.
TEST(FsFiles, AChangeThatFailsKeepsTheSystemsReason)
{
    TempDir dir;
    // big.dat is 65536 bytes, over the 4096 cap used below, so copying it fails like the 8192-byte
    // write does.
    dir.Write("big.dat", QByteArray(64 * 1024, 'b'));
    dir.Write("small.dat", "s");
    dir.Write("taken.dat", "t");
    dir.Write("plain", "a file, not a folder");
    const QString root = dir.Path() + "\\";
    struct Case
    {
        const char* name;
        // Each change is a lambda so it can run inside its own size-limit scope in the loop.
        std::function<bool()> change;
        int error;
    };
    // Each case pairs an operation with the errno whose strerror text LastError must then hold.
    // "plain\x" and "plain\sub\deeper" fail with ENOTDIR because plain is a file.
    const Case cases[] = {
        {"write on a full disk",
         [&] { return fs::WriteFileAtomically(root + "new.dat", QByteArray(8192, 'n')); }, EFBIG},
        {"copy on a full disk", [&] { return fs::CopyFile(root + "big.dat", root + "copy.dat"); },
         EFBIG},
        {"copy of a missing file",
         [&] { return fs::CopyFile(root + "gone.dat", root + "copy.dat"); }, ENOENT},
        {"copy over a kept file",
         [&] { return fs::CopyFile(root + "small.dat", root + "taken.dat", true); }, EEXIST},
        {"copy into a file", [&] { return fs::CopyFile(root + "small.dat", root + "plain\\x"); },
         ENOTDIR},
        {"folder inside a file", [&] { return fs::MakePath(root + "plain\\sub\\deeper"); },
         ENOTDIR},
        {"delete of a missing file", [&] { return fs::DeleteFile(root + "gone.dat"); }, ENOENT},
        {"rename onto a file",
         [&] { return fs::RenameFile(root + "small.dat", root + "taken.dat"); }, EEXIST},
        {"rename of a missing file",
         [&] { return fs::RenameFile(root + "gone.dat", root + "new.dat"); }, ENOENT},
    };
    for (const Case& c : cases)
    {
        bool changed = true;
        {
            // The limit covers only the change, so the follow-up write below is not capped.
            const testsupport::FileSizeLimit full_disk(4096);
            changed = c.change();
        }
        EXPECT_FALSE(changed) << c.name;
        EXPECT_EQ(fs::LastError(), QString::fromLocal8Bit(std::strerror(c.error))) << c.name;
        // A succeeding change resets LastError to an empty string, so an old reason cannot attach
        // to a later message.
        ASSERT_TRUE(fs::WriteFileAtomically(root + "fits.dat", "fits"));
        EXPECT_EQ(fs::LastError(), QString()) << "after " << c.name;
    }
}

TEST(FsFiles, AMessageTakesTheReasonAfterWhatFailed)
{
    struct Case
    {
        QString message;
        QString reason;
        QString shown;
    };
    // A trailing "." is kept after the reason ("…ini\"." becomes "…ini\": reason."). Without one,
    // ": reason" is appended. An empty reason leaves the message as it was.
    const Case cases[] = {
        {"Cannot write \"/p/a.ini\".", "No space left on device",
         "Cannot write \"/p/a.ini\": No space left on device."},
        {"\"/p/a.ini\" could not be written", "Permission denied",
         "\"/p/a.ini\" could not be written: Permission denied"},
        {"Cannot write \"/p/a.ini\".", "", "Cannot write \"/p/a.ini\"."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fs::WithReason(c.message, c.reason), c.shown);
    EXPECT_EQ(fs::ReasonText(ENOSPC), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // errno 0 gives no text rather than the library's "Success"-style string.
    EXPECT_EQ(fs::ReasonText(0), QString());
}

TEST(FsFiles, ReadWriteSizeAndTimes)
{
    TempDir dir;
    // The 7-byte payload holds a NUL, so the round trip and the size of 7 show bytes are handled
    // as raw data, not C strings.
    ASSERT_TRUE(fs::WriteFileAtomically(dir.Path() + "\\Settings.dat", QByteArray("abc\0def", 7)));
    EXPECT_EQ(fs::ReadFile(dir.Path() + "\\settings.DAT"), QByteArray("abc\0def", 7));
    EXPECT_EQ(fs::FileSize(dir.Path() + "\\SETTINGS.dat"), 7);
    EXPECT_EQ(fs::FileSize(dir.Path() + "\\missing.dat"), -1);
    // FileSize opens the file, so a folder, a missing file or, below, an unreadable file gives -1.
    EXPECT_EQ(fs::FileSize(dir.Path()), -1) << "a folder cannot be opened as a file";
    // ReadFile returns an empty optional on failure, not an empty array.
    EXPECT_FALSE(fs::ReadFile(dir.Path() + "\\missing.dat"));
    EXPECT_FALSE(fs::ReadFile(dir.Path()));
    EXPECT_FALSE(fs::WriteFileAtomically(dir.Path() + "\\nofolder\\x.dat", "x"));
    // A folder cannot be the target of a write.
    EXPECT_FALSE(fs::WriteFileAtomically(dir.Path(), "x"));

    dir.Write("unreadable.dat", "x");
    QFile::setPermissions(dir.Native("unreadable.dat"), QFileDevice::WriteOwner);
    if (!QFile(dir.Native("unreadable.dat")).open(QIODevice::ReadOnly)) // root reads anything
    {
        EXPECT_EQ(fs::FileSize(dir.Path() + "\\unreadable.dat"), -1);
    }

    // No zone is given, so Qt takes this as local time; the stat check converts it through
    // toSecsSinceEpoch.
    const QDateTime when = QDateTime::fromString("2007-03-05T14:08:09", Qt::ISODate);
    ASSERT_TRUE(fs::SetModificationTime(dir.Path() + "\\settings.dat", when));
    EXPECT_EQ(fs::ModificationTime(dir.Path() + "\\SETTINGS.DAT"), when);
    EXPECT_EQ(StatSeconds(dir.Native("Settings.dat")), when.toSecsSinceEpoch());
    EXPECT_FALSE(fs::ModificationTime(dir.Path() + "\\missing.dat"));
    EXPECT_FALSE(fs::SetModificationTime(dir.Path() + "\\missing.dat", when));
}

TEST(FsFiles, CurrentFolderIsResolved)
{
    TempDir dir;
    dir.MakeDir("Pack/Launcher");
    // The guard is handed the present folder, not a new one; SetCurrentDir below is what moves the
    // process.
    CurrentDirGuard keep(QDir::currentPath());
    // A wrong case and a trailing "\" are accepted, and CurrentDir then reports the disk spelling.
    ASSERT_TRUE(fs::SetCurrentDir(dir.Path() + "\\pack\\LAUNCHER\\"));
    EXPECT_EQ(fs::CurrentDir(), dir.Path() + "/Pack/Launcher");
    // A failed change leaves the current folder where it was.
    EXPECT_FALSE(fs::SetCurrentDir(dir.Path() + "\\missing"));
    EXPECT_EQ(fs::CurrentDir(), dir.Path() + "/Pack/Launcher");
}

namespace {

// Writes a file whose name is taken literally, "\" and dots included, as a Linux program can.
void WriteLiteral(const QString& native_dir, const QString& name, const QByteArray& bytes)
{
    // The name is joined only with "/", so a "\" inside it stays an ordinary character of a single
    // file name on Linux.
    QFile file(native_dir + "/" + name);
    // An ASSERT in a void helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
}

} // namespace

TEST(FsListedChild, JoinsTheNameAsItStandsOrNotAtAll)
{
    TempDir dir;
    dir.Write("launcher/capture/alpha/shot.png", "shot");
    dir.Write("launcher/capture/alpha/a/b.png", "in a sub-folder");
    dir.Write("launcher/capture/victim.png", "outside");
    const QString native = dir.Native("launcher/capture/alpha");
    // The literal "a\b.png" sits beside the real sub-folder file a/b.png, so each lookup must show
    // which one it reaches.
    WriteLiteral(native, "a\\b.png", "literal");
    // The folder itself is Windows-style, in the wrong case and with a trailing "\".
    const QString folder = dir.Path() + "\\LAUNCHER\\capture\\ALPHA\\";
    struct Case
    {
        QString name;
        QString expected; // native path; empty: cannot be a file in the folder
    };
    // A listed name is joined as it stands: no trimming, and a "\" stays a character. It matches
    // an entry case-blind and stays as given when absent. A name that could leave the folder or
    // names no child is refused: "/", a leading "\", ".", "..", "...", an empty name, and "\"
    // paths that climb out. Read as a "\" path, "a\..\..\victim.png" goes up past the folder, so
    // it is refused; "a\..\b.png" stays inside and is accepted.
    const Case cases[] = {
        {"a\\b.png", native + "/a\\b.png"},
        {"Shot.PNG", native + "/shot.png"},         // the case-blind match of the listing
        {"New.txt", native + "/New.txt"},           // not there yet: as given
        {"x. ", native + "/x. "},                   // no Windows trimming of a listed name
        {"a\\..\\b.png", native + "/a\\..\\b.png"}, // as a "\" path it stays inside
        {"a\\", native + "/a\\"},
        {"..\\victim.png", {}},
        {"a\\..\\..\\victim.png", {}},
        {"\\victim.png", {}},
        {"a\\..", {}},
        {"...", {}},
        {"../victim.png", {}},
        {"a/b.png", {}},
        {"..", {}},
        {".", {}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        const std::optional<QString> child = fs::ListedChild(folder, c.name);
        // An empty expectation means ListedChild must refuse the name.
        if (c.expected.isEmpty())
        {
            EXPECT_FALSE(child) << c.name.toStdString();
            continue;
        }
        ASSERT_TRUE(child) << c.name.toStdString();
        // Resolving the child gives the literal native entry, so other fs calls given it act on
        // that exact file.
        EXPECT_EQ(fs::Resolve(*child), c.expected) << c.name.toStdString();
    }
}

TEST(FsListedChild, EveryCallTakesTheChildAsItStands)
{
    TempDir dir;
    dir.Write("capture/a/b.png", "in a sub-folder");
    dir.Write("capture/a/c.png", "c in a sub-folder");
    const QString native = dir.Native("capture");
    WriteLiteral(native, "a\\b.png", "literal");
    const QString folder = dir.Path() + "\\capture\\";
    // This child names the literal "a\b.png" file, not a/b.png in the sub-folder.
    const QString child = *fs::ListedChild(folder, "a\\b.png");

    EXPECT_TRUE(fs::FileExists(child));
    // 7 bytes is the length of "literal", so size and content come from the literal file.
    EXPECT_EQ(fs::FileSize(child), 7);
    EXPECT_EQ(fs::ReadFile(child), QByteArray("literal"));
    EXPECT_TRUE(fs::ModificationTime(child));
    ASSERT_TRUE(fs::CopyFile(child, folder + "copy.png"));
    EXPECT_EQ(dir.Read("capture/copy.png"), "literal");
    // The rename moves the literal file away, and the copy back recreates it under the same
    // literal name.
    ASSERT_TRUE(fs::RenameFile(child, folder + "renamed.png"));
    EXPECT_EQ(dir.Read("capture/renamed.png"), "literal");
    ASSERT_TRUE(fs::CopyFile(folder + "renamed.png", child));
    EXPECT_EQ(QFile(native + "/a\\b.png").size(), 7);
    // No literal "a\c.png" exists yet, so the write creates one, and the sub-folder's c.png keeps
    // its content.
    ASSERT_TRUE(fs::WriteFileAtomically(*fs::ListedChild(folder, "a\\c.png"), "new"));
    EXPECT_EQ(dir.Read("capture/a/c.png"), "c in a sub-folder");
    EXPECT_TRUE(fs::DeleteFile(*fs::ListedChild(folder, "a\\c.png")));
    EXPECT_TRUE(fs::DeleteFile(child));
    EXPECT_FALSE(QFile::exists(native + "/a\\b.png"));
    // Once the literal file is deleted, the same child does not fall back to the sub-folder's
    // a/b.png.
    EXPECT_FALSE(fs::DeleteFile(child)) << "gone; nothing else is taken in its place";
    EXPECT_EQ(dir.Read("capture/a/b.png"), "in a sub-folder");
    EXPECT_EQ(dir.Read("capture/a/c.png"), "c in a sub-folder");

    // Pack paths keep "\" as their separator.
    EXPECT_EQ(fs::ReadFile(folder + "a\\b.png"), QByteArray("in a sub-folder"));
}
