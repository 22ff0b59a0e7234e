/*
 * Checks how levels reach other engines. ConvertLevelsForSecondEngine hands the current game's
 * levels to the Pr12convP converter, and ArgumentsFor forms file arguments for a native program or
 * for Wine. IsMacEnvironment picks the Mac road from the pack title and environment, and
 * RunMacEmulator writes levels into the Basilisk disk image before start_with_cd runs.
 * state::shared().GameIndex selects the game whose run folder gives levels.dat. Start failures
 * come back as messages that name the program path that was tried, and the launcher folder is
 * current again after the program step.
 */
#include "levels/demo_levels.h"
#include "levels/engine_transfers.h"
#include "levels/outside_program.h"
#include "platform/fs.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/support/run_tool.h"

#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using testsupport::RunTool;

// A stand-in converter that writes its arguments, one a line, to "converter_args.txt" in the
// launcher folder and copies the level file it was given over the second engine's file.
void WriteRecordingConverter(const poptest::PopPack& pack, int exit_code = 0)
{
    // The script sits in launcher\pr12, so its dirname's parent is the launcher folder. It copies
    // its first argument onto its second and exits with the code it was given.
    pack.Dir().WriteScript("launcher\\pr12\\Pr12convP",
                           "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/../converter_args.txt\"\n"
                           "cp \"$1\" \"$2\"\n"
                           "exit " +
                               QByteArray::number(exit_code) + "\n");
}

TEST(SecondEngine, TheConverterGetsBothLevelFilesTheFixedOptionsAndTwoDrawnValues)
{
    poptest::PopPack pack;
    pack.Dir().MakeDir("pop2");
    WriteRecordingConverter(pack, 3); // its exit code means nothing to the launcher
    // Game index 2 is the pack's p07_ara game, whose levels.dat is the source checked below.
    state::shared().GameIndex = 2;
    QSet<QString> xs;
    QSet<QString> ys;
    for (int run = 0; run < 40; ++run)
    {
        // The converter exits with 3 and the result is still Ok.
        const platform::Result result = levels::ConvertLevelsForSecondEngine();
        ASSERT_TRUE(result.Ok) << result.Message.toStdString();
        const QStringList args = QString::fromLatin1(pack.Read("launcher\\converter_args.txt"))
                                     .split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(args.size(), 9) << args.join(' ').toStdString();
        EXPECT_EQ(args[0], pack.Native("run/p07_ara/levels.dat"));
        EXPECT_EQ(args[1], pack.Native("pop2/prince.dat"));
        // Arguments three to seven are fixed options; only the last two change from run to run.
        EXPECT_EQ(args.mid(2, 5), QStringList({"0", "1", "1", "0", "14"}));
        xs << args[7];
        ys << args[8];
    }
    EXPECT_EQ(pack.Read("pop2\\prince.dat"), pack.Read("run\\p07_ara\\levels.dat"));
    // Forty draws from the clock-seeded generator give every value (a miss is 40 draws of 2/3).
    EXPECT_EQ(xs, QSet<QString>({"0", "1", "2"}));
    // Over the forty runs the first drawn value takes 0, 1 and 2, and the second takes 0 and 3.
    EXPECT_EQ(ys, QSet<QString>({"0", "3"}));
}

TEST(SecondEngine, AConverterThatCannotStartIsReported)
{
    poptest::PopPack pack;
    state::shared().GameIndex = 0;
    const QString converter = pack.Native("launcher/pr12/Pr12convP.exe");
    const QString not_started = "\"" + converter + "\" could not be started: ";
    // With no file at all, the message names the ".exe" path and says no native program sits
    // beside it.
    EXPECT_EQ(levels::ConvertLevelsForSecondEngine().Message,
              not_started + "there is no such file, and there is no native program \"Pr12convP\" "
                            "beside it.");

    // Found by the resolver, but its interpreter is not there.
    pack.Write("launcher\\pr12\\Pr12convP", "#!/nonexistent/sh\n");
    // Marking it executable lets the resolver choose it, so the failure comes from the missing
    // interpreter and not from the lookup.
    QFile::setPermissions(pack.Native("launcher/pr12/Pr12convP"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const platform::Result result = levels::ConvertLevelsForSecondEngine();
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.startsWith(not_started + "the system refused to run the program"))
        << result.Message.toStdString();
}

// A Windows program run through Wine reads its file arguments as Wine's Z: drive names them.
TEST(SecondEngine, FileArgumentsForANativeProgramAndForWine)
{
    const QStringList options = {"0", "14"};
    const platform::process::ResolvedProgram native{"/opt/pack/Pr12convP", {}};
    const platform::process::ResolvedProgram wine{"/usr/bin/wine", {"/opt/pack/Pr12convP.exe"}};
    // A native program gets the path as given, spaces included. For Wine the path is turned into a
    // Z: name with backslashes, while the options pass through unchanged.
    EXPECT_EQ(levels::ArgumentsFor(native, {"/tmp/a b/levels.dat"}, options),
              QStringList({"/tmp/a b/levels.dat", "0", "14"}));
    EXPECT_EQ(levels::ArgumentsFor(wine, {"/tmp/a b/levels.dat"}, options),
              QStringList({"Z:\\tmp\\a b\\levels.dat", "0", "14"}));
}

TEST(MacRoad, AnEnvironmentNamingMacInAPop1Pack)
{
    const struct
    {
        const char* title;
        const char* environment;
        bool mac;
    } cases[] = {
        {"PoP1 Test", "Mac (Basilisk II)", true},    {"PoP1 Test", "MACINTOSH", true},
        {"PoP1 Test", "Apple macOS emulator", true}, {"PoP1 Test", "DOSBox", false},
        {"PoP1 Test", "Second engine", false},       {"PoP1 Test", "", false},
        {"PoP2 Test", "Mac (Basilisk II)", false},   {"VEZE Mac", "Mac", false},
    };
    for (const auto& c : cases)
    {
        // The result is true only for a PoP1 title whose environment holds "mac" in any case. A
        // PoP2 pack, or "Mac" in the title alone, does not count.
        EXPECT_EQ(levels::IsMacEnvironment(QString("PC VEZE-Zelvatine ") + c.title, c.environment),
                  c.mac)
            << c.title << " / " << c.environment;
    }
}

// The Mac road on an HFS volume made by hformat: the levels go into the image, which hls still
// reads afterwards; the emulator runs in the basilisk folder and the launcher folder is current
// again afterwards.
TEST(MacRoad, TheLevelsGoIntoTheDiskImageBeforeTheEmulatorRuns)
{
    // The test is skipped unless every hfsutils tool it calls is installed.
    for (const char* tool : {"hformat", "hmount", "hcopy", "hls", "humount"})
    {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " (hfsutils) is not installed";
    }
    poptest::PopPack pack;
    // Game index 1 takes its levels from run\p06_tourna.
    state::shared().GameIndex = 1;
    const QString basilisk = pack.Native("basilisk");
    pack.Write("basilisk\\Starterdisk.hfv", QByteArray(10 * 1024 * 1024, '\0'));
    pack.Write("basilisk\\readme.txt", "Levels go here.\n");
    int code = 0;
    // A 10 MiB file of zeros is formatted as an HFS volume, and readme.txt is copied in so the
    // listing can be compared later.
    QString out = RunTool("hformat", {"-l", "Starterdisk", "Starterdisk.hfv"}, &code, basilisk);
    ASSERT_EQ(code, 0) << out.toStdString();
    out = RunTool("hcopy", {"-r", "readme.txt", ":"}, &code, basilisk);
    ASSERT_EQ(code, 0) << out.toStdString();
    const QString listing = RunTool("hls", {"-l"}, &code, basilisk);
    ASSERT_TRUE(listing.contains("readme.txt")) << listing.toStdString();
    // humount releases the mounted volume before the launcher opens the image.
    RunTool("humount", {}, &code, basilisk);
    // The script writes its working folder, which shows that the emulator ran in the basilisk
    // folder.
    pack.Dir().WriteScript("basilisk\\start_with_cd", "pwd > ran.txt\n");

    const QByteArray dos = pack.Read("run\\p06_tourna\\levels.dat");
    const platform::Result result = levels::RunMacEmulator();
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(pack.Read("basilisk\\ran.txt").trimmed(), basilisk.toLocal8Bit());
    EXPECT_EQ(platform::fs::CurrentDir(), pack.Native("launcher"));
    const QByteArray image = pack.Read("basilisk\\Starterdisk.hfv");
    EXPECT_EQ(image.size(), 10 * 1024 * 1024);
    // The image keeps its size, and 720 bytes from offset 7 of the DOS level file appear at the
    // fixed offset in the image.
    EXPECT_EQ(image.mid(8740705, 720), dos.mid(7, 720)); // level 0's tiles

    out = RunTool("hmount", {"Starterdisk.hfv"}, &code, basilisk);
    ASSERT_EQ(code, 0) << out.toStdString();
    // The image still mounts and lists the same, so writing the levels left its HFS catalogue
    // intact.
    EXPECT_EQ(RunTool("hls", {"-l"}, &code, basilisk), listing);
    RunTool("humount", {}, &code, basilisk);
}

// Nothing starts when the levels cannot go into the image; an emulator that cannot start is
// reported, with the launcher folder current again.
TEST(MacRoad, FailuresAreReportedAndStartNothing)
{
    poptest::PopPack pack;
    state::shared().GameIndex = 0;
    pack.Dir().WriteScript("basilisk\\start_with_cd", "touch ran.txt\n");
    const QString image = pack.Native("basilisk/Starterdisk.hfv");

    // Without an image the launcher fails with a message naming Starterdisk.hfv.
    platform::Result result = levels::RunMacEmulator();
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.contains("Starterdisk.hfv")) << result.Message.toStdString();

    // An image only 100 bytes past the level offset is refused as too small. Nothing starts, and
    // the current folder is the pack folder as before.
    pack.Write("basilisk\\Starterdisk.hfv", QByteArray(8740705 + 100, '\0'));
    result = levels::RunMacEmulator();
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Message.contains("too small")) << result.Message.toStdString();
    EXPECT_FALSE(pack.Exists("basilisk\\ran.txt"));
    EXPECT_EQ(platform::fs::CurrentDir(), pack.Dir().Path()) << "the folder did not change";

    pack.Write("basilisk\\Starterdisk.hfv", QByteArray(9 * 1024 * 1024, '\0'));
    QFile::remove(pack.Native("basilisk/start_with_cd"));
    result = levels::RunMacEmulator();
    EXPECT_FALSE(result.Ok);
    // A large enough image passes the check, but with the script gone the message names
    // start_with_cd.bat and says no native program sits beside it.
    EXPECT_EQ(result.Message, "\"" + pack.Native("basilisk/start_with_cd.bat") +
                                  "\" could not be started: there is no such file, and there is "
                                  "no native program \"start_with_cd\" beside it.");
    // The launcher folder is current again even though the emulator could not start.
    EXPECT_EQ(platform::fs::CurrentDir(), pack.Native("launcher"));
}

} // namespace
