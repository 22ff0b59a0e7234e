#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace launcher {

// The Amiga road's options ("amiga_option.ini") and the preparation of the WinUAE game image: the
// configuration rewrite, the tactics file and the emulator's arguments. No windows here; the
// dialog is TfrmAmiga, the run RunAmigaEmulator (amiga_road.h).

struct TAmigaOptions
{
    int NetplayMode = 0; // 0 single play, 1 client & server, 2 peer to peer
    int TeamSet = 0;
    int GfxSet = 0;
    int Tactics = 0;    // 1 the new standard tactics, else the original
    int Resolution = 0; // file only from here on
    int Filter = 0;
    int StatusBar = 0;
    int Cache = 0;
    int Sound = 0;
};

// Shared with Play (which clears AmigaConfirmed before the dialog) and Quit.
extern TAmigaOptions AmigaOptions;
extern std::uint8_t AmigaConfirmed; // the dialog's Okay sets 1

// LauncherDir + "amiga_option.ini": nine decimal lines in the order of TAmigaOptions. A missing
// file gets the defaults written first. A short or garbled file raises EInOutError and leaves
// AmigaOptions as it was.
void LoadAmigaOptions();
// Writes the nine lines whole; throws EInOutError when that fails.
void SaveAmigaOptions();

// The game image's configuration lines 232 and 233 (counted from 1), replaced whatever they held;
// a shorter file is returned unchanged. The pack's configuration relies on these line numbers.
QStringList RewriteUaeLines(QStringList lines);
// Rewrites W + "Configurations\VEZE_HDF_file.uae" through "VEZE_HDF_file.tmp": the file is
// replaced whole or not at all. Throws EInOutError when it cannot be read or written.
void RewriteUaeConfig(const QString& winuae_dir);

// LauncherDir + "TACTICS\VEZE2-S{s}-T{t}.PACKED" for the options (s, t "1" or "0").
QString AmigaTacticsSource(const TAmigaOptions& options, const QString& launcher_dir);
// Replaces W + "CUSTOM\#GAME_IMAGE\VEZE2." with the chosen tactics file: copied to a temporary
// name and renamed over the old file, and only when the chosen file exists. False (old file kept)
// otherwise.
bool InstallAmigaTactics(const TAmigaOptions& options, const QString& launcher_dir,
                         const QString& winuae_dir);

// The emulator's argument text as WinUAE takes it (leading blanks, lower-cased except the last two
// options), and the same split into separate arguments.
QString AmigaArgumentText(const TAmigaOptions& options);
QStringList AmigaArguments(const TAmigaOptions& options);

// The three set copies into the game image (single play). A copy that fails ends them: the message
// names the set, the file and why, and the emulator must not start.
platform::Result SyncAmigaSets(const TAmigaOptions& options, const QString& winuae_dir);
// Ok when the folders those copies read are there (or the pack has no sets of a kind); otherwise
// the message names the set and the missing folder.
platform::Result CheckAmigaSets(const TAmigaOptions& options, const QString& winuae_dir);

} // namespace launcher
