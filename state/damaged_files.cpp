#include "state/damaged_files.h"

#include "platform/fs.h"
#include "platform/notices.h"

namespace state {

namespace {

// The first free name of path + ".damaged", ".damaged-2", ... beside the file; empty when all
// of the first hundred are taken.
QString FreeDamagedName(const QString& native)
{
    for (int number = 1; number <= 100; ++number)
    {
        const QString candidate =
            native + ".damaged" + (number == 1 ? QString() : "-" + QString::number(number));
        if (!platform::fs::Exists(candidate))
            return candidate;
    }
    return {};
}

} // namespace

QString KeepDamagedFileAside(const QString& path, const platform::EInOutError& error,
                             const QString& instead)
{
    const QString native = platform::fs::Resolve(path);
    const QString kept = FreeDamagedName(native);
    if (kept.isEmpty() || !platform::fs::RenameFile(native, kept))
        throw error;
    platform::notices::Post(error.Message() + "\rThe damaged file was kept as \"" + kept + "\"; " +
                            instead + ".");
    return kept;
}

} // namespace state
