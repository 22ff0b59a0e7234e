#pragma once

#include <QString>

namespace levels {

// What Play hands the level tweaker: the level set to prepare and the seven tweak options
// ("tweak.ini" lines 1..7). Active, Source and Target are computed by TTweak::Setup.
struct TTweakSetup
{
    QString Kind;        // "NORMAL": a level set of the pack; anything else: the custom slot
    int Is4D = 0;        // 1: the 37039-byte level file, for a Source of neither level size
    QString LauncherDir; // carried, not used by the tweaker
    QString SetDir;      // PackDir + "run\" + game folder + "\"
    QString CustomDir;   // PackDir + "custom\"
    QString CustomFile;  // the chosen custom level file, else "levels.dat"
    int Deco = 0;
    int Confuser = 0;
    int Spikes = 0; // 0 normal, 1 chaotic (acts only with Confuser)
    int Mirroring = 0;
    int Kid = 0;
    int Guard = 0;
    int Potion = 0;
    int Active = 0;
    QString Source;
    QString Target;
};

} // namespace levels
