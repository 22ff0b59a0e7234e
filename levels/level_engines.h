#pragma once

#include "levels/random_tourna.h"
#include "levels/tweak.h"

namespace levels {

// The level tweaker and the random tournament generator the program uses: one of each, made on
// first use and kept until the program ends.
TTweak& Tweak();
TRandomTourna& RandomTourna();

} // namespace levels
