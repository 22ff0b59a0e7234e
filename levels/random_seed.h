#pragma once

namespace levels {

// A fresh seed for the randomness dialog's "Generate": the generator seeded from the clock, then
// one draw uniform over 0..2147483647.
int NewRandomSeed();

// The draw alone: one step of the generator with the count 2^31.
int DrawFullRangeSeed();

} // namespace levels
