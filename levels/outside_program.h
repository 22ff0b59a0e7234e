#pragma once

#include "platform/process.h"

#include <QString>
#include <QStringList>

namespace levels {

// The level tools' outside programs (the second engine's converter, the Mac emulator, the
// certificate converter): Windows programs of the pack, started through the program resolver.

// The arguments of program: file_paths (pack paths) first, each in the form program reads it (a
// native path, or for a Windows program run through Wine the same file on Wine's "Z:" drive),
// then options as they are.
QStringList ArgumentsFor(const platform::process::ResolvedProgram& program,
                         const QStringList& file_paths, const QStringList& options);

} // namespace levels
