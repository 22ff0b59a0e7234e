// A level file ("levels.dat", 37031 bytes; the 4D variant 37039) as the level tools read it: the
// custom list's size test; the level tweaker with every tweak on, from the custom folder into the
// game folder; the copy of its levels into the Mac disk image; and the random tournament, which
// takes it as its template. A file of another size must end in the tools' own refusal; a level
// file must come out of every tool with its header and index kept and valid checksums.
#include "fuzz/program_files.h"
#include "levels/custom_levels.h"
#include "levels/demo_levels.h"
#include "levels/level_set_image.h"
#include "levels/random_tourna.h"
#include "levels/tweak.h"
#include "platform/errors.h"
#include "platform/random.h"

#include <cstring>

namespace {

// The tournament's pieces, written once; the template is the input.
const QString& TournamentLauncherDir()
{
    static const QString dir = [] {
        const QString launcher = QString::fromStdString(fuzz::ScratchRoot()) + "/tournament/";
        QString error;
        if (!levels::WriteDemoTournament(launcher + "rand_tourna_new", &error))
            fuzz::Fault(error);
        return launcher;
    }();
    return dir;
}

QByteArray ReadBack(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::fs::ReadFile(path);
    if (!bytes)
        fuzz::Fault("a level file the tools wrote cannot be read: " + path);
    return *bytes;
}

// What the tools must leave: the size, header and index of the file they read, and a valid
// checksum for every level they changed.
void CheckLevelFile(const QByteArray& out, const QByteArray& in, int first, int last,
                    const char* tool)
{
    if (out.size() != in.size())
        fuzz::Fault(
            QString("%1: %2 bytes written for %3 read").arg(tool).arg(out.size()).arg(in.size()));
    if (out.left(levels::LevelHeaderSize) != in.left(levels::LevelHeaderSize) ||
        out.mid(levels::LevelIndexOffset) != in.mid(levels::LevelIndexOffset))
        fuzz::Fault(QString("%1: the header or the index changed").arg(tool));
    levels::TLevelSetImage image;
    if (!image.Assign(out))
        fuzz::Fault(QString("%1: the file written is no level file").arg(tool));
    for (int level = first; level <= last; ++level)
    {
        if (!image.ChecksumValid(level))
            fuzz::Fault(QString("%1: level %2 has a wrong checksum").arg(tool).arg(level));
    }
}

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
    CheckLevelFile(ReadBack(tweak.SetupRecord().Target), input, 1, 15, "tweaker");

    // The Mac transfer: the tweaked levels into a disk image (sparse: only its level area counts).
    const std::string image = fuzz::PackRoot() + "/basilisk/Starterdisk.hfv";
    fuzz::WriteScratchFile("basilisk/Starterdisk.hfv", nullptr, 0);
    std::filesystem::resize_file(image, levels::MacLevelsOffset + levels::MacLevelsSize + 100);
    tweak.CopyDosLevelsToMacImage(tweak.SetupRecord().Target,
                                  st.PackDir + "basilisk\\Starterdisk.hfv");
    if (std::filesystem::file_size(image) != levels::MacLevelsOffset + levels::MacLevelsSize + 100)
        fuzz::Fault("the Mac transfer changed the disk image's size");
}

void Tournament(const std::uint8_t* data, std::size_t size)
{
    const QString launcher = TournamentLauncherDir();
    const std::string template_path = launcher.toStdString() + "rand_tourna_new/levelset.template";
    {
        std::ofstream out(template_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::RandSeed = 7;
    levels::TRandomTourna tourna;
    const levels::TGenerateResult result = tourna.Generate(launcher);
    if (size < static_cast<std::size_t>(levels::LevelFileSize))
    {
        if (result.Ok || result.Message.isEmpty())
            fuzz::Fault("a short template was not refused with a message");
        return;
    }
    if (!result.Ok)
        fuzz::Fault("the tournament failed on a template: " + result.Message);
    const QByteArray in(reinterpret_cast<const char*>(data), levels::LevelFileSize);
    const QByteArray out = ReadBack(launcher + "rand_tourna_new\\rand_tourna_levels.dat");
    CheckLevelFile(out, in, 1, 13, "tournament");
    // Levels 0, 14 and 15 are the template's.
    const int first_body = levels::TLevelSetImage::BodyOffset(1) - 1;
    const int last_bodies = levels::TLevelSetImage::ChecksumOffset(14);
    if (out.left(first_body) != in.left(first_body) || out.mid(last_bodies) != in.mid(last_bodies))
        fuzz::Fault("the tournament changed a level it does not make");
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
    Tournament(data, size);
    return 0;
}
