/*
 * Matches a file name against one wildcard mask, ignoring case, scanning both strings left to
 * right and backtracking only to the latest star.
 */
#include "platform/wildcard.h"

namespace platform::fs {

namespace {

bool SameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

} // namespace

bool MatchesMask(const QString& name, const QString& mask)
{
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*"))
        return true;
    // Greedy matching with one backtrack point: the last "*" seen and where its run ended.
    qsizetype n = 0;
    qsizetype m = 0;
    qsizetype star = -1;
    qsizetype star_n = 0;
    while (n < name.size())
    {
        if (m < mask.size() && mask[m] == u'*')
        {
            star = m++;
            star_n = n;
        }
        else if (m < mask.size() && (mask[m] == u'?' || SameLetter(mask[m], name[n])))
        {
            ++m;
            ++n;
        }
        else if (star >= 0)
        {
            m = star + 1;
            // On a mismatch the last star takes one more name character and matching resumes after
            // it: for mask "a*c" and name "abxc" the star takes b, then x, and c then matches.
            n = ++star_n;
        }
        else
        {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "ab" matches "ab*".
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

} // namespace platform::fs
