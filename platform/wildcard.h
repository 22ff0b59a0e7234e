#pragma once

#include <QString>

namespace platform::fs {

// Whether a file name matches one Windows file mask ("*.png", "LEVEL?.DAT"), ignoring case:
// "*" matches any run of characters, "?" exactly one, and "*.*" and "*" match every name.
bool MatchesMask(const QString& name, const QString& mask);

} // namespace platform::fs
