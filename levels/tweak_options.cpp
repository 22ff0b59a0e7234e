#include "levels/tweak_options.h"

#include "launcher/state/shared_state.h"
#include "platform/fs.h"
#include "platform/text_file.h"

TTweakOptions& TweakOptions()
{
    static TTweakOptions s_options;
    return s_options;
}

QString TweakOptionsPath()
{
    return shared().LauncherDir + "tweak.ini";
}

void ReadTweakOptionsFile()
{
    const QString path = TweakOptionsPath();
    if (!platform::fs::FileExists(path))
    {
        TweakOptions() = TTweakOptions{};
        WriteTweakOptionsFile();
    }
    platform::TextFileReader reader(path);
    TTweakOptions read;
    read.Deco = reader.ReadInt();
    read.Confuser = reader.ReadInt();
    read.Spikes = reader.ReadInt();
    read.Mirroring = reader.ReadInt();
    read.Kid = reader.ReadInt();
    read.Guard = reader.ReadInt();
    read.Potion = reader.ReadInt();
    TweakOptions() = read;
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
