// The kit's stream compression: the LZRW1/KH block coder beside zlib at level 9 (the two methods
// a container stream may use) on the same 32,781-byte pieces, so a run shows their ratio.
#include "kit/core/kit_compress.h"
#include "kit/core/kit_lzrw.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Text-like data with repeats, as string lists and settings in containers are.
QByteArray Piece()
{
    // Seven words of up to seven letters plus the terminating zero, picked by index.
    static const char words[][8] = {"level", "prince", "guard", "potion", "room", "gate", "torch"};
    // A fixed seed gives every run, and both coders, the same bytes.
    std::mt19937 random(1);
    QByteArray piece;
    while (piece.size() < kKitLzrwPieceSize)
    {
        piece += words[random() % 7];
        // About one word in five ends a line with CR LF, and the rest end with a space.
        piece += random() % 5 == 0 ? "\r\n" : " ";
    }
    // The last word can run past the end; cutting it there makes the piece exactly
    // kKitLzrwPieceSize bytes.
    piece.truncate(kKitLzrwPieceSize);
    return piece;
}

void LzrwCompressPiece(benchmark::State& state)
{
    const QByteArray piece = Piece();
    QByteArray packed;
    for (auto _ : state)
    {
        packed = LzrwCompress(piece);
        benchmark::DoNotOptimize(packed.data());
    }
    // Bytes processed count the unpacked input, so compression and decompression rates compare
    // directly.
    state.SetBytesProcessed(state.iterations() * piece.size());
    // The last result's size as a share of the input: for example, 8,000 packed bytes of 32,781
    // give 24.4.
    state.counters["packed_percent"] = 100.0 * packed.size() / piece.size();
}

void ZlibCompressPiece(benchmark::State& state)
{
    const QByteArray piece = Piece();
    QByteArray packed;
    for (auto _ : state)
    {
        packed = ZCompressBuffer(piece.constData(), static_cast<int>(piece.size()));
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(state.iterations() * piece.size());
    state.counters["packed_percent"] = 100.0 * packed.size() / piece.size();
}

void LzrwDecompressPiece(benchmark::State& state)
{
    const QByteArray piece = Piece();
    const QByteArray packed = LzrwCompress(piece);
    for (auto _ : state)
        benchmark::DoNotOptimize(LzrwDecompress(packed, kKitLzrwPieceSize).data());
    state.SetBytesProcessed(state.iterations() * piece.size());
}

void ZlibDecompressPiece(benchmark::State& state)
{
    const QByteArray piece = Piece();
    const QByteArray packed = ZCompressBuffer(piece.constData(), static_cast<int>(piece.size()));
    for (auto _ : state)
    {
        // Passed the packed buffer, its length and the original piece's size.
        benchmark::DoNotOptimize(
            ZDecompressBuffer(packed.constData(), static_cast<int>(packed.size()), piece.size())
                .data());
    }
    state.SetBytesProcessed(state.iterations() * piece.size());
}

BENCHMARK(LzrwCompressPiece);
BENCHMARK(ZlibCompressPiece);
BENCHMARK(LzrwDecompressPiece);
BENCHMARK(ZlibDecompressPiece);

} // namespace

BENCHMARK_MAIN();
