/*
 * Trims, excerpts and rounds by fixed rules that use no locale, no Unicode whitespace table and no
 * floating-point rounding mode.
 */
#include "platform/text.h"

#include <cmath>
#include <limits>

namespace platform {

QString TrimBlanksAndControls(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= 0x20)
        ++start;
    while (end > start && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}

QString ExcerptForMessage(const QString& text, qsizetype max_length)
{
    if (text.size() <= max_length)
        return text;
    qsizetype kept = max_length;
    // Ending on a high surrogate would split a pair, so the cut moves one unit back and the
    // excerpt holds max_length - 1 units.
    if (kept > 0 && text[kept - 1].isHighSurrogate())
        --kept;
    return text.left(kept) + QLatin1String(" ...");
}

long long RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    double rounded = lower;
    // An exact half goes up only from an odd floor: 2.5 has floor 2 and stays 2, 3.5 becomes 4,
    // and -2.5 has floor -3 and becomes -2. An infinity gives a NaN fraction and saturates below.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    // Values beyond the 64-bit range saturate instead of being undefined.
    if (rounded >= 9223372036854775808.0)
        return std::numeric_limits<long long>::max();
    if (rounded < -9223372036854775808.0)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(rounded);
}

} // namespace platform
