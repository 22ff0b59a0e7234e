#pragma once

#include <QString>

// Small text and number helpers with the design's exact semantics.
namespace platform {

// Removes characters <= U+0020 at both ends and nothing else (QString::trimmed() would also take
// U+00A0, which Windows-1252 text can hold).
QString TrimBlanksAndControls(const QString& text);

// How much of a line or value read from a file a message quotes: a damaged line can be
// megabytes long, and a message box grows with its text until its OK button is off the screen.
constexpr qsizetype kExcerptLength = 100;

// text as a message quotes it: whole when it has at most max_length characters, else its first
// max_length characters followed by " ..." to show it was cut (a character made of two UTF-16
// units is never split).
QString ExcerptForMessage(const QString& text, qsizetype max_length = kExcerptLength);

// Rounds half to even, as the design's Round does (qRound rounds halves away from zero).
long long RoundHalfEven(double value);

} // namespace platform
