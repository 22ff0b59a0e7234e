/*
 * Provides helpers on 8-bit strings and 1-based positions, plus raw reads and writes of characters
 * on a KitStream. Bytes are compared as unsigned char wherever their order matters.
 */
#include "kit/core/kit_string_routines.h"

#include "kit/core/kit_stream.h"
#include "kit/core/kit_strings.h"

bool IsBlank(const std::string& s)
{
    // Only character 32 counts as blank; tabs make the text non-blank.
    return s.find_first_not_of(' ') == std::string::npos;
}

std::string TrimStr(const std::string& s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    // The cast keeps bytes 128 and above, which are letters in Windows-1252, from comparing as
    // negative and being trimmed.
    while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ')
        --end;
    return s.substr(begin, end - begin);
}

int CountChar(const std::string& s, char c)
{
    int count = 0;
    for (char each : s)
        count += each == c ? 1 : 0;
    return count;
}

std::string CutAtLastChar(const std::string& s, char c)
{
    const std::size_t at = s.rfind(c);
    return at == std::string::npos ? s : s.substr(0, at);
}

std::string AddTrailingBackslash(const std::string& s)
{
    // A blank s gets a backslash even when it already ends with one, so "  " becomes "  \".
    if (!IsBlank(s) && s.back() == '\\')
        return s;
    return s + '\\';
}

std::string RemoveTrailingBackslash(const std::string& s)
{
    if (!IsBlank(s) && s.back() == '\\')
        return s.substr(0, s.size() - 1);
    return s;
}

void SplitToStrings(const std::string& s, char separator, KitStrings* list)
{
    // An empty s returns before Clear, so the list keeps its old items.
    if (!list || s.empty())
        return;
    // The update bracket turns the clear and every Add into a single OnChange at EndUpdate.
    list->BeginUpdate();
    list->Clear();
    std::size_t start = 0;
    while (start < s.size())
    {
        const std::size_t at = s.find(separator, start);
        if (at == std::string::npos)
        {
            list->Add(s.substr(start));
            break;
        }
        list->Add(s.substr(start, at - start));
        // "a,,b," gives "a", "", "b": after the final comma start equals the size, and the loop
        // ends without an empty piece.
        start = at + 1;
    }
    list->EndUpdate();
}

int PosFrom(const std::string& sub, const std::string& s, int start)
{
    if (sub.empty() || s.empty() || start < 1 || static_cast<std::size_t>(start) > s.size())
        return 0;
    // For s "abcde" and start 4, only 2 characters remain, so a 3-character sub returns 0 without
    // a search.
    if (sub.size() > s.size() - static_cast<std::size_t>(start - 1))
        return 0;
    const std::size_t at = s.find(sub, static_cast<std::size_t>(start - 1));
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

void WriteStringToStream(const std::string& s, KitStream& stream)
{
    stream.WriteRaw(s.data(), static_cast<qint64>(s.size()));
}

std::string ReadStringFromStream(KitStream& stream, int count)
{
    if (count < 1)
        return std::string();
    // ReadBytes raises EReadError when fewer than count bytes remain.
    const QByteArray bytes = stream.ReadBytes(count);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

const char* StrToPCharOrNil(const std::string& s)
{
    return s.empty() ? nullptr : s.c_str();
}

const char16_t* WideStrToPWideCharOrNil(const QString& s)
{
    return s.isEmpty() ? nullptr : reinterpret_cast<const char16_t*>(s.utf16());
}
