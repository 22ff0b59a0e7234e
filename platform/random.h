#pragma once

#include <cstdint>

// The program's one random generator: a linear congruential generator, seed := seed * 134775813 + 1
// (mod 2^32), a draw in 0..n-1 being the high 32 bits of n times the new seed. Level sets depend on
// the exact sequence: a fixed seed must always yield the same set.
namespace platform {

extern std::uint32_t RandSeed;

// Advances the seed and returns the high 32 bits of n times the new seed: a value in 0..n-1 for
// n > 0, 0 for n = 0. A negative n counts as the unsigned value of its bits.
int Random(int n);

// Seeds the generator from a monotonic high-resolution counter.
void Randomize();

} // namespace platform
