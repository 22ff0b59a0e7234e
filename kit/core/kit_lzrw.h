#pragma once

#include <QByteArray>

#include <cstdint>

// The kit's LZRW1/KH block coder. A block is a flag byte (0x40 coded, 0x80 stored) followed by
// the stored bytes or by groups of a 16-bit control word (high byte first, first item in the top
// bit) and up to 16 items: a literal byte, a 2-byte match (12-bit distance, 4-bit length - 3) or
// a 4-byte run (0, count - 16 in 16 bits, the byte; 16..4095 bytes). Positions inside the coder
// are 16-bit, so one block codes at most 65535 bytes.

constexpr int kLzrwMaxBlockSize = 65535;
// What the coder may write beyond the source size before it sees that coding does not pay (one
// run item and one control word, rounded up); its output buffer needs size + this many bytes.
constexpr int kLzrwOutputSlack = 8;

// Codes size bytes (at most kLzrwMaxBlockSize) into dest, which has room for
// size + kLzrwOutputSlack bytes; returns the block length. A block that would not be shorter
// than the source is stored: flag 0x80 and the bytes, size + 1 in all.
int LzrwCompress(const std::uint8_t* source, std::uint8_t* dest, int size);
// Decodes a block of size bytes into dest, which has room for capacity bytes; returns the
// number of bytes written. The block is outside input and is not trusted: a block shorter than
// its own items, a match reaching before the start of the output, or output beyond capacity
// raises KitException "LZRW Error!". Any flag byte other than 0x80 is decoded as coded.
int LzrwDecompress(const std::uint8_t* packed, int size, std::uint8_t* dest, int capacity);

QByteArray LzrwCompress(const QByteArray& source);
QByteArray LzrwDecompress(const QByteArray& packed, int capacity);
