#pragma once

#include <QByteArray>

#include <cstdint>

class KitStream;

// The kit's compressed streams: a 32-bit Total (the bytes that follow), then blocks, each a
// 32-bit packed size and the packed bytes (integers little-endian). Method 0 codes pieces of
// 32,781 bytes with LZRW1/KH, method 1 pieces of 32,767 bytes with zlib at level 9 (standard
// zlib header). Any other method number reads and writes as method 0.

constexpr int kKitLzrwPieceSize = 32781;
constexpr int kKitZlibPieceSize = 32767;

// Level 9, the standard header: the same bytes as zlib's compress2 at level 9. A zlib failure
// raises KitException "Compression error <code>".
QByteArray ZCompressBuffer(const void* data, int size);
// Inflates one zlib stream into at most max_size bytes. A damaged or truncated stream, or one
// that would give more than max_size bytes, raises "Compression error <code>" (-3 for damaged
// data, -5 for a stream that ends early or does not fit).
QByteArray ZDecompressBuffer(const void* data, int size, int max_size);

// Reads up to count bytes from source (stopping early when it has no more) and writes them
// compressed at dest's position; dest ends up after the written data.
void StreamCompress(KitStream& source, KitStream& dest, std::int64_t count, int method);
// Reads one compressed stream from source's position and appends what it holds to dest. The
// data are outside input: a Total or block size that is negative, larger than what follows, or
// a block that unpacks to more than one piece raises EReadError, "LZRW Error!" or
// "Compression error ..." and never reads or writes outside its buffers.
void StreamDecompress(KitStream& source, KitStream& dest, int method);
