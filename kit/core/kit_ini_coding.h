#pragma once

#include <cstdint>
#include <string>

// The settings component's value coding. It hides values from a casual look at an ini file; it
// is obfuscation with a key everybody has, never protection, and nothing secret is stored
// with it.

// The key stream: each byte XOR the high byte of a running key, which then moves on by the
// coded byte (k := (c + k) * 69566 + 6230, low 16 bits). The output has the input's length.
std::string EncodeKeyString(const std::string& s, std::uint16_t key);
std::string DecodeKeyString(const std::string& s, std::uint16_t key);

// The 6-bit text coding, which makes any bytes printable: the decimal length, ":", then four
// characters "0".."o" per three bytes (blanks pad the input to a multiple of three; the empty
// input becomes two blanks and a zero byte). "abc" is "3:HF9S", "" is "0:8200".
std::string EncodeText6(const std::string& s);
// The inverse; a garbled text gives what its whole groups hold, never more than they hold.
std::string DecodeText6(const std::string& s);

// The form in which a key-stream-coded value is stored in an ini file or the registry, whose
// lines cannot hold a NUL, CR or LF and lose blanks, control characters and quotes at their
// ends: each such byte (and 0xA0, and the escape byte 0x7F itself) becomes 0x7F followed by the
// byte plus 0x40 ("@".."`" for bytes 0..32, "b" for '"', "g" for '\''), so the stored text holds
// none of them anywhere. Values without those bytes are stored unchanged.
std::string EscapeStoredValue(const std::string& s);
std::string UnescapeStoredValue(const std::string& s);
