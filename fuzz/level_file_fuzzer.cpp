// A level file ("levels.dat", 37031 bytes; the 4D variant 37039) as the level tools read it: the
// custom list's size test; the level tweaker with every tweak on, from the custom folder into the
// game folder; and the copy of the tweaked levels into the Mac disk image. A file too short must
// end in the tweaker's own error; a level file must come out with its size, header and index kept
// and valid checksums. (The random tournament's template is a level file too: tourna_template.)
#include "fuzz/level_checks.h"
#include "levels/custom_levels.h"
#include "levels/tweak.h"
#include "platform/errors.h"
#include "platform/random.h"

namespace {

void Tweak(const QByteArray& input)
{
    state::SharedState& st = state::shared();
    levels::TTweakSetup setup;
    setup.Kind = "CUSTOM";
    setup.SetDir = st.PackDir + "run\\beta\\";
    setup.CustomDir = st.PackDir + "custom\\";
    setup.CustomFile = "input.dat";
    setup.Deco = setup.Confuser = setup.Spikes = setup.Mirroring = 1;
    setup.Kid = setup.Guard = setup.Potion = 1;
    platform::RandSeed = 7;
    levels::TTweak tweak;
    tweak.Setup(setup);
    try
    {
        tweak.Apply(state::TMirrorOptions{1, 1, 1});
    }
    catch (const platform::EInOutError& error)
    {
        if (input.size() >= levels::LevelFileSize)
            fuzz::Fault("the tweaker refused a level file: " + error.Message());
        return;
    }
    if (input.size() != levels::LevelFileSize && input.size() != levels::LevelFileSize4D)
        return; // read at the folder's size: longer files are cut
    fuzz::CheckLevelFile(fuzz::ReadWritten(tweak.SetupRecord().Target), input, 1, 15, "tweaker");

    // The Mac transfer: the tweaked levels into a disk image (sparse: only its level area counts).
    const std::string image = fuzz::PackRoot() + "/basilisk/Starterdisk.hfv";
    fuzz::WriteScratchFile("basilisk/Starterdisk.hfv", nullptr, 0);
    std::filesystem::resize_file(image, levels::MacLevelsOffset + levels::MacLevelsSize + 100);
    tweak.CopyDosLevelsToMacImage(tweak.SetupRecord().Target,
                                  st.PackDir + "basilisk\\Starterdisk.hfv");
    if (std::filesystem::file_size(image) != levels::MacLevelsOffset + levels::MacLevelsSize + 100)
        fuzz::Fault("the Mac transfer changed the disk image's size");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartScratchPack({"custom", "run/beta", "basilisk"});
    fuzz::WriteScratchFile("custom/input.dat", data, size);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const bool listed = levels::ListCustomLevels().contains("input.dat");
    if (listed != (size == levels::LevelFileSize || size == levels::LevelFileSize4D))
        fuzz::Fault("the custom list's size test is wrong");

    Tweak(input);
    return 0;
}
