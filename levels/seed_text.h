#pragma once

#include <QString>

#include <optional>

namespace levels {

// The seed typed into the randomness dialog: digits only, not empty, at most 2147483647. Leading
// zeros are fine ("0012" is 12). Anything else has no seed, so nothing is changed.
std::optional<int> ParseSeedText(const QString& text);

} // namespace levels
