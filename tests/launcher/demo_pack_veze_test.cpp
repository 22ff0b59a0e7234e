#include "launcher/veze_preparation.h"
#include "platform/fs.h"
#include "tests/support/temp_dir.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kDemo = QUORVID_BINARY_DIR "/packs/demo";

// The built VEZE demo pack copied into a temporary folder, as scripts/run-demo.sh lays it out.
class VezeDemoPack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(kDemo)) << "build the demo_pack target first";
        ASSERT_EQ(QProcess::execute("cp", {"-a", kDemo + "/.", m_dir.Path()}), 0);
    }

    QString LauncherDir() const { return m_dir.WithBackslash() + "launcher\\"; }
    QString GameDir(const QString& game) const
    {
        return m_dir.WithBackslash() + "run\\" + game + "\\";
    }
    QByteArray Read(const QString& pack_path) const
    {
        return platform::fs::ReadFile(pack_path).value_or("<missing: " + pack_path.toUtf8() + ">");
    }

    // Play's copies for the game with these options, then the game's end: the tactics patch
    // (which rewrites the program) and the copy back into the team set.
    void Play(const QString& game, const state::TVezeOptions& options)
    {
        const launcher::TVezeCopyPlan plan =
            launcher::MakeVezeCopyPlan(LauncherDir(), GameDir(game), options, false);
        launcher::RunVezeCopyPlan(plan, {}, {});
        EXPECT_TRUE(launcher::PatchPcTactics(LauncherDir(), GameDir(game), options.Tactics).Ok);
        // Dates compare by the second, and real games are played minutes apart: each run's
        // patched program gets a time of its own.
        m_play_time = m_play_time.addSecs(600);
        platform::fs::SetModificationTime(GameDir(game) + "SWS.EXE", m_play_time);
        launcher::SyncCopyBackPair(plan.CopyBack);
    }

    // What of the chosen sets the game folder holds must be what the sets hold.
    void ExpectSets(const QString& game, const state::TVezeOptions& o) const
    {
        const auto nn = [](int index) { return QString::asprintf("%02d", index + 1); };
        const QString team = LauncherDir() + "TEAM_SETS\\" + nn(o.TeamSet) + "\\";
        const QString program = team + (o.PlusPlus ? "exe++\\" : "exe\\") + "SWS.EXE";
        const QString gfx = LauncherDir() + "GFX_SETS\\" + nn(o.GfxSet) + "\\";
        const QString sound = LauncherDir() + "SOUND_SETS\\" + nn(o.SoundSet) + "\\";
        const std::string row =
            QString("team %1%2, graphics %3, sound %4")
                .arg(nn(o.TeamSet), o.PlusPlus ? "++" : "", nn(o.GfxSet), nn(o.SoundSet))
                .toStdString();
        const QString g = GameDir(game);
        // The program says which set and patch it is; the tactics block stands in both copies.
        const QByteArray played = Read(g + "SWS.EXE");
        EXPECT_TRUE(played.contains((QString(o.PlusPlus ? "VEZE++" : "VEZE") +
                                     " demo program of team database " + nn(o.TeamSet) + ":")
                                        .toLatin1()))
            << row;
        EXPECT_EQ(played, Read(program)) << row << ": the copy back keeps the set's program";
        EXPECT_EQ(Read(g + "data\\TEAMS.DAT"), Read(team + "data\\TEAMS.DAT")) << row;
        EXPECT_EQ(Read(g + "PITCH.GFX"), Read(gfx + "PITCH.GFX")) << row;
        EXPECT_EQ(Read(g + "GFXSET.TXT"), Read(gfx + "GFXSET.TXT")) << row;
        EXPECT_EQ(Read(g + "hard\\SOUNDSET.TXT"), Read(sound + "hard\\SOUNDSET.TXT")) << row;
        EXPECT_EQ(Read(g + "sfx\\fx\\KICK.RAW"), Read(sound + "sfx\\fx\\KICK.RAW")) << row;
        EXPECT_EQ(Read(g + "sfx\\merrow\\COMMENT.RAW"), Read(sound + "sfx\\merrow\\COMMENT.RAW"))
            << row;
    }

    testsupport::TempDir m_dir;
    QDateTime m_play_time = QDateTime::currentDateTime();
};

TEST_F(VezeDemoPack, EverySetTheListsOfferExistsWithDatesOfItsOwn)
{
    struct Kind
    {
        const char* folder;
        int rows;
        QStringList subfolders;
    };
    const Kind kinds[] = {
        {"TEAM_SETS", 17, {"data", "exe", "exe++"}},
        {"GFX_SETS", 7, {""}},
        {"SOUND_SETS", 10, {"hard", "sfx/fx", "sfx/merrow"}},
    };
    QSet<qint64> dates;
    for (const Kind& kind : kinds)
    {
        for (int row = 1; row <= kind.rows; ++row)
        {
            const QString set = m_dir.Native(
                QString("launcher/%1/%2").arg(kind.folder).arg(row, 2, 10, QChar('0')));
            QSet<qint64> set_dates;
            for (const QString& sub : kind.subfolders)
            {
                const QString folder = set + (sub.isEmpty() ? "" : "/" + sub);
                const QStringList files = platform::fs::ListFiles(folder, "*.*");
                EXPECT_FALSE(files.isEmpty()) << folder.toStdString();
                for (const QString& file : files)
                {
                    set_dates << testsupport::StatSeconds(folder + "/" + file);
                    if (file == "SWS.EXE")
                    {
                        // As long as the tactics patch needs, yet a hole on disk.
                        struct stat st
                        {
                        };
                        ASSERT_EQ(::stat(QFile::encodeName(folder + "/" + file), &st), 0);
                        EXPECT_EQ(st.st_size, launcher::TacticsTargetMinSize);
                        EXPECT_LT(st.st_blocks * 512, 64 * 1024) << folder.toStdString();
                    }
                }
            }
            for (const qint64 date : set_dates)
                EXPECT_FALSE(dates.contains(date)) << set.toStdString() << ": a date of its own";
            dates += set_dates;
        }
    }
    // Each game is installed with the first team set's program, date included.
    for (const char* game : {"alpha", "beta", "gamma"})
    {
        EXPECT_EQ(Read(GameDir(game) + "SWS.EXE"),
                  Read(LauncherDir() + "TEAM_SETS\\01\\exe\\SWS.EXE"))
            << game;
        EXPECT_EQ(testsupport::StatSeconds(m_dir.Native(QString("run/") + game + "/SWS.EXE")),
                  testsupport::StatSeconds(m_dir.Native("launcher/TEAM_SETS/01/exe/SWS.EXE")))
            << game;
    }
}

TEST_F(VezeDemoPack, ChoosingAnotherSetChangesWhatIsInTheGameFolder)
{
    const state::TVezeOptions choices[] = {
        // TeamSet, GfxSet, SoundSet, PlusPlus, Tactics
        {0, 0, 0, 0, 0},  {4, 2, 6, 1, 1},
        {16, 6, 9, 0, 0}, {4, 0, 0, 0, 1}, // the same team set again: the other patch's program
        {0, 0, 0, 0, 0},
    };
    for (const state::TVezeOptions& options : choices)
    {
        Play("alpha", options);
        ExpectSets("alpha", options);
    }
    // Another game after alpha runs the program of the set chosen for it, not alpha's.
    const state::TVezeOptions other = {12, 3, 4, 1, 0};
    Play("beta", other);
    ExpectSets("beta", other);
}

} // namespace
