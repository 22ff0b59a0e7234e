/*
 * Runs the level set of the current game through the second engine's converter, or copies it into
 * the Mac disk image and starts the emulator. Both read the game's level file from PackDir +
 * "run\" + its folder and report failure as a Result with the message.
 */
#include "levels/engine_transfers.h"

#include "levels/level_engines.h"
#include "levels/outside_program.h"
#include "platform/current_dir_guard.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/random.h"
#include "state/shared_state.h"

namespace levels {

namespace {

QString GameLevelFile()
{
    const state::SharedState& st = state::shared();
    const QString& folder = st.LIni.GameFolder.at(static_cast<size_t>(st.GameIndex));
    return st.PackDir + "run\\" + folder + "\\levels.dat";
}

} // namespace

ConverterValues DrawConverterValues()
{
    // The generator is reseeded from the clock on each draw.
    platform::Randomize();
    ConverterValues values;
    values.x = platform::Random(3);
    // Half the draws give y = 3, the rest 0.
    values.y = platform::Random(2) == 1 ? 3 : 0;
    return values;
}

QStringList ConverterOptions(const ConverterValues& values)
{
    // For x 2 and y 3 this gives "0 1 1 0 14 2 3".
    return {"0", "1", "1", "0", "14", QString::number(values.x), QString::number(values.y)};
}

platform::Result ConvertLevelsForSecondEngine()
{
    const state::SharedState& st = state::shared();
    const QString converter = st.LauncherDir + "pr12\\Pr12convP.exe";
    // When the converter cannot be found, its message returns before any argument is built.
    const platform::process::ProgramLookup lookup = platform::process::LookUpProgram(converter);
    if (!lookup.program)
        return platform::Result::Failure(lookup.message);
    const QStringList args =
        ArgumentsFor(*lookup.program, {GameLevelFile(), st.PackDir + "pop2\\prince.dat"},
                     ConverterOptions(DrawConverterValues()));
    const platform::process::RunResult run = platform::process::RunAndWait(converter, args);
    // Only a failed start counts; whatever the converter does after starting is success here.
    if (!run.started)
        return platform::Result::Failure(run.message);
    return {};
}

bool IsMacEnvironment(const QString& pack_title, const QString& environment_text)
{
    // Both must hold; "PoP1" is matched with case, "mac" without.
    return pack_title.contains("PoP1") && environment_text.contains("mac", Qt::CaseInsensitive);
}

platform::Result RunMacEmulator()
{
    const state::SharedState& st = state::shared();
    const QString folder = st.PackDir + "basilisk";
    try
    {
        // The levels go into the disk image before the emulator starts; a write error returns here
        // and nothing is run.
        Tweak().CopyDosLevelsToMacImage(GameLevelFile(), folder + "\\Starterdisk.hfv");
    }
    catch (const platform::EInOutError& error)
    {
        return platform::Result::Failure(error.Message());
    }
    const QString emulator = folder + "\\start_with_cd.bat";
    // The guard brings the current folder back to LauncherDir when the function returns, on the
    // failure path as well.
    platform::fs::CurrentDirGuard back(st.LauncherDir);
    // The batch file is run from inside its own folder.
    platform::fs::SetCurrentDir(folder);
    const platform::process::RunResult run = platform::process::RunAndWait(emulator, {});
    if (!run.started)
        return platform::Result::Failure(run.message);
    return {};
}

} // namespace levels
