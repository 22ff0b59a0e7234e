/*
 * Keeps one shared set of tweak options and moves it to and from tweak.ini in the launcher folder
 * as seven numbers, in the field order of TTweakOptions. Reading replaces the whole set at once,
 * and writing puts out whatever the set holds at that moment.
 */
#include "levels/tweak_options.h"

#include "platform/text_file.h"
#include "state/settings_files.h"
#include "state/shared_state.h"

#include <vector>

namespace levels {

TTweakOptions& TweakOptions()
{
    // Created on the first call and the same object from then on, so the options window and Play
    // see each other's changes.
    static TTweakOptions s_options;
    return s_options;
}

QString TweakOptionsPath()
{
    return state::shared().LauncherDir + "tweak.ini";
}

void ReadTweakOptionsFile()
{
    const TTweakOptions d; // the defaults, in the file's order
    const std::vector<int> v = state::ReadOptionFile(
        TweakOptionsPath(), {d.Deco, d.Confuser, d.Spikes, d.Mirroring, d.Kid, d.Guard, d.Potion},
        state::OptionFolder::MustExist);
    // Index i takes the i-th default listed above, so both lists must keep the same field order.
    TweakOptions() = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

void WriteTweakOptionsFile()
{
    const TTweakOptions& o = TweakOptions();
    platform::WriteTextLines(TweakOptionsPath(),
                             {QString::number(o.Deco), QString::number(o.Confuser),
                              QString::number(o.Spikes), QString::number(o.Mirroring),
                              QString::number(o.Kid), QString::number(o.Guard),
                              QString::number(o.Potion)});
}

} // namespace levels
