#pragma once

#include <QString>

// Small text and number helpers with the design's exact semantics.
namespace platform {

// Removes characters <= U+0020 at both ends and nothing else (QString::trimmed() would also take
// U+00A0, which Windows-1252 text can hold).
QString TrimBlanksAndControls(const QString& text);

// Rounds half to even, as the design's Round does (qRound rounds halves away from zero).
long long RoundHalfEven(double value);

} // namespace platform
