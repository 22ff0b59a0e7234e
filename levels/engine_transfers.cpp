#include "levels/engine_transfers.h"

#include "levels/level_engines.h"
#include "levels/outside_program.h"
#include "platform/current_dir_guard.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/random.h"
#include "state/pack_title.h"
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
    platform::Randomize();
    ConverterValues values;
    values.x = platform::Random(3);
    values.y = platform::Random(2) == 1 ? 3 : 0;
    return values;
}

QStringList ConverterOptions(const ConverterValues& values)
{
    return {"0", "1", "1", "0", "14", QString::number(values.x), QString::number(values.y)};
}

platform::Result ConvertLevelsForSecondEngine()
{
    const state::SharedState& st = state::shared();
    const QString converter = st.LauncherDir + "pr12\\Pr12convP.exe";
    const auto program = platform::process::ResolveProgram(converter);
    if (!program)
        return platform::Result::Failure(NotStartedMessage(converter));
    const QStringList args =
        ArgumentsFor(*program, {GameLevelFile(), st.PackDir + "pop2\\prince.dat"},
                     ConverterOptions(DrawConverterValues()));
    if (!platform::process::RunAndWait(converter, args).started)
        return platform::Result::Failure(NotStartedMessage(converter));
    return {};
}

bool IsMacEnvironment(const QString& environment_text)
{
    return state::TitleHas(u"PoP1") && environment_text.contains("mac", Qt::CaseInsensitive);
}

platform::Result RunMacEmulator()
{
    const state::SharedState& st = state::shared();
    const QString folder = st.PackDir + "basilisk";
    try
    {
        Tweak().CopyDosLevelsToMacImage(GameLevelFile(), folder + "\\Starterdisk.hfv");
    }
    catch (const platform::EInOutError& error)
    {
        return platform::Result::Failure(error.Message());
    }
    const QString emulator = folder + "\\start_with_cd.bat";
    platform::fs::CurrentDirGuard back(st.LauncherDir);
    platform::fs::SetCurrentDir(folder);
    if (!platform::process::RunAndWait(emulator, {}).started)
        return platform::Result::Failure(NotStartedMessage(emulator));
    return {};
}

} // namespace levels
