#include "launcher/state/file_routines.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kDemo = QUORVID_BINARY_DIR "/packs/demo";

// Runs Debian's dosbox headless on conf_lines; returns its console output.
QString RunDosBox(const testsupport::TempDir& dir, const QStringList& conf_lines)
{
    dir.WriteLines("test.conf", conf_lines);
    return testsupport::RunHeadlessDosBox("/usr/bin/dosbox", {"-conf", dir.Native("test.conf")},
                                          dir.Path(), dir.Native("home"));
}

TEST(DemoPackDosBox, GameProgramPrintsItsLine)
{
    testsupport::TempDir dir;
    dir.MakeDir("c");
    ASSERT_TRUE(QFile::copy(kDemo + "/run/beta/SWS.EXE", dir.Native("c/SWS.EXE")));
    const QStringList autoexec = {"mount C \"" + dir.Native("c") + "\"",
                                  "C:", "SWS.EXE /f > OUT.TXT", "exit"};
    RunDosBox(dir, testsupport::FixtureDosBoxConf(autoexec));
    EXPECT_EQ(dir.Read("c/OUT.TXT"), "Beta Towers: a demo game of Quorvid. It ends here.\r\n");
}

TEST(DemoPackDosBox, ConfigurationIsAcceptedAsItStands)
{
    testsupport::TempDir dir;
    dir.MakeDir("c");
    QFile conf(kDemo + "/launcher/alpha.conf");
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(conf.readAll()).split("\r\n");
    ASSERT_GE(lines.size(), 76);
    lines = lines.mid(0, 76);
    lines << "mount C \"" + dir.Native("c") + "\""
          << "C:"
          << "config -get render scaler > SCALER.TXT"
          << "config -get cpu cycles > CYCLES.TXT"
          << "exit";
    const QString output = RunDosBox(dir, lines);
    EXPECT_FALSE(output.contains("Unknown", Qt::CaseInsensitive)) << output.toStdString();
    EXPECT_FALSE(output.contains("not a valid", Qt::CaseInsensitive)) << output.toStdString();
    EXPECT_TRUE(dir.Read("c/SCALER.TXT").startsWith("normal2x"));
    EXPECT_TRUE(dir.Read("c/CYCLES.TXT").startsWith("3000"));
}

TEST(DemoPackDosBox, PackScriptRunsDebiansDosBox)
{
    // The launcher starts "dosbox\dosbox.exe"; the resolver runs the native script beside it.
    testsupport::TempDir dir;
    dir.MakeDir("c");
    dir.WriteLines("run_game.conf",
                   testsupport::FixtureDosBoxConf({"mount C \"" + dir.Native("c") + "\"",
                                                   "C:", "echo ran > RAN.TXT", "exit"}));
    testsupport::CurrentDirGuard cwd(dir.Path());
    testsupport::HeadlessDosBox headless(dir.Native("home"));
    const auto result =
        RunAndWait(kDemo + "/dosbox/dosbox.exe", " -conf run_game.conf -noconsole", 1);
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_TRUE(dir.Read("c/RAN.TXT").startsWith("ran"));
}

} // namespace
