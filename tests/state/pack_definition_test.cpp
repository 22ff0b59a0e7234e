/*
 * Tests that reading the pack definition fills shared state from a temporary pack. The launcher
 * definition file holds two skipped lines, a game count, that many names, that many folders and a
 * cycles line. The first line of the version file is added after a fixed prefix to make the pack
 * title. The fixture writes both files, then runs the load steps with the temp folder as the
 * current directory: reset shared state, load messages, set folder roots, read the definition.
 * Other tests cover error messages that name the file and line, failed reads that keep earlier
 * state, file names in any case, lone CR endings, the drive-letter split of the current directory,
 * title word checks and the shared fixture pack.
 */
#include "state/messages.h"
#include "state/pack_definition.h"
#include "state/pack_title.h"
#include "state/shared_state.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CurrentDirGuard;
using testsupport::TempDir;

// Lays out a definition and a version line in a temporary pack and reads it from there.
class PackDefinitionTest : public ::testing::Test
{
protected:
    // Both files are rewritten on every call, so one fixture can read many definitions in turn, as
    // the invalid-case loop does. The default version "Test 1.0" gives the title checked in the
    // first test.
    platform::Result Read(const QStringList& definition, const QString& version = "Test 1.0")
    {
        m_dir.WriteLines("launcher\\launcher_p.ini", definition);
        m_dir.WriteLines("updater\\current_ver_2.ini", {version});
        return ReadHere();
    }

    // Every read starts from reset shared state, so values from an earlier read or loop pass can't
    // leak into the result. The reader finds its files relative to the current directory, which
    // the guard points at the temp folder.
    platform::Result ReadHere()
    {
        CurrentDirGuard cwd(m_dir.Path());
        state::ResetSharedState();
        state::LoadMessageTable();
        state::SetFolderRoots();
        return state::ReadPackDefinition();
    }

    TempDir m_dir;
};

// For three games the lines are 1–2 skipped, 3 the count, 4–6 names, 7–9 folders and 10 the
// cycles. The line numbers in the error cases below follow this layout.
QStringList Definition(const QStringList& names, const QStringList& folders, const QString& cycles)
{
    return QStringList{"ignored", "ignored", QString::number(names.size())} + names + folders +
           QStringList{cycles};
}

TEST_F(PackDefinitionTest, ReadsGamesFoldersAndCycles)
{
    const auto result =
        Read(Definition({"Alpha", "Beta", "Gamma"}, {"alpha", "beta", "gamma"}, "6"));
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    const state::TLIni& ini = state::shared().LIni;
    // The title is the prefix, one space, then the version line as read.
    EXPECT_EQ(ini.PackTitle, "PC VEZE-Zelvatine Test 1.0");
    EXPECT_EQ(ini.GameCount, 3);
    EXPECT_EQ(ini.GameName, (std::vector<QString>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(ini.GameFolder, (std::vector<QString>{"alpha", "beta", "gamma"}));
    EXPECT_EQ(ini.DefaultCycles, 6);
    // Without PoP1 in the title the list texts are the bare names; the numbered form is checked in
    // the PoP1 test.
    EXPECT_EQ(state::GameListTexts(), (QStringList{"Alpha", "Beta", "Gamma"}));

    const QString root = m_dir.Path();
    // Every folder root comes from the current directory. The Windows-style folders end in a
    // backslash, while the DOS path is the same folder with a forward slash.
    EXPECT_EQ(state::shared().RootDir, root + "\\");
    EXPECT_EQ(state::shared().LauncherDir, root + "\\launcher\\");
    EXPECT_EQ(state::shared().PackDir, root + "\\");
    EXPECT_EQ(ini.PackDir, root + "\\");
    EXPECT_EQ(state::shared().DosBoxDir, root + "\\dosbox\\");
    EXPECT_EQ(ini.DosPath.FullPath, root + "/");
}

TEST_F(PackDefinitionTest, ZeroGamesReadCyclesFromLineFour)
{
    const auto result = Read({"x", "y", "0", "9"});
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(state::shared().LIni.GameCount, 0);
    EXPECT_EQ(state::shared().LIni.DefaultCycles, 9);
    EXPECT_TRUE(state::GameListTexts().isEmpty());
}

TEST_F(PackDefinitionTest, PoP1NumbersGamesAndMarksTheLast)
{
    QStringList names;
    QStringList folders;
    // Thirteen games are needed so that numbers reach two digits and there is still a last entry
    // to mark.
    for (int i = 1; i <= 13; ++i)
    {
        names << QString("Level set %1").arg(i);
        folders << QString("p%1").arg(i);
    }
    // The version "PoP1 Test" puts PoP1 in the title, and that switches the list to numbered
    // texts.
    ASSERT_TRUE(Read(Definition(names, folders, "4"), "PoP1 Test").Ok);
    const QStringList texts = state::GameListTexts();
    ASSERT_EQ(texts.size(), 13);
    // Numbers are right-aligned to three characters: index 0 gives "  1:", index 11 gives " 12:",
    // and the last entry shows "xx" in place of 13.
    EXPECT_EQ(texts[0], "  1: Level set 1");
    EXPECT_EQ(texts[8], "  9: Level set 9");
    EXPECT_EQ(texts[11], " 12: Level set 12");
    EXPECT_EQ(texts[12], " xx: Level set 13");
}

TEST_F(PackDefinitionTest, PoP2ReadsOneGameWhateverTheCount)
{
    // One name on line 4, its folder on line 5, the cycles on line 6.
    const auto result = Read({"x", "y", "5", "Only", "only", "4"}, "PoP2 Test");
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    // The count of 5 is ignored under a PoP2 title. Read as 5 games, the file would need 3 + 5 + 5
    // + 1 = 14 lines and would fail.
    EXPECT_EQ(state::shared().LIni.GameCount, 1);
    EXPECT_EQ(state::shared().LIni.GameFolder, (std::vector<QString>{"only"}));
    EXPECT_EQ(state::shared().LIni.DefaultCycles, 4);
}

TEST_F(PackDefinitionTest, TitleKeepsTheVersionLineAsRead)
{
    ASSERT_TRUE(Read(Definition({"A"}, {"a"}, "1"), "  Demo 1.0  ").Ok);
    // Blanks around the version are kept: the prefix's own space plus the two leading blanks give
    // three in a row.
    EXPECT_EQ(state::shared().LIni.PackTitle, "PC VEZE-Zelvatine   Demo 1.0  ");
}

TEST_F(PackDefinitionTest, AThousandGamesIsTheLimit)
{
    QStringList names;
    QStringList folders;
    for (int i = 0; i < 1000; ++i)
    {
        names << QString("G%1").arg(i);
        folders << QString("g%1").arg(i);
    }
    // 1000 games make a 2004-line file (3 + 1000 + 1000 + 1). Checking the last folder shows that
    // no entry is dropped at the limit.
    ASSERT_TRUE(Read(Definition(names, folders, "1")).Ok);
    EXPECT_EQ(state::shared().LIni.GameCount, 1000);
    EXPECT_EQ(state::shared().LIni.GameFolder.back(), "g999");
}

TEST_F(PackDefinitionTest, InvalidDefinitionsNameTheFileAndLine)
{
    struct Case
    {
        const char* name;
        QStringList lines;
        int bad_line;
    };
    const Case cases[] = {
        {"1001 games", {"x", "y", "1001"}, 3},
        {"negative count", {"x", "y", "-1", "5"}, 3},
        {"count not a number", {"x", "y", "three", "A", "a", "1"}, 3},
        {"empty file", {}, 1},
        {"no count line", {"x", "y"}, 3},
        {"too few lines", {"x", "y", "3", "A", "B", "C", "a", "b"}, 9},
        {"no cycles line", {"x", "y", "1", "A", "a"}, 6},
        {"cycles not a number", {"x", "y", "1", "A", "a", "fast"}, 6},
        {"parent folder", {"x", "y", "1", "A", "..", "1"}, 5},
        {"current folder", {"x", "y", "1", "A", ".", "1"}, 5},
        {"backslash", {"x", "y", "1", "A", "run\\a", "1"}, 5},
        {"slash", {"x", "y", "1", "A", "a/b", "1"}, 5},
        {"double quote", {"x", "y", "1", "A", "a\"b", "1"}, 5},
        {"control character", {"x", "y", "1", "A", QString("a") + QChar(9) + "b", "1"}, 5},
        {"empty folder", {"x", "y", "2", "A", "B", "a", "", "1"}, 7},
        {"dots only", {"x", "y", "1", "A", "...", "1"}, 5},
        {"blank only", {"x", "y", "1", "A", " ", "1"}, 5},
        {"dot and blank", {"x", "y", "1", "A", ". .", "1"}, 5},
    };
    for (const Case& c : cases)
    {
        // Read rewrites both files and resets shared state on each pass, so one case can't affect
        // the next.
        const auto result = Read(c.lines);
        EXPECT_FALSE(result.Ok) << c.name;
        // Only the file name and the "line N" text are checked, not the full wording.
        EXPECT_TRUE(result.Message.contains("launcher_p.ini"))
            << c.name << ": " << result.Message.toStdString();
        EXPECT_TRUE(result.Message.contains(QString("line %1").arg(c.bad_line)))
            << c.name << ": " << result.Message.toStdString();
    }
}

TEST_F(PackDefinitionTest, InvalidDefinitionChangesNothing)
{
    ASSERT_TRUE(Read(Definition({"A"}, {"a"}, "1")).Ok);
    // Shared state is not reset here, so the first good read is still there. The failed read must
    // leave its folder list and cycles unchanged.
    m_dir.WriteLines("launcher\\launcher_p.ini", {"x", "y", "1", "B", "..", "2"});
    CurrentDirGuard cwd(m_dir.Path());
    EXPECT_FALSE(state::ReadPackDefinition().Ok);
    EXPECT_EQ(state::shared().LIni.GameFolder, (std::vector<QString>{"a"}));
    EXPECT_EQ(state::shared().LIni.DefaultCycles, 1);
}

TEST_F(PackDefinitionTest, MissingDefinitionIsIniNotFound)
{
    // Only the version file exists. A missing definition gives a fixed message, checked whole,
    // unlike the messages that name a line.
    m_dir.WriteLines("updater\\current_ver_2.ini", {"Test"});
    const auto result = ReadHere();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, "INI Not Found.");
}

TEST_F(PackDefinitionTest, MissingVersionFileIsNamed)
{
    m_dir.WriteLines("launcher\\launcher_p.ini", Definition({"A"}, {"a"}, "1"));
    const auto result = ReadHere();
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.contains("current_ver_2.ini")) << result.Message.toStdString();
}

TEST_F(PackDefinitionTest, FileNamesMatchInAnyCase)
{
    // The files on disk are spelled in other cases, yet they are found; on Linux this means the
    // reader matches names regardless of case.
    m_dir.WriteLines("LAUNCHER\\LAUNCHER_P.INI", Definition({"A"}, {"a"}, "2"));
    m_dir.WriteLines("Updater\\Current_Ver_2.INI", {"Test"});
    const auto result = ReadHere();
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(state::shared().LIni.DefaultCycles, 2);
}

TEST_F(PackDefinitionTest, LoneCrAndLfLineEndsRead)
{
    // The definition ends each line with a lone CR and the version file with LF. The title must
    // carry no stray CR, and the cycles must parse as 3.
    m_dir.Write("launcher\\launcher_p.ini", "x\ry\r1\rA\ra\r3\r");
    m_dir.Write("updater\\current_ver_2.ini", "Test\n");
    const auto result = ReadHere();
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(state::shared().LIni.PackTitle, "PC VEZE-Zelvatine Test");
    EXPECT_EQ(state::shared().LIni.DefaultCycles, 3);
}

// On Linux the current directory maps to drive C with root "/", and SubPath holds the rest, so
// DriveRoot + SubPath rebuilds FullPath. The launcher folder uses backslashes and has no final
// separator.
TEST(SplitCurrentDir, LinuxHasNoDriveLetters)
{
    TempDir dir;
    CurrentDirGuard cwd(dir.Path());
    const state::TDOSPath path = state::SplitCurrentDir();
    EXPECT_EQ(path.DriveLetter, "C");
    EXPECT_EQ(path.Drive, "C:");
    EXPECT_EQ(path.DriveRoot, "/");
    EXPECT_EQ(path.FullPath, dir.Path() + "/");
    EXPECT_EQ(path.DriveRoot + path.SubPath, path.FullPath);
    EXPECT_EQ(state::GetLauncherDir(), dir.Path() + "\\launcher");
}

TEST(PackTitle, WordsAreCaseSensitiveSubstrings)
{
    state::ResetSharedState();
    state::shared().LIni.PackTitle = "PC VEZE-Zelvatine PoP1-Demo 1.0";
    // The title is "PC VEZE-Zelvatine PoP1-Demo 1.0", so "VEZE-" and "PoP1-" match as plain
    // substrings. "pop1" fails only because case counts.
    EXPECT_TRUE(state::TitleHas(u"VEZE"));
    EXPECT_TRUE(state::TitleHas(u"VEZE-"));
    EXPECT_TRUE(state::TitleHas(u"PoP1"));
    EXPECT_TRUE(state::TitleHas(u"PoP1-"));
    EXPECT_FALSE(state::TitleHas(u"pop1"));
    EXPECT_FALSE(state::TitleHas(u"PoP2"));
}

TEST(PackTitle, FixedScreenPackDeclaresItsWord)
{
    TempDir dir;
    state::ResetSharedState();
    // No definition is read here, so LauncherDir is set by hand; fixed_screen.ini is looked up
    // under it.
    state::shared().LauncherDir = dir.WithBackslash() + "launcher\\";
    state::shared().LIni.PackTitle = "PC VEZE-Zelvatine Locked Edition";
    EXPECT_FALSE(state::IsFixedScreenPack()) << "no fixed_screen.ini";
    // The word is trimmed before matching: " Locked " finds "Locked" in "Locked Edition".
    dir.WriteLines("launcher\\fixed_screen.ini", {" Locked "});
    EXPECT_TRUE(state::IsFixedScreenPack());
    dir.WriteLines("launcher\\fixed_screen.ini", {"Other"});
    EXPECT_FALSE(state::IsFixedScreenPack()) << "the title lacks the word";
    dir.WriteLines("launcher\\fixed_screen.ini", {""});
    EXPECT_FALSE(state::IsFixedScreenPack()) << "an empty word marks nothing";
}

TEST(FixturePack, LoadsAsAValidPack)
{
    // The fixture pack is built with only its version set; that version becomes the title after
    // the prefix.
    testsupport::FixturePack pack({.version = "PoP1 Fixture"});
    CurrentDirGuard cwd(pack.Root());
    pack.LoadIntoSharedState();
    EXPECT_EQ(state::shared().LIni.PackTitle, "PC VEZE-Zelvatine PoP1 Fixture");
    EXPECT_EQ(state::shared().LIni.GameFolder, (std::vector<QString>{"alpha", "beta", "gamma"}));
    EXPECT_TRUE(pack.Dir().Exists("run\\beta"));
    // The indexes are 0-based, so conf[1] is the second line. These checks pin the fixture conf's
    // keys to fixed line positions.
    const QStringList conf = testsupport::FixtureDosBoxConf();
    EXPECT_TRUE(conf[1].startsWith("fullscreen="));
    EXPECT_TRUE(conf[15].startsWith("machine="));
    EXPECT_TRUE(conf[26].startsWith("cycles="));
    EXPECT_TRUE(conf[31].startsWith("nosound="));
    EXPECT_EQ(conf[75], "[autoexec]");
}

} // namespace
