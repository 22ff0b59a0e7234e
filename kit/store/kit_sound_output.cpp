/*
 * Holds the kit's sound output in a guarded static pointer, so a destroyed output reads back as
 * null and stopping then does nothing.
 */
#include "kit/store/kit_sound_output.h"

#include <QPointer>

namespace {

QPointer<SoundOutput>& Output()
{
    static QPointer<SoundOutput> s_output;
    return s_output;
}

} // namespace

void SetKitSoundOutput(SoundOutput* output)
{
    Output() = output;
}

SoundOutput* KitSoundOutput()
{
    return Output().data();
}

void KitStopSound()
{
    if (SoundOutput* output = KitSoundOutput())
        output->Stop();
}
