#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace state {

// What every window of the launcher shares, with the names the launcher's windows and files use.
// One instance, reachable as shared(); tests reset it with ResetSharedState().

// The current folder split the way the DOSBox mount lines once needed it.
struct TDOSPath
{
    QString DriveLetter;
    QString Drive;
    QString DriveRoot;
    QString SubPath;
    QString FullPath;
};

// The pack definition ("launcher\launcher_p.ini" and the installed version).
struct TLIni
{
    QString PackTitle;
    QString PackDir;
    int GameCount = 0;
    std::vector<QString> GameFolder;
    std::vector<QString> GameName;
    int DefaultCycles = 0;
    TDOSPath DosPath;
};

// The Setup page's values ("launcher_p.dat" holds them with GameIndex).
struct TLauncherSettings
{
    int ScreenSize = 0;
    int WideScreen = 0;
    int Effect = 0;
    int Cycles = 0;
    int FrameSkip = 0;
    int DSound = 0;
    int Sound = 0;
    int DIntro = 0;
    int Status = 0;
    int EnvironmentIndex = 0;
    int GraphicsCard = 0; // 0 VGA, 1 EGA, 2 CGA, 3 Hercules
};

struct TMirrorOptions
{
    int Level4 = 1;
    int Level8 = 1;
    int Level12 = 1;
};

struct TOmfOptions
{
    int TurnOffIntro = 0;
    int NewMusic = 0;
    int AdvancedMenu = 1;
};

struct TVezeOptions
{
    int TeamSet = 0;
    int GfxSet = 0;
    int SoundSet = 0;
    int PlusPlus = 0;
    int Tactics = 0;
};

struct TRandomOptions
{
    int Randomize = 1; // 1: a new seed every run, 0: the fixed Seed
    int Seed = 1;
};

// The game's save file: four unsigned 16-bit little-endian values.
struct TSaveRecord
{
    std::uint16_t RemainingMinutes = 0;
    std::uint16_t RemainingTicks = 0; // 12 per second
    std::uint16_t Level = 0;
    std::uint16_t Energy = 0;
};

struct TCheatSettings
{
    std::uint8_t Enabled = 0;
    int Level = 0;
};

struct SharedState
{
    // Folder roots, each ending in "\".
    QString RootDir;
    QString LauncherDir;
    QString PackDir;
    QString DosBoxDir;

    TLIni LIni;
    TLauncherSettings Settings;
    int GameIndex = 0;

    // Msg[1..51]; entry 0 is unused.
    std::array<QString, 52> Msg;

    // The dialog protocol: callers preset DialogResult to "CANCEL" before a modal dialog.
    QString DialogResult;
    int DialogIndex = -1;
    int DialogValue1 = 0;
    int DialogValue2 = 0;
    int DialogValue3 = 0;
    int DialogValue4 = 0;
    int DialogValue5 = 0;

    int WindowsMajorVersion = 0;
    int ResamplerIndex = 6;
    int BlinkPhase = 0;
    QString LanguageName;
    int ReplayMode = 0;
    QStringList CommandLine; // the arguments after the program name

    TMirrorOptions MirrorOptions;
    TOmfOptions OmfOptions;
    TVezeOptions VezeOptions;
    TRandomOptions RandomOptions;

    int RunCount = 0;
    qint64 PlayTimeSeconds = 0;

    TSaveRecord SaveRecord;
    int SaveFileFound = 0;
    QString SaveFilePath;
    QString HallOfFamePath;

    int CheatModeActive = 0;
    TCheatSettings CheatSettings;
    QString CustomLevelName;
};

SharedState& shared();
void ResetSharedState();

} // namespace state
