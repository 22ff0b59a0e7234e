#pragma once

#include <QString>

#include <string>

class KitStrings;
class KitStream;

// The kit's string routines on 8-bit text (Windows-1252 bytes). Positions are 1-based where the
// kit counts them so.

// Empty or only blanks (character 32).
bool IsBlank(const std::string& s);
// Blanks and control characters (everything up to 32) removed at both ends.
std::string TrimStr(const std::string& s);
int CountChar(const std::string& s, char c);
// The text before the last c; s itself when c does not occur.
std::string CutAtLastChar(const std::string& s, char c);
// Appends "\" unless s is non-blank and already ends with it (a blank s gets one).
std::string AddTrailingBackslash(const std::string& s);
// Removes one final "\" of a non-blank s.
std::string RemoveTrailingBackslash(const std::string& s);
// Clears list and adds the pieces between separators in order: consecutive separators give
// empty pieces, a final separator no empty piece. Nothing happens when list is missing or s is
// empty.
void SplitToStrings(const std::string& s, char separator, KitStrings* list);
// 1-based position of sub in s searching from start; 0 when absent, when either text is empty,
// when start lies outside s or when sub does not fit.
int PosFrom(const std::string& sub, const std::string& s, int start);
// The characters of s, without length or terminator.
void WriteStringToStream(const std::string& s, KitStream& stream);
// Exactly count characters (EReadError when the stream has fewer); a count below 1 reads none.
std::string ReadStringFromStream(KitStream& stream, int count);
// A pointer to the characters, or nullptr for the empty text; valid as long as s is.
const char* StrToPCharOrNil(const std::string& s);
const char16_t* WideStrToPWideCharOrNil(const QString& s);
