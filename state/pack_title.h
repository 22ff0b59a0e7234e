#pragma once

#include <QStringView>

namespace state {

// Pack-specific behaviour is chosen by fixed words in the pack title, tested case-sensitively
// anywhere in shared().LIni.PackTitle ("VEZE", "PoP1", "PoP2", "One Must Fall 2097", ...).
bool TitleHas(QStringView word);

// True for the fixed-screen pack: "launcher\fixed_screen.ini" exists and the title contains the
// word on its line 1.
bool IsFixedScreenPack();

} // namespace state
