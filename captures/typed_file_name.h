#pragma once

#include <QString>

namespace captures {

// Whether a name the user typed for a replay or video is a plain file name that stays in its
// folder: not empty, no "\", "/" or ":", no control character, and not starting with "." (that
// excludes "." and "..", and the hidden files the lists never show).
bool IsPlainFileName(const QString& name);

// Whether two pack paths name the same file once resolved (names differing only in letter case,
// Windows' trailing dots and blanks, links): a copy from one onto the other would copy a file
// onto itself.
bool NamesSameFile(const QString& a, const QString& b);

// ASCII upper- and lower-casing (other letters stay as they are), as the pages compare names.
QString AsciiUpperCase(const QString& text);
QString AsciiLowerCase(const QString& text);

} // namespace captures
