// The random tournament's template ("rand_tourna_new\levelset.template", a level file of which the
// first 37031 bytes are read), with our own room pieces: a template too short must stop the
// generation with a message naming it; any other must give a level set whose levels 1..13 have
// valid checksums and whose header, levels 0, 14 and 15 and index are the template's.
#include "fuzz/level_checks.h"
#include "levels/demo_levels.h"
#include "levels/random_tourna.h"
#include "platform/random.h"

namespace {

// The tournament's folder with our pieces, written once; the template is the input.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& launcher = TournamentLauncherDir();
    {
        std::ofstream out(launcher.toStdString() + "rand_tourna_new/levelset.template",
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::RandSeed = 7;
    levels::TRandomTourna tourna;
    const levels::TGenerateResult result = tourna.Generate(launcher);
    if (size < static_cast<std::size_t>(levels::LevelFileSize))
    {
        if (result.Ok || !result.Message.contains("levelset.template"))
            fuzz::Fault("a short template was not refused with a message naming it");
        return 0;
    }
    if (!result.Ok)
        fuzz::Fault("the tournament failed on a template: " + result.Message);
    fuzz::CheckTournament(fuzz::ReadWritten(launcher + "rand_tourna_new\\rand_tourna_levels.dat"),
                          QByteArray(reinterpret_cast<const char*>(data), levels::LevelFileSize));
    return 0;
}
