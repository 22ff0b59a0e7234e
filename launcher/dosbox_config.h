#pragma once

#include "state/shared_state.h"

#include <QString>
#include <QStringList>

namespace launcher {

// The DOSBox configuration writers. A pack ships one configuration per game, laid out so that
// every setting the launcher controls stands on a fixed line number; before a run the writers
// replace those lines from the Setup page and keep every other line. The Patch functions are
// pure line patchers; the Write...File functions read, patch and rewrite the file in the launcher
// folder.
//
// DOSBox on Linux cannot enter long folder names and there are no short names, so the game's own
// folder is mounted as C: (native path) instead of the drive root followed by a "cd".

// Everything the writers read, gathered once from the Setup page and the shared state.
struct DosBoxConfigInput
{
    state::TLauncherSettings Settings;
    QString EffectText; // item Settings.Effect of cmbEffect, as shown
    QString CycleText;  // item Settings.Cycles of cmbCycle ("7000", "max")
    int CheatModeActive = 0;
    state::TCheatSettings CheatSettings;
    bool PrinceSection = false; // the pack title holds "PoP1"
    QString GameFolder;         // G, the folder of the current game under "run\"
    QString LauncherDir;        // pack path ending in "\"; the configuration files live here
    QString GameMountFolder;    // native absolute folder of PackDir + "run\" + G + "\"
    QString Pop2MountFolder;    // native absolute folder of PackDir + "pop2\"
    QString CaptureFolder;      // native absolute folder of PackDir + "launcher\capture\" + G
};

// Line patchers. Line numbers beyond the end of lines are not added; every other line is kept.
QStringList PatchDosBoxConfig(QStringList lines, const DosBoxConfigInput& input);
QStringList PatchPop2DosBoxConfig(QStringList lines, const DosBoxConfigInput& input);
QStringList PatchCdGameDosBoxConfig(QStringList lines, const DosBoxConfigInput& input);

// "machine=VGA" .. "machine=hercules" and the card word "VGA", "EGA", "CGA", "" (Hercules).
QString MachineLine(int graphics_card);
QString CardWord(int graphics_card);
// Line 81 of the generic writer's Prince of Persia section and of the second-engine section.
QString PrinceGameCommand(const DosBoxConfigInput& input);
QString Pop2GameCommand(const DosBoxConfigInput& input);

// Gathers the input from shared() (Settings, cheat mode, pack title, folders of GameIndex) and the
// two item texts of the Setup page. Throws platform::EInOutError when GameIndex names no game.
DosBoxConfigInput DosBoxConfigInputFromShared(const QString& effect_text,
                                              const QString& cycle_text);

// Each makes LauncherDir the current folder (it stays so: Play starts DOSBox there), reads the
// configuration ("<G>.conf", or "pop2.conf" for the second engine), patches it, creates the capture
// folder it names when missing and writes the file whole (the pack's lines in its code page, the
// host folders it wrote in the file system's encoding). Throws platform::EInOutError when the
// folder or file cannot be used; the file is then left as it was.
void WriteDosBoxConfigFile(const DosBoxConfigInput& input);
void WritePop2DosBoxConfigFile(const DosBoxConfigInput& input);
void WriteCdGameDosBoxConfigFile(const DosBoxConfigInput& input);

} // namespace launcher
