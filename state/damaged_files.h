#pragma once

#include "platform/errors.h"

#include <QString>

namespace state {

// A settings or option file that has defaults and cannot be read is not the end of the program:
// it is kept aside under a new name, the user is told that name, and the defaults take its place.

// Renames path to path + ".damaged" (or ".damaged-2", ".damaged-3", ... when that name is taken)
// and posts a notice for the user: why the file could not be read (error), the name it was kept
// under, and what is used instead ("the launcher starts with the default settings"). Returns the
// new name. Rethrows error when the file cannot be moved: it is then left as it was.
QString KeepDamagedFileAside(const QString& path, const platform::EInOutError& error,
                             const QString& instead);

} // namespace state
