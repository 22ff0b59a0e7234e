/*
 * Writes a small pack to disk for tests and loads it into the shared state. The FixturePack
 * constructor lays out the definition, version, settings, run folders and per-game configurations
 * in its TempDir as FixturePackOptions asks. It uses FixtureDefinition and FixtureDosBoxConf for
 * the longer files. LoadIntoSharedState then reads the pack back through the state layer and needs
 * the current folder to be Root(). Relative paths are written with backslashes and passed to
 * TempDir.
 */
#include "tests/support/fixture_pack.h"

#include "state/messages.h"
#include "state/pack_definition.h"
#include "state/shared_state.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testsupport {

// The counting comments give the 1-based positions that callers look settings up by. Adding or
// removing an entry shifts every later setting and the start of [autoexec].
QStringList FixtureDosBoxConf(const QStringList& autoexec)
{
    // A compact layout without comments or blank lines; Debian's dosbox 0.74 reads it.
    QStringList lines = {
        "[sdl]",                     // 1
        "fullscreen=false",          // 2
        "fulldouble=false",          // 3
        "fullresolution=original",   // 4
        "windowresolution=original", // 5
        "output=surface",            // 6
        "autolock=true",             // 7
        "sensitivity=100",           // 8
        "waitonerror=true",          // 9
        "priority=higher,normal",    // 10
        "mapperfile=mapper.txt",     // 11
        "usescancodes=true",         // 12
        "[dosbox]",                  // 13
        "language=",                 // 14
        "memsize=16",                // 15
        "machine=svga_s3",           // 16
        "captures=capture",          // 17
        "[dos]",                     // 18
        "xms=true",                  // 19
        "[render]",                  // 20
        "frameskip=0",               // 21
        "aspect=false",              // 22
        "scaler=normal2x",           // 23
        "[cpu]",                     // 24
        "cputype=auto",              // 25
        "core=normal",               // 26
        "cycles=3000",               // 27
        "cycleup=500",               // 28
        "cycledown=20",              // 29
        "[mixer]",                   // 30
        "rate=22050",                // 31
        "nosound=false",             // 32
        "blocksize=2048",            // 33
        "prebuffer=10",              // 34
        "[midi]",                    // 35
        "mpu401=intelligent",        // 36
        "mididevice=default",        // 37
        "midiconfig=",               // 38
        "[sblaster]",                // 39
        "sbtype=sb16",               // 40
        "sbbase=220",                // 41
        "irq=7",                     // 42
        "dma=1",                     // 43
        "hdma=5",                    // 44
        "sbmixer=true",              // 45
        "oplmode=auto",              // 46
        "oplrate=22050",             // 47
        "[gus]",                     // 48
        "gus=false",                 // 49
        "gusrate=22050",             // 50
        "gusbase=240",               // 51
        "gusirq=5",                  // 52
        "gusdma=3",                  // 53
        "ultradir=C:\\ULTRASND",     // 54
        "[speaker]",                 // 55
        "pcspeaker=true",            // 56
        "pcrate=22050",              // 57
        "tandy=auto",                // 58
        "tandyrate=22050",           // 59
        "disney=true",               // 60
        "[serial]",                  // 61
        "serial1=dummy",             // 62
        "serial2=dummy",             // 63
        "serial3=disabled",          // 64
        "serial4=disabled",          // 65
        "[dos]",                     // 66
        "ems=true",                  // 67
        "umb=true",                  // 68
        "keyboardlayout=auto",       // 69
        "[ipx]",                     // 70
        "ipx=false",                 // 71
        "[joystick]",                // 72
        "timed=true",                // 73
        "joysticktype=auto",         // 74
        "autofire=false",            // 75
        "[autoexec]",                // 76
    };
    // Without given commands, seven default lines follow [autoexec] at positions 77 to 83: six
    // remark placeholders and a final exit.
    if (autoexec.isEmpty())
    {
        lines << "rem C: drive, written before each run" // 77
              << "rem D: drive, written before each run" // 78
              << "rem change to C:, written before each run"
              << "rem"
              << "rem"
              << "rem the game, written before each run" // 82
              << "exit";
    }
    else
    {
        // Given commands replace the defaults entirely and start at position 77; no exit is added
        // to them.
        lines << autoexec;
    }
    return lines;
}

// Layout: two header lines, the game count, all names, all folders in the same order, then
// default_cycles. For games A/a and B/b that is eight lines: header, header, 2, A, B, a, b,
// cycles.
QStringList FixtureDefinition(const std::vector<FixtureGame>& games, int default_cycles)
{
    QStringList lines = {"Fixture pack", "launcher definition",
                         QString::number(static_cast<int>(games.size()))};
    for (const FixtureGame& game : games)
        lines << game.name;
    for (const FixtureGame& game : games)
        lines << game.folder;
    lines << QString::number(default_cycles);
    return lines;
}

FixturePack::FixturePack(FixturePackOptions options) : m_options(std::move(options))
{
    const FixturePackOptions& o = m_options;
    // The definition and the version file can be left out to test packs that lack them. os.ini,
    // oe.ini and exec.ini are always written.
    if (o.with_definition)
        m_dir.WriteLines("launcher\\launcher_p.ini", FixtureDefinition(o.games, o.default_cycles));
    if (o.with_version)
        m_dir.WriteLines("updater\\current_ver_2.ini", {o.version});
    // The count comes first and the entries follow, so the two default environments make three
    // lines starting with 2.
    m_dir.WriteLines("launcher\\os.ini",
                     QStringList{QString::number(o.operating_environments.size())} +
                         o.operating_environments);
    m_dir.WriteLines("launcher\\oe.ini", {o.language});
    m_dir.WriteLines("launcher\\exec.ini", {o.exec_line});
    for (const FixtureGame& game : o.games)
    {
        // Each game's run folder is created even when its configuration file is left out.
        m_dir.MakeDir("run\\" + game.folder);
        if (o.with_conf_files)
            m_dir.WriteLines("launcher\\" + game.folder + ".conf", FixtureDosBoxConf());
    }
    if (o.with_dosbox)
    {
        // The launcher checks for "dosbox.exe"; the program resolver runs the native script.
        m_dir.Write("dosbox\\dosbox.exe", "placeholder\r\n");
        // The script passes all its arguments on with exec, so the process started is
        // /usr/bin/dosbox itself rather than a shell waiting on it.
        m_dir.Write("dosbox\\dosbox", "#!/bin/sh\nexec /usr/bin/dosbox \"$@\"\n");
        // The script gets read and execute rights for owner, group and others; without the execute
        // bit it could not be started.
        QFile::setPermissions(m_dir.Native("dosbox\\dosbox"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther);
    }
}

void FixturePack::LoadIntoSharedState() const
{
    // The order matters. The shared state is reset first so nothing from an earlier pack remains,
    // and the message table and folder roots are in place before the definition is read.
    state::ResetSharedState();
    state::LoadMessageTable();
    state::SetFolderRoots();
    const platform::Result result = state::ReadPackDefinition();
    // A failed ASSERT here returns from this function only; the calling test carries on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
}

} // namespace testsupport
