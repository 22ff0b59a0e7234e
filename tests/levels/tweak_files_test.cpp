/*
 * Tests for TTweak, which copies a level set into a game folder and rewrites it when some option
 * is active. Setup takes a TTweakSetup and records Source, Target and an Active count in
 * SetupRecord; Apply then writes Target using the shared platform::RandSeed and the given mirror
 * options. For a NORMAL set, Setup keeps the folder's levels.dat as levels.org and uses that as
 * the source; a CUSTOM set is read from the custom folder. Each test gets a fresh temporary folder
 * from the fixture, and failures throw platform::EInOutError.
 */
#include "levels/demo_levels.h"
#include "levels/tweak.h"
#include "tests/levels/level_fixture.h"
#include "tests/support/temp_dir.h"

#include "platform/errors.h"
#include "platform/random.h"

#include <gtest/gtest.h>

using namespace levels;

namespace {

// A pack with one level-set game folder and a custom folder.
class TweakFiles : public ::testing::Test
{
protected:
    TTweakSetup NormalSetup() const
    {
        TTweakSetup setup;
        setup.Kind = "NORMAL";
        setup.SetDir = m_dir.WithBackslash() + "run\\p10\\";
        setup.CustomDir = m_dir.WithBackslash() + "custom\\";
        setup.CustomFile = "levels.dat";
        return setup;
    }

    testsupport::TempDir m_dir;
    TTweak m_tweak;
};

} // namespace

TEST_F(TweakFiles, ActiveCountsEveryOptionButSpikes)
{
    struct Case
    {
        const char* name;
        int TTweakSetup::*field;
        int value;
        int active;
    };
    // A pointer to a TTweakSetup member lets one loop set each option in turn on an otherwise
    // default setup.
    const Case cases[] = {
        {"Deco", &TTweakSetup::Deco, 1, 1},           {"Confuser", &TTweakSetup::Confuser, 1, 1},
        {"Mirroring", &TTweakSetup::Mirroring, 1, 1}, {"Kid", &TTweakSetup::Kid, 1, 1},
        {"Guard", &TTweakSetup::Guard, 1, 1},         {"Potion", &TTweakSetup::Potion, 1, 1},
        {"Spikes", &TTweakSetup::Spikes, 1, 0},       {"Deco=2", &TTweakSetup::Deco, 2, 0},
    };
    for (const Case& c : cases)
    {
        TTweakSetup setup;
        setup.Kind = "CUSTOM";
        setup.CustomFile = "a.dat";
        setup.*c.field = c.value;
        m_tweak.Setup(setup);
        // Every option except Spikes counts as 1 when set to 1. Deco set to 2 also leaves Active
        // at 0.
        EXPECT_EQ(m_tweak.SetupRecord().Active, c.active) << c.name;
    }
}

TEST_F(TweakFiles, NormalSetKeepsItsPristineFileOnce)
{
    const QByteArray pristine = MakeDemoLevelSet().Bytes();
    m_dir.Write("run/p10/levels.dat", pristine);
    m_tweak.Setup(NormalSetup());
    EXPECT_EQ(m_dir.Read("run/p10/levels.org"), pristine);
    EXPECT_TRUE(m_tweak.SetupRecord().Source.endsWith("levels.org"));
    EXPECT_TRUE(m_tweak.SetupRecord().Target.endsWith("levels.dat"));

    // A later run starts again from the pristine file, whatever spelling it has on disk.
    testsupport::TempDir other;
    // The pristine copy already exists here as upper-case LEVELS.ORG. Setup keeps its contents and
    // creates no lower-case levels.org beside it.
    other.Write("run/p10/LEVELS.ORG", "old pristine");
    other.Write("run/p10/levels.dat", "tweaked");
    TTweakSetup setup = NormalSetup();
    setup.SetDir = other.WithBackslash() + "run\\p10\\";
    m_tweak.Setup(setup);
    EXPECT_EQ(other.Read("run/p10/LEVELS.ORG"), QByteArray("old pristine"));
    EXPECT_FALSE(other.Exists("run/p10/levels.org"));
}

TEST_F(TweakFiles, InactiveApplyCopiesTheSourceByteForByte)
{
    const QByteArray pristine = MakeDemoLevelSet(true).Bytes();
    m_dir.Write("run/p10/levels.dat", pristine);
    m_tweak.Setup(NormalSetup());
    // This mimics a set left behind by an earlier tweaked run. With no active option, Apply must
    // restore levels.org unchanged.
    m_dir.Write("run/p10/levels.dat", "left by a tweaked run");
    TTweakSetup setup = NormalSetup();
    setup.Spikes = 1; // acts only with the confuser
    m_tweak.Setup(setup);
    m_tweak.Apply(state::TMirrorOptions{});
    EXPECT_EQ(m_dir.Read("run/p10/levels.dat"), pristine);
}

TEST_F(TweakFiles, FailedCopiesAndLoadsRaiseAndLeaveTheTarget)
{
    // No levels.dat to keep as levels.org.
    EXPECT_THROW(m_tweak.Setup(NormalSetup()), platform::EInOutError);

    // The custom file does not exist, yet Setup succeeds; the failure appears only at Apply.
    m_dir.Write("run/p10/levels.dat", "previous set");
    TTweakSetup custom = NormalSetup();
    custom.Kind = "CUSTOM";
    custom.CustomFile = "missing.dat";
    m_tweak.Setup(custom);
    // A try block is used instead of EXPECT_THROW so that the message can be checked for the file
    // name.
    try
    {
        m_tweak.Apply(state::TMirrorOptions{});
        FAIL() << "a missing custom set must not pass as success";
    }
    catch (const platform::EInOutError& error)
    {
        EXPECT_TRUE(error.Message().contains("missing.dat")) << error.Message().toStdString();
    }
    EXPECT_EQ(m_dir.Read("run/p10/levels.dat"), QByteArray("previous set"));

    // Active, but the source is shorter than a level file.
    m_dir.Write("custom/short.dat", MakeDemoLevelSet().Bytes().left(30000));
    custom.CustomFile = "short.dat";
    // Guard makes the setup active, so the short file must be loaded as a level set rather than
    // copied, and the load fails.
    custom.Guard = 1;
    m_tweak.Setup(custom);
    EXPECT_THROW(m_tweak.Apply(state::TMirrorOptions{}), platform::EInOutError);
    EXPECT_EQ(m_dir.Read("run/p10/levels.dat"), QByteArray("previous set"));
}

// A level file keeps its own size through a tweak, whatever its folder's name says; the folder's
// rule (Is4D) decides only for a file of neither size, which is read up to that size.
TEST_F(TweakFiles, ALevelFileKeepsItsOwnSize)
{
    // For example, 37035 bytes with Is4D 0 is neither kept size, so only its first 37031 bytes are
    // read. A 37045-byte file is cut to 37039 or 37031 by Is4D.
    const struct
    {
        int source_size;
        int is_4d;
        int written_size;
    } cases[] = {
        {37039, 0, 37039}, {37031, 1, 37031}, {37035, 0, 37031},
        {37045, 1, 37039}, {37045, 0, 37031},
    };
    for (const auto& c : cases)
    {
        QByteArray source = MakeDemoLevelSet(true).Bytes();
        // Growing the demo set pads it with 0x5A bytes, and shrinking it truncates it.
        source.resize(c.source_size, '\x5A');
        m_dir.Write("run/p10/levels.org", source);
        m_dir.Write("run/p10/levels.dat", "left by the last run");
        TTweakSetup setup = NormalSetup();
        setup.Is4D = c.is_4d;
        // Mirroring makes the tweak active, so the bytes before LevelIndexOffset must change while
        // everything from the index on is copied.
        setup.Mirroring = 1;
        m_tweak.Setup(setup);
        m_tweak.Apply(state::TMirrorOptions{});
        const QByteArray written = m_dir.Read("run/p10/levels.dat");
        const std::string row =
            std::to_string(c.source_size) + " bytes, Is4D " + std::to_string(c.is_4d);
        ASSERT_EQ(written.size(), c.written_size) << row;
        EXPECT_EQ(written.mid(LevelIndexOffset),
                  source.mid(LevelIndexOffset, c.written_size - LevelIndexOffset))
            << row << ": the index and the 4D bytes are carried through";
        EXPECT_NE(written.mid(0, LevelIndexOffset), source.mid(0, LevelIndexOffset)) << row;
    }
}

TEST_F(TweakFiles, CustomFileNameMustStayInTheCustomFolder)
{
    TTweakSetup custom = NormalSetup();
    custom.Kind = "CUSTOM";
    // Names that climb out of the custom folder, a bare "..", and the empty name are all refused
    // at Setup.
    for (const char* name : {"..\\run\\p10\\levels.dat", "../x.dat", "..", ""})
    {
        custom.CustomFile = name;
        EXPECT_THROW(m_tweak.Setup(custom), platform::EInOutError) << name;
    }
}

TEST_F(TweakFiles, ActiveApplyWritesAValidSetAndIsRepeatable)
{
    for (bool is_4d : {false, true})
    {
        const QByteArray source = MakeDemoLevelSet(is_4d).Bytes();
        m_dir.Write("custom/mine.dat", source);
        m_dir.MakeDir("run/p10");
        TTweakSetup setup = NormalSetup();
        setup.Kind = "CUSTOM";
        setup.CustomFile = "mine.dat";
        setup.Is4D = is_4d ? 1 : 0;
        setup.Deco = setup.Confuser = setup.Spikes = setup.Mirroring = 1;
        setup.Kid = setup.Guard = setup.Potion = 1;
        m_tweak.Setup(setup);

        // The same seed twice must give identical output and a different seed different output, so
        // the result depends only on the seed, setup and mirror options.
        platform::RandSeed = 4242;
        m_tweak.Apply(state::TMirrorOptions{});
        const QByteArray first = m_dir.Read("run/p10/levels.dat");
        platform::RandSeed = 4242;
        m_tweak.Apply(state::TMirrorOptions{});
        const QByteArray second = m_dir.Read("run/p10/levels.dat");
        platform::RandSeed = 4243;
        m_tweak.Apply(state::TMirrorOptions{});
        const QByteArray other = m_dir.Read("run/p10/levels.dat");

        ASSERT_EQ(first.size(), source.size());
        EXPECT_EQ(first, second) << "4D " << is_4d;
        EXPECT_NE(first, other) << "4D " << is_4d;
        EXPECT_EQ(levelstest::VerifyLevelSet(first, 0, 15), QStringList()) << "4D " << is_4d;
        // Header, level 0, index and the 4D bytes are carried through.
        const int level1 = TLevelSetImage::ChecksumOffset(1);
        EXPECT_EQ(first.left(level1), source.left(level1));
        EXPECT_EQ(first.mid(LevelIndexOffset), source.mid(LevelIndexOffset));
    }
}

// Tweaked sets from many seeds and option mixes pass the format check written from the public
// facts, and the four rooms of each level still link both ways.
TEST_F(TweakFiles, TweakedSetsAreSoundForManySeeds)
{
    const QByteArray source = MakeDemoLevelSet().Bytes();
    m_dir.Write("custom/mine.dat", source);
    m_dir.MakeDir("run/p10");
    for (std::uint32_t seed = 1; seed <= 24; ++seed)
    {
        TTweakSetup setup = NormalSetup();
        setup.Kind = "CUSTOM";
        setup.CustomFile = "mine.dat";
        // Each option on in some seeds; mirroring in most.
        setup.Deco = seed % 2 == 0 ? 1 : 0;
        setup.Confuser = seed % 3 != 0 ? 1 : 0;
        setup.Spikes = seed % 4 < 2 ? 1 : 0;
        setup.Mirroring = seed % 5 != 0 ? 1 : 0;
        setup.Kid = seed % 2 == 1 ? 1 : 0;
        setup.Guard = seed % 3 == 0 ? 1 : 0;
        setup.Potion = 1;
        // The mirror options come from the seed's three low bits. For example, seed 5 (binary 101)
        // gives {1, 0, 1}.
        const state::TMirrorOptions mirror{static_cast<int>(seed & 1),
                                           static_cast<int>((seed >> 1) & 1),
                                           static_cast<int>((seed >> 2) & 1)};
        m_tweak.Setup(setup);
        // The product wraps modulo 2^32, so each of the 24 runs starts the generator from a
        // different state.
        platform::RandSeed = seed * 2654435761u;
        m_tweak.Apply(mirror);
        const QByteArray set = m_dir.Read("run/p10/levels.dat");
        ASSERT_EQ(set.size(), source.size());
        EXPECT_EQ(levelstest::VerifyLevelSet(set, 0, 15), QStringList()) << "seed " << seed;
        // Every level from 0 to 15 must still have four rooms that link both ways.
        for (int level = 0; level <= 15; ++level)
            EXPECT_EQ(levelstest::VerifyRoomChain(set, level, 4), QStringList())
                << "seed " << seed << " level " << level;
        EXPECT_EQ(set.left(TLevelSetImage::ChecksumOffset(1)),
                  source.left(TLevelSetImage::ChecksumOffset(1)));
        EXPECT_EQ(set.mid(LevelIndexOffset), source.mid(LevelIndexOffset));
    }
}
