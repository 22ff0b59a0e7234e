#pragma once

#include <QStringList>

namespace state {

// The album's kernel index from the command line: "/resampler N" as the first two arguments
// (exact, case-sensitive), N an integer 0..13 (the album's kernel list); otherwise 6.
int ResamplerIndexFromArgs(const QStringList& args);

} // namespace state
