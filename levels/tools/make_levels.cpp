// quorvid_make_levels: writes a level set and room pieces of our own design.
//   quorvid_make_levels [--4d] FILE      a level set (37031 bytes, 37039 with --4d)
//   quorvid_make_levels --pieces FOLDER  levelset.template and the room-piece folders of the
//                                        random tournament (FOLDER is "rand_tourna_new")
#include "levels/demo_levels.h"

#include <QString>

#include <cstdio>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: quorvid_make_levels [--4d] FILE\n"
                         "       quorvid_make_levels --pieces FOLDER\n");
    return 2;
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "quorvid_make_levels: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    bool is_4d = false;
    bool pieces = false;
    QString target;
    for (int i = 1; i < argc; ++i)
    {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--4d"))
            is_4d = true;
        else if (arg == QLatin1String("--pieces"))
            pieces = true;
        else if (arg.startsWith(QLatin1String("--")) || !target.isEmpty())
            return Usage();
        else
            target = arg;
    }
    if (target.isEmpty() || (pieces && is_4d))
        return Usage();

    QString error;
    if (pieces)
        return levels::WriteDemoTournament(target, &error) ? 0 : Fail(error);
    return levels::MakeDemoLevelSet(is_4d).Save(target, &error) ? 0 : Fail(error);
}
