/*
 * Turns pack paths into the arguments an outside program is started with. Each path is resolved to
 * a native path and, when the program is wine with leading arguments, rewritten onto Wine's Z:
 * drive; options follow unchanged.
 */
#include "levels/outside_program.h"

#include "platform/fs.h"

#include <QFileInfo>

namespace levels {

namespace {

// Wine maps the root of the Linux file system to its drive Z:.
QString WineDrivePath(const QString& native)
{
    QString path = native;
    // /opt/pack/levels.dat becomes Z:\opt\pack\levels.dat.
    path.replace(u'/', u'\\');
    return "Z:" + path;
}

bool RunsThroughWine(const platform::process::ResolvedProgram& program)
{
    return !program.leading_args.isEmpty() &&
           QFileInfo(program.program).fileName() == QLatin1String("wine");
}

} // namespace

QStringList ArgumentsFor(const platform::process::ResolvedProgram& program,
                         const QStringList& file_paths, const QStringList& options)
{
    QStringList args;
    for (const QString& path : file_paths)
    {
        const QString native = platform::fs::Resolve(path);
        args << (RunsThroughWine(program) ? WineDrivePath(native) : native);
    }
    return args + options;
}

} // namespace levels
