#pragma once

#include <QString>

namespace levels {

// The seven level tweaks the options window offers, kept in LauncherDir + "tweak.ini" in this
// order, one value a line. Play reads them to fill the tweaker's setup.
struct TTweakOptions
{
    int Deco = 1;
    int Confuser = 1;
    int Spikes = 0; // 0 normal, 1 chaotic (acts only together with Confuser)
    int Mirroring = 0;
    int Kid = 0;
    int Guard = 0;
    int Potion = 0;
};

// The options in use (one instance, shared by the options window and Play).
TTweakOptions& TweakOptions();

QString TweakOptionsPath(); // LauncherDir + "tweak.ini"

// Reads tweak.ini into TweakOptions(); a missing file gets the defaults written first. A short or
// garbled file raises EInOutError and leaves TweakOptions() as it was.
void ReadTweakOptionsFile();
void WriteTweakOptionsFile();

} // namespace levels
