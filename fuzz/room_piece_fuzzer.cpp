// A room piece (".rlv") as the random tournament reads it: the input is the only piece of every
// piece folder, so each level of a generation is built from it, shifted and mirrored as the draws
// fall. A piece the reader cannot take must stop the generation with a message naming it (or the
// level, when its pieces together hold more buttons than a level's door links); a piece
// it takes must give a level set whose levels 1..13 have valid checksums and whose other levels
// are the template's.
#include "fuzz/level_checks.h"
#include "levels/demo_levels.h"
#include "levels/random_tourna.h"
#include "platform/random.h"

#include <QStringList>

namespace {

namespace fs = std::filesystem;

// The tournament's folder: our own template, and in every piece folder one piece, a hard link to
// the input file. Made once; writing the input (in place) changes every piece.
struct Tournament
{
    QString launcher_dir;
    std::string input;
};

const Tournament& MakeTournament()
{
    static const Tournament tournament = [] {
        Tournament made;
        const std::string launcher = fuzz::ScratchRoot() + "/tournament/";
        made.launcher_dir = QString::fromStdString(launcher);
        made.input = fuzz::ScratchRoot() + "/input.rlv";
        std::ofstream(made.input, std::ios::binary | std::ios::trunc).flush();
        QStringList folders;
        for (const levels::TDemoPiece& piece : levels::MakeDemoPieces())
        {
            const QString folder = piece.Path.left(piece.Path.lastIndexOf(u'\\'));
            if (!folders.contains(folder))
                folders << folder;
        }
        for (const QString& folder : folders)
        {
            const fs::path dir = fs::path(launcher) / "rand_tourna_new" /
                                 QString(folder).replace(u'\\', u'/').toStdString();
            fs::create_directories(dir);
            fs::create_hard_link(made.input, dir / "piece.rlv");
        }
        if (!levels::MakeDemoLevelSet().Save(made.launcher_dir +
                                             "rand_tourna_new\\levelset.template"))
            fuzz::Fault("cannot write the template");
        return made;
    }();
    return tournament;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Tournament& tournament = MakeTournament();
    {
        std::ofstream out(tournament.input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::RandSeed = 11;
    levels::TRandomTourna tourna;
    const levels::TGenerateResult result = tourna.Generate(tournament.launcher_dir);
    platform::notices::Take();
    if (!result.Ok)
    {
        // Too many buttons is a refusal of a level's pieces together, which are all this input.
        const bool refused_together = result.Message.contains("door links");
        if (!result.Message.contains("piece.rlv") && !refused_together)
            fuzz::Fault("a piece was refused without naming it: " + result.Message);
        return 0;
    }

    fuzz::CheckTournament(
        fuzz::ReadWritten(tournament.launcher_dir + "rand_tourna_new\\rand_tourna_levels.dat"),
        levels::MakeDemoLevelSet().Bytes());
    return 0;
}
