#include "platform/dir_index.h"
#include "platform/fs.h"

#include "tests/platform/qt_printers.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <time.h>

using testsupport::TempDir;
namespace fs = platform::fs;

namespace {

std::int64_t WallClockNs()
{
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A clock ahead of the wall clock by more than the settling time: the folders a test has just made
// count as long unchanged, so their indexes are kept and must notice every later change.
std::int64_t AheadNs()
{
    return WallClockNs() + 2 * fs::DirIndexCache::kSettledNs;
}

// Lets the file-time clock move on, so a change made now carries another change time than the
// listing before it.
void NextClockTick()
{
    QThread::msleep(50);
}

} // namespace

TEST(DirIndex, IndexAndScanMatchAsTheResolverDoes)
{
    TempDir dir;
    for (const char* name : {"data.txt", "DATA.TXT", "Hand.CUR", "Ärger.txt", "ΣΟΦΙΑ.dat",
                             ".hidden", "\u212Aelvin.txt", "STAGE.DAT", "\u017Ftage.dat"})
        dir.Write(QString::fromUtf8(name), "x");
    dir.MakeDir("Sub");
    const auto index = fs::DirIndex::Read(dir.Path());
    ASSERT_TRUE(index);
    struct Case
    {
        const char* given;
        const char* match;
        QStringList all;
    };
    const Case cases[] = {
        {"data.txt", "data.txt", {"DATA.TXT", "data.txt"}},
        {"DATA.TXT", "DATA.TXT", {"DATA.TXT", "data.txt"}},
        {"Data.Txt", "DATA.TXT", {"DATA.TXT", "data.txt"}}, // first in byte order
        {"hand.cur", "Hand.CUR", {"Hand.CUR"}},
        {"ärger.TXT", "Ärger.txt", {QString::fromUtf8("Ärger.txt")}},
        {"σοφια.DAT", "ΣΟΦΙΑ.dat", {QString::fromUtf8("ΣΟΦΙΑ.dat")}},
        {".HIDDEN", ".hidden", {".hidden"}},
        {"sub", "Sub", {"Sub"}},
        {"data.txt.", "", {}}, // trailing dots are the caller's to strip
        {"missing", "", {}},
        // Characters outside ASCII that fold to ASCII letters (the Kelvin sign, the long s).
        {"kelvin.TXT", "\u212Aelvin.txt", {QString::fromUtf8("\u212Aelvin.txt")}},
        {"stage.dat", "STAGE.DAT", {"STAGE.DAT", QString::fromUtf8("\u017Ftage.dat")}},
    };
    for (const Case& c : cases)
    {
        const QString given = QString::fromUtf8(c.given);
        EXPECT_EQ(index->Match(given), QString::fromUtf8(c.match)) << c.given;
        EXPECT_EQ(index->MatchAll(given), c.all) << c.given;
        EXPECT_EQ(fs::ScanIgnoringCase(dir.Path(), given), c.all) << c.given << ", scanned";
    }
    EXPECT_FALSE(fs::DirIndex::Read(dir.Native("missing")));
    EXPECT_FALSE(fs::DirIndex::Read(dir.Native("data.txt")));
}

class DirIndexCacheTest : public ::testing::Test
{
protected:
    DirIndexCacheTest()
    {
        for (int i = 0; i < 300; ++i)
            m_dir.Write(QString("launcher/Game%1.conf").arg(i), "x");
    }

    QString Folder() const { return m_dir.Native("launcher"); }

    TempDir m_dir;
};

TEST_F(DirIndexCacheTest, ASettledFolderIsListedOnceForManyProbes)
{
    fs::DirIndexCache cache(AheadNs);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(cache.MatchAll(Folder(), "EXEC.INI"), QStringList());
    EXPECT_EQ(cache.Listings(), 1);
    EXPECT_EQ(cache.MatchAll(Folder(), "game7.CONF"), QStringList{"Game7.conf"});
    EXPECT_EQ(cache.Listings(), 1);
}

TEST_F(DirIndexCacheTest, AFolderChangedJustBeforeItsListingIsListedAgain)
{
    fs::DirIndexCache cache; // the wall clock: the folder was made a moment ago
    cache.MatchAll(Folder(), "exec.ini");
    cache.MatchAll(Folder(), "exec.ini");
    EXPECT_EQ(cache.Listings(), 2) << "a change in the listing's clock tick would not show";
}

TEST_F(DirIndexCacheTest, EveryChangeAfterTheListingIsSeen)
{
    fs::DirIndexCache cache(AheadNs);
    ASSERT_EQ(cache.MatchAll(Folder(), "exec.ini"), QStringList());

    // Changes by another program, not through this program's file routines.
    NextClockTick();
    m_dir.Write("launcher/Exec.Ini", "x");
    EXPECT_EQ(cache.MatchAll(Folder(), "exec.ini"), QStringList{"Exec.Ini"});

    NextClockTick();
    ASSERT_TRUE(
        QFile::rename(m_dir.Native("launcher/Exec.Ini"), m_dir.Native("launcher/EXEC.INI")));
    EXPECT_EQ(cache.MatchAll(Folder(), "exec.ini"), QStringList{"EXEC.INI"});

    NextClockTick();
    ASSERT_TRUE(QFile::remove(m_dir.Native("launcher/EXEC.INI")));
    EXPECT_EQ(cache.MatchAll(Folder(), "exec.ini"), QStringList());

    // The folder replaced by another of the same name.
    NextClockTick();
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    EXPECT_EQ(cache.MatchAll(Folder(), "exec.ini"), QStringList());
    m_dir.Write("launcher/exec.ini", "x");
    EXPECT_EQ(cache.MatchAll(Folder(), "EXEC.INI"), QStringList{"exec.ini"});
    EXPECT_EQ(cache.Listings(), 5);
}

// The resolver's own cache, with its clock moved ahead for the test.
class ResolverCacheTest : public DirIndexCacheTest
{
protected:
    ResolverCacheTest() { fs::ResolverCache().SetClock(AheadNs); }
    ~ResolverCacheTest() override { fs::ResolverCache().SetClock({}); }
};

TEST_F(ResolverCacheTest, ProbesForAbsentFilesDoNotListTheFolderEachTime)
{
    const QString pack_folder = m_dir.WithBackslash() + "LAUNCHER\\";
    const int before = fs::ResolverCache().Listings();
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_FALSE(fs::FileExists(pack_folder + "exec.ini"));
        EXPECT_FALSE(fs::FileExists(m_dir.Native("launcher") + "/fixed_screen.ini"));
        EXPECT_TRUE(fs::FileExists(pack_folder + "game7.conf"));
    }
    EXPECT_LE(fs::ResolverCache().Listings() - before, 2);
}

TEST_F(ResolverCacheTest, TheResolverSeesChangesByOthersAndByItself)
{
    const QString probe = m_dir.WithBackslash() + "launcher\\EXEC.INI";
    EXPECT_EQ(fs::Resolve(probe), m_dir.Native("launcher/EXEC.INI"));

    NextClockTick();
    m_dir.Write("launcher/exec.ini", "by another program");
    EXPECT_EQ(fs::Resolve(probe), m_dir.Native("launcher/exec.ini"));
    EXPECT_TRUE(fs::FileExists(probe));

    // Written through the resolver: the entry that differs in case is reused, not duplicated.
    ASSERT_TRUE(fs::WriteFileAtomically(probe, "ours"));
    EXPECT_EQ(m_dir.Read("launcher/exec.ini"), "ours");
    EXPECT_FALSE(m_dir.Exists("launcher/EXEC.INI"));

    ASSERT_TRUE(fs::RenameFile(probe, m_dir.WithBackslash() + "launcher\\Exec.Ini"));
    EXPECT_EQ(fs::Resolve(probe), m_dir.Native("launcher/Exec.Ini"));
    ASSERT_TRUE(fs::DeleteFile(probe));
    EXPECT_FALSE(fs::FileExists(probe));
    EXPECT_EQ(fs::Resolve(probe), m_dir.Native("launcher/EXEC.INI"));
}
