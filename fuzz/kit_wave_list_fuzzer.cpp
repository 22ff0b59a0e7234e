// A wave-list container stream (the items of a TKitWaveList, with and without the offset table):
// read, its samples found as the sound output finds them, saved and read again. Every wave that
// loaded passed the RIFF check.
#include "fuzz/kit_store_fuzz.h"
#include "kit/store/kit_wave_list.h"
#include "kit/store/kit_wave_pcm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadUseSaveReload<TKitWaveList>(
        fuzz::Bytes(data, size), [](const TKitWaveList& list) { return list.Count(); },
        [](TKitWaveList& list) {
            for (int i = 0; i < list.Count(); ++i)
            {
                const TKitWave* wave = list.Item(i)->Wave();
                fuzz::Check(wave->IsEmpty() || wave->Data().startsWith("RIFF"),
                            "a loaded wave is RIFF data");
                WaveFindPcm(wave->Data()); // what the sound output plays
            }
        });
    return 0;
}
