/*
 * Packs and unpacks the big-endian 16- and 32-bit integers that PNG uses for chunk lengths, CRCs
 * and header fields, most significant byte first. The caller must supply at least 2 or 4 bytes.
 */
#pragma once

#include <cstdint>

// PNG stores its integers big-endian, unlike the kit's own streams.
inline std::uint32_t KitPNGReadBE32(const std::uint8_t* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

inline std::uint16_t KitPNGReadBE16(const std::uint8_t* p)
{
    // For example, bytes 0x01 0x02 read as 0x0102, which is 258.
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

inline void KitPNGWriteBE32(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value >> 24);
    p[1] = static_cast<std::uint8_t>(value >> 16);
    p[2] = static_cast<std::uint8_t>(value >> 8);
    p[3] = static_cast<std::uint8_t>(value);
}

inline void KitPNGWriteBE16(std::uint8_t* p, std::uint16_t value)
{
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
}
