#pragma once

#include "levels/random_tourna.h"
#include "levels/tweak.h"

// The level tweaker and the random tournament generator the program uses: one of each, made on
// first use and kept until the program ends.
levels::TTweak& Tweak();
levels::TRandomTourna& RandomTourna();
