#pragma once

#include "tests/support/temp_dir.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

// One game of a fixture pack: its display name and its folder under "run\".
struct FixtureGame
{
    QString name;
    QString folder;
};

// What a fixture pack holds. The defaults make a valid three-game pack.
struct FixturePackOptions
{
    // Line 1 of "updater\current_ver_2.ini"; the pack title is "PC VEZE-Zelvatine " + version, so
    // put the title words a test needs here ("PoP1 Test", "PoP2 Test", "One Must Fall 2097").
    QString version = "Test 1.0";
    std::vector<FixtureGame> games = {{"Alpha", "alpha"}, {"Beta", "beta"}, {"Gamma", "gamma"}};
    int default_cycles = 6;
    QStringList operating_environments = {"DOSBox", "WinUAE (Amiga)"}; // "os.ini"
    QString language = "English";                                      // "oe.ini"
    QString exec_line = "0";                                           // "exec.ini"
    bool with_definition = true;                                       // "launcher\launcher_p.ini"
    bool with_version = true;    // "updater\current_ver_2.ini"
    bool with_dosbox = true;     // "dosbox\dosbox.exe" placeholder + native "dosbox" script
    bool with_conf_files = true; // "launcher\<folder>.conf" for every game
};

// A minimal valid pack laid out in a temporary folder, removed when the object goes:
//   launcher\launcher_p.ini, os.ini, oe.ini, exec.ini, <folder>.conf per game,
//   updater\current_ver_2.ini, dosbox\dosbox.exe (placeholder) + dosbox (runs /usr/bin/dosbox),
//   run\<folder>\ per game.
// Text files are CR LF. Files can be added or overwritten through Dir() ("launcher\x.ini").
//
// Typical use:
//   testsupport::FixturePack pack({.version = "PoP1 Test"});
//   testsupport::CurrentDirGuard cwd(pack.Root());
//   pack.LoadIntoSharedState();  // roots + pack definition, as start-up does
class FixturePack
{
public:
    explicit FixturePack(FixturePackOptions options = {});

    const TempDir& Dir() const { return m_dir; }
    const FixturePackOptions& Options() const { return m_options; }
    QString Root() const { return m_dir.Path(); } // native, no trailing separator
    QString Native(const QString& rel) const { return m_dir.Native(rel); }

    // Resets shared(), loads the message table, sets the folder roots from the current folder
    // (enter Root() first) and reads the pack definition; fails the test when it does not read.
    void LoadIntoSharedState() const;

private:
    FixturePackOptions m_options;
    TempDir m_dir;
};

// The lines of a DOSBox configuration in the pack layout: every setting the launcher rewrites
// stands on its line (2 fullscreen, 4 fullresolution, 5 windowresolution, 16 machine, 17 captures,
// 21 frameskip, 22 aspect, 23 scaler, 26 core, 27 cycles, 32 nosound, 74 joysticktype), line 76 is
// "[autoexec]" and the commands follow from line 77. autoexec replaces the default commands.
QStringList FixtureDosBoxConf(const QStringList& autoexec = {});

// The pack definition lines for games (launcher_p.ini).
QStringList FixtureDefinition(const std::vector<FixtureGame>& games, int default_cycles);

} // namespace testsupport
