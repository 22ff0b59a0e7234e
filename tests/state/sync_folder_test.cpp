/*
 * Tests SyncFolder, which copies plain files from one folder into another, both given as
 * pack-style paths with backslashes. The decision table lays out a source and a target with Lay,
 * runs the sync, and compares a full listing of the target with the expected entries. Listing and
 * Expected reduce both sides to the same "content@seconds", "<folder>" or "-> target" form, and
 * Show prints both sides when they differ. Other tests cover path resolution and file modes,
 * missing or identical folders, and the error Result for an unreadable source file or a target
 * folder that may not be written.
 */
#include "state/file_routines.h"
#include "tests/support/temp_dir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <vector>

namespace {

using testsupport::StatSeconds;
using testsupport::TempDir;
using testsupport::Touch;

// One entry of a fixture folder: a file with its content and date ("touch -d" form, fractions
// allowed), a folder, or a symbolic link whose content is the link's target.
struct Entry
{
    enum Kind
    {
        File,
        Folder,
        Link
    };
    Kind kind;
    QString name;
    QByteArray content;
    QString date;
};

Entry F(const QString& name, const QByteArray& content, const QString& date)
{
    return {Entry::File, name, content, date};
}
Entry D(const QString& name)
{
    return {Entry::Folder, name, {}, {}};
}
Entry L(const QString& name, const QByteArray& target)
{
    return {Entry::Link, name, target, {}};
}

// Entries are made in order, so a folder must come before the files inside it, as D("sub") does
// before "sub/inner.txt". Files are dated right after writing. The ASSERT in this void helper
// leaves only Lay, not the calling test.
void Lay(const TempDir& dir, const QString& folder, const std::vector<Entry>& entries)
{
    dir.MakeDir(folder);
    for (const Entry& e : entries)
    {
        const QString path = dir.Native(folder + "/" + e.name);
        switch (e.kind)
        {
        case Entry::File:
            dir.Write(folder + "/" + e.name, e.content);
            Touch(path, e.date);
            break;
        case Entry::Folder:
            dir.MakeDir(folder + "/" + e.name);
            break;
        case Entry::Link:
            ASSERT_TRUE(QFile::link(QString::fromUtf8(e.content), path)) << path.toStdString();
            break;
        }
    }
}

// The fraction is cut off, so the expected date is in whole seconds, like StatSeconds. The date
// has no zone and is read as local time, as touch -d reads it.
qint64 Seconds(const QString& date)
{
    const QDateTime time = QDateTime::fromString(date.left(19), "yyyy-MM-dd HH:mm:ss");
    return time.toSecsSinceEpoch();
}

// Every entry of a folder, hidden ones included, as "content@seconds" for files, "<folder>" and
// "-> target" for links, so a duplicate spelling or a stray temporary file shows in the listing.
std::map<QString, QString> Listing(const QString& folder)
{
    std::map<QString, QString> result;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries)
    {
        QString shown;
        // The target is an absolute path, so only its last part is kept; this matches the bare
        // names used in Entry.
        if (info.isSymLink())
            shown = "-> " + info.symLinkTarget().section('/', -1);
        else if (info.isDir())
            shown = "<folder>";
        else
        {
            QFile f(info.filePath());
            f.open(QIODevice::ReadOnly);
            shown = QString::fromUtf8(f.readAll()) + "@" +
                    QString::number(StatSeconds(info.filePath()));
        }
        // Names are keys as spelled, so two spellings of one name make two entries, and any
        // leftover temporary file shows.
        result[info.fileName()] = shown;
    }
    return result;
}

std::map<QString, QString> Expected(const std::vector<Entry>& entries)
{
    std::map<QString, QString> result;
    for (const Entry& e : entries)
    {
        if (e.kind == Entry::Folder)
            result[e.name] = "<folder>";
        else if (e.kind == Entry::Link)
            result[e.name] = "-> " + QString::fromUtf8(e.content).section('/', -1);
        else
            result[e.name] = QString::fromUtf8(e.content) + "@" + QString::number(Seconds(e.date));
    }
    return result;
}

std::string Show(const std::map<QString, QString>& listing)
{
    std::string text;
    for (const auto& [name, shown] : listing)
        text += "  " + name.toStdString() + ": " + shown.toStdString() + "\n";
    return text;
}

// D0 < D1 < D2, which gives the newer and older cases their order.
const QString D0 = "2007-03-05 14:08:09";
const QString D1 = "2010-01-01 10:00:00";
const QString D2 = "2012-06-30 23:59:58";

// What the sync decides: which files of the source it copies into the target, judged by the
// target's entry of the same name ignoring case and by whole-second file dates.
TEST(SyncFolder, DecisionTable)
{
    struct Case
    {
        const char* name;
        std::vector<Entry> source;
        std::vector<Entry> target;
        std::vector<Entry> expected; // the whole target folder afterwards
    };
    // A file is copied when the target lacks it or when the whole-second dates differ in either
    // direction. A match that differs only in case is overwritten under its existing spelling.
    // Among several spellings the exact one is compared, and otherwise the first in byte order:
    // "DATA.TXT" comes before "data.txt" because 'D' (0x44) sorts before 'd' (0x64).
    const Case cases[] = {
        {"a missing file is copied with its date",
         {F("a.txt", "new", D0)},
         {},
         {F("a.txt", "new", D0)}},
        {"an equal date is not copied",
         {F("same.txt", "new", D1)},
         {F("same.txt", "old", D1)},
         {F("same.txt", "old", D1)}},
        {"dates are compared in whole seconds",
         {F("frac.txt", "new", D1 + ".250")},
         {F("frac.txt", "old", D1 + ".750")},
         {F("frac.txt", "old", D1)}},
        {"a newer source is copied",
         {F("n.txt", "new", D2)},
         {F("n.txt", "old", D1)},
         {F("n.txt", "new", D2)}},
        {"an older source is copied over a newer target",
         {F("o.txt", "new", D0)},
         {F("o.txt", "old", D1)},
         {F("o.txt", "new", D0)}},
        {"an entry differing in case is overwritten in place",
         {F("case.txt", "new", D2)},
         {F("CASE.TXT", "old", D1)},
         {F("CASE.TXT", "new", D2)}},
        {"an entry differing in case with an equal date is kept",
         {F("Keep.Txt", "new", D1)},
         {F("KEEP.TXT", "old", D1)},
         {F("KEEP.TXT", "old", D1)}},
        {"of several spellings the exact one is compared",
         {F("data.txt", "new", D2)},
         {F("data.txt", "old", D1), F("DATA.TXT", "other", D1)},
         {F("data.txt", "new", D2), F("DATA.TXT", "other", D1)}},
        {"without the exact spelling the first in byte order is compared",
         {F("Data.txt", "new", D2)},
         {F("data.txt", "old", D1), F("DATA.TXT", "other", D1)},
         {F("data.txt", "old", D1), F("DATA.TXT", "new", D2)}},
        {"the exact spelling decides even when another spelling has the source's date",
         {F("Data.txt", "new", D2)},
         {F("Data.txt", "old", D1), F("DATA.TXT", "other", D2)},
         {F("Data.txt", "new", D2), F("DATA.TXT", "other", D2)}},
        {"two source spellings land in one entry; the later one replaces it when dates differ",
         {F("A.TXT", "upper", D1), F("a.txt", "lower", D2)},
         {},
         {F("A.TXT", "lower", D2)}},
        {"a second source spelling meets the copy the first one made",
         {F("X.txt", "upper", D1), F("x.TXT", "lower", D2)},
         {F("X.txt", "old", D0)},
         {F("X.txt", "lower", D2)}},
        {"two source spellings with equal dates: the first one stays",
         {F("B.TXT", "upper", D1), F("b.txt", "lower", D1)},
         {},
         {F("B.TXT", "upper", D1)}},
        {"files only in the target stay",
         {F("s.txt", "new", D1)},
         {F("extra.txt", "keep", D0)},
         {F("s.txt", "new", D1), F("extra.txt", "keep", D0)}},
        {"sub-folders are not copied", {D("sub"), F("sub/inner.txt", "x", D1)}, {}, {}},
        {"a target folder of the file's name is left alone",
         {F("x.dat", "new", D1)},
         {D("X.DAT")},
         {D("X.DAT")}},
        {"hidden files are not copied", {F(".hidden", "x", D1)}, {}, {}},
        {"a link to a file is copied as a file; links to folders and broken links are not",
         {F("real.txt", "new", D1), L("link.txt", "real.txt"), D("dir"), L("dirlink", "dir"),
          L("broken.txt", "nowhere.txt")},
         {},
         {F("real.txt", "new", D1), F("link.txt", "new", D1)}},
        {"a target link with another date is replaced by the file",
         {F("l.txt", "new", D2)},
         {F("elsewhere.txt", "old", D1), L("l.txt", "elsewhere.txt")},
         {F("elsewhere.txt", "old", D1), F("l.txt", "new", D2)}},
        {"a target link with the same date stays",
         {F("l.txt", "new", D1)},
         {F("elsewhere.txt", "old", D1), L("l.txt", "elsewhere.txt")},
         {F("elsewhere.txt", "old", D1), L("l.txt", "elsewhere.txt")}},
        {"a broken target link is replaced",
         {F("l.txt", "new", D1)},
         {L("L.TXT", "nowhere.txt")},
         {F("L.TXT", "new", D1)}},
        // A source name that Windows could not hold is taken as Windows takes it: the trailing
        // dot is dropped, and no file of that name is in the source folder.
        {"names with a trailing dot or blank resolve as on Windows",
         {F("tail.", "x", D1), F("blank ", "x", D1), F("...", "x", D1)},
         {},
         {}},
        {"a trailing dot names the file without it",
         {F("both", "plain", D1), F("both.", "dotted", D2)},
         {F("both", "old", D0)},
         {F("both", "plain", D1)}},
    };
    // Each case gets a fresh temp folder, so no files carry over between cases.
    for (const Case& c : cases)
    {
        TempDir dir;
        Lay(dir, "src", c.source);
        Lay(dir, "dst", c.target);

        // Both paths end in a backslash, the form pack paths take.
        state::SyncFolder(dir.Native("src") + "\\", dir.Native("dst") + "\\");

        const auto expected = Expected(c.expected);
        const auto actual = Listing(dir.Native("dst"));
        EXPECT_EQ(actual, expected) << c.name << "\nexpected:\n"
                                    << Show(expected) << "actual:\n"
                                    << Show(actual);
    }
}

// WriteScript's file is expected at mode 0700 in the target. data.dat is made read-only for owner
// and group, so the copy must carry 0440 as well.
TEST(SyncFolder, TakesPackPathsAndKeepsTheFileMode)
{
    TempDir dir;
    dir.WriteScript("Sets/Team/01/Exe/GAME", "exit 0\n");
    dir.Write("Sets/Team/01/Exe/data.dat", "d");
    QFile::setPermissions(dir.Native("Sets/Team/01/Exe/data.dat"),
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    dir.MakeDir("Run/Game");

    // Folders as a pack names them: backslashes, another case, a trailing dot, no final separator.
    state::SyncFolder(dir.WithBackslash() + "sets\\TEAM\\01.\\exe",
                      dir.WithBackslash() + "run\\game\\");

    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(dir.Native("Run/Game/GAME")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the program stays executable";
    ASSERT_EQ(::stat(QFile::encodeName(dir.Native("Run/Game/data.dat")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0440u);
    EXPECT_EQ(dir.Read("Run/Game/data.dat"), "d");
}

TEST(SyncFolder, MissingFoldersAndTheSameFolderChangeNothing)
{
    TempDir dir;
    dir.Write("src/a.txt", "a");
    Touch(dir.Native("src/a.txt"), D1);

    // A missing target is not created.
    state::SyncFolder(dir.Native("src") + "\\", dir.Native("nowhere") + "\\");
    EXPECT_FALSE(dir.Exists("nowhere"));
    // A missing source copies nothing and raises no error that ends the test.
    state::SyncFolder(dir.Native("nowhere") + "\\", dir.Native("src") + "\\");
    // "SRC" names the source folder itself, so nothing is copied and the file's date stays D1.
    state::SyncFolder(dir.Native("src") + "\\", dir.WithBackslash() + "SRC\\");
    EXPECT_EQ(Listing(dir.Native("src")), Expected({F("a.txt", "a", D1)}));

    // A target that is a file, not a folder.
    dir.Write("plain", "p");
    // The target is a plain file, not a folder, so it is left as it was.
    state::SyncFolder(dir.Native("src") + "\\", dir.Native("plain") + "\\");
    EXPECT_EQ(dir.Read("plain"), "p");
}

TEST(SyncFolder, AnUnreadableSourceFileIsSkippedAndTheOthersAreCopied)
{
    TempDir dir;
    dir.Write("src/locked.txt", "new");
    dir.Write("src/open.txt", "new");
    Touch(dir.Native("src/locked.txt"), D2);
    Touch(dir.Native("src/open.txt"), D2);
    dir.Write("dst/locked.txt", "old");
    Touch(dir.Native("dst/locked.txt"), D1);
    // Write-only for the owner: the file can't be opened for reading.
    QFile::setPermissions(dir.Native("src/locked.txt"), QFileDevice::WriteOwner);
    // A user who can still read the file, such as one that ignores permissions, can't exercise
    // this case.
    if (QFile(dir.Native("src/locked.txt")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads every file";

    const platform::Result synced =
        state::SyncFolder(dir.Native("src") + "\\", dir.Native("dst") + "\\");

    // locked.txt is newer in the source, yet its target keeps the old content. open.txt is still
    // copied.
    EXPECT_EQ(Listing(dir.Native("dst")),
              Expected({F("locked.txt", "old", D1), F("open.txt", "new", D2)}));
    // The Result names the unreadable source file and gives the system text for EACCES.
    EXPECT_EQ(synced.Message.toStdString(), ("\"" + dir.Native("src/locked.txt") +
                                             "\" could not be read: " + std::strerror(EACCES) + ".")
                                                .toStdString());
}

// A game folder that may not be written is told by the file and the reason; nothing is left in it.
TEST(SyncFolder, ATargetFolderThatMayNotBeWrittenIsTold)
{
    TempDir dir;
    dir.Write("src/GFXSET.TXT", "new");
    dir.Write("dst/GFXSET.TXT", "old");
    Touch(dir.Native("src/GFXSET.TXT"), D2);
    Touch(dir.Native("dst/GFXSET.TXT"), D1);
    // The target folder keeps read and search but loses write, so no file can be created or
    // replaced in it.
    QFile::setPermissions(dir.Native("dst"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // If the probe can be created, permissions aren't enforced for this user and the test is
    // skipped.
    if (QFile(dir.Native("dst/probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this user writes every folder";

    const platform::Result synced =
        state::SyncFolder(dir.Native("src") + "\\", dir.Native("dst") + "\\");

    // Write access is given back before the checks, so the folder's files can be removed
    // afterwards.
    QFile::setPermissions(dir.Native("dst"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The old file is unchanged and no temporary file is left: the listing holds only GFXSET.TXT.
    EXPECT_EQ(Listing(dir.Native("dst")), Expected({F("GFXSET.TXT", "old", D1)}));
    EXPECT_EQ(synced.Message.toStdString(),
              ("\"" + dir.Native("dst/GFXSET.TXT") +
               "\" could not be written: " + std::strerror(EACCES) + ".")
                  .toStdString());
}

} // namespace
