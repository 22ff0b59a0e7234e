#pragma once

// The small random routines the tweaker and the generator share. Every draw goes through the
// program's one generator (platform::Random); the order of draws decides the level set.
namespace levels {

int RandomBetween(int lo, int hi); // Random(hi - lo + 1) + lo, both bounds included; any
                                   // int range (an empty one gives lo)
int RandomBool();                  // 255 when Random(2) = 1, else 0
int SpikeValue();                  // min(Random(6) + 6, 9)
int RandomSkill();                 // Random(10): 0..9

} // namespace levels
