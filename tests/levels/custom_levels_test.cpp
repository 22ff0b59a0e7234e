/*
 * Checks the custom level folder tools: listing, restoring the default level, checking typed
 * names, renaming, copying, deleting, planning a copy from a game's run folder, and running the
 * room editor. Each test builds a poptest::PopPack, and the levels functions find its folders
 * through the shared state. Level names are handled as single file names of the custom folder,
 * matched without regard to case. The room editor tests check that its work file is copied back
 * only when it still has a level file's size, and that the launcher folder is current again
 * afterwards.
 */
#include "levels/custom_levels.h"
#include "levels/level_set_image.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/support/dosbox_runner.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(CustomLevelList, ListsOnlyLevelFilesOfTheTwoSizes)
{
    poptest::PopPack pack;
    pack.WriteCustomLevel("b.dat");
    pack.WriteCustomLevel("A four d.DAT", 37039);
    pack.WriteCustomLevel("x.dat", 37040);
    pack.WriteCustomLevel("LEVELS.DAT");
    pack.WriteCustomLevel("notes.txt");
    // b.dat has the default size and "A four d.DAT" has 37039 bytes, so both are listed. x.dat at
    // 37040 bytes and notes.txt are not, and LEVELS.DAT is left out by its name.
    EXPECT_EQ(levels::ListCustomLevels(), QStringList({"A four d.DAT", "b.dat"}));
}

TEST(CustomLevelList, AnEmptyFolderShowsTheRestoredDefault)
{
    poptest::PopPack pack;
    pack.WriteCustomLevel("x.dat", 100);
    // The only file has 100 bytes and is no level, so the refresh copies launcher\levels.default
    // to custom\Default.dat and lists just that.
    EXPECT_EQ(levels::RefreshCustomLevelList(), QStringList({"Default.dat"}));
    EXPECT_EQ(pack.Read("custom\\Default.dat"), pack.Read("launcher\\levels.default"));
    // A Default.dat that is already there is left as it is.
    pack.Write("custom\\Default.dat", "mine");
    // It still returns true when Default.dat is already there, without writing over it.
    EXPECT_TRUE(levels::RestoreDefaultLevel());
    EXPECT_EQ(pack.Read("custom\\Default.dat"), "mine");
}

TEST(CustomLevelNames, TypedNamesArePlainDatFileNames)
{
    const struct
    {
        const char* name;
        const char* old_name;
        levels::LevelNameCheck expected;
    } cases[] = {
        {"x.dat", "", levels::LevelNameCheck::Accepted},
        {"My Level.DAT", "", levels::LevelNameCheck::Accepted},
        {".dat", "", levels::LevelNameCheck::Ignored},
        {"abc.dat.dat", "", levels::LevelNameCheck::Ignored},
        {"abc.datx", "", levels::LevelNameCheck::Ignored},
        {"abc", "", levels::LevelNameCheck::Ignored},
        {"../x.dat", "", levels::LevelNameCheck::Ignored},
        {"..\\..\\x.dat", "", levels::LevelNameCheck::Ignored},
        {"sub/x.dat", "", levels::LevelNameCheck::Ignored},
        {"c:x.dat", "", levels::LevelNameCheck::Ignored},
        {"a\tb.dat", "", levels::LevelNameCheck::Ignored},
        {"A.DAT", "a.dat", levels::LevelNameCheck::Unchanged},
        {"b.dat", "a.dat", levels::LevelNameCheck::Accepted},
    };
    // A plain name with a ".dat" ending in any case is Accepted. An empty stem, a doubled or other
    // extension, a slash or backslash, a drive prefix or a tab makes it Ignored. A name equal to
    // the old one but for case is Unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(levels::CheckLevelName(c.name, c.old_name), c.expected)
            << "name=\"" << c.name << "\"";
}

TEST(CustomLevelFiles, RenameIsARealRenameThatReplacesAnAcceptedTarget)
{
    poptest::PopPack pack;
    pack.Write("custom\\a.dat", "level a");
    pack.Write("custom\\B.DAT", "level b");
    // The target exists as "B.DAT", and the rename replaces it, leaving only "b.dat" with a's
    // contents.
    ASSERT_TRUE(levels::RenameLevel("a.dat", "b.dat"));
    EXPECT_FALSE(pack.Exists("custom\\a.dat"));
    EXPECT_FALSE(pack.Exists("custom\\B.DAT"));
    EXPECT_EQ(pack.Read("custom\\b.dat"), "level a");
    // A missing source gives false and leaves the existing level as it was.
    EXPECT_FALSE(levels::RenameLevel("gone.dat", "c.dat"));
    EXPECT_EQ(pack.Read("custom\\b.dat"), "level a");
}

// A listed name is a file of the custom folder: one whose "\\" pieces lead out of it is no level,
// and nothing the level tools do reaches the file it would name as a path.
TEST(CustomLevelFiles, ListedNamesWithBackslashesNeverReachOutsideTheFolder)
{
    poptest::PopPack pack;
    const QString outside = "x\\..\\..\\outside.dat";
    pack.Write("outside.dat", QByteArray(levels::LevelFileSize, 'o'));
    // The backslashes stay inside a single file name in the custom folder, as the listing below
    // shows, so only a tool that split on "\\" would reach the pack's outside.dat.
    QFile climbing(QDir(pack.Native("custom")).filePath(outside));
    ASSERT_TRUE(climbing.open(QIODevice::WriteOnly));
    climbing.write(QByteArray(levels::LevelFileSize, 'c'));
    climbing.close();
    QFile inner(QDir(pack.Native("custom")).filePath("sub\\inner.dat"));
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
    inner.write(QByteArray(levels::LevelFileSize, 'i'));
    inner.close();

    // The climbing name is left out, while "sub\\inner.dat" stays because none of its pieces leads
    // out of the folder.
    EXPECT_EQ(levels::ListCustomLevels(), QStringList({"sub\\inner.dat"}));
    EXPECT_FALSE(levels::RenameLevel(outside, "renamed.dat"));
    EXPECT_FALSE(levels::CopyLevel(outside, "copied.dat"));
    EXPECT_FALSE(levels::DeleteLevel(outside));
    // A null message pointer is accepted here, and the refused name ends as CopyFailed before any
    // editor runs.
    EXPECT_EQ(levels::RunRoomShaker(outside, nullptr), levels::RoomShakerOutcome::CopyFailed);
    EXPECT_EQ(pack.Read("outside.dat"), QByteArray(levels::LevelFileSize, 'o'));
    EXPECT_FALSE(pack.Exists("custom\\renamed.dat"));
    EXPECT_FALSE(pack.Exists("custom\\copied.dat"));

    // The inner name is still a working level name for the tools.
    ASSERT_TRUE(levels::RenameLevel("sub\\inner.dat", "moved.dat"));
    EXPECT_EQ(pack.Read("custom\\moved.dat"), QByteArray(levels::LevelFileSize, 'i'));
}

TEST(CustomLevelFiles, CopyOntoANameInAnotherCaseReplacesThatFile)
{
    poptest::PopPack pack;
    pack.Write("custom\\a.dat", "level a");
    pack.Write("custom\\b.dat", "level b");
    // The existence check ignores case, and the copy then writes over that same file, so exactly
    // one of the two spellings exists afterwards.
    EXPECT_TRUE(levels::CustomLevelExists("B.DAT"));
    ASSERT_TRUE(levels::CopyLevel("a.dat", "B.DAT"));
    EXPECT_EQ(pack.Read("custom\\b.dat"), "level a");
    EXPECT_EQ(QDir(pack.Native("custom")).entryList({"b.dat", "B.DAT"}, QDir::Files).size(), 1);
}

TEST(CustomLevelFiles, CopyFromUsesTheUntweakedFileAndTheShortName)
{
    // The target name is "COPY_" plus the short name after its "p05_" prefix, giving
    // "COPY_abcd.dat". The custom game is not offered, so the numbered list has the one entry "1;
    // Abcd".
    poptest::PopPack pack({{"Abcd", "p05_abcd"}, {"Custom", "pxx_custom"}});
    levels::CopyFromPlan plan = levels::CopyFromPlanFor(0);
    EXPECT_EQ(plan.target_name, "COPY_abcd.dat");
    // Before the first run there is no levels.org: levels.dat is still untweaked.
    EXPECT_EQ(plan.source, state::shared().PackDir + "run\\p05_abcd\\levels.dat");
    pack.Write("run\\p05_abcd\\levels.org", "pristine");
    plan = levels::CopyFromPlanFor(0);
    // Once levels.org exists it is taken as the source instead of levels.dat.
    EXPECT_EQ(plan.source, state::shared().PackDir + "run\\p05_abcd\\levels.org");
    EXPECT_EQ(levels::NumberedItems(levels::CopyFromGames()), QStringList({"1; Abcd"}));
}

TEST(CustomLevelFiles, RoomShakerThatCannotStartCopiesNothingBack)
{
    poptest::PopPack pack;
    pack.WriteCustomLevel("a.dat");
    const QByteArray before = pack.Read("custom\\a.dat");
    pack.Write("launcher\\roomshaker\\roomshaker.exe", "not a program");
    pack.Write("launcher\\roomshaker\\roomshaker.in_", "[settings]\r\n");
    QString message;
    // PATH holds only the launcher folder, so no Wine is found to run the non-program .exe.
    const testsupport::ScopedEnv no_wine("PATH", pack.Native("launcher").toLocal8Bit());
    EXPECT_EQ(levels::RunRoomShaker("a.dat", &message), levels::RoomShakerOutcome::NotStarted);
    EXPECT_EQ(message,
              "\"" + pack.Native("launcher/roomshaker/roomshaker.exe") +
                  "\" could not be started: it is a Windows program, there is no native "
                  "program \"roomshaker\" beside it, and Wine is not installed to run it.");
    EXPECT_EQ(pack.Read("custom\\a.dat"), before);
    // The settings template is still copied to roomshaker.ini even though the editor never
    // started.
    EXPECT_EQ(pack.Read("launcher\\roomshaker\\roomshaker.ini"), "[settings]\r\n");
    EXPECT_EQ(QDir::current().absolutePath(), QDir(pack.Native("launcher")).absolutePath());
}

TEST(CustomLevelFiles, RoomShakerResultIsCopiedBackOnlyWithALevelFileSize)
{
    poptest::PopPack pack;
    pack.WriteCustomLevel("a.dat");
    const QByteArray before = pack.Read("custom\\a.dat");
    // A native stand-in for the editor: it truncates or edits the work file in its folder above.
    const auto write_editor = [&](const QByteArray& body) {
        // The script runs in launcher\roomshaker and reaches the work file custom\levels.rs two
        // folders up.
        pack.Dir().WriteScript("launcher\\roomshaker\\roomshaker", body);
    };
    // Cutting the work file to one byte gives BrokenResult, and a.dat keeps its old bytes.
    write_editor("printf 'x' > ../../custom/levels.rs");
    EXPECT_EQ(levels::RunRoomShaker("a.dat"), levels::RoomShakerOutcome::BrokenResult);
    EXPECT_EQ(pack.Read("custom\\a.dat"), before);

    // One byte is written at offset 100 without truncating, so the size stays that of a level, the
    // result is Edited, and the change is copied back.
    write_editor(
        "printf 'E' | dd of=../../custom/levels.rs bs=1 seek=100 conv=notrunc 2>/dev/null");
    EXPECT_EQ(levels::RunRoomShaker("a.dat"), levels::RoomShakerOutcome::Edited);
    const QByteArray after = pack.Read("custom\\a.dat");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[100], 'E');
}

} // namespace
