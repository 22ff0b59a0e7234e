/*
 * Holds the program's single tweaker and single tournament generator, each made on first call.
 */
#include "levels/level_engines.h"

namespace levels {

TTweak& Tweak()
{
    static TTweak s_tweak;
    return s_tweak;
}

TRandomTourna& RandomTourna()
{
    static TRandomTourna s_tourna;
    return s_tourna;
}

} // namespace levels
