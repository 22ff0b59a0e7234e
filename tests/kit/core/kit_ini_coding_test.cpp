/*
 * Tests the two value codings and the escaping of stored INI values, using fixed expected outputs
 * and round trips over bytes from seeded generators, so every run sees the same inputs. Text6
 * texts hold a decimal length, a colon and then characters from '0' to 'o'. The key coding keeps
 * the length and is undone with the same key. The escaped form must avoid every byte an INI line
 * could lose.
 */
#include "kit/core/kit_ini_coding.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Writes each byte as lowercase hex, high nibble first, so a failing input prints readably; the
// unsigned cast stops bytes above 0x7F from indexing with a negative value.
std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (char c : bytes)
    {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

std::string RandomBytes(std::mt19937& random, std::size_t size)
{
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

TEST(KitIniCoding, TextCodingHasTheKnownVectorsAndRoundTrips)
{
    EXPECT_EQ(EncodeText6("abc"), "3:HF9S");
    EXPECT_EQ(EncodeText6(""), "0:8200");
    EXPECT_EQ(DecodeText6("3:HF9S"), "abc");
    EXPECT_EQ(DecodeText6("0:8200"), "");
    std::mt19937 random(3);
    // Sizes 0 to 39 cover every size remainder modulo 3, so partly filled last groups are
    // round-tripped too.
    for (std::size_t size = 0; size < 40; ++size)
    {
        const std::string bytes = RandomBytes(random, size);
        const std::string text = EncodeText6(bytes);
        // Only the part after the first colon is checked; '0' to 'o' spans exactly 64 characters,
        // one for each 6-bit value.
        for (char c : text.substr(text.find(':') + 1))
            ASSERT_TRUE(c >= '0' && c <= 'o') << Hex(bytes);
        ASSERT_EQ(DecodeText6(text), bytes) << Hex(bytes);
    }
    // Garbled texts decode to what their whole groups hold, and never more.
    struct Case
    {
        const char* text;
        std::string decoded;
    };
    // The cases show four characters making one group of three bytes; a stated length shorter than
    // the data cuts the result, while a longer or unreadable length adds nothing.
    const Case cases[] = {
        {"", ""},
        {"no colon", ""},
        {"9:HF9S", "abc"}, // a length beyond the data: what there is
        {"x:HF9S", "abc"}, // no length: whole groups
        {"2:HF9S", "ab"},
        {"3:HF9", ""}, // no whole group
        {"3:HF9S8200", "abc"},
        {"3:\x7f\x7f\x7f\x7f", "\x3c\xf3\xcf"}, // out-of-range characters keep their low 6 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeText6(c.text), c.decoded) << c.text;
}

TEST(KitIniCoding, KeyStreamUsesTheDecimalConstantAndRoundTrips)
{
    // With the constant read as octal (3224) the second and third bytes would be 57 77.
    EXPECT_EQ(Hex(EncodeKeyString("abc", 31590)), "1a23a4");
    std::mt19937 random(11);
    // The keys cover zero, the default 31590 and the largest 16-bit value, and the sizes include
    // an empty input.
    for (std::uint16_t key : {std::uint16_t{0}, std::uint16_t{31590}, std::uint16_t{65535}})
    {
        for (std::size_t size : {0u, 1u, 2u, 17u, 200u})
        {
            const std::string bytes = RandomBytes(random, size);
            const std::string coded = EncodeKeyString(bytes, key);
            // The key coding maps each byte to exactly one byte.
            ASSERT_EQ(coded.size(), bytes.size());
            ASSERT_EQ(DecodeKeyString(coded, key), bytes);
        }
    }
}

TEST(KitIniCoding, StoredFormHoldsNoByteAnIniLineWouldLose)
{
    std::mt19937 random(17);
    for (int trial = 0; trial < 500; ++trial)
    {
        const std::string bytes = RandomBytes(random, random() % 64);
        const std::string stored = EscapeStoredValue(bytes);
        for (char c : stored)
        {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes at or below space, both quote characters and 0xA0 must not appear in the
            // stored form.
            ASSERT_TRUE(byte > 0x20 && c != '"' && c != '\'' && byte != 0xA0) << Hex(bytes);
        }
        ASSERT_EQ(UnescapeStoredValue(stored), bytes) << Hex(bytes);
    }
    // Ordinary printable text, '=' included, passes through unchanged.
    EXPECT_EQ(EscapeStoredValue("plain=text"), "plain=text");
    // Here NUL, CR, LF and space each become 0x7F followed by the byte plus 0x40; for example CR
    // 0x0D gives 'M' 0x4D.
    EXPECT_EQ(EscapeStoredValue(std::string("a\0\r\n b", 6)), "a\x7f@\x7fM\x7fJ\x7f`b");
}

} // namespace
