/*
 * Parses seed text digit by digit, returning nullopt for empty text, any non-digit, or a value
 * above the int maximum.
 */
#include "levels/seed_text.h"

#include <limits>

namespace levels {

std::optional<int> ParseSeedText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace levels
