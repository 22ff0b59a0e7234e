#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace levels {

// What Play hands a Prince of Persia level set to besides DOSBox's own game: the second engine,
// whose converter rewrites the set into its own level file, and the Mac version, whose disk image
// takes the levels before its emulator starts. Both work on the game shared().GameIndex names.

// The converter's two values: x in 0..2, y 0 or 3, drawn after reseeding the program's generator
// from the clock.
struct ConverterValues
{
    int x = 0;
    int y = 0;
};
ConverterValues DrawConverterValues();

// The converter's options after its two files: "0 1 1 0 14", then x and y.
QStringList ConverterOptions(const ConverterValues& values);

// Runs LauncherDir + "pr12\Pr12convP.exe" on the game's "levels.dat", writing PackDir +
// "pop2\prince.dat", and waits for it; its exit code is not looked at. Fails (with the message)
// when the converter could not be started: the second engine would otherwise play whatever level
// file an earlier run left.
platform::Result ConvertLevelsForSecondEngine();

// Whether Play takes the Mac road: a "PoP1" pack (pack_title), and an operating environment whose
// text (from "os.ini") contains "Mac", ignoring case.
bool IsMacEnvironment(const QString& pack_title, const QString& environment_text);

// Copies the game's DOS levels into PackDir + "basilisk\Starterdisk.hfv", then runs PackDir +
// "basilisk\start_with_cd.bat" in that folder and waits for it; the current folder is LauncherDir
// afterwards. Fails (with the message, nothing started) when the levels cannot be written into
// the disk image, and when the emulator could not be started.
platform::Result RunMacEmulator();

} // namespace levels
