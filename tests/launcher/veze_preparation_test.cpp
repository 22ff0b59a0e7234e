/*
 * Tests how the launcher prepares a game folder. It covers turning the chosen team, graphics and
 * sound sets into an ordered list of copy steps, running that list with progress callbacks and
 * date-keeping copies, syncing changed files back into the team set, and patching a block of
 * tactics bytes into sws.exe. The plan tests compare each step as one string built by Describe.
 * The copy and patch fixtures lay out real files with pinned modification times in a temporary
 * folder, so that skipping based on dates can be checked. Copy-back is driven by the pair a plan
 * carries, so it is tested after RunVezeCopyPlan on that same plan, and once with an empty pair.
 */
#include "launcher/veze_preparation.h"

#include "platform/fs.h"
#include "tests/support/temp_dir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using testsupport::TempDir;

namespace {

// One row of expected plan: the options, the edition flag, the steps in order, and the folder that
// copy-back should write into.
struct PlanCase
{
    const char* name;
    state::TVezeOptions options;
    bool light_edition;
    std::vector<launcher::TVezeSyncStep> steps;
    QString copy_back_target;
};

// Puts every compared field into one string, so a mismatch prints the whole step, including its
// bar value and set label.
std::string Describe(const launcher::TVezeSyncStep& step)
{
    return (step.Info + " | " + step.Source + " -> " + step.Target + " | " +
            QString::number(step.BarAfter) + " | " + step.Set)
        .toStdString();
}

TEST(VezeCopyPlan, NamesTheChosenSetFoldersAndTheBarPositions)
{
    const QString l = "L\\";
    const QString g = "G\\run\\veze\\";
    // The first three option values pick the team, graphics and sound sets as zero-based indexes.
    // For example, 2, 1, 3 give folders 03, 02 and 04, and index 9 gives 10. The fourth value
    // switches the program folder to exe++. In a full plan, BarAfter is -1 on the first step and
    // then rises by 20 per step to 100. Info is non-empty only on the first step of each kind.
    // Light Edition yields a single step from set 01.
    const std::vector<PlanCase> cases = {
        {"third team, second graphics, fourth sound",
         {2, 1, 3, 0, 0},
         false,
         {{"Copying custom TEAM files...", l + "TEAM_SETS\\03\\data\\", g + "data\\", -1,
           "team database set 03"},
          {"", l + "TEAM_SETS\\03\\exe\\", g, 20, "team database set 03"},
          {"Copying custom GRAPHICS files...", l + "GFX_SETS\\02\\", g, 40, "graphics set 02"},
          {"Copying custom SOUND files...", l + "SOUND_SETS\\04\\hard\\", g + "hard\\", 60,
           "sound set 04"},
          {"", l + "SOUND_SETS\\04\\sfx\\fx\\", g + "sfx\\fx\\", 80, "sound set 04"},
          {"", l + "SOUND_SETS\\04\\sfx\\merrow\\", g + "sfx\\merrow\\", 100, "sound set 04"}},
         l + "TEAM_SETS\\03\\exe\\"},
        {"VEZE++ takes the program files from exe++, set 10 and above without a zero",
         {9, 0, 0, 1, 1},
         false,
         {{"Copying custom TEAM files...", l + "TEAM_SETS\\10\\data\\", g + "data\\", -1,
           "team database set 10"},
          {"", l + "TEAM_SETS\\10\\exe++\\", g, 20, "team database set 10"},
          {"Copying custom GRAPHICS files...", l + "GFX_SETS\\01\\", g, 40, "graphics set 01"},
          {"Copying custom SOUND files...", l + "SOUND_SETS\\01\\hard\\", g + "hard\\", 60,
           "sound set 01"},
          {"", l + "SOUND_SETS\\01\\sfx\\fx\\", g + "sfx\\fx\\", 80, "sound set 01"},
          {"", l + "SOUND_SETS\\01\\sfx\\merrow\\", g + "sfx\\merrow\\", 100, "sound set 01"}},
         l + "TEAM_SETS\\10\\exe++\\"},
        {"Light Edition copies only the first team set's program files",
         {5, 3, 2, 0, 0},
         true,
         {{"Copying custom TEAM files...", l + "TEAM_SETS\\01\\exe\\", g, -1,
           "team database set 01"}},
         l + "TEAM_SETS\\01\\exe\\"},
        {"Light Edition with VEZE++",
         {0, 0, 0, 1, 0},
         true,
         {{"Copying custom TEAM files...", l + "TEAM_SETS\\01\\exe++\\", g, -1,
           "team database set 01"}},
         l + "TEAM_SETS\\01\\exe++\\"},
    };
    // Copy-back reads from the game folder in every row and writes into the program folder the
    // plan copied from, so files changed while playing return to that set.
    for (const PlanCase& c : cases)
    {
        const launcher::TVezeCopyPlan plan =
            launcher::MakeVezeCopyPlan(l, g, c.options, c.light_edition);
        ASSERT_EQ(plan.Steps.size(), c.steps.size()) << c.name;
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(Describe(plan.Steps[i]), Describe(c.steps[i])) << c.name << ", step " << i;
        EXPECT_EQ(plan.CopyBack.CopyBackSource, g) << c.name;
        EXPECT_EQ(plan.CopyBack.CopyBackTarget, c.copy_back_target) << c.name;
    }
}

// The pack folder, then run\, then the folder name at GameIndex, all joined with backslashes even
// though the pack path begins with a forward slash.
TEST(VezeCopyPlan, GameDirFollowsTheCurrentGame)
{
    state::SharedState state;
    state.LIni.PackDir = "/pack\\";
    state.LIni.GameFolder = {"first", "veze"};
    state.GameIndex = 1;
    EXPECT_EQ(launcher::VezeGameDir(state), "/pack\\run\\veze\\");
}

// Fixed timestamps chosen by day number, so tests can compare exact modification times.
QDateTime Stamp(int day)
{
    return QDateTime(QDate(2003, 4, day), QTime(10, 30, 0));
}

// Writes a file and pins its modification time. Copies are judged by these times, so every fixture
// file needs one.
void WriteDated(const TempDir& dir, const QString& rel, const QByteArray& bytes, int day)
{
    dir.Write(rel, bytes);
    ASSERT_TRUE(platform::fs::SetModificationTime(dir.Native(rel), Stamp(day)))
        << rel.toStdString();
}

// A launcher folder with team set 02, graphics set 01 and sound set 01, and a game folder that
// already holds an older team program.
class VezeCopyTest : public ::testing::Test
{
protected:
    // Team set 02 is the one that index 1 in Plan() selects. The game folder's sws.exe has day 1
    // while the set's copy has day 2, so the first run must replace it. The target sub-folders
    // exist before the first copy.
    void SetUp() override
    {
        WriteDated(m_dir, "launcher/TEAM_SETS/02/data/TEAMS.DAT", "team data 2", 1);
        WriteDated(m_dir, "launcher/TEAM_SETS/02/exe/sws.exe", "team program 2", 2);
        WriteDated(m_dir, "launcher/TEAM_SETS/02/exe/players.cfg", "players 2", 2);
        WriteDated(m_dir, "launcher/GFX_SETS/01/PITCH.GFX", "pitch 1", 3);
        WriteDated(m_dir, "launcher/SOUND_SETS/01/hard/SPEECH.RAW", "speech 1", 4);
        WriteDated(m_dir, "launcher/SOUND_SETS/01/sfx/fx/KICK.RAW", "kick 1", 5);
        WriteDated(m_dir, "launcher/SOUND_SETS/01/sfx/merrow/GOAL.RAW", "goal 1", 6);
        WriteDated(m_dir, "run/veze/sws.exe", "older program", 1);
        m_dir.MakeDir("run/veze/data");
        m_dir.MakeDir("run/veze/hard");
        m_dir.MakeDir("run/veze/sfx/fx");
        m_dir.MakeDir("run/veze/sfx/merrow");
    }

    // The roots join the temporary folder's forward-slash path with backslash separators and a
    // trailing backslash, in the form MakeVezeCopyPlan is given.
    launcher::TVezeCopyPlan Plan() const
    {
        state::TVezeOptions options;
        options.TeamSet = 1;
        return launcher::MakeVezeCopyPlan(m_dir.Path() + "/launcher\\",
                                          m_dir.Path() + "/run\\veze\\", options, false);
    }

    TempDir m_dir;
};

TEST_F(VezeCopyTest, CopiesEverySetWithItsDatesAndReportsProgress)
{
    QStringList infos;
    std::vector<int> bars;
    // Six steps produce three texts and five bar values. The info callback sees only the non-empty
    // texts, and the bar callback never sees the first step's -1.
    launcher::RunVezeCopyPlan(
        Plan(), [&](const QString& info) { infos << info; }, [&](int bar) { bars.push_back(bar); });

    // Each copied file must carry its source's date, which is what lets a later run skip it.
    const struct
    {
        const char* target;
        const char* bytes;
        int day;
    } expected[] = {
        {"run/veze/data/TEAMS.DAT", "team data 2", 1}, {"run/veze/sws.exe", "team program 2", 2},
        {"run/veze/players.cfg", "players 2", 2},      {"run/veze/PITCH.GFX", "pitch 1", 3},
        {"run/veze/hard/SPEECH.RAW", "speech 1", 4},   {"run/veze/sfx/fx/KICK.RAW", "kick 1", 5},
        {"run/veze/sfx/merrow/GOAL.RAW", "goal 1", 6},
    };
    for (const auto& e : expected)
    {
        EXPECT_EQ(m_dir.Read(e.target), QByteArray(e.bytes)) << e.target;
        EXPECT_EQ(platform::fs::ModificationTime(m_dir.Native(e.target)), Stamp(e.day)) << e.target;
    }
    EXPECT_EQ(infos,
              QStringList({"Copying custom TEAM files...", "Copying custom GRAPHICS files...",
                           "Copying custom SOUND files..."}));
    EXPECT_EQ(bars, std::vector<int>({20, 40, 60, 80, 100}));
}

// The skip depends on equal dates, not on comparing contents.
TEST_F(VezeCopyTest, ASecondCopyCopiesNothing)
{
    launcher::RunVezeCopyPlan(Plan(), {}, {});
    // Same date, other content: only a copy could bring the set's bytes back.
    WriteDated(m_dir, "run/veze/sws.exe", "played and saved", 2);
    WriteDated(m_dir, "run/veze/sfx/fx/KICK.RAW", "kick changed", 5);
    launcher::RunVezeCopyPlan(Plan(), {}, {});
    EXPECT_EQ(m_dir.Read("run/veze/sws.exe"), QByteArray("played and saved"));
    EXPECT_EQ(m_dir.Read("run/veze/sfx/fx/KICK.RAW"), QByteArray("kick changed"));
}

TEST_F(VezeCopyTest, CopyBackBringsGameMadeAndChangedFilesIntoTheTeamSet)
{
    const launcher::TVezeCopyPlan plan = Plan();
    launcher::RunVezeCopyPlan(plan, {}, {});
    WriteDated(m_dir, "run/veze/CAREER.SAV", "career", 9);
    WriteDated(m_dir, "run/veze/players.cfg", "players edited", 9);
    // The new save and the re-dated config both have dates that differ from the set's, so both
    // count as changed.
    launcher::SyncCopyBackPair(plan.CopyBack);

    EXPECT_EQ(m_dir.Read("launcher/TEAM_SETS/02/exe/CAREER.SAV"), QByteArray("career"));
    EXPECT_EQ(m_dir.Read("launcher/TEAM_SETS/02/exe/players.cfg"), QByteArray("players edited"));
    EXPECT_EQ(platform::fs::ModificationTime(m_dir.Native("launcher/TEAM_SETS/02/exe/CAREER.SAV")),
              Stamp(9));
    // The graphics file travelled into the game folder and travels back with it, as designed.
    EXPECT_EQ(m_dir.Read("launcher/TEAM_SETS/02/exe/PITCH.GFX"), QByteArray("pitch 1"));
    // Files in sub-folders stay.
    EXPECT_FALSE(m_dir.Exists("launcher/TEAM_SETS/02/exe/TEAMS.DAT"));

    // Unchanged files are not copied again.
    WriteDated(m_dir, "launcher/TEAM_SETS/02/exe/CAREER.SAV", "kept in the set", 9);
    // The set's file now carries the same date as the game folder's, so this sync skips it even
    // though the contents differ.
    launcher::SyncCopyBackPair(plan.CopyBack);
    EXPECT_EQ(m_dir.Read("launcher/TEAM_SETS/02/exe/CAREER.SAV"), QByteArray("kept in the set"));
}

TEST_F(VezeCopyTest, CopyBackWithoutAnEarlierCopyDoesNothing)
{
    WriteDated(m_dir, "run/veze/CAREER.SAV", "career", 9);
    // A default pair names no folders, so the sync has nothing to read or write.
    launcher::SyncCopyBackPair(launcher::TCopyBackPair{});
    EXPECT_FALSE(m_dir.Exists("launcher/TEAM_SETS/02/exe/CAREER.SAV"));
}

// Repeatable filler: byte i is (7i + salt) mod 256. Salt 3 starts 3, 10, 17, so different salts
// give different content at the same size.
QByteArray Pattern(qint64 size, int salt)
{
    QByteArray bytes(size, '\0');
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + salt) & 0xFF);
    return bytes;
}

// A game folder with "sws.exe" and both tactics blocks in the launcher folder.
class TacticsPatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program is 300 bytes longer than the minimum. The normal block uses salt 3, the new
        // block salt 5, and the program salt 1, so patching changes bytes that cmp can find.
        m_original = Pattern(launcher::TacticsTargetMinSize + 300, 1);
        WriteDated(m_dir, "run/veze/sws.exe", m_original, 7);
        m_dir.Write("launcher/TACTICS/PC_normal_tactics.part",
                    Pattern(launcher::TacticsBlockSize, 3));
        m_dir.Write("launcher/TACTICS/PC_new_tactics.part", Pattern(launcher::TacticsBlockSize, 5));
    }

    // Tactics 0 selects the normal block and 1 the new one, as the expected salts in the first
    // patch test show.
    launcher::TTacticsPatchResult Patch(int tactics) const
    {
        return launcher::PatchPcTactics(m_dir.Path() + "/launcher\\", m_dir.Path() + "/run\\veze\\",
                                        tactics);
    }

    // Byte numbers (from 1) that cmp -l lists between the original and the patched program.
    std::vector<qint64> DifferingBytes() const
    {
        // cmp needs the original on disk, so it is written beside the game folder on each call.
        m_dir.Write("original.exe", m_original);
        QProcess cmp;
        cmp.start("cmp", {"-l", m_dir.Native("original.exe"), m_dir.Native("run/veze/sws.exe")});
        EXPECT_TRUE(cmp.waitForFinished(30000));
        std::vector<qint64> numbers;
        // Each cmp -l line holds the 1-based position followed by the two differing bytes. Only
        // the first field is kept, and the empty trailing line is skipped.
        for (const QByteArray& line : cmp.readAllStandardOutput().split('\n'))
        {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (!fields.isEmpty() && !fields[0].isEmpty())
                numbers.push_back(fields[0].toLongLong());
        }
        return numbers;
    }

    TempDir m_dir;
    QByteArray m_original;
};

TEST_F(TacticsPatchTest, WritesTheChosenBlockAndNothingElse)
{
    for (int tactics : {0, 1})
    {
        // The program is restored before each choice so that both runs start from the original.
        WriteDated(m_dir, "run/veze/sws.exe", m_original, 7);
        const launcher::TTacticsPatchResult result = Patch(tactics);
        ASSERT_EQ(result.Outcome, launcher::TTacticsPatchOutcome::Patched)
            << result.Message.toStdString();

        const std::vector<qint64> differing = DifferingBytes();
        ASSERT_FALSE(differing.empty()) << "tactics " << tactics;
        for (qint64 number : differing)
        {
            // The bounds are 1-based and span 1715208 - 1710697 + 1 = 4512 positions, the length
            // of one block. Any difference outside them would be a write beyond the window.
            EXPECT_GE(number, 1710697) << "tactics " << tactics;
            EXPECT_LE(number, 1715208) << "tactics " << tactics;
        }
        const QByteArray patched = m_dir.Read("run/veze/sws.exe");
        EXPECT_EQ(patched.size(), m_original.size());
        // The whole block lands at TacticsOffset and the file keeps its size.
        EXPECT_EQ(patched.mid(launcher::TacticsOffset, launcher::TacticsBlockSize),
                  Pattern(launcher::TacticsBlockSize, tactics == 1 ? 5 : 3))
            << "tactics " << tactics;
    }
}

TEST_F(TacticsPatchTest, ABlockAlreadyInPlaceLeavesTheProgramAndItsDateAlone)
{
    ASSERT_EQ(Patch(0).Outcome, launcher::TTacticsPatchOutcome::Patched);
    // The date is moved after the first patch. Seeing that date unchanged after the second call
    // shows nothing was written.
    ASSERT_TRUE(platform::fs::SetModificationTime(m_dir.Native("run/veze/sws.exe"), Stamp(8)));
    EXPECT_EQ(Patch(0).Outcome, launcher::TTacticsPatchOutcome::AlreadyInPlace);
    EXPECT_EQ(platform::fs::ModificationTime(m_dir.Native("run/veze/sws.exe")), Stamp(8));
}

TEST_F(TacticsPatchTest, ALongerBlockGivesItsFirst4512Bytes)
{
    // Only the first TacticsBlockSize bytes are used, so the extra 50 must not spill past the end
    // of the window.
    m_dir.Write("launcher/TACTICS/PC_normal_tactics.part",
                Pattern(launcher::TacticsBlockSize + 50, 3));
    ASSERT_EQ(Patch(0).Outcome, launcher::TTacticsPatchOutcome::Patched);
    EXPECT_EQ(m_dir.Read("run/veze/sws.exe").size(), m_original.size());
    for (qint64 number : DifferingBytes())
        EXPECT_LE(number, 1715208);
}

TEST_F(TacticsPatchTest, RefusesShortOrMissingFilesWithAMessageAndWritesNothing)
{
    // A negative block_size removes the block file instead of writing one. The messages quote the
    // size actually found: one byte under the block size gives 4511, and one byte under the
    // minimum program size gives 1715207.
    const struct
    {
        const char* name;
        const char* block_rel; // written with block_size bytes, or removed when block_size < 0
        qint64 block_size;
        qint64 target_size;
        const char* message_part;
    } cases[] = {
        {"block one byte short", "launcher/TACTICS/PC_normal_tactics.part",
         launcher::TacticsBlockSize - 1, launcher::TacticsTargetMinSize + 300, "4511 bytes"},
        {"empty block", "launcher/TACTICS/PC_normal_tactics.part", 0,
         launcher::TacticsTargetMinSize + 300, "0 bytes"},
        {"missing block", "launcher/TACTICS/PC_normal_tactics.part", -1,
         launcher::TacticsTargetMinSize + 300, "cannot be read"},
        {"target one byte short", "launcher/TACTICS/PC_normal_tactics.part",
         launcher::TacticsBlockSize, launcher::TacticsTargetMinSize - 1, "1715207 bytes"},
        {"target ending before the offset", "launcher/TACTICS/PC_normal_tactics.part",
         launcher::TacticsBlockSize, 1000, "1000 bytes"},
    };
    for (const auto& c : cases)
    {
        const QByteArray original = Pattern(c.target_size, 1);
        // Each row restores the program with day 7, so identical bytes and date afterwards show
        // that the refusal wrote nothing.
        WriteDated(m_dir, "run/veze/sws.exe", original, 7);
        if (c.block_size < 0)
            QFile::remove(m_dir.Native(c.block_rel));
        else
            m_dir.Write(c.block_rel, Pattern(c.block_size, 3));

        const launcher::TTacticsPatchResult result = Patch(0);
        EXPECT_EQ(result.Outcome, launcher::TTacticsPatchOutcome::Refused) << c.name;
        EXPECT_TRUE(result.Message.contains(c.message_part))
            << c.name << ": " << result.Message.toStdString();
        EXPECT_EQ(m_dir.Read("run/veze/sws.exe"), original) << c.name;
        EXPECT_EQ(platform::fs::ModificationTime(m_dir.Native("run/veze/sws.exe")), Stamp(7))
            << c.name;
    }
}

TEST_F(TacticsPatchTest, AGameWithoutSwsExeIsSkippedSilently)
{
    // Without sws.exe the result is Skipped with an empty message, and no program file is created.
    QFile::remove(m_dir.Native("run/veze/sws.exe"));
    const launcher::TTacticsPatchResult result = Patch(0);
    EXPECT_EQ(result.Outcome, launcher::TTacticsPatchOutcome::Skipped);
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_FALSE(m_dir.Exists("run/veze/sws.exe"));
}

// A pack without any tactics block is no VEZE pack, whatever its game's program is called (One
// Must Fall's is "SWS.EXE" too): nothing to patch and nothing to tell.
TEST_F(TacticsPatchTest, APackWithoutTacticsBlocksIsSkippedSilently)
{
    // The program exists only under the upper-case name, and both blocks are gone. The first pass
    // keeps the empty TACTICS folder and the second removes it; in both passes each choice is
    // Skipped and the program is untouched.
    WriteDated(m_dir, "run/veze/SWS.EXE", m_original, 7);
    QFile::remove(m_dir.Native("run/veze/sws.exe"));
    QFile::remove(m_dir.Native("launcher/TACTICS/PC_normal_tactics.part"));
    QFile::remove(m_dir.Native("launcher/TACTICS/PC_new_tactics.part"));
    for (const bool folder : {true, false})
    {
        if (!folder)
        {
            ASSERT_TRUE(QDir(m_dir.Native("launcher/TACTICS")).removeRecursively());
        }
        for (int tactics : {0, 1})
        {
            const launcher::TTacticsPatchResult result = Patch(tactics);
            EXPECT_EQ(result.Outcome, launcher::TTacticsPatchOutcome::Skipped) << tactics;
            EXPECT_TRUE(result.Message.isEmpty()) << result.Message.toStdString();
            EXPECT_EQ(m_dir.Read("run/veze/SWS.EXE"), m_original);
        }
    }
}

TEST_F(TacticsPatchTest, AReadOnlyBlockIsEnough)
{
    const QString block = m_dir.Native("launcher/TACTICS/PC_normal_tactics.part");
    // With the block made read-only, patching still succeeds and the block's bytes stay the same,
    // so read access is all it needs.
    ASSERT_TRUE(QFile::setPermissions(block, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    EXPECT_EQ(Patch(0).Outcome, launcher::TTacticsPatchOutcome::Patched);
    EXPECT_EQ(m_dir.Read("launcher/TACTICS/PC_normal_tactics.part"),
              Pattern(launcher::TacticsBlockSize, 3));
}

} // namespace
