#pragma once

#include <QByteArray>
#include <QStringList>

// Helpers for the configuration writer's tests.
namespace testsupport {

// A game configuration as a pack ships it: 83 lines, every setting the launcher controls on its
// fixed line (2 fullscreen, 4 fullresolution, 5 windowresolution, 16 machine, 17 captures,
// 21 frameskip, 22 aspect, 23 scaler, 26 core, 27 cycles, 32 nosound, 74 joysticktype, autoexec
// from 77), line 82 empty and line 83 "exit".
QStringList ShippedDosBoxConfigLines();

// A tiny DOS program (MZ executable) that writes its command tail to "ARGS.TXT" in the current
// DOS folder and exits: it stands in for a game so a test can see what DOSBox started.
QByteArray ArgsRecorderExe();

} // namespace testsupport
