/*
 * Codes settings values in three layers: a key-stream XOR that keeps the length, a 6-bit text
 * coding that makes any bytes printable, and an escaping of the bytes an ini or registry line
 * would lose. Each encoder has a decoder that undoes it.
 */
#include "kit/core/kit_ini_coding.h"

namespace {

constexpr std::uint32_t kMultiplier = 69566;
constexpr std::uint32_t kIncrement = 6230; // decimal: the value has always been 6230
constexpr char kEscape = 0x7F;

// Both directions advance the key from the coded byte. The decoder reads coded bytes, so it
// follows the same key sequence as the encoder.
std::uint16_t NextKey(std::uint8_t coded, std::uint16_t key)
{
    // Unsigned 32-bit arithmetic wraps; only the low 16 bits are kept.
    return static_cast<std::uint16_t>((coded + static_cast<std::uint32_t>(key)) * kMultiplier +
                                      kIncrement);
}

bool NeedsEscape(char c)
{
    // What ini readers trim or take apart: controls and blanks (Python also trims the no-break
    // space 0xA0), and the quotes Windows strips from both ends.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || c == '"' || c == '\'' || c == kEscape || byte == 0xA0;
}

} // namespace

std::string EncodeKeyString(const std::string& s, std::uint16_t key)
{
    std::string out(s.size(), '\0');
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        // Example: key 0x1234 and 'A' (0x41) give 0x41 ^ 0x12 = 0x53. The next key is then (0x53 +
        // 0x1234) * 69566 + 6230 mod 65536 = 0xC188.
        const auto coded = static_cast<std::uint8_t>(static_cast<std::uint8_t>(s[i]) ^ (key >> 8));
        out[i] = static_cast<char>(coded);
        key = NextKey(coded, key);
    }
    return out;
}

std::string DecodeKeyString(const std::string& s, std::uint16_t key)
{
    std::string out(s.size(), '\0');
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const auto coded = static_cast<std::uint8_t>(s[i]);
        out[i] = static_cast<char>(coded ^ (key >> 8));
        key = NextKey(coded, key);
    }
    return out;
}

std::string EncodeText6(const std::string& s)
{
    std::string padded = s;
    if (padded.empty())
        padded = std::string("  \0", 3);
    while (padded.size() % 3 != 0)
        padded += ' ';
    // The prefix holds the unpadded length, so the decoder can cut the padding off.
    std::string out = std::to_string(s.size()) + ':';
    for (std::size_t i = 0; i < padded.size(); i += 3)
    {
        const std::uint32_t v = (static_cast<std::uint8_t>(padded[i]) << 16) |
                                (static_cast<std::uint8_t>(padded[i + 1]) << 8) |
                                static_cast<std::uint8_t>(padded[i + 2]);
        // Emits four 6-bit values from the high end, each plus 48. For "abc", the 24 bits 0x616263
        // start with 24, which gives 'H'.
        for (int shift = 18; shift >= 0; shift -= 6)
            out += static_cast<char>(48 + ((v >> shift) & 0x3F));
    }
    return out;
}

std::string DecodeText6(const std::string& s)
{
    const std::size_t colon = s.find(':');
    if (colon == std::string::npos)
        return std::string();
    std::size_t length = 0;
    bool valid_length = colon > 0;
    for (std::size_t i = 0; i < colon && valid_length; ++i)
    {
        // The limit is checked before the multiply, so the value cannot overflow. An empty,
        // non-digit or too long prefix leaves the decoded bytes untrimmed.
        valid_length = s[i] >= '0' && s[i] <= '9' && length < 100000000;
        length = length * 10 + static_cast<std::size_t>(s[i] - '0');
    }
    std::string out;
    for (std::size_t i = colon + 1; i + 4 <= s.size(); i += 4)
    {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k)
            v = (v << 6) | ((static_cast<std::uint8_t>(s[i + k]) - 48u) & 0x3F);
        out += static_cast<char>(v >> 16);
        out += static_cast<char>((v >> 8) & 0xFF);
        out += static_cast<char>(v & 0xFF);
    }
    // Only a shorter length trims; a length beyond the decoded bytes adds nothing.
    if (valid_length && length < out.size())
        out.resize(length);
    return out;
}

std::string EscapeStoredValue(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
    {
        if (NeedsEscape(c))
        {
            out += kEscape;
            out += static_cast<char>(static_cast<unsigned char>(c) + 0x40); // never escaped
        }
        else
        {
            out += c;
        }
    }
    return out;
}

std::string UnescapeStoredValue(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        // An escape byte at the very end has no following byte, so it is kept as it is.
        if (s[i] == kEscape && i + 1 < s.size())
            out += static_cast<char>(static_cast<unsigned char>(s[++i]) - 0x40u);
        else
            out += s[i];
    }
    return out;
}
